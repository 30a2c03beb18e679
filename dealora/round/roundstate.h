#pragma once
// Everything the video poker table remembers between clicks. The labels on
// the table mirror these values as decimal text.

#include "dealing.h"

#include "dealora/options/options.h"

#include "core/rules/evaluator.h"

#include <array>

namespace dealora {

// The additional game a win enters.
enum class DoubleUpGame { RedBlack, BigSmall, Roulette, None };

// Where the five cards on the table stand.
enum class HandStage {
    Cleared,   // face down: before the first deal, and after FinishRound
    Holding,   // dealt, waiting for holds and the draw
    Shown,     // the final hand (or the showcase) lies face up
};

// Where a win stands between its announcement and FinishRound.
enum class SeriesStage {
    None,            // no win announced
    Announced,       // announced; its additional game not entered yet
    Running,         // a series waits for the player's next press
    RedBlackShown,   // a series of Red-Black with its card table up
    PickAwaited,     // Big-Small: the dealer's card lies; the hand cards take a pick
};

// The classes whose wins are counted, in the order of the stored counters
// (each stored under "st" and the class's letter).
constexpr std::array<core::HandClass, 9> CountedCombinations{
    core::HandClass::FiveOfAKind, core::HandClass::RoyalFlush,   core::HandClass::StraightFlush,
    core::HandClass::FourOfAKind, core::HandClass::FullHouse,    core::HandClass::Flush,
    core::HandClass::Straight,    core::HandClass::ThreeOfAKind, core::HandClass::TwoPairs};

struct Statistics {
    std::array<int, 9> wins{};   // per CountedCombinations class
    int deals = 0;               // final evaluations in Joker Poker
    // The colour guesses and picks of the two card games.
    int RedBlackAttempts = 0;
    int RedBlackVictories = 0;
    int BigSmallAttempts = 0;
    int BigSmallVictories = 0;
    int winsOf(core::HandClass combination) const;
    void countWin(core::HandClass combination);
};

// Money that came and went during this run, and the copy taken while the
// statistics were valid (no luck setting touched). While the table is open
// the credit is what was bought plus what was paid in less what was charged;
// the counters record what really moved when the credit stopped at
// core::MoneyLimit.
struct Accounting {
    int StakedTotal = 0;   // credit bought
    int TakenTotal = 0;    // credit taken away at the end
    long long ChargedTotal = 0;   // bets charged by Deal
    long long PaidTotal = 0;      // wins and bonus payouts counted into the credit
    long long DoubleUpPaid = 0;   // stakes of the additional games taken, whole or by half
    long long JackpotPaid = 0;    // finds of the Jack Pot game
    long long DoubleUpLost = 0;   // stakes lost in the additional games (and at an exit)
    int ValidCredit = 0;
    int ValidStaked = 0;
    int ValidTaken = 0;
};

struct RoundState {
    int Credit = 0;
    int Bet = 1;
    HandStage Stage = HandStage::Cleared;
    Hand CurrentHand{core::FirstBackIndex, core::FirstBackIndex, core::FirstBackIndex,
                     core::FirstBackIndex, core::FirstBackIndex};
    Hand DealtHand = CurrentHand;
    HeldCards Held{};             // the HOLD labels lb1..lb5 show these
    core::EvalState Eval;         // Combination, marks, high-pair counter...

    int BonusThreshold = 100;
    std::array<int, 4> BonusSlots{};
    int WinAmount = 0;
    int TopPrize = 300;
    int Jackpot = 10000;
    int PersistedJackpot = 10000;
    DoubleUpGame Game = DoubleUpGame::RedBlack;

    int LuckRoll = 0;

    // The series of an additional game.
    SeriesStage Series = SeriesStage::None;
    int DoubleStage = 9;          // 9: seven steps to the top ... 2 or 1: the top
    bool RankPickPending = false;
    bool AlwaysSeven = false;
    std::array<core::CardCode, 7> RowCards{};   // the row of the card table
    int PickedSlot = -1;          // the position picked in a lost step (0..4)
    int RouletteAmount = 0;
    int RouletteBase = 0;
    int ChambersLoaded = 6;
    int ShotsFired = 0;
    int ChamberRoll = 6;

    int BackIndex = core::FirstBackIndex;
    bool PackFromLibrary = false;

    Accounting Money;
    Statistics Stats;
    // The last moment the statistics counted: the counters and the jackpot
    // as they stood (the credit is Money.ValidCredit).
    Accounting ValidCounters;
    int ValidJackpot = 10000;

    bool tableCleared() const { return Stage == HandStage::Cleared; }
    bool holding() const { return Stage == HandStage::Holding; }
    bool winAnnounced() const { return Series != SeriesStage::None; }
    // From the entry into the additional game to FinishRound.
    bool seriesOn() const { return Series >= SeriesStage::Running; }
    bool pickAwaited() const { return Series == SeriesStage::PickAwaited; }

    int BonusMeter() const;
    // While the statistics are valid, copies the money into Money's Valid* fields.
    void keepValidMoney(bool statisticsEnabled);
    // Back to that moment: whatever was bought, won or lost since, while a
    // luck setting was touched, does not count.
    void rollBackToValid();
};

}  // namespace dealora
