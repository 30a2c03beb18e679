/*
 * Implements the round's view interface on the grid table: each override turns a round event into
 * changes on the table's items. Whatever a call does not carry (a cell's card, the back design,
 * hold flags, the lock, the input gate) is read through round_, so attach must run before any of
 * these. Cues go to the SoundPlayer as numbers, and pauses go to pause_ when one is set, else
 * core::Delay. blink_ is started by showDealBlocked and stopped by showDealFunded, and blinkCredit
 * flips the credit's colour on each call. The stageShown and scored callbacks are invoked after
 * the table has been updated.
 */
#include "tableroundview.h"

#include "gridoratable.h"
#include "handcursor.h"
#include "tableart.h"

#include "core/platform/pause.h"
#include "core/platform/sound.h"
#include "gridora/round/roundcontroller.h"

#include <QFontMetricsF>

namespace gridora {

TableRoundView::TableRoundView(GridoraTable& table, core::SoundPlayer& sound) : table_(table), sound_(sound)
{
    // Only the interval is set here; the timer is not started.
    blink_.setInterval(500);
}

void TableRoundView::blinkCredit()
{
    // Toggled before painting, so after a reset to lime the first call paints red.
    creditRed_ = !creditRed_;
    table_.LabelKred->blink(creditRed_ ? colors::Red : colors::Lime);
}

void TableRoundView::showBonuses(const BonusMeters& meters, int jackpot)
{
    // The bonus amounts go through showBonusValue so wide numbers shrink; the meters and the
    // jackpot are set directly.
    showBonusValue(table_.bonusJB, meters.JacksBonus);
    table_.RzMeter1->setValue(meters.JacksMeter);
    showBonusValue(table_.bonusK, meters.FourKindBonus);
    table_.RzMeter2->setValue(meters.FourKindMeter);
    table_.RxLabel20->setValue(jackpot);
}

// ---- DealView, TableView ------------------------------------------------------

void TableRoundView::showBack(int cell)
{
    // The back picture follows the round's current back design option.
    table_.cell(cell)->setPicture(QString::fromLatin1(backPicture(round_->options.BackDesign)));
}

// The card is read from the round's grid, not passed in.
void TableRoundView::showFace(int cell) { showCardAt(cell, round_->grid.card(cell)); }

// An empty string clears the cell's picture.
void TableRoundView::clearPicture(int cell) { table_.cell(cell)->setPicture(QString()); }

void TableRoundView::hideLineMarkers()
{
    for (int line = 1; line <= LineCount; ++line)
        table_.marker(line)->setVisible(false);
}

void TableRoundView::cardCue() { playCue(Cue::Card); }

void TableRoundView::pause(int ms)
{
    if (pause_)
        pause_(ms);
    else
        core::Delay(ms);
}

// cueNumber maps the cue to the number the sound player plays.
void TableRoundView::playCue(Cue cue) { sound_.play(cueNumber(cue)); }

void TableRoundView::pump() { core::Pause::processEvents(); }

void TableRoundView::showCardAt(int cell, int card)
{
    table_.cell(cell)->setPicture(QString::fromLatin1(pictureOfCard(card)));
}

// ---- RoundView -------------------------------------------------------------------

void TableRoundView::showCredit(int credit) { table_.LabelKred->setValue(credit); }

void TableRoundView::showBets(const LineBets& lineBets, int totalBet)
{
    for (int line = 1; line <= LineCount; ++line) {
        // Each line's bet shows twice: on its bet label by the grid and in the results table's Bet
        // column, whose array is zero-based.
        table_.d(betLabelOfLine(line))->setValue(lineBets.bet(line));
        table_.be[line - 1]->setValue(lineBets.bet(line));
    }
    table_.LabelBet->setValue(totalBet);
}

void TableRoundView::showWin(int win) { table_.resul->setValue(win); }

void TableRoundView::hideHint() { table_.gamehint->setVisible(false); }

void TableRoundView::showDealBlocked()
{
    // Blocked means blinking, the deal notice shown and the deck disabled.
    blink_.start();
    table_.labelDeal->setVisible(true);
    table_.deck->setEnabled(false);
}

void TableRoundView::showDealFunded(bool betPlaced)
{
    // Stopping the blink also resets the credit to lime and creditRed_ to false, so a later blink
    // starts on red.
    blink_.stop();
    table_.labelDeal->setVisible(false);
    table_.LabelKred->setColor(colors::Lime);
    creditRed_ = false;
    table_.deck->setEnabled(true);
    // Without a bet the notice and the disabled deck come back, but the credit does not blink.
    if (!betPlaced) {
        table_.labelDeal->setVisible(true);
        table_.deck->setEnabled(false);
    }
}

void TableRoundView::showTableLock(bool locked)
{
    // The lock shows its overlay and disables the deck, both bet buttons and every line label. The
    // window buttons are then re-evaluated, because the lock also shuts help, about and options.
    table_.Imblock->setVisible(locked);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{table_.deck, table_.BtnBet2, table_.BtnBet})
        item->setEnabled(!locked);
    for (core::TextItem* label : table_.lineLabel)
        label->setEnabled(!locked);
    showWindowButtons();
}

