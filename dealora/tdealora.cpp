#include "tdealora.h"

#include "dealora/round/cues.h"

#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace dealora {

using Input = RoundController::Input;

TDealora::TDealora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
                   std::optional<ScreenMetrics> metrics, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      sound_(core::Game::Dealora, std::move(sound)),
      screen_(this),
      round_(random, sound_, *this)
{
    setWindowTitle(QStringLiteral("Dealora"));
    setObjectName(QStringLiteral("TDealora"));
    resize(core::PlayWidth, core::PlayHeight);

    table_ = std::make_unique<Table>(&ownPictures_);
    view_ = new core::GameView(&table_->scene, this);
    view_->setObjectName(QStringLiteral("Panel1"));
    view_->setBackdrop(paintCabinet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    screen_.takeStartMetrics(metrics);
    screen_.ScreenMode = 0;

    // Starting state: five backs, rows 1..9, no HOLD, the pay hint (no credit).
    sound_.SoundOn = round_.options().SoundOn;
    for (int i = 1; i <= 5; ++i)
        showBack(i);
    setCardCursors(false);
    table_->rowCaption[9]->hide();
    table_->rowValue[9]->hide();
    const RoundState& s = state();
    showCredit(s.Credit);
    showBet(s.Bet);
    showBonusMeter(s.BonusMeter(), s.BonusThreshold);
    showJackpot(s.Jackpot);
    showWinAmount(s.WinAmount);
    round_.recomputePaytable();
    showPayHint(true);
    setDealCaption(false);
    connectControls();
}

TDealora::~TDealora() = default;

// Every control asks the round's gate before it acts (see RoundController).
void TDealora::connectControls()
{
    Table& t = *table_;
    connect(t.Deal, &core::ClickableItem::clicked, this, [this] { DealClick(); });
    connect(t.btnbet1, &core::ClickableItem::clicked, this, [this] { btnbet1Click(); });
    connect(t.btnbet2, &core::ClickableItem::clicked, this, [this] { btnbet2Click(); });
    connect(t.btnpay, &core::ClickableItem::clicked, this, [this] { btnpayClick(); });
    for (int i = 0; i < 5; ++i)
        connect(t.Im[i], &core::ClickableItem::clicked, this, [this, i] { ImClick(i + 1); });
    connect(t.Image6, &core::ClickableItem::clicked, this, [this] { DealShowcase(); });

    // The windows behind these buttons come later; for now they only click.
    for (core::PictureButton* b : {t.btnoptions, t.btntotal, t.btnhelp, t.btnabout})
        connect(b, &core::ClickableItem::clicked, this, [this] { menuClick(); });
    connect(t.btnexit, &core::ClickableItem::clicked, this, [this] { requestExit(ExitKind::ExitButton); });
    connect(t.btnClose, &core::ClickableItem::clicked, this, [this] { requestExit(ExitKind::CloseButton); });

    connect(t.btnminimize, &core::ClickableItem::clicked, this, [this] {
        if (!round_.admit(Input::Window))
            return;
        sound_.play(cue::Click);
        screen_.minimise();
    });
    connect(t.Imminim, &core::ClickableItem::clicked, this, [this] {
        if (round_.admit(Input::Window))
            screen_.minimise();
    });
    connect(t.Imwind, &core::ClickableItem::clicked, this, [this] {
        if (round_.admit(Input::Window))
            screen_.toggleMode();
    });
    connect(view_, &core::GameView::backgroundPressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton && round_.admit(Input::Window))
            screen_.startDrag();
    });
}

void TDealora::menuClick()
{
    if (round_.admit(Input::Menu))
        sound_.play(cue::Click);
}

// ---- handlers -----------------------------------------------------------

