#include "tgridora.h"

#include "core/platform/pause.h"
#include "core/ui/gameview.h"
#include "gridora/round/cues.h"
#include "handcursor.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace gridora {

TGridora::TGridora(core::Random& random, std::shared_ptr<core::SoundBackend> sound, std::optional<ScreenMetrics> metrics,
                   QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      round_(random, *this),
      table_(std::make_unique<GridoraTable>(&pictures_))
{
    setObjectName(QStringLiteral("TGridora"));
    setWindowTitle(QStringLiteral("Gridora"));
    sound_ = std::make_unique<core::SoundPlayer>(core::Game::Gridora, std::move(sound), this);
    screen_ = std::make_unique<core::ScreenController>(this, this);
    screen_->takeStartMetrics(metrics);

    view_ = new core::GameView(&table_->scene, this);
    view_->setObjectName(QStringLiteral("Panel1"));
    view_->setBackdrop([this](QPainter& p, const QRectF& area) { backdrop_.paint(p, area); });
    view_->hide();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view_);
    resize(core::PlayWidth, core::PlayHeight);

    // Starting values: the controller starts as the game does; the table shows them.
    round_.DealDelay = dealDelayOfSpeed(round_.options.DealSpeed);
    table_->deck->setPicture(QString::fromLatin1(backPicture(BackDesign)));
    showCredit(Credit);
    showBets(bets, TotalBet);
    showDealChoice(round_.DealAutomatic);
    showOrderChoice(round_.DealInOrder);
    table_->RxLabel20->setValue(Jackpot);

    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, &TGridora::Timer1Timer);
    timer1_.start();

    wire();
    view_->show();   // the play area, Panel1
}

TGridora::~TGridora()
{
    // The scene's items go before the rest of the form.
    view_->setScene(nullptr);
}

void TGridora::wire()
{
    GridoraTable& t = *table_;
    auto left = [](auto handler) {
        return [handler](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                handler();
        };
    };
    connect(t.BtnBet, &core::ClickableItem::clicked, this, &TGridora::BtnBetClick);
    connect(t.BtnBet2, &core::ClickableItem::clicked, this, &TGridora::BtnBet2Click);
    connect(t.BtnKred, &core::ClickableItem::clicked, this, &TGridora::BtnKredClick);
    for (int k = 1; k <= 24; ++k)
        connect(t.d(k), &core::ClickableItem::clicked, this,
                [this, k](Qt::MouseButton b) { lineLabelClick(lineOfLabel(k), b); });
    for (int k = 1; k <= 25; ++k) {
        for (core::ClickableItem* item : {static_cast<core::ClickableItem*>(t.cell(k)),
                                          static_cast<core::ClickableItem*>(t.hold(k))}) {
            connect(item, &core::ClickableItem::clicked, this, left([this, k] { cellClick(k); }));
            connect(item, &core::ClickableItem::hoverChanged, this, [this, k](bool inside) {
                if (inside)
                    cellMouseMove(k);
            });
        }
    }
    connect(t.Image1, &BackgroundItem::mouseMoved, this, &TGridora::Image1MouseMove);
    connect(view_, &core::GameView::backgroundPressed, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            screen_->startDrag();   // in a window only, at any time
    });
    connect(t.deck, &core::ClickableItem::clicked, this, left([this] { deckClick(); }));
    connect(t.CB[0], &core::ClickableItem::clicked, this, left([this] { CB1Click(); }));
    connect(t.CB[1], &core::ClickableItem::clicked, this, left([this] { CB2Click(); }));
    connect(t.CB[2], &core::ClickableItem::clicked, this, left([this] { CB3Click(); }));
    connect(t.CB[3], &core::ClickableItem::clicked, this, left([this] { CB4Click(); }));
    connect(t.gamehint, &core::ClickableItem::clicked, this, left([this] { gamehintClick(); }));
    connect(t.royal, &core::ClickableItem::clicked, this, left([this] { royalClick(); }));
    connect(t.imwind, &core::ClickableItem::clicked, this, left([this] { imwindClick(); }));
    connect(t.Image2, &core::ClickableItem::clicked, this, left([this] { Image2Click(); }));
    connect(t.clos, &core::ClickableItem::clicked, this, left([this] { closClick(); }));
    connect(t.BtnExit, &core::ClickableItem::clicked, this, left([this] { BtnExitClick(); }));
    for (core::ClickableItem* item : {t.BtnOptio, t.BtnTotal, t.BtnHelp, t.tarvel})
        connect(item, &core::ClickableItem::clicked, this, left([this] { windowsClick(); }));
    connect(t.ButDubl, &core::ClickableItem::clicked, this, left([this] { ButDublClick(); }));
    connect(t.ButTake, &core::ClickableItem::clicked, this, left([this] { ButTakeClick(); }));
    connect(t.HandRK, &core::ClickableItem::clicked, this, left([this] { HandRKClick(); }));
    connect(t.HandLK, &core::ClickableItem::clicked, this, left([this] { HandLKClick(); }));
    connect(sound_.get(), &core::SoundPlayer::musicStopped, this, &TGridora::Timer4Timer);
}