void TableRoundView::showStage(RoundStage stage)
{
    showWindowButtons();
    if (stageShown)
        stageShown(stage);
}

void TableRoundView::showWindowButtons()
{
    // Totals depends only on the gate; help, tarvel and options also need the table unlocked.
    const bool locked = round_->TableLocked;
    const bool windows = round_->admits(Input::Windows);
    table_.BtnTotal->setEnabled(windows);
    table_.BtnHelp->setEnabled(!locked && windows);
    table_.tarvel->setEnabled(!locked && windows);
    table_.BtnOptio->setEnabled(!locked && round_->admits(Input::Options));
    // The way of dealing cannot be switched while the player deals by hand.
    const bool dealChoice = round_->admits(Input::DealChoice);
    // CB[0] and CB[1] are the automatic and by-hand boxes, as showDealChoice sets them.
    table_.CB[0]->setEnabled(dealChoice);
    table_.CB[1]->setEnabled(dealChoice);
}

void TableRoundView::enableDeck() { table_.deck->setEnabled(true); }

void TableRoundView::enableGameCells()
{
    // Only these six cells are enabled; every other cell is left as it was.
    for (int cell : {13, 16, 17, 18, 19, 20})
        table_.cell(cell)->setEnabled(true);
}

void TableRoundView::showDealChoice(bool automatic)
{
    table_.CB[0]->setChecked(automatic);
    table_.CB[1]->setChecked(!automatic);
    // The order boxes are enabled only with automatic dealing.
    table_.CB[2]->setEnabled(automatic);
    table_.CB[3]->setEnabled(automatic);
}

void TableRoundView::showOrderChoice(bool inOrder)
{
    table_.CB[2]->setChecked(inOrder);
    table_.CB[3]->setChecked(!inOrder);
}

void TableRoundView::showHandCursor(bool on)
{
    if (on) {
        // The play area's cursor is carried by the table background, which
        // lies under every control: wherever nothing has a cursor of its own
        // the hand shows. (Set on the view itself it would last only until
        // the mouse left the deck, where the view puts back its own.)
        const QCursor hand = dealCursor(cursorOfBack(round_->options.BackDesign));
        table_.Image1->setCursor(hand);
        table_.deck->setCursor(hand);
    } else {
        // The deck goes back to a pointing hand rather than to no cursor of its own.
        table_.Image1->unsetCursor();
        table_.deck->setCursor(Qt::PointingHandCursor);
    }
}

void TableRoundView::showHoldCursors(bool handPoint)
{
    for (core::TextItem* label : table_.holdLabel) {
        if (handPoint)
            label->setCursor(Qt::PointingHandCursor);
        else
            label->unsetCursor();
    }
}

void TableRoundView::showHoldMark(int cell)
{
    // A held cell shows "*", any other an empty text.
    table_.hold(cell)->setText(round_->grid.hold(cell) ? QStringLiteral("*") : QString());
}

void TableRoundView::showHoldMarks()
{
    for (int cell = 1; cell <= CellCount; ++cell)
        showHoldMark(cell);
}