void TDealora::DealClick() { round_.deal(); }
void TDealora::btnbet1Click() { round_.stepBet(true); }
void TDealora::btnbet2Click() { round_.stepBet(false); }
void TDealora::btnpayClick() { round_.buyCredit(); }
void TDealora::ImClick(int position) { round_.toggleHold(position); }
void TDealora::DealShowcase() { round_.showcase(); }
void TDealora::FinishRound() { round_.finishRound(); }
void TDealora::requestExit(ExitKind kind) { round_.requestExit(kind); }

void TDealora::EnterDoubleUpGame()
{
    // The additional games are not on the table yet: the win is paid.
    round_.payWin();
    round_.finishRound();
}

void TDealora::openJackPot() {}

void TDealora::startJackPot()
{
    emit jackPotDue();
    openJackPot();
}

void TDealora::closeTable() { close(); }

bool TDealora::payHintShown() const { return table_->dealx->isVisible(); }

bool TDealora::isHeld(int position) const { return position >= 1 && position <= 5 && state().Held[position - 1]; }

// ---- settings -----------------------------------------------------------

void TDealora::setGameVariant(int variantIndex)
{
    const int index = std::clamp(variantIndex, 0, 2);
    const core::Variant v = static_cast<core::Variant>(index);
    const auto& rows = core::payRows(v);
    for (int i = 0; i < 10; ++i)
        table_->rowCaption[i]->setText(QString::fromLatin1(rows[i].caption));
    table_->rowCaption[9]->setVisible(core::row10Visible(v));
    table_->rowValue[9]->setVisible(core::row10Visible(v));
    static const char* names[3] = {"JOKER POKER", "JACK OR BETTER", "DEUCES WILD"};
    static const char* notes[3] = {"5 OF A KIND \u00b7 ROYAL FLUSH", "ROYAL FLUSH",
                                   "FOUR DEUCES \u00b7 ROYAL FLUSH"};
    table_->variantCaption->setText(QString::fromLatin1(names[index]));
    table_->jackpotNote->setText(QString::fromUtf8(notes[index]));
    round_.setVariant(index);
}

void TDealora::setLuckDeal(int luck) { round_.setLuckDeal(luck); }
void TDealora::setDoubleUpChoice(DoubleUpChoice choice) { round_.setDoubleUpChoice(choice); }
void TDealora::setCredit(int credit) { round_.setCredit(credit); }
void TDealora::setBonusSlots(const std::array<int, 4>& meters) { round_.setBonusSlots(meters); }
void TDealora::setJackpot(int jackpot) { round_.setJackpot(jackpot); }

void TDealora::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        restoreScreenMode();
        round_.recomputePaytable();
    }
}

// Back at the table: full screen again, or the 800 x 600 window, whatever
// happened to the window meanwhile. Only a window out of its mode is
// touched, so the change cannot call itself through the next activation.
void TDealora::restoreScreenMode()
{
    if (screen_.ScreenMode == 1) {
        if (!isFullScreen())
            screen_.EnterFullScreen();
        return;
    }
    if (screen_.desktopIsPlayArea())
        return;
    screen_.RestoreDisplay();
    if (size() != QSize(core::PlayWidth, core::PlayHeight))
        resize(core::PlayWidth, core::PlayHeight);
}

// ---- what the round shows -----------------------------------------------

void TDealora::showCredit(int credit) { table_->RxLabel7->setValue(credit); }

void TDealora::showBet(int bet) { table_->RxLabel8->setValue(bet); }

void TDealora::showBonusMeter(int meter, int threshold)
{
    table_->RxLabel5->setValue(meter);
    table_->bonusCaption->setText(QStringLiteral("BONUS %1").arg(threshold));
    table_->bonusBar->setMaximum(threshold);
    table_->bonusBar->setValue(meter);
}

void TDealora::showJackpot(int jackpot) { table_->RxLabel6->setValue(jackpot); }

void TDealora::showWinAmount(int amount) { table_->RxLabel23->setValue(amount); }

void TDealora::showTopPrize(int amount) { table_->RxLabel25->setValue(amount); }

