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

#include <QObject>
#include <QString>
#include <vector>

namespace core {
class GameView;
}

namespace dealora {

class RoundController;
class Table;

class TableAccess final : public QObject, public RoundWatcher {
public:
    TableAccess(core::GameView& view, Table& table, const RoundController& round);

    core::TableFocus& focus() { return focus_; }
    // After the round or the table changed, while the round waits for the
    // player: the ring leaves a control no longer admitted, names are read
    // again. Deal and the additional game's bar hand the ring to each other
    // (a win's bar comes up over Deal, Take brings Deal back); elsewhere it
    // goes on to the next control that takes a press.
    void refresh();
    // Tab reached the ring: it moves as the round goes on, until a click.
    void keyboardUsed() { keyboard_ = true; }
    // Space or Enter on the ringed control (its press reaches the view as a
    // click, which is no mouse play).
    bool pressRinged(int key, Qt::KeyboardModifiers modifiers);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<core::FocusStop> stops();
    bool admittedNow(const QGraphicsObject* item) const;
    QGraphicsObject* successor(const QGraphicsObject* item) const;

    Table& t_;
    const RoundController& round_;
    core::TableFocus focus_;
    std::vector<QGraphicsObject*> bar_;   // the bars' buttons, in Tab order
    bool keyboard_ = false;
    bool ringPressing_ = false;
};

}  // namespace dealora