void TGridora::setPauseFunction(std::function<void(int)> pause) { pause_ = std::move(pause); }

// ---- DealView -------------------------------------------------------------

void TGridora::showBack(int cell) { table_->cell(cell)->setPicture(QString::fromLatin1(backPicture(BackDesign))); }

void TGridora::showFace(int cell) { table_->cell(cell)->setPicture(QString::fromLatin1(pictureOfCard(grid.card(cell)))); }

void TGridora::clearPicture(int cell) { table_->cell(cell)->setPicture(QString()); }

bool TGridora::showsPicture(int cell) const { return !table_->cell(cell)->picture().isEmpty(); }

void TGridora::hideLineMarkers()
{
    for (int line = 1; line <= LineCount; ++line)
        table_->marker(line)->setVisible(false);
}

void TGridora::cardCue() { playCue(cue::Card); }

void TGridora::pause(int ms)
{
    if (pause_)
        pause_(ms);
    else
        core::Delay(ms);
}

// ---- RoundView ------------------------------------------------------------

void TGridora::playCue(int cue) { sound_->play(cue); }

void TGridora::pump() { core::Pause::processEvents(); }

void TGridora::showCredit(int credit) { table_->LabelKred->setValue(credit); }

void TGridora::showBets(const LineBets& lineBets, int totalBet)
{
    for (int line = 1; line <= LineCount; ++line) {
        table_->d(betLabelOfLine(line))->setValue(lineBets.bet(line));
        table_->be[line - 1]->setValue(lineBets.bet(line));
    }
    table_->LabelBet->setValue(totalBet);
}

void TGridora::showWin(int win) { table_->resul->setValue(win); }

void TGridora::hideHint() { table_->gamehint->setVisible(false); }

void TGridora::showDealBlocked()
{
    timer1_.start();
    table_->labelDeal->setVisible(true);
    table_->deck->setEnabled(false);
}

void TGridora::showDealFunded(bool betPlaced)
{
    timer1_.stop();
    table_->labelDeal->setVisible(false);
    table_->LabelKred->setColor(colors::Lime);
    table_->deck->setEnabled(true);
    if (!betPlaced) {
        table_->labelDeal->setVisible(true);
        table_->deck->setEnabled(false);
    }
}

void TGridora::showTableLock(bool locked)
{
    table_->Imblock->setVisible(locked);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{table_->deck, table_->tarvel, table_->BtnBet2,
                                                                     table_->BtnBet, table_->BtnOptio, table_->BtnHelp})
        item->setEnabled(!locked);
    for (core::TextItem* label : table_->lineLabel)
        label->setEnabled(!locked);
}

void TGridora::enableDeck() { table_->deck->setEnabled(true); }

void TGridora::enableGameCells()
{
    for (int cell : {13, 16, 17, 18, 19, 20})
        table_->cell(cell)->setEnabled(true);
}

void TGridora::showDealChoice(bool automatic)
{
    table_->CB[0]->setChecked(automatic);
    table_->CB[1]->setChecked(!automatic);
    table_->CB[2]->setEnabled(automatic);
    table_->CB[3]->setEnabled(automatic);
}

void TGridora::showOrderChoice(bool inOrder)
{
    table_->CB[2]->setChecked(inOrder);
    table_->CB[3]->setChecked(!inOrder);
}

void TGridora::showHandCursor(bool on)
{
    if (on) {
        // The play area's cursor is carried by the table background, which
        // lies under every control: wherever nothing has a cursor of its own
        // the hand shows. (Set on the view itself it would last only until
        // the mouse left the deck, where the view puts back its own.)
        const QCursor hand = dealCursor(cursorOfBack(BackDesign));
        table_->Image1->setCursor(hand);
        table_->deck->setCursor(hand);
    } else {
        table_->Image1->unsetCursor();
        table_->deck->setCursor(Qt::PointingHandCursor);
    }
}

void TGridora::showHoldCursors(bool handPoint)
{
    for (core::TextItem* label : table_->holdLabel) {
        if (handPoint)
            label->setCursor(Qt::PointingHandCursor);
        else
            label->unsetCursor();
    }
}

void TGridora::showHoldMark(int cell)
{
    table_->hold(cell)->setText(grid.hold(cell) ? QStringLiteral("*") : QString());
}

void TGridora::showHoldMarks()
{
    for (int cell = 1; cell <= CellCount; ++cell)
        showHoldMark(cell);
}