void TDealora::showPaytableValues(const std::array<std::optional<int>, 10>& values)
{
    for (int i = 0; i < 10; ++i)
        if (values[i])
            table_->rowValue[i]->setValue(*values[i]);
}

// The pay hint: the plate over Deal and the arrows running to the pay button.
void TDealora::showPayHint(bool shown)
{
    Table& t = *table_;
    if (shown) {
        t.dealx->show();
        t.payment->show();
        if (!t.payment->isRunning())
            t.payment->start();
    } else {
        t.dealx->hide();
        t.payment->stop();
        t.payment->rewind();
        t.payment->hide();
    }
    t.Deal->setClickable(!shown);
}

void TDealora::setDealEnabled(bool on) { table_->Deal->setEnabled(on); }

void TDealora::setBetsEnabled(bool on)
{
    table_->btnbet1->setEnabled(on);
    table_->btnbet2->setEnabled(on);
}

void TDealora::setDealCaption(bool drawing)
{
    table_->Deal->setCaption(drawing ? QStringLiteral("DRAW") : QStringLiteral("DEAL"));
}

void TDealora::loadPicture(int position, core::CardCode code)
{
    const auto& names = pictureNames();
    pictures_[position - 1] = QString::fromStdString(names.name(std::clamp(code, 0, core::CardPictureTable::Size - 1)));
}

void TDealora::showPicture(int position)
{
    core::CardItem* card = table_->Im[position - 1];
    const QString& name = pictures_[position - 1];
    const bool back = name.startsWith(QLatin1Char('R'));
    card->setPictureSize(back ? Table::BackSize : Table::FaceSize);
    card->setPicture(name);
}

void TDealora::showBack(int position)
{
    core::CardItem* card = table_->Im[position - 1];
    card->setPictureSize(Table::BackSize);
    card->setPicture(QString::fromStdString(pictureNames().name(state().BackIndex)));
}

void TDealora::setCardCursors(bool hand)
{
    for (core::CardItem* card : table_->Im)
        card->setCursor(hand ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

void TDealora::setCardsEnabled(bool on)
{
    for (core::CardItem* card : table_->Im)
        card->setEnabled(on);
}

void TDealora::showHold(int position, bool shown) { table_->lb[position - 1]->setVisible(shown); }

void TDealora::frameRow(int redRow) { table_->frameRows(redRow); }

void TDealora::setWinCaption(const std::string& caption)
{
    table_->RxLabel24->setText(QString::fromStdString(caption));
}

void TDealora::showWinCaption(bool shown) { table_->RxLabel24->setVisible(shown); }

void TDealora::showDoubleUpPrompt(bool shown)
{
    if (shown)
        table_->message1->setText(QStringLiteral("Double Up?"));
    table_->message1->setVisible(shown);
}

// Deal: the bar of the additional game in waiting.
void TDealora::prepareDoubleUpBars(bool redBlack)
{
    table_->BtnCash->setVisible(redBlack);
    table_->BtnCash1->setVisible(!redBlack);
}

// The end of a round: the bars as the next game will need them.
void TDealora::resetDoubleUpBars(bool redBlack)
{
    Table& t = *table_;
    if (redBlack) {
        t.BtnCash->show();
        t.Btn12->show();
        t.BtnCash1->hide();
    } else {
        t.BtnHalf1->show();
        t.BtnYes1->show();
        t.BtnCash->hide();
        t.BtnCash1->show();
    }
}

void TDealora::stopLadder()
{
    table_->RdBl->hide();
    table_->Duble->stop();
}

void TDealora::putAwayDoubleUpPieces()
{
    Table& t = *table_;
    t.Duble->rewind();
    t.pist->rewind();
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{t.RusRul, t.Panel3, t.Panel4, t.Duble, t.RxLabel25})
        item->hide();
    for (int k = 0; k < 7; ++k) {
        t.cr[k]->hide();
        t.crd[k]->hide();
    }
}

}  // namespace dealora
