#pragma once
// TableAccess: the twelve-lines table for the keyboard's focus ring and a
// screen reader. It hands the table kit its stops in Tab order (the cursor's
// cell of the grid, the deck, the double-up buttons and hands, the lines'
// bets, the bet and credit buttons, the deal choices, the window buttons) and
// the values read but never focused (credit, total bet, win, jackpot), each
// with the name it reads now and the key that presses it; it keeps the ring
// on the cell cursor of the keys and tells the dealt grid and the wins.
//
// A stop is admitted exactly when a click on its control would act now: the
// round's gate admits the control's input and the click would land on it.

#include "core/ui/tablefocus.h"
#include "gridora/round/roundrules.h"
#include "gridora/round/scoring.h"
#include "tablekeys.h"

#include <QString>
#include <vector>

class QGraphicsItem;
class QGraphicsView;

namespace gridora {

class GridoraTable;
class RoundController;

// Whether a click on `control` would land on it now: shown, enabled, and
// the topmost item taking a press at its middle is it (or `alsoTakes`).
bool clickReaches(const QGraphicsView& view, const QGraphicsItem* control, const QGraphicsItem* alsoTakes = nullptr);

// "queen of hearts", "ten of clubs", "joker"; empty for no card.
QString spokenCard(int code);
// What a cell shows, as a screen reader reads it: "Card row 2 column 3,
// queen of hearts, held", "Card row 4 column 1, face down", "Cell row 1
// column 5, empty".
QString cellName(int cell, const QString& picture, bool held);

class TableAccess {
public:
    TableAccess(core::GameView& view, GridoraTable& table, const RoundController& round, TableKeys& keys);

    core::TableFocus& focus() { return focus_; }
    // The stops of the table, the cursor's cell reachable; set again when
    // the cursor moves.
    std::vector<core::FocusStop> stops() const;

    // The keys' cursor moved: the ring goes there.
    void cursorMoved(TableKeys::Spot spot);
    // The round moved on: the ring leaves what can no longer be pressed and
    // the names are read again.
    void stageShown(RoundStage stage);
    // The lines were scored: the dealt grid and the win are told.
    void scored(const ScoringResult& result);

private:
    QString cellName(int cell) const;
    QGraphicsObject* itemOf(TableKeys::Spot spot) const;
    int cellOfItem(const QGraphicsObject* item) const;
    bool cellAdmitted(int cell) const;
    void showCursor();

    core::GameView& view_;
    GridoraTable& table_;
    const RoundController& round_;
    TableKeys& keys_;
    core::TableFocus focus_;
    int stopCell_ = 0;   // the cell the stops were last set with
    RoundStage lastStage_ = RoundStage::Idle;
};

}  // namespace gridora
