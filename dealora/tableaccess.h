#pragma once
// What the keyboard and a screen reader reach of the video poker table.
//
// The focus stops, in Tab order: the five cards, Deal (or INSERT CREDIT
// over it), the bets, pay, the bars of the additional games, the menu and
// the window buttons. A stop is admitted exactly while a click on it would
// act: it shows, takes clicks, and the round's gate lets its input act now
// (the cards only while there is a hand to hold or a card to pick). The
// table's numbers are read by name ("Credit 120", "Bet 5") but are no Tab
// stops. As an onlooker of the round it tells the screen reader the hand
// dealt and what the hand won.

#include "dealora/round/roundwatcher.h"

#include "core/ui/tablefocus.h"

#include <QString>
#include <vector>

namespace core {
class GameView;
}

namespace dealora {

class RoundController;
class Table;

class TableAccess final : public RoundWatcher {
public:
    TableAccess(core::GameView& view, Table& table, const RoundController& round);

    core::TableFocus& focus() { return focus_; }
    // After the round or the table changed, while the round waits for the
    // player: the ring leaves a stop no longer admitted for the next one that
    // is, names are read again.
    void refresh();

    // What a screen reader reads of a hand card (1..5).
    QString cardName(int position) const;

    // RoundWatcher: the announcements.
    void handDealt(const Hand& hand, core::Variant variant, int bet, const HeldCards& proposed) override;
    void holdChanged(const HeldCards&) override { refresh(); }
    void holdPlayed(const HeldCards&) override {}
    void handLeft() override {}
    void optionsChanged(const Options&) override {}
    void handShown(const Hand& final, const std::string& row, int win) override;
    void additionalGameOver(DoubleUpGame game, int paid) override;
    void jackPotOver(int paid) override;

private:
    std::vector<core::FocusStop> stops();

    Table& t_;
    const RoundController& round_;
    core::TableFocus focus_;
};

}  // namespace dealora
