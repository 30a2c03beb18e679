#include "tdealora.h"

#include "core/rules/evaluator.h"
#include "core/platform/pause.h"
#include "core/rules/paytables.h"

#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace dealora {

using core::Pause;

TDealora::TDealora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
                   std::optional<ScreenMetrics> metrics, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      random_(random),
      sound_(core::Game::Dealora, std::move(sound)),
      screen_(this),
      dealer_(random)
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
    sound_.SoundOn = true;
    for (int i = 1; i <= 5; ++i)
        showBack(i);
    setCardCursors(Qt::ForbiddenCursor);
    table_->rowCaption[9]->hide();
    table_->rowValue[9]->hide();
    showCredit();
    showBet();
    showBonusMeter();
    table_->RxLabel6->setValue(s_.Jackpot);
    setWinAmount(0);
    recomputePaytable();
    showPayHint();
    updateDealCaption();
    connectControls();
}

TDealora::~TDealora() = default;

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
        connect(b, &core::ClickableItem::clicked, this, [this] { sound_.play(1); });
    connect(t.btnexit, &core::ClickableItem::clicked, this, [this] { exitGame(false); });
    connect(t.btnClose, &core::ClickableItem::clicked, this, [this] { exitGame(true); });

    connect(t.btnminimize, &core::ClickableItem::clicked, this, [this] {
        sound_.play(1);
        screen_.minimise();
    });
    connect(t.Imminim, &core::ClickableItem::clicked, this, [this] { screen_.minimise(); });
    connect(t.Imwind, &core::ClickableItem::clicked, this, [this] { screen_.toggleMode(); });
    connect(view_, &core::GameView::backgroundPressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            screen_.startDrag();
    });
}

// Leaving the table: the round ends and the credit is taken away.
void TDealora::exitGame(bool closeButton)
{
    FinishRound();
    s_.Money.TakenTotal = s_.Credit;
    s_.Credit = 0;
    showCredit();
    if (closeButton)
        sound_.play(8);
    Pause::processEvents();
    close();
}

// ---- the round ----------------------------------------------------------

void TDealora::DealClick()
{
    if (busy_)
        return;
    const HeldCards held = heldCards();
    const bool allHeld = std::all_of(held.begin(), held.end(), [](bool h) { return h; });
    const bool anyHeld = std::any_of(held.begin(), held.end(), [](bool h) { return h; });
    // The pay hint covers Deal whenever the credit cannot pay the bet; should
    // a press still arrive, it costs nothing and changes nothing.
    if (!allHeld && s_.Credit < s_.Bet) {
        showPayHint();
        return;
    }
    busy_ = true;

    s_.Eval.JacksOrBetterWin = false;
    table_->btnbet1->setEnabled(false);
    table_->btnbet2->setEnabled(false);
    if (!allHeld) {
        s_.Credit -= s_.Bet;
        showCredit();
    }
    s_.keepValidMoney();
    const bool redBlack = doubleUpChoice_ == DoubleUpChoice::RedBlack;
    table_->BtnCash->setVisible(redBlack);
    table_->BtnCash1->setVisible(!redBlack);
    updatePayHint();

    if (anyHeld) {
        drawShown(held);
        s_.RoundPhase = 2;
    } else {
        firstDealShown();
        s_.RoundPhase = 1;
    }
    finalEvaluation();
    resultStep();

    table_->btnbet1->setEnabled(true);
    table_->btnbet2->setEnabled(true);
    busy_ = false;
    updateDealCaption();
}

DealRules TDealora::dealRules() const
{
    DealRules rules;
    rules.jokerDeck = variant() == core::Variant::JokerPoker;
    rules.deucesWild = variant() == core::Variant::DeucesWild;
    rules.luckDeal = s_.LuckDeal;
    return rules;
}

// The luck test's view of a hand: pairs in Deuces Wild do not count. Its
// evaluations leave their traces in the round's evaluation state, the
// high-pair counter included.
char TDealora::luckCombination(const Hand& hand)
{
    const bool deuces = variant() == core::Variant::DeucesWild;
    core::evaluateHand(cardValues(hand), deuces ? core::WildMode::Deuces : core::WildMode::Joker,
                       s_.RoundPhase == 1, deuces ? core::EvalForm::DeucesLuck : core::EvalForm::Plain, s_.Eval);
    return s_.Eval.Combination;
}