void TGridora::showScoring(const ScoringResult& result, const BonusMeters& bonusMeters)
{
    showHoldMarks();
    for (int line = 1; line <= LineCount; ++line) {
        const LineScore& score = result.lines[line - 1];
        table_->showLineResult(line, QString::fromLatin1(score.caption), score.win);
        core::LineMarker* marker = table_->marker(line);
        marker->setPen(QPen(score.marker == MarkerLook::Grey ? colors::Grey : colors::Red, 2, Qt::SolidLine, Qt::RoundCap));
        marker->setVisible(score.marker != MarkerLook::Hidden);
    }
    table_->bonusJB->setValue(bonusMeters.JacksBonus);
    table_->bonusK->setValue(bonusMeters.FourKindBonus);
    table_->RzMeter1->setValue(bonusMeters.JacksMeter);
    table_->RzMeter2->setValue(bonusMeters.FourKindMeter);
    table_->resul->setValue(result.total);
}

void TGridora::beginBonus(BonusMeters::Kind kind)
{
    table_->imDublBlock->setVisible(true);
    lightBonusCaption(kind == BonusMeters::Kind::Jacks ? table_->RxLabel16 : table_->RxLabel15, true);
    table_->bonusa->setVisible(true);
}

void TGridora::showBonusAmount(BonusMeters::Kind kind, int amount)
{
    (kind == BonusMeters::Kind::Jacks ? table_->bonusJB : table_->bonusK)->setValue(amount);
}

void TGridora::showJackpot(int jackpot) { table_->RxLabel20->setValue(jackpot); }

void TGridora::showJackpotCounting(bool counting)
{
    core::TextItem* jackpot = table_->RxLabel20;
    jackpot->setColor(counting ? colors::Lime : colors::Green);
    jackpot->setShadow(true, counting ? colors::Green : colors::Lime, QPointF(1, 1));
}

void TGridora::endBonus(BonusMeters::Kind kind)
{
    const bool jacks = kind == BonusMeters::Kind::Jacks;
    table_->bonusa->setVisible(false);
    lightBonusCaption(jacks ? table_->RxLabel16 : table_->RxLabel15, false);
    (jacks ? table_->RzMeter1 : table_->RzMeter2)->setValue(0);
    table_->imDublBlock->setVisible(false);
}

// ---- DoubleUpView ---------------------------------------------------------

void TGridora::showDoubleUpPanel(bool shown) { table_->Panel2->setVisible(shown); }

void TGridora::enableDoubleUpButtons(bool doubleUp, bool take)
{
    table_->ButDubl->setEnabled(doubleUp);
    table_->ButTake->setEnabled(take);
}

void TGridora::showPanelShield(bool shown) { table_->imDublBlock->setVisible(shown); }

void TGridora::showPictureArea() { table_->gerl->setVisible(true); }

void TGridora::showShowPicture(const std::string& name) { table_->gerl->setPicture(QString::fromStdString(name)); }

void TGridora::showHands(bool shown)
{
    for (Hand hand : {Hand::Right, Hand::Left}) {
        core::CardItem* item = hand == Hand::Right ? table_->HandRK : table_->HandLK;
        item->setPicture(QString::fromLatin1(closedHandPicture(hand)));
        item->setEnabled(true);
        item->setVisible(shown);
    }
}

void TGridora::showHand(Hand hand, const char* picture)
{
    (hand == Hand::Right ? table_->HandRK : table_->HandLK)->setPicture(QString::fromLatin1(picture));
}

void TGridora::enableHand(Hand hand, bool enabled)
{
    (hand == Hand::Right ? table_->HandRK : table_->HandLK)->setEnabled(enabled);
}

void TGridora::showTopPrize(int prize)
{
    table_->Label18->setValue(prize);
    table_->Label18->setVisible(true);
}

void TGridora::hideTopPrize() { table_->Label18->setVisible(false); }

void TGridora::showTakeReminder(bool shown) { table_->Label19->setVisible(shown); }

void TGridora::showInstruction(const char* text)
{
    table_->Label20->setText(QString::fromLatin1(text));
    table_->Label20->setVisible(true);
}

void TGridora::hideInstruction() { table_->Label20->setVisible(false); }

void TGridora::showPickCursors(bool hand)
{
    for (int cell = 16; cell <= 20; ++cell) {
        if (hand)
            table_->hold(cell)->setCursor(Qt::PointingHandCursor);
        else
            table_->hold(cell)->unsetCursor();
    }
}

void TGridora::showCardAt(int cell, int card) { table_->cell(cell)->setPicture(QString::fromLatin1(pictureOfCard(card))); }

void TGridora::showLadder(int step)
{
    table_->Piramid->setFrame(step);
    table_->Piramid->setVisible(true);
}

void TGridora::completeLadder() { table_->Piramid->start(); }

