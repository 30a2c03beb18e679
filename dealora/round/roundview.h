#pragma once
// What the round controller asks of the table. The table view (TableView)
// implements it: every call shows one thing and returns at once; the
// controller orders the calls and makes the pauses between them.

#include "core/rules/cards.h"

#include <array>
#include <optional>
#include <string>

namespace dealora {

class RoundView {
public:
    virtual ~RoundView() = default;

    // Numbers on the table.
    virtual void showCredit(int credit) = 0;
    virtual void showBet(int bet) = 0;
    virtual void showBonusMeter(int meter, int threshold) = 0;
    virtual void showJackpot(int jackpot) = 0;
    virtual void showWinAmount(int amount) = 0;
    virtual void showTopPrize(int amount) = 0;
    virtual void showPaytableValues(const std::array<std::optional<int>, 10>& values) = 0;

    // Buttons.
    virtual void showPayHint(bool shown) = 0;
    virtual void setDealEnabled(bool on) = 0;
    virtual void setBetsEnabled(bool on) = 0;
    virtual void setDealCaption(bool drawing) = 0;
    // What takes a press in the phase the round is in. What would not looks
    // it: disabled buttons, no hand cursor over the cards.
    struct Gate {
        bool menu = true;      // totals, help, about
        bool options = true;
        bool cards = true;     // a hold or a pick
        bool deal = true;
        bool bets = true;
    };
    virtual void showGate(const Gate& gate) = 0;

    // The hand: pictures are loaded at the deal and shown when the card turns.
    virtual void loadPicture(int position, core::CardCode code) = 0;   // 1..5
    virtual void showPicture(int position) = 0;
    virtual void showBack(int position) = 0;
    virtual void setCardCursors(bool hand) = 0;
    virtual void setCardsEnabled(bool on) = 0;
    virtual void showHold(int position, bool shown) = 0;

    // The paytable frames (0: every row grey) and the announcement.
    virtual void frameRow(int redRow) = 0;
    virtual void setWinCaption(const std::string& caption) = 0;
    virtual void showWinCaption(bool shown) = 0;
    virtual void showDoubleUpPrompt(bool shown) = 0;

    // Hand-offs: the Jack Pot game, the end.
    virtual void startJackPot() = 0;
    virtual void closeTable() = 0;
};

}  // namespace dealora