void TDealora::firstDealShown()
{
    dealing_ = true;
    sound_.play(3);
    Pause::processEvents();
    sound_.CurrentCue = 2;
    table_->Deal->setEnabled(false);
    setCardCursors(Qt::PointingHandCursor);
    if (!s_.TableCleared)
        for (int i = 1; i <= 5; ++i)
            showBack(i);
    Pause::processEvents();
    core::Delay(300);

    s_.CurrentHand = dealer_.firstDeal(dealRules(), s_.LuckRoll, [this](const Hand& h) { return luckCombination(h); });
    for (int i = 0; i < 5; ++i)
        loadPicture(i, s_.CurrentHand[i]);

    for (int i = 1; i <= 5; ++i) {
        Pause::processEvents();
        core::Delay(80);
        showPicture(i);
        sound_.PlayCue();
    }
    s_.TableCleared = false;
    dealing_ = false;
}

void TDealora::drawShown(const HeldCards& held)
{
    dealing_ = true;
    table_->Deal->setEnabled(false);
    sound_.CurrentCue = 2;
    s_.DealtHand = s_.CurrentHand;
    if (!s_.TableCleared)
        for (int i = 0; i < 5; ++i)
            if (!held[i])
                showBack(i + 1);
    Pause::processEvents();
    core::Delay(300);

    s_.CurrentHand = dealer_.draw(s_.DealtHand, held, dealRules(), s_.LuckRoll,
                                  [this](const Hand& h) { return luckCombination(h); });
    for (int i = 0; i < 5; ++i)
        if (!held[i])
            loadPicture(i, s_.CurrentHand[i]);

    for (int i = 0; i < 5; ++i) {
        if (held[i])
            continue;
        showPicture(i + 1);
        Pause::processEvents();
        sound_.PlayCue();
        core::Delay(80);
    }
    for (core::TextItem* hold : table_->lb)
        hold->hide();
    setCardCursors(Qt::ForbiddenCursor);
    s_.TableCleared = false;
    dealing_ = false;
}

void TDealora::finalEvaluation()
{
    const core::Variant v = variant();
    const core::WildMode mode = v == core::Variant::DeucesWild ? core::WildMode::Deuces : core::WildMode::Joker;
    const core::EvalForm form =
        v == core::Variant::JacksOrBetter ? core::EvalForm::JacksOrBetterFinal : core::EvalForm::Plain;
    core::evaluateHand(cardValues(s_.CurrentHand), mode, s_.RoundPhase == 1, form, s_.Eval);
    if (v == core::Variant::JokerPoker && s_.StatisticsEnabled())
        ++s_.Stats.deals;
}

void TDealora::resultStep()
{
    Table& t = *table_;
    updateDealCaption();
    t.frameRows(core::rowOfCombination(variant(), s_.Eval.Combination, s_.Eval.JacksOrBetterWin));
    for (core::TextItem* hold : t.lb)
        hold->hide();

    if (s_.RoundPhase == 1) {
        // The proposed hold, card by card.
        sound_.CurrentCue = 4;
        for (int i = 0; i < 5; ++i) {
            if (!s_.Eval.CardMarks[i])
                continue;
            t.lb[i]->show();
            sound_.PlayCue();
            core::Delay(100);
        }
    }
    if (s_.RoundPhase != 1 && s_.Eval.CombinationFound && s_.Eval.Combination != 'm') {
        for (int i = 0; i < 5; ++i)
            t.lb[i]->setVisible(s_.Eval.CardMarks[i]);
        s_.Eval.BonusPairCount = 0;
        winAnnouncement();
    }
    if (s_.RoundPhase != 1 && s_.Eval.Combination == 'w' && s_.Eval.BonusPairCount == 1)
        bonusStep();

    t.Deal->setEnabled(true);
    s_.Eval.BonusPairCount = 0;
}

void TDealora::bonusStep()
{
    const int slot = bonusSlotOf(s_.BonusThreshold);
    const BonusStep step = feedBonus(table_->RxLabel5->value(), s_.Bet, s_.BonusThreshold);
    s_.BonusSlots[slot] = step.paid ? step.meter + step.win : step.meter;
    showBonusMeter();

    sound_.play(13);
    Pause::processEvents();
    Pause::sleep(600);
    if (!step.paid)
        return;

    sound_.play(12);
    Pause::processEvents();
    Pause::sleep(600);
    setTopPrize(step.topPrize);
    setWinAmount(step.win);
    s_.BonusSlots[slot] = step.meter;
    s_.Jackpot += step.jackpotRaise;
    table_->RxLabel6->setValue(s_.Jackpot);
    if (s_.StatisticsEnabled())
        s_.PersistedJackpot = s_.Jackpot;
    showBonusMeter();
    s_.BonusWin = true;
    table_->RxLabel24->setText(QString::fromLatin1(core::BonusCaption));
    s_.Eval.CombinationRank = 4;
    winAnnouncement();
}

