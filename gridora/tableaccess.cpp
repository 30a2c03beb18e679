/*
 * Builds the keyboard focus stops and screen-reader names for the table, and keeps the focus ring
 * following the key cursor and the round's stage. Each stop pairs an item with lambdas that are
 * read on demand: a name built from live round and label state, and an admit test that asks the
 * round's gate and clickReaches. stops() makes the key cursor's cell the grid's only Tab stop, so
 * cursorMoved and showCursor rebuild the list whenever that cell changes, tracked in stopCell_.
 * stageShown moves the ring when a stage begins, and scored announces the dealt grid and its wins
 * in one message.
 */
#include "tableaccess.h"

#include "core/rules/cards.h"
#include "core/ui/gameview.h"
#include "gridora/round/grid.h"
#include "gridora/round/roundcontroller.h"
#include "gridoratable.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStringList>

namespace gridora {

// Hit-tests the scene at the control's centre through the view's transform, topmost item first, so
// the result matches what a real click at that point would reach.
bool clickReaches(const QGraphicsView& view, const QGraphicsItem* control, const QGraphicsItem* alsoTakes)
{
    if (!control || !control->isVisible() || !control->isEnabled() || !control->scene())
        return false;
    const QPointF middle = control->sceneBoundingRect().center();
    for (const QGraphicsItem* top :
         control->scene()->items(middle, Qt::IntersectsItemShape, Qt::DescendingOrder, view.transform())) {
        // Items that ignore the left button cannot swallow a click, so they are passed over.
        if (!(top->acceptedMouseButtons() & Qt::LeftButton))
            continue;
        // A null alsoTakes never matches, so it may be left out.
        const auto takes = [top](const QGraphicsItem* item) { return item && (top == item || item->isAncestorOf(top)); };
        // The first item that takes a left press decides: if it is neither the control, alsoTakes,
        // nor a child of one of them, the click would land above them and the answer is false.
        return takes(control) || takes(alsoTakes);
    }
    // No item at the middle takes a left press.
    return false;
}

namespace {
QString spokenValue(const core::CardValue& v) { return QString::fromStdString(core::spokenCardValue(v)); }
}  // namespace

// Goes from the card code to its picture name, parses that into a card value, and speaks that
// value.
QString spokenCard(int code) { return spokenValue(core::cardValueOfName(pictureOfCard(code))); }

QString cellName(int cell, const QString& picture, bool held)
{
    const QString where = QStringLiteral("row %1 column %2").arg(rowOfCell(cell)).arg(columnOfCell(cell));
    // An empty picture name is what marks an empty cell.
    if (picture.isEmpty())
        return QStringLiteral("Cell %1, empty").arg(where);
    QString shown = spokenValue(core::cardValueOfName(picture.toStdString()));
    // A picture that does not parse as a card is read as face down when its name starts with R,
    // and otherwise by its raw name, so the reader always has something to say.
    if (shown.isEmpty())
        shown = picture.startsWith(QLatin1Char('R')) ? QStringLiteral("face down") : picture;
    // A single multi-argument arg() fills %1 to %3 in one pass, so a picture name containing a
    // percent sign is not substituted again.
    return QStringLiteral("Card %1, %2%3").arg(where, shown, held ? QStringLiteral(", held") : QString());
}

TableAccess::TableAccess(core::GameView& view, GridoraTable& table, const RoundController& round, TableKeys& keys)
    : view_(view), table_(table), round_(round), keys_(keys), focus_(view)
{
    // When Tab lands the ring on a cell or its hold item, the key cursor moves to that cell. When
    // it lands on a line's bet label, that line becomes the chosen one. Any other item leaves the
    // keys unchanged.
    QObject::connect(&focus_, &core::TableFocus::moved, &focus_, [this](QGraphicsObject* item) {
        // Tab brought the ring to a cell or a line: the keys go on from there.
        if (const int cell = cellOfItem(item))
            keys_.setCursorCell(cell);
        for (int line = 1; line <= LineCount; ++line)
            if (item == table_.d(betLabelOfLine(line)))
                keys_.setChosenLine(line);
    });
    // stopCell_ is still 0 here, and no cell is numbered 0, so the first cursorMoved or showCursor
    // call on a cell always rebuilds these stops.
    focus_.setStops(stops());
}

QString TableAccess::cellName(int cell) const
{
    // Combines the cell item's current picture with the hold flag from the round's grid.
    return gridora::cellName(cell, table_.cell(cell)->picture(), round_.grid.hold(cell));
}

int TableAccess::cellOfItem(const QGraphicsObject* item) const
{
    // Both the card item and the hold item count as the cell. Returns 0 for a null item or any
    // other item, which is why callers can test the result as a bool.
    for (int cell = 1; cell <= CellCount; ++cell)
        if (item && (item == table_.cell(cell) || item == table_.hold(cell)))
            return cell;
    return 0;
}

// The input a click on the cell is now, and whether it would act.
bool TableAccess::cellAdmitted(int cell) const
{
    // For example, cell 18 while PickingCard is a CardPick, but cell 13 in that same stage is an
    // ordinary Cell click.
    Input input = Input::Cell;
    if (round_.stage() == RoundStage::PickingCard && cell >= 16 && cell <= 20)
        input = Input::CardPick;
    else if (round_.stage() == RoundStage::JokerPicking && cell >= 12 && cell <= 14)
        input = Input::JokerPick;
    // The hold item is passed as alsoTakes, so a hold marker lying on top of the cell does not
    // block it.
    return round_.admits(input) && clickReaches(view_, table_.cell(cell), table_.hold(cell));
}

std::vector<core::FocusStop> TableAccess::stops() const
{
    using core::ControlRole;
    std::vector<core::FocusStop> s;
    // Buttons are admitted unless admit() refuses their input in the current stage and the click
    // reaches them. The name is a fixed string captured by value.
    const auto button = [this, &s](QGraphicsObject* item, Input input, QString name, const char* key) {
        s.push_back({item, ControlRole::Button, [name] { return name; },
                     [this, item, input] { return admit(round_.stage(), input) != Verdict::Refuse && clickReaches(view_, item); },
                     nullptr, true, QString::fromLatin1(key)});
    };
    // Value stops have no admit test and are never Tab stops; they are only read.
    const auto value = [&s](QGraphicsObject* item, std::function<QString()> name) {
        s.push_back({item, ControlRole::Value, std::move(name), nullptr, nullptr, false, QString()});
    };

    // The grid: every cell is read, the cursor's is the Tab stop.
    const TableKeys::Spot spot = keys_.spot();
    // When the keys point at a hand or a line, the last cursor cell still serves as the grid's Tab
    // stop.
    const int cursor = spot.kind == TableKeys::Spot::Kind::Cell ? spot.number : keys_.cursorCell();
    // All cells are pushed so every one can be read, but only the cursor's cell is flagged as a
    // Tab stop.
    for (int cell = 1; cell <= CellCount; ++cell)
        s.push_back({table_.cell(cell), ControlRole::Cell, [this, cell] { return cellName(cell); },
                     [this, cell] { return cellAdmitted(cell); }, nullptr, cell == cursor,
                     QStringLiteral("Space")});
    // The deck reads Draw while RoundPhase is 1 and Deal otherwise.
    s.push_back({table_.deck, ControlRole::Button,
                 [this] { return round_.RoundPhase == 1 ? QStringLiteral("Draw") : QStringLiteral("Deal"); },
                 [this] { return round_.admits(Input::Deck) && clickReaches(view_, table_.deck); }, nullptr, true,
                 QStringLiteral("Enter")});
    // After the deck what a win offers: the ring goes on there when the
    // deck closes at the end of a draw.
    button(table_.ButDubl, Input::DoubleUp, QStringLiteral("Double Up"), "U");
    button(table_.ButTake, Input::Take, QStringLiteral("Take"), "T");
    button(table_.HandLK, Input::Hand, QStringLiteral("Left hand"), "1");
    button(table_.HandRK, Input::Hand, QStringLiteral("Right hand"), "2");
    for (int line = 1; line <= LineCount; ++line) {
        QGraphicsObject* label = table_.d(betLabelOfLine(line));
        s.push_back({label, ControlRole::Button,
                     [this, line] { return QStringLiteral("Line %1, bet %2").arg(line).arg(round_.bets.bet(line)); },
                     [this, label] { return round_.admits(Input::Bets) && clickReaches(view_, label); }, nullptr,
                     true, QStringLiteral("]")});
    }
    button(table_.BtnBet, Input::Bets, QStringLiteral("Bet +"), "+");
    button(table_.BtnBet2, Input::Bets, QStringLiteral("Bet -"), "-");
    button(table_.BtnKred, Input::Credit, QStringLiteral("Credit +100"), "C");
    // The first two boxes are deal choices (key A) and the last two are order choices (key R).
    // Each name is the trimmed caption followed by its checked state.
    for (int k = 0; k < 4; ++k) {
        CheckBoxItem* box = table_.CB[static_cast<std::size_t>(k)];
        const Input input = k < 2 ? Input::DealChoice : Input::OrderChoice;
        s.push_back({box, ControlRole::Button,
                     [box] { return box->caption().trimmed() + (box->isChecked() ? QStringLiteral(", checked") : QStringLiteral(", not checked")); },
                     [this, box, input] { return round_.admits(input) && clickReaches(view_, box); }, nullptr, true,
                     QString::fromLatin1(k < 2 ? "A" : "R")});
    }
    // An empty key string gives the stop no key.
    button(table_.gamehint, Input::Hint, QStringLiteral("Rules of the game, press to put away"), "");
    button(table_.BtnTotal, Input::Windows, QStringLiteral("Totals"), "Ctrl+T");
    button(table_.BtnOptio, Input::Options, QStringLiteral("Options"), "Ctrl+O");
    button(table_.BtnHelp, Input::Windows, QStringLiteral("Help"), "F1");
    button(table_.tarvel, Input::Windows, QStringLiteral("About"), "Ctrl+A");
    button(table_.BtnExit, Input::Exit, QStringLiteral("Exit"), "Ctrl+Q");
    button(table_.imwind, Input::WindowButtons, QStringLiteral("In window / Full screen"), "F11");
    button(table_.Image2, Input::WindowButtons, QStringLiteral("Minimize"), "Esc");
    button(table_.clos, Input::Exit, QStringLiteral("Close"), "");

    // The values as the table shows them (a count runs on the labels).
    value(table_.LabelKred, [this] { return QStringLiteral("Credit %1").arg(table_.LabelKred->value()); });
    value(table_.LabelBet, [this] { return QStringLiteral("Total bet %1").arg(table_.LabelBet->value()); });
    value(table_.resul, [this] { return QStringLiteral("Win %1").arg(table_.resul->text()); });
    value(table_.RxLabel20, [this] { return QStringLiteral("Jackpot %1").arg(table_.RxLabel20->text()); });
    value(table_.bonusJB, [this] { return QStringLiteral("Jacks or Better bonus %1").arg(table_.bonusJB->text()); });
    value(table_.bonusK, [this] { return QStringLiteral("4 of a kind bonus %1").arg(table_.bonusK->text()); });
    // Label20 and Label19 are read exactly as shown, as plain text.
    s.push_back({table_.Label20, ControlRole::Text, [this] { return table_.Label20->text(); }, nullptr, nullptr, false,
                 QString()});
    // The double-up's pyramid and its top prize, while a series runs.
    value(table_.Piramid, [this] {
        // Reads the series' current double-up step out of TopStep, and the top prize as Label18
        // currently shows it.
        return QStringLiteral("Pyramid, step %1 of %2, top prize %3")
            .arg(round_.series.DoubleUpStep)
            .arg(TopStep)
            .arg(table_.Label18->text());
    });
    s.push_back({table_.Label19, ControlRole::Text, [this] { return table_.Label19->text(); }, nullptr, nullptr, false,
                 QString()});
    // The picture area always reads the same fixed name.
    s.push_back({table_.gerl, ControlRole::Card, [] { return QStringLiteral("Picture show"); }, nullptr, nullptr, false,
                 QString()});
    // The push order above is the Tab order.
    return s;
}

QGraphicsObject* TableAccess::itemOf(TableKeys::Spot spot) const
{
    switch (spot.kind) {
    // Hand 1 is the left hand; any other number is the right hand.
    case TableKeys::Spot::Kind::Hand: return spot.number == 1 ? table_.HandLK : table_.HandRK;
    case TableKeys::Spot::Kind::Line: return table_.d(betLabelOfLine(spot.number));
    case TableKeys::Spot::Kind::Cell: break;
    }
    return table_.cell(spot.number);
}

void TableAccess::cursorMoved(TableKeys::Spot spot)
{
    // Only a move to a different cell needs new stops, because the Tab stop must follow the
    // cursor. Moves onto hands or lines just move the ring.
    if (spot.kind == TableKeys::Spot::Kind::Cell && spot.number != stopCell_) {
        stopCell_ = spot.number;
        focus_.setStops(stops());
    }
    focus_.focusItem(itemOf(spot));
}

// The cursor's cell is the grid's Tab stop; where a pick waits it stands
// on the picks.
void TableAccess::showCursor()
{
    const TableKeys::Spot spot = keys_.spot();
    // Picks the cell the same way stops() does, so stopCell_ always matches the list that was
    // built.
    const int cell = spot.kind == TableKeys::Spot::Kind::Cell ? spot.number : keys_.cursorCell();
    // After any rebuild, the ring jumps to the keys' spot only if it is shown on a cell or a hand.
    // A ring on a button or a value stays where it is.
    if (cell != stopCell_) {
        stopCell_ = cell;
        focus_.setStops(stops());
    }
    // The ring on the grid follows the cursor into a pick.
    if (focus_.isShown() && (cellOfItem(focus_.current()) != 0 || focus_.current() == table_.HandLK ||
                             focus_.current() == table_.HandRK))
        focus_.focusItem(itemOf(spot));
}

void TableAccess::stageShown(RoundStage stage)
{
    // The stops must match the cursor before the ring is moved below.
    showCursor();
    // Where the play waits on the grid or the hands, a ring shown elsewhere
    // goes there: Space then holds, deals or picks, never a bet left in the
    // ring that would end the round.
    switch (stage) {
    case RoundStage::Holding:
    case RoundStage::DealingByHand:
    case RoundStage::ChoosingHand:
    case RoundStage::PickingCard:
    case RoundStage::JokerPicking:
        // Only on entering the stage, so a player who tabs elsewhere within the stage is not
        // pulled back.
        if (focus_.isShown() && stage != lastStage_)
            focus_.focusItem(itemOf(keys_.spot()));
        break;
    // A win on offer: a ring left on the grid, where nothing can be pressed
    // now, goes to Double Up.
    case RoundStage::OfferingDoubleUp:
        // A ring on a button or a value is left alone; only a ring sitting on a cell moves.
        if (focus_.isShown() && stage != lastStage_ && cellOfItem(focus_.current()) != 0)
            focus_.focusItem(table_.ButDubl);
        break;
    default: break;
    }
    lastStage_ = stage;
    // Reads the names and admit tests again for the new stage.
    focus_.refresh();
}

void TableAccess::scored(const ScoringResult& result)
{
    // Row r holds cells 5r-4 to 5r; for example, row 2 holds cells 6 to 10.
    QStringList rows;
    for (int row = 1; row <= 5; ++row) {
        QStringList cards;
        for (int cell = row * 5 - 4; cell <= row * 5; ++cell)
            cards << spokenCard(round_.grid.card(cell));
        rows << QStringLiteral("Row %1: %2.").arg(row).arg(cards.join(QStringLiteral(", ")));
    }
    QStringList wins;
    for (int line = 1; line <= LineCount; ++line) {
        const LineScore& score = result.lines[static_cast<std::size_t>(line - 1)];
        // Lines that won nothing are left out of the list.
        if (score.win > 0)
            wins << QStringLiteral("line %1 %2 %3").arg(line).arg(QString::fromLatin1(score.caption)).arg(score.win);
    }
    // The head is "Dealt." while RoundPhase is 1 and "Drawn." otherwise.
    const QString head = round_.RoundPhase == 1 ? QStringLiteral("Dealt.") : QStringLiteral("Drawn.");
    const QString win = result.total > 0 ? QStringLiteral("Win %1: %2.").arg(result.total).arg(wins.join(QStringLiteral(", ")))
                                         : QStringLiteral("No win.");
    // Everything is sent as one announcement: head, five rows, then the win or "No win.".
    focus_.announce(head + QLatin1Char(' ') + rows.join(QLatin1Char(' ')) + QLatin1Char(' ') + win);
}

}  // namespace gridora
