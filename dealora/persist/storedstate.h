#pragma once
// What the video poker game keeps between runs: every stored value with its
// section, ident and default, how the values become the table's starting
// state, and what the closing steps write back.
//
// Two sections: "vol" holds the jackpot, the bonus meters, the screen mode,
// the options and the run number; "stat" the all-time statistics. A value
// that is missing or malformed reads as its default (the store sees to
// that); the rules here clamp what a damaged file could still put in range
// (a negative meter, a card back out of 1..5).

#include "dealora/options/options.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace dealora {

struct StoredKey {
    const char* section;
    const char* ident;
    int defaultValue;
};

// A value kept as text; missing reads as empty.
struct StoredText {
    const char* section;
    const char* ident;
};

namespace stored {
inline constexpr StoredKey Screen{"vol", "screen", 0};
inline constexpr std::array<StoredKey, 4> Bonus{{{"vol", "bon", 0}, {"vol", "bon1", 0}, {"vol", "bon2", 0}, {"vol", "bon3", 0}}};
inline constexpr StoredKey Jackpot{"vol", "format", 10000};
inline constexpr StoredKey CardBack{"vol", "3", 0};
inline constexpr StoredKey DoubleUp{"vol", "1", 0};
inline constexpr StoredKey Pack{"vol", "2", 0};
// The desktop deck in use, by its id; the key exists once a deck was chosen.
inline constexpr StoredText Deck{"vol", "deck"};
inline constexpr StoredKey OfferAnotherGame{"vol", "exit", 0};
inline constexpr StoredKey Trainer{"vol", "trainer", 0};   // 1: the hold trainer is on
// The volume of effects and music, 0..100; the twelve-lines game keeps its
// own under "linep".
inline constexpr StoredKey Volume{"vol", "volume", 100};
inline constexpr StoredKey RunNumber{"vol", "num", 0};
inline constexpr StoredKey StartWidth{"vol", "scrw", 0};
inline constexpr StoredKey StartHeight{"vol", "scrh", 0};
inline constexpr StoredKey StartBitsPerPixel{"vol", "scrp", 0};
// The win counters in the order of CountedCombinations (p r q k h f s t d).
inline constexpr std::array<StoredKey, 9> Wins{{{"stat", "stp", 0}, {"stat", "str", 0}, {"stat", "stq", 0},
                                                 {"stat", "stk", 0}, {"stat", "sth", 0}, {"stat", "stf", 0},
                                                 {"stat", "sts", 0}, {"stat", "stt", 0}, {"stat", "std", 0}}};
inline constexpr StoredKey Deals{"stat", "stdeal", 0};
inline constexpr StoredKey Staked{"stat", "stcst", 0};
inline constexpr StoredKey Taken{"stat", "stcto", 0};
inline constexpr StoredKey Advantage{"stat", "stcw", 0};
inline constexpr StoredKey Loss{"stat", "stcl", 0};
inline constexpr StoredKey RedBlackAttempts{"stat", "strba", 0};
inline constexpr StoredKey RedBlackVictories{"stat", "strbv", 0};
inline constexpr StoredKey BigSmallAttempts{"stat", "stbsa", 0};
inline constexpr StoredKey BigSmallVictories{"stat", "stbsv", 0};
}  // namespace stored

// The store as the rules see it: integers by key.
class ValueStore {
public:
    virtual ~ValueStore() = default;
    virtual int read(const StoredKey& key) const = 0;
    virtual void write(const StoredKey& key, int value) = 0;
    virtual std::optional<std::string> readText(const StoredText& key) const = 0;
    virtual void writeText(const StoredText& key, const std::string& value) = 0;
};

// The values read while the main form is created.
struct StartValues {
    int ScreenMode = 0;
    std::array<int, 4> BonusSlots{};
    int Jackpot = 10000;
    std::array<int, 9> Wins{};
    int Deals = 0;
    int Staked = 0;   // all-time credit put in and taken off, for display
    int Taken = 0;
    int RunNumber = 1;   // this run: the stored number of runs plus one
};

StartValues readStartValues(const ValueStore& store);
// The options kept between runs ("1", "2", "3", "exit", "trainer",
// "volume") laid over the others. A volume outside 0..100 is taken as the
// nearer end.
Options readOptions(const ValueStore& store, Options options);
// The longest deck id kept.
inline constexpr std::size_t MaxDeckId = 256;
// What the options dialog writes when it closes: the additional game unless
// there is none, the internal pack when it is chosen, the back, the offer,
// the trainer, the volume.
void writeOptions(ValueStore& store, const Options& options);

// The card-back picture index of a stored back: 2..5 give 54..57, anything
// else the first back 53.
int backIndexOf(int storedBack);
// The stored additional game: 0 or 1 Red-Black, 2 Big-Small, 3 Russian
// roulette, 4 random; anything else Red-Black, the default choice.
DoubleUpChoice doubleUpOf(int stored);

// Advantage and loss of the all-time credit figures, never below zero.
int advantageOf(int staked, int taken);
int lossOf(int staked, int taken);

// The statistics groups of the closing steps, each with its reset question.
enum class StatisticsGroup { Wins, Credit, RedBlack, BigSmall };

// What the closing steps save.
struct CloseValues {
    bool StatisticsEnabled = true;
    std::array<int, 9> Wins{};   // counters read at start and grown
    int Deals = 0;
    int ValidStaked = 0;   // this run's credit put in and taken off while the statistics were valid
    int ValidTaken = 0;
    int RedBlackAttempts = 0;   // this run's
    int RedBlackVictories = 0;
    int BigSmallAttempts = 0;
    int BigSmallVictories = 0;
    int ScreenMode = 0;
    std::array<int, 4> BonusSlots{};
    int PersistedJackpot = 10000;
};

// Writes the statistics groups, the screen mode, the meters and the jackpot.
// A group whose "save" box is unchecked asks resetGroup: true resets its
// stored values to zero, false checks the box again (in options) and saves
// the group as if it had been checked.
void writeCloseValues(ValueStore& store, const CloseValues& values, Options& options,
                      const std::function<bool(StatisticsGroup)>& resetGroup);

}  // namespace dealora