int TDealora::chooseDoubleUpGame()
{
    switch (doubleUpChoice_) {
    case DoubleUpChoice::RedBlack: return RedBlackGame;
    case DoubleUpChoice::BigSmall: return BigSmallGame;
    case DoubleUpChoice::RussianRoulette: return RouletteGame;
    case DoubleUpChoice::Random: return random_.next(3);
    case DoubleUpChoice::None: return NoDoubleUpGame;
    }
    return NoDoubleUpGame;
}

void TDealora::winAnnouncement()
{
    Table& t = *table_;
    if (!s_.WinAnnounced) {
        if (!s_.BonusWin) {
            sound_.play(10);
            s_.DoubleUpGame = chooseDoubleUpGame();
            Pause::processEvents();
            core::Delay(s_.DoubleUpGame == RedBlackGame ? 1000 : 2000);
            t.message1->setText(QStringLiteral("Double Up?"));
            t.message1->show();
            setTopPrize(t.rowValue[0]->value());
        }
        s_.WinAnnounced = true;
    }
    // The additional games show the deuces as the plain cards they are.
    if (variant() == core::Variant::DeucesWild)
        names_.setWildDeuces(false);

    if (!s_.RedBlackReady) {
        // The caption names the hand in every variant; a pair is a hand of
        // its own only as Jacks or Better (a bonus keeps "Bonus..."). The
        // win is the value of the variant's row, where it has one.
        const char c = s_.Eval.Combination;
        const std::string caption = core::announcementCaption(c);
        if (!caption.empty() && (c != 'w' || s_.Eval.JacksOrBetterWin))
            t.RxLabel24->setText(QString::fromStdString(caption));
        const int row = core::rowOfCombination(variant(), c, s_.Eval.JacksOrBetterWin);
        if (row > 0)
            setWinAmount(t.rowValue[row - 1]->value());
        t.RxLabel24->show();
        if (variant() == core::Variant::JokerPoker && s_.StatisticsEnabled())
            s_.Stats.countWin(s_.Eval.Combination);
    }

    if (s_.DoubleUpGame == NoDoubleUpGame) {
        s_.Credit += s_.WinAmount;
        showCredit();
        FinishRound();
    } else {
        EnterDoubleUpGame();
    }
    s_.BonusWin = false;
    updatePayHint();
}

void TDealora::EnterDoubleUpGame()
{
    // The additional games are not on the table yet: the win is paid.
    s_.Credit += s_.WinAmount;
    showCredit();
    FinishRound();
}

void TDealora::openJackPot() {}

void TDealora::FinishRound()
{
    // The reset lets the window breathe in the middle; a Deal press waiting
    // in the queue then would deal (and charge) a hand that the rest of the
    // reset turns face down unseen. Deal waits until the table is cleared.
    const bool wasBusy = busy_;
    busy_ = true;
    Table& t = *table_;
    t.RxLabel24->hide();
    if (!s_.TableCleared) {
        if (doubleUpChoice_ == DoubleUpChoice::RedBlack) {
            t.BtnCash->show();
            t.Btn12->show();
            t.BtnCash1->hide();
        } else {
            t.BtnHalf1->show();
            t.BtnYes1->show();
            t.BtnCash->hide();
            t.BtnCash1->show();
        }
        setWinAmount(0);
        s_.RankPickPending = false;
        s_.WinAnnounced = false;
        s_.RedBlackReady = false;
        sound_.CurrentCue = 3;

        t.message1->hide();
        t.RdBl->hide();
        t.Duble->stop();
        Pause::processEvents();
        t.Duble->rewind();
        t.pist->rewind();
        s_.ChambersLoaded = 6;
        s_.ShotsFired = 0;
        s_.ChamberRoll = 6;

        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{t.RusRul, t.Panel3, t.Panel4, t.Duble, t.RxLabel25})
            item->hide();
        for (int k = 0; k < 7; ++k) {
            t.cr[k]->hide();
            t.crd[k]->hide();
        }
        t.frameRows(0);
        for (int i = 0; i < 5; ++i) {
            t.lb[i]->hide();
            t.Im[i]->setEnabled(true);
        }
        for (int i = 1; i <= 5; ++i)
            showBack(i);
        setCardCursors(Qt::ForbiddenCursor);
        s_.RoundPhase = 2;
        s_.TableCleared = true;

        const char c = s_.Eval.Combination;
        const bool jackPot = variant() == core::Variant::DeucesWild ? (c == 'u' || c == 'r') : (c == 'p' || c == 'r');
        if (jackPot) {
            emit jackPotDue();
            openJackPot();
        }
        s_.Eval.Combination = 'm';
    }
    busy_ = wasBusy;
    Pause::processEvents();
    s_.AlwaysSeven = false;   // the "always seven" option arrives with the options dialog
    if (variant() == core::Variant::DeucesWild)
        names_.setWildDeuces(true);
    updateDealCaption();
}