void TGridora::hideLadder()
{
    table_->Piramid->setVisible(false);
    table_->Piramid->stop();
    table_->Piramid->rewind();
}

void TGridora::startTopMusic() { sound_->PlayMusic(); }

void TGridora::stopTopMusic()
{
    sound_->StopMusic();
    timer1_.stop();
}

bool TGridora::topMusicPlaying() const { return sound_->musicTimerActive(); }

void TGridora::Timer4Timer() { timer1_.stop(); }

// ---- JokerBonusView --------------------------------------------------------

void TGridora::showJokerBonus(bool running)
{
    table_->jpota->setVisible(running);
    lightBonusCaption(table_->RxLabel17, running);
}

void TGridora::showEmptyTable()
{
    table_->gerl->setPicture(QString());
    table_->Panel2->setVisible(false);
    table_->HandRK->setVisible(false);
    table_->HandLK->setVisible(false);
    hideLadder();
    table_->Label18->setVisible(false);
    table_->Label19->setVisible(false);
    table_->Label20->setVisible(false);
    for (int cell = 16; cell <= 20; ++cell)
        table_->hold(cell)->unsetCursor();
    for (int cell = 1; cell <= CellCount; ++cell) {
        clearPicture(cell);
        showHoldMark(cell);
    }
    for (int line = 1; line <= LineCount; ++line) {
        table_->marker(line)->setVisible(false);
        table_->showLineResult(line, QStringLiteral("-"), 0);
    }
    table_->resul->setValue(0);
}

void TGridora::closeGame() { close(); }

// ---- handlers: each goes through the controller's gate -----------------------

void TGridora::BtnBetClick(Qt::MouseButton button) { round_.stepAllBets(true, button == Qt::RightButton); }

void TGridora::BtnBet2Click(Qt::MouseButton button) { round_.stepAllBets(false, button == Qt::RightButton); }

void TGridora::lineLabelClick(int line, Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::RightButton)
        round_.stepLineBet(line, button == Qt::LeftButton);
}

void TGridora::BtnKredClick(Qt::MouseButton button) { round_.buyCredit(button == Qt::RightButton); }

void TGridora::deckClick() { round_.pressDeck(); }

void TGridora::cellClick(int cell) { round_.clickCell(cell); }

void TGridora::cellMouseMove(int cell) { round_.hoverCell(cell); }

void TGridora::Image1MouseMove() { round_.hoverTable(); }

void TGridora::CB1Click() { round_.clickDealChoice(); }

void TGridora::CB2Click() { round_.clickDealChoice(); }

void TGridora::CB3Click() { round_.clickOrderChoice(); }

void TGridora::CB4Click() { round_.clickOrderChoice(); }

void TGridora::Timer1Timer()
{
    core::TextItem* credit = table_->LabelKred;
    credit->setColor(credit->color() == colors::Lime ? colors::Red : colors::Lime);
}

void TGridora::gamehintClick()
{
    if (round_.admits(Input::Hint))
        hideHint();
}

void TGridora::royalClick() { round_.playShowcase(); }

// Options, totals, help and the about box open windows that come with their
// own rounds; until then a click on them does nothing at all (no sound
// either: a cue would cut off the one playing).
void TGridora::windowsClick() { (void)round_.admits(Input::Windows); }

void TGridora::ButDublClick() { round_.doubleUp().ButDublClick(); }

void TGridora::ButTakeClick() { round_.doubleUp().ButTakeClick(); }

void TGridora::HandRKClick() { round_.doubleUp().HandRKClick(); }

void TGridora::HandLKClick() { round_.doubleUp().HandLKClick(); }

void TGridora::Timer2Timer() { round_.jokerBonus().Timer2Timer(); }

void TGridora::Timer3Timer() { round_.jokerBonus().Timer3Timer(); }

// ---- window -------------------------------------------------------------------

void TGridora::imwindClick()
{
    if (round_.admits(Input::WindowButtons))
        screen_->toggleMode();
}

void TGridora::Image2Click()
{
    if (round_.admits(Input::WindowButtons))
        screen_->minimise();
}

void TGridora::closClick() { requestExit(ExitCause::CloseButton); }

// The Exit button leaves the game the same way as the window's close button.
void TGridora::BtnExitClick() { requestExit(ExitCause::ExitButton); }

// Every cause ends the game the same way today: the running step ends, then
// the form closes; there is no question to ask the player yet.
void TGridora::requestExit(ExitCause) { round_.requestExit(); }

void TGridora::closeEvent(QCloseEvent* event)
{
    // A close from the window system during a step waits for the step's end,
    // like the game's own buttons.
    if (stepRunning(round_.stage())) {
        event->ignore();
        round_.requestExit();
        return;
    }
    creditAtClose_ = Credit;
    event->accept();
}

}  // namespace gridora
