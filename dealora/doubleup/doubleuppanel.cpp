/*
 * Puts the DoubleUpView calls onto the table's pieces. Each call shows, hides, animates or sets a
 * picture on a Table member, and the hand's cards go through the TableView. A bar button's enabled
 * state has two layers: enabled_ holds what the game asked for that button, and acts_ holds
 * whether the round's gate lets the bars act. A button is really enabled only when both are true,
 * so showGate can shut and reopen every button without losing the game's choices. Row places and
 * hand positions arrive as 1-based numbers, and the row's are turned into indices of cr and crd.
 */
#include "doubleuppanel.h"

#include "core/platform/pause.h"

#include <QTimer>
#include <algorithm>

namespace dealora {

DoubleUpPanel::DoubleUpPanel(Table& table, TableView& hand, CardNames names)
    : t_(table), hand_(hand), names_(std::move(names))
{
}

void DoubleUpPanel::showGate(bool acts)
{
    // acts_ is set before the loop so that enableButton combines each stored choice with the new
    // gate. For example, if the game turned BtnCash off, opening the gate still leaves it off.
    acts_ = acts;
    // A bar's buttons keep what the game set for each; a step shuts them all.
    for (int b = 0; b < BarButtonCount; ++b)
        enableButton(static_cast<BarButton>(b), enabled_[b]);
    // gateShown_ is optional and is called only when one was set.
    if (gateShown_)
        gateShown_();
}

core::PictureButton* DoubleUpPanel::button(BarButton button) const
{
    switch (button) {
    case BarButton::BtnRed: return t_.BtnRed;
    case BarButton::BtnBlack: return t_.BtnBlack;
    case BarButton::BtnNo: return t_.BtnNo;
    case BarButton::BtnCash: return t_.BtnCash;
    case BarButton::Btn12: return t_.Btn12;
    case BarButton::BtnYes1: return t_.BtnYes1;
    case BarButton::BtnHalf1: return t_.BtnHalf1;
    case BarButton::BtnCash1: return t_.BtnCash1;
    }
    // A value outside the eight enumerators falls through to BtnCash's button.
    return t_.BtnCash;
}

void DoubleUpPanel::showButton(BarButton button, bool shown) { this->button(button)->setVisible(shown); }

void DoubleUpPanel::enableButton(BarButton button, bool on)
{
    // The choice is stored even while the gate is shut. For example, enableButton(Btn12, true)
    // under a shut gate leaves the button disabled, and a later showGate(true) enables it.
    enabled_[static_cast<int>(button)] = on;
    this->button(button)->setEnabled(on && acts_);
}

void DoubleUpPanel::showMessage(const std::string& text)
{
    t_.message1->setText(QString::fromStdString(text));
    t_.message1->show();
}

void DoubleUpPanel::hideMessage() { t_.message1->hide(); }

void DoubleUpPanel::showCardTable(bool redBlack)
{
    t_.pist->hide();
    t_.colt->hide();
    t_.RusRul->hide();
    t_.Duble->show();
    t_.RxLabel25->show();
    t_.RdBl->show();
    // Only one of the two bars is visible: Panel3 for Red-Black, Panel4 otherwise.
    t_.Panel3->setVisible(redBlack);
    t_.Panel4->setVisible(!redBlack);
}

void DoubleUpPanel::showRouletteTable()
{
    t_.RdBl->hide();
    t_.Panel3->hide();
    t_.Panel4->show();
    t_.RusRul->show();
    t_.Duble->show();
    t_.pist->show();
    t_.colt->show();
    t_.RxLabel25->show();
    t_.RxLabel26->setText(QStringLiteral("You win"));
}

void DoubleUpPanel::setLadderFrame(int frame) { t_.Duble->setFrame(frame); }

void DoubleUpPanel::runLadder(bool run)
{
    if (run)
        t_.Duble->start();
    else
        t_.Duble->stop();
}

void DoubleUpPanel::runCashOut(bool redBlack, bool run)
{
    // CashOut belongs to the Red-Black bar and CashOut1 to the other bar.
    core::FrameAnimation* a = redBlack ? t_.CashOut : t_.CashOut1;
    if (run) {
        a->start();
    } else {
        // Stopping and then rewinding leaves the animation resting on frame 0.
        a->stop();
        a->rewind();
    }
}

// Deal: the bar of the additional game in waiting.
void DoubleUpPanel::stopLadder()
{
    // Only the card table's bar is hidden and the ladder stopped; the other pieces stay until
    // putAwayPieces.
    t_.RdBl->hide();
    t_.Duble->stop();
}

void DoubleUpPanel::putAwayPieces()
{
    t_.Duble->rewind();
    t_.pist->rewind();
    t_.colt->stop();
    t_.colt->rewind();
    t_.CashOut->stop();
    t_.CashOut->rewind();
    t_.CashOut1->stop();
    t_.CashOut1->rewind();
    // The roulette amount is reset to 0 so that the next roulette shows no old stake.
    t_.RxLabel27->setValue(0);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{t_.RusRul, t_.Panel3, t_.Panel4, t_.Duble, t_.RxLabel25})
        item->hide();
    // There are seven row places: place k is cr[k-1] and crd[k-1].
    for (int k = 0; k < 7; ++k) {
        t_.cr[k]->hide();
        t_.crd[k]->hide();
    }
}

void DoubleUpPanel::showDeckBack() { t_.cards->setPicture(names_.back()); }

void DoubleUpPanel::showRowBack(int place)
{
    // Place 1 maps to index 0, so a valid place is 1..7.
    t_.cr[place - 1]->show();
    t_.crd[place - 1]->show();
    t_.crd[place - 1]->setPicture(names_.back());
}

// Only the picture changes, so the card is visible only if showRowBack showed it before.
void DoubleUpPanel::showRowFace(int place, core::CardCode card) { t_.crd[place - 1]->setPicture(names_.picture(card)); }

void DoubleUpPanel::hideRowCard(int place)
{
    t_.cr[place - 1]->hide();
    t_.crd[place - 1]->hide();
}

void DoubleUpPanel::showHandCard(int position, core::CardCode card)
{
    // The picture is loaded first, then shown at the same position.
    hand_.loadPicture(position, card);
    hand_.showPicture(position);
}

void DoubleUpPanel::showRouletteAmount(int amount) { t_.RxLabel27->setValue(amount); }

void DoubleUpPanel::setPistolFrame(int frame) { t_.pist->setFrame(frame); }

// The drum turns once.
void DoubleUpPanel::spinDrum()
{
    core::FrameAnimation* drum = t_.colt;
    drum->rewind();
    drum->start();
    // The drum runs for 960 ms scaled by the pause time scale, never below zero; for example, a
    // scale of 0.5 gives 480 ms. The timer uses the drum as its context, so the callback is
    // dropped if the drum goes away first.
    QTimer::singleShot(std::max(0, static_cast<int>(960 * core::Pause::timeScale())), drum, [drum] {
        drum->stop();
        drum->rewind();
    });
}

void DoubleUpPanel::flashBlood(bool red) { t_.blood->setVisible(red); }

}  // namespace dealora