void TDealora::DealShowcase()
{
    if (busy_)
        return;
    busy_ = true;
    setRoundButtonsEnabled(false);
    s_.CurrentHand = {1, 14, core::JokerCode, 27, 40};
    for (int i = 0; i < 5; ++i) {
        showBack(i + 1);
        loadPicture(i, s_.CurrentHand[i]);
    }
    setCardCursors(Qt::ForbiddenCursor);
    Pause::processEvents();
    Pause::sleep(300);
    for (int i = 1; i <= 5; ++i) {
        showPicture(i);
        Pause::sleep(80);
    }
    s_.RoundPhase = 2;
    s_.TableCleared = false;
    core::evaluateHand(cardValues(s_.CurrentHand), core::WildMode::Joker, false, core::EvalForm::Plain, s_.Eval);
    resultStep();
    setRoundButtonsEnabled(true);
    busy_ = false;
    updateDealCaption();
}

void TDealora::ImClick(int position)
{
    if (position < 1 || position > 5 || s_.RoundPhase != 1 || dealing_)
        return;
    core::TextItem* hold = table_->lb[position - 1];
    if (hold->isVisible()) {
        hold->hide();
    } else {
        sound_.play(4);
        hold->show();
    }
    updateDealCaption();
}

// ---- bets and credit ----------------------------------------------------

void TDealora::btnbet1Click() { stepBet(true); }

void TDealora::btnbet2Click() { stepBet(false); }

void TDealora::stepBet(bool down)
{
    sound_.play(5);
    s_.Bet = down ? betStepDown(s_.Bet) : betStepUp(s_.Bet);
    s_.BonusThreshold = thresholdAfterBetStep(s_.Bet, down, s_.BonusThreshold);
    showBonusMeter();
    showBet();
    recomputePaytable();
    FinishRound();
    updatePayHint();
}

void TDealora::btnpayClick()
{
    if (const auto credit = creditAfterPurchase(s_.Credit)) {
        s_.Credit = *credit;
        s_.Money.StakedTotal += CreditPurchase;
        sound_.CurrentCue = 9;
        showCredit();
    }
    sound_.PlayCue();
    s_.keepValidMoney();
    updatePayHint();
}

// The pay hint shows exactly while the credit cannot pay the bet.
void TDealora::updatePayHint()
{
    if (s_.Credit < s_.Bet)
        showPayHint();
    else
        hidePayHint();
}

void TDealora::showPayHint()
{
    table_->dealx->show();
    table_->payment->show();
    if (!table_->payment->isRunning())
        table_->payment->start();
    table_->Deal->setClickable(false);
}

void TDealora::hidePayHint()
{
    table_->dealx->hide();
    table_->payment->stop();
    table_->payment->rewind();
    table_->payment->hide();
    table_->Deal->setClickable(true);
}

bool TDealora::payHintShown() const { return table_->dealx->isVisible(); }

// ---- settings -----------------------------------------------------------