void TableRoundView::showScoring(const ScoringResult& result, const BonusMeters& bonusMeters)
{
    showHoldMarks();
    for (int line = 1; line <= LineCount; ++line) {
        const LineScore& score = result.lines[line - 1];
        table_.showLineResult(line, QString::fromLatin1(score.caption), score.win);
        core::LineMarker* marker = table_.marker(line);
        // A grey look gets a grey pen, any other look red, 2 px wide with round caps; Hidden hides
        // the marker.
        marker->setPen(QPen(score.marker == MarkerLook::Grey ? colors::Grey : colors::Red, 2, Qt::SolidLine, Qt::RoundCap));
        marker->setVisible(score.marker != MarkerLook::Hidden);
    }
    showBonusValue(table_.bonusJB, bonusMeters.JacksBonus);
    showBonusValue(table_.bonusK, bonusMeters.FourKindBonus);
    table_.RzMeter1->setValue(bonusMeters.JacksMeter);
    table_.RzMeter2->setValue(bonusMeters.FourKindMeter);
    table_.resul->setValue(result.total);
    // The callback runs last, so a listener sees the finished table.
    if (scored)
        scored(result);
}

// A bonus amount in its box on the plaque: a number too wide for the box at
// the plaque's size (up to the ten digits a kept bonus may have) is drawn
// smaller, so every digit shows.
void TableRoundView::showBonusValue(core::TextItem* box, int amount)
{
    const QString text = QString::number(amount);
    qreal size = BonusDigitsPx;
    QFont font = core::tableFont(size, QFont::Black);
    // The size drops in 0.5 px steps, leaving 2 px of margin, and never below 7: from 14 that is
    // at most 14 steps.
    while (size > 7 && QFontMetricsF(font).horizontalAdvance(text) > box->rect().width() - 2) {
        size -= 0.5;
        font = core::tableFont(size, QFont::Black);
    }
    // The font is reset only when it changed.
    if (box->font() != font)
        box->setFont(font);
    box->setText(text);
}

void TableRoundView::beginBonus(BonusMeters::Kind kind)
{
    table_.imDublBlock->setVisible(true);
    // The Jacks bonus lights RxLabel16, any other kind RxLabel15.
    lightBonusCaption(kind == BonusMeters::Kind::Jacks ? table_.RxLabel16 : table_.RxLabel15, true);
    table_.bonusa->setVisible(true);
}

void TableRoundView::showBonusAmount(BonusMeters::Kind kind, int amount)
{
    showBonusValue(kind == BonusMeters::Kind::Jacks ? table_.bonusJB : table_.bonusK, amount);
}

void TableRoundView::showJackpot(int jackpot) { table_.RxLabel20->setValue(jackpot); }

void TableRoundView::showJackpotCounting(bool counting)
{
    core::TextItem* jackpot = table_.RxLabel20;
    // The colours swap: lime text with a green shadow while counting, green with a lime shadow
    // otherwise.
    jackpot->setColor(counting ? colors::Lime : colors::Green);
    jackpot->setShadow(true, counting ? colors::Green : colors::Lime, QPointF(1, 1));
}

void TableRoundView::endBonus(BonusMeters::Kind kind)
{
    // Reverses beginBonus and zeroes only the meter of the ending kind.
    const bool jacks = kind == BonusMeters::Kind::Jacks;
    table_.bonusa->setVisible(false);
    lightBonusCaption(jacks ? table_.RxLabel16 : table_.RxLabel15, false);
    (jacks ? table_.RzMeter1 : table_.RzMeter2)->setValue(0);
    table_.imDublBlock->setVisible(false);
}

void TableRoundView::showEmptyTable()
{
    for (int cell = 1; cell <= CellCount; ++cell) {
        clearPicture(cell);
        // Hold marks are redrawn from the round's hold flags, so the marks show whatever the round
        // still holds.
        showHoldMark(cell);
    }
    for (int line = 1; line <= LineCount; ++line) {
        table_.marker(line)->setVisible(false);
        table_.showLineResult(line, QStringLiteral("-"), 0);
    }
    // Credit and bets are left as they are; only the cells, the markers, the line results and the
    // win are cleared.
    table_.resul->setValue(0);
}

}  // namespace gridora
