/*
 * Turns round state into what the table's widgets show: numbers, paytable rows, card pictures,
 * HOLD plates, captions and button states. The last gate is kept apart from the requests for Deal,
 * the bets and the card cursor. A control is then enabled only while both its request and the gate
 * allow it, and showGate reapplies the remembered requests. For each card it keeps the picture
 * name and whether that picture is a face, which reloadFaces uses to redraw.
 */
#include "tableview.h"

#include "dealora/round/variantrules.h"

#include <algorithm>

namespace dealora {

QString CardNames::picture(int index) const
{
    // Clamping keeps an out-of-range index on the nearest end entry of the picture table.
    return QString::fromStdString(table().name(std::clamp(index, 0, core::CardPictureTable::Size - 1)));
}

TableView::TableView(Table& table, CardNames names) : t_(table), names_(std::move(names)) {}

void TableView::setHandOffs(std::function<void()> jackPot, std::function<void()> close)
{
    jackPot_ = std::move(jackPot);
    close_ = std::move(close);
}

void TableView::showStart(const RoundState& s)
{
    // Card positions run 1 to 5 throughout, and the per-card arrays use position - 1.
    for (int i = 1; i <= 5; ++i)
        showBack(i);
    setCardCursors(false);
    // Row 10 (index 9) starts hidden; showVariant shows it again for a variant that has one.
    t_.rowCaption[9]->hide();
    t_.rowValue[9]->hide();
    showCredit(s.Credit);
    showBet(s.Bet);
    showBonusMeter(s.BonusMeter(), s.BonusThreshold);
    showJackpot(s.Jackpot);
    showWinAmount(s.WinAmount);
    showPayHint(true);
    setDealCaption(false);
}

void TableView::showVariant(core::Variant variant)
{
    const auto& rows = core::payRows(variant);
    for (int i = 0; i < 10; ++i)
        t_.rowCaption[i]->setText(QString::fromLatin1(rows[i].caption));
    t_.rowCaption[9]->setVisible(core::row10Visible(variant));
    t_.rowValue[9]->setVisible(core::row10Visible(variant));
    const VariantRules& rules = variantRules(variant);
    t_.variantCaption->setText(QString::fromLatin1(rules.title));
    t_.jackpotNote->setText(QString::fromUtf8(rules.jackPotNote));
}

void TableView::reloadFaces(const Hand& hand)
{
    // Schedules a repaint of every CardItem in the scene, not only the five hand cards.
    for (QGraphicsItem* item : t_.scene.items())
        if (auto* card = dynamic_cast<core::CardItem*>(item))
            card->update();
    for (int i = 1; i <= 5; ++i) {
        // A card whose last picture was a back stays face down; a face is looked up again from the
        // hand through names_.
        if (!faceLoaded_[i - 1])
            showBack(i);
        else {
            loadPicture(i, hand[i - 1]);
            showPicture(i);
        }
    }
}

void TableView::showTurning(int position)
{
    core::CardItem* card = t_.Im[position - 1];
    // A card mid-turn shows its back squeezed to 30% of its width at full height.
    card->setPictureSize(QSizeF(Table::BackSize.width() * 0.3, Table::BackSize.height()));
    card->setPicture(names_.back());
}

bool TableView::payHintShown() const { return t_.dealx->isVisible(); }

// ---- numbers --------------------------------------------------------------

void TableView::showCredit(int credit) { t_.RxLabel7->setValue(credit); }

void TableView::showBet(int bet) { t_.RxLabel8->setValue(bet); }

void TableView::showBonusMeter(int meter, int threshold)
{
    t_.RxLabel5->setValue(meter);
    t_.bonusCaption->setText(QStringLiteral("BONUS %1").arg(threshold));
    t_.bonusBar->setMaximum(threshold);
    t_.bonusBar->setValue(meter);
}

void TableView::showJackpot(int jackpot) { t_.RxLabel6->setValue(jackpot); }

void TableView::showWinAmount(int amount) { t_.RxLabel23->setValue(amount); }

void TableView::showTopPrize(int amount) { t_.RxLabel25->setValue(amount); }

void TableView::showPaytableValues(const std::array<std::optional<int>, 10>& values)
{
    for (int i = 0; i < 10; ++i)
        if (values[i])
            t_.rowValue[i]->setValue(*values[i]);
}

// ---- buttons --------------------------------------------------------------

// The pay hint: the plate over Deal and the arrows running to the pay button.
void TableView::showPayHint(bool shown)
{
    if (shown) {
        t_.dealx->show();
        t_.payment->show();
        // Starting only when stopped keeps repeated calls from restarting the arrows.
        if (!t_.payment->isRunning())
            t_.payment->start();
    } else {
        t_.dealx->hide();
        // Rewinding makes the next show begin from the first frame.
        t_.payment->stop();
        t_.payment->rewind();
        t_.payment->hide();
    }
    // Deal takes no clicks while the plate lies over it, and dealx takes them in its place.
    t_.Deal->setClickable(!shown);
}

void TableView::setDealEnabled(bool on)
{
    dealShown_ = on;
    // setDealEnabled(true) while gate_.deal is false leaves Deal disabled. A later showGate with
    // deal true enables it, because dealShown_ kept the request.
    t_.Deal->setEnabled(on && gate_.deal);
}

void TableView::setBetsEnabled(bool on)
{
    betsShown_ = on;
    t_.btnbet1->setEnabled(on && gate_.bets);
    t_.btnbet2->setEnabled(on && gate_.bets);
}

void TableView::setDealCaption(bool drawing)
{
    t_.Deal->setCaption(drawing ? QStringLiteral("DRAW") : QStringLiteral("DEAL"));
}

void TableView::showGate(const Gate& gate)
{
    // The gate is stored first, since the three setters below read gate_.
    gate_ = gate;
    for (core::PictureButton* b : {t_.btnhelp, t_.btnabout, t_.btntotal})
        b->setEnabled(gate.menu);
    t_.btnoptions->setEnabled(gate.options);
    setCardCursors(cardHandCursor_);
    setDealEnabled(dealShown_);
    setBetsEnabled(betsShown_);
}

// ---- the hand -------------------------------------------------------------

void TableView::loadPicture(int position, core::CardCode code)
{
    const int index = std::clamp(code, 0, core::CardPictureTable::Size - 1);
    pictures_[position - 1] = names_.picture(index);
    // Picture indices from FirstBackIndex up are backs, so showPicture then uses BackSize for
    // them.
    faceLoaded_[position - 1] = index < core::FirstBackIndex;
}

void TableView::showPicture(int position)
{
    core::CardItem* card = t_.Im[position - 1];
    const bool back = !faceLoaded_[position - 1];
    card->setPictureSize(back ? Table::BackSize : Table::FaceSize);
    card->setPicture(pictures_[position - 1]);
}

// A card shown face down forgets its face: reloading the faces (a new
// pack, the options closed) leaves it face down.
void TableView::showBack(int position)
{
    core::CardItem* card = t_.Im[position - 1];
    pictures_[position - 1] = names_.back();
    faceLoaded_[position - 1] = false;
    card->setPictureSize(Table::BackSize);
    card->setPicture(pictures_[position - 1]);
}

void TableView::setCardCursors(bool hand)
{
    // The hand shows only where a press on a card acts; in the middle of a
    // step the cards wait with the forbidden cursor.
    cardHandCursor_ = hand;
    for (core::CardItem* card : t_.Im)
        card->setCursor(hand && gate_.cards ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

void TableView::setCardsEnabled(bool on)
{
    // Unlike the cursors, this does not consult the gate.
    for (core::CardItem* card : t_.Im)
        card->setEnabled(on);
}

void TableView::showHold(int position, bool shown) { t_.lb[position - 1]->setVisible(shown); }

// ---- the paytable and the announcement --------------------------------------

void TableView::frameRow(int redRow) { t_.frameRows(redRow); }

void TableView::setWinCaption(const std::string& caption) { t_.RxLabel24->setText(QString::fromStdString(caption)); }

void TableView::showWinCaption(bool shown) { t_.RxLabel24->setVisible(shown); }

void TableView::showDoubleUpPrompt(bool shown)
{
    // The text is set only when shown; hiding leaves it in place.
    if (shown)
        t_.message1->setText(QStringLiteral("Double Up?"));
    t_.message1->setVisible(shown);
}

void TableView::startJackPot()
{
    // Does nothing until setHandOffs has supplied a callback; closeTable behaves the same way.
    if (jackPot_)
        jackPot_();
}

void TableView::closeTable()
{
    if (close_)
        close_();
}

}  // namespace dealora