void TDealora::setGameVariant(int variantIndex)
{
    s_.GameVariant = std::clamp(variantIndex, 0, 2);
    const core::Variant v = variant();
    const auto& rows = core::payRows(v);
    for (int i = 0; i < 10; ++i)
        table_->rowCaption[i]->setText(QString::fromLatin1(rows[i].caption));
    table_->rowCaption[9]->setVisible(core::row10Visible(v));
    table_->rowValue[9]->setVisible(core::row10Visible(v));
    names_.setPack(names_.packCharacter(), v == core::Variant::DeucesWild);
    static const char* names[3] = {"JOKER POKER", "JACK OR BETTER", "DEUCES WILD"};
    static const char* notes[3] = {"5 OF A KIND \u00b7 ROYAL FLUSH", "ROYAL FLUSH",
                                   "FOUR DEUCES \u00b7 ROYAL FLUSH"};
    table_->variantCaption->setText(QString::fromLatin1(names[s_.GameVariant]));
    table_->jackpotNote->setText(QString::fromUtf8(notes[s_.GameVariant]));
    recomputePaytable();
}

void TDealora::setLuckDeal(int luck) { s_.LuckDeal = std::clamp(luck, -100, 100); }

void TDealora::setDoubleUpChoice(DoubleUpChoice choice) { doubleUpChoice_ = choice; }

void TDealora::setCredit(int credit)
{
    s_.Credit = std::max(0, credit);
    showCredit();
    updatePayHint();
}

void TDealora::setBonusSlots(const std::array<int, 4>& meters)
{
    for (int i = 0; i < 4; ++i)
        s_.BonusSlots[i] = std::max(0, meters[i]);
    showBonusMeter();
}

void TDealora::setJackpot(int jackpot)
{
    s_.Jackpot = std::max(0, jackpot);
    table_->RxLabel6->setValue(s_.Jackpot);
}

void TDealora::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        restoreScreenMode();
        recomputePaytable();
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

// ---- display helpers ----------------------------------------------------

void TDealora::loadPicture(int slot, core::CardCode code)
{
    pictures_[slot] = QString::fromStdString(names_.name(std::clamp(code, 0, core::CardPictureTable::Size - 1)));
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
    card->setPicture(QString::fromStdString(names_.name(s_.BackIndex)));
}

void TDealora::setCardCursors(Qt::CursorShape shape)
{
    for (core::CardItem* card : table_->Im)
        card->setCursor(shape);
}

void TDealora::showCredit() { table_->RxLabel7->setValue(s_.Credit); }

void TDealora::showBet() { table_->RxLabel8->setValue(s_.Bet); }

void TDealora::showBonusMeter()
{
    table_->RxLabel5->setValue(s_.BonusMeter());
    table_->bonusCaption->setText(QStringLiteral("BONUS %1").arg(s_.BonusThreshold));
    table_->bonusBar->setMaximum(s_.BonusThreshold);
    table_->bonusBar->setValue(s_.BonusMeter());
}

void TDealora::setWinAmount(int amount)
{
    s_.WinAmount = amount;
    table_->RxLabel23->setValue(amount);
}

void TDealora::setTopPrize(int amount)
{
    s_.TopPrize = amount;
    table_->RxLabel25->setValue(amount);
}

void TDealora::recomputePaytable()
{
    const auto values = paytableValues(variant(), s_.Bet);
    for (int i = 0; i < 10; ++i)
        if (values[i])
            table_->rowValue[i]->setValue(*values[i]);
    setTopPrize(table_->rowValue[0]->value());
}

void TDealora::updateDealCaption()
{
    const HeldCards held = heldCards();
    const bool drawing = s_.RoundPhase == 1 && std::any_of(held.begin(), held.end(), [](bool h) { return h; });
    table_->Deal->setCaption(drawing ? QStringLiteral("DRAW") : QStringLiteral("DEAL"));
}

void TDealora::setRoundButtonsEnabled(bool on)
{
    table_->Deal->setEnabled(on);
    table_->btnbet1->setEnabled(on);
    table_->btnbet2->setEnabled(on);
}

HeldCards TDealora::heldCards() const
{
    HeldCards held{};
    for (int i = 0; i < 5; ++i)
        held[i] = table_->lb[i]->isVisible();
    return held;
}

bool TDealora::isHeld(int position) const
{
    return position >= 1 && position <= 5 && table_->lb[position - 1]->isVisible();
}

std::array<core::CardValue, 5> TDealora::cardValues(const Hand& hand) const
{
    std::array<core::CardValue, 5> values;
    for (int i = 0; i < 5; ++i)
        values[i] = names_.value(std::clamp(hand[i], 0, core::CardPictureTable::Size - 1));
    return values;
}

}  // namespace dealora
