#include "tgridora.h"

#include "core/platform/pause.h"
#include "core/ui/gameview.h"
#include "gridora/round/cues.h"
#include "handcursor.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QVBoxLayout>

namespace gridora {

namespace {
// Marks the stretch of a deal, a scoring or a count: the hidden showcase
// spot and the deck wait until it is over.
struct BusyScope {
    explicit BusyScope(int& counter) : counter_(counter) { ++counter_; }
    ~BusyScope() { --counter_; }
    int& counter_;
};

// A count without pauses (a big win, a big bonus) still lets the window
// live and the numbers run, but repaints the table only about sixty times a
// second: painting after every single unit would stretch a win of 50000
// into half a minute.
class CountPump {
public:
    void operator()()
    {
        if (clock_.isValid() && clock_.elapsed() < 16)
            return;
        core::Pause::processEvents();
        clock_.start();
    }

private:
    QElapsedTimer clock_;
};
}  // namespace

TGridora::TGridora(core::Random& random, std::shared_ptr<core::SoundBackend> sound, std::optional<ScreenMetrics> metrics,
                   QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      random_(random),
      table_(std::make_unique<GridoraTable>(&pictures_)),
      dealer_(grid, random, *this)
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

    // Starting values: the members start as the game does; the table shows them.
    table_->deck->setPicture(QString::fromLatin1(backPicture(BackDesign)));
    showCredit();
    showBets();
    setDealChoice(true);
    setOrderChoice(true);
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
            screen_->startDrag();   // in a window only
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
    // Options, totals, help, the about box and the double-up buttons open
    // windows and games that come with their own rounds; until then a click
    // on them does nothing at all (no sound either: a cue would cut off the
    // one playing).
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

void TGridora::cardCue() { play(cue::Card); }

void TGridora::pause(int ms)
{
    if (pause_)
        pause_(ms);
    else
        core::Delay(ms);
}

void TGridora::pump() { core::Pause::processEvents(); }

void TGridora::play(int cue) { sound_->play(cue); }

// ---- mirrors --------------------------------------------------------------

void TGridora::showCredit() { table_->LabelKred->setValue(Credit); }

void TGridora::showBets()
{
    for (int line = 1; line <= LineCount; ++line) {
        table_->d(betLabelOfLine(line))->setValue(bets.bet(line));
        table_->be[line - 1]->setValue(bets.bet(line));
    }
    table_->LabelBet->setValue(TotalBet);
}

void TGridora::showHoldMark(int cell)
{
    table_->hold(cell)->setText(grid.hold(cell) ? QStringLiteral("*") : QString());
}

// ---- bets and credit ------------------------------------------------------

void TGridora::BtnBetClick(Qt::MouseButton button) { stepAllBets(true, button); }

void TGridora::BtnBet2Click(Qt::MouseButton button) { stepAllBets(false, button); }

void TGridora::stepAllBets(bool raise, Qt::MouseButton button)
{
    table_->gamehint->setVisible(false);
    play(cue::Menu);
    if (raise)
        bets.raiseAll(button == Qt::RightButton);
    else
        bets.lowerAll(button == Qt::RightButton);
    RecountBets();
    BlockUnfundedDeal();
    EnableFundedDeal();
}

void TGridora::lineLabelClick(int line, Qt::MouseButton button)
{
    if (line < 1 || line > LineCount)
        return;
    if (button == Qt::LeftButton)
        bets.raiseLine(line);
    else if (button == Qt::RightButton)
        bets.lowerLine(line);
    else
        return;
    RecountBets();
}

void TGridora::RecountBets()
{
    TotalBet = bets.total();
    showBets();
    BlockUnfundedDeal();
    EnableFundedDeal();
    // Every bet change ends the round in progress; what the deal cost stays paid.
    ResetRound();
}

void TGridora::BtnKredClick(Qt::MouseButton button)
{
    table_->gamehint->setVisible(false);
    play(cue::Credit);
    purse.addCredit(button == Qt::RightButton);
    showCredit();
    BlockUnfundedDeal();
    EnableFundedDeal();
}

// ---- the deck checks and the lock ------------------------------------------

void TGridora::BlockUnfundedDeal()
{
    if (Credit < TotalBet) {
        timer1_.start();
        table_->labelDeal->setVisible(true);
        table_->deck->setEnabled(false);
    }
}

void TGridora::EnableFundedDeal()
{
    if (Credit >= TotalBet) {
        timer1_.stop();
        table_->labelDeal->setVisible(false);
        table_->LabelKred->setColor(colors::Lime);
        table_->deck->setEnabled(true);
        if (TotalBet <= 0) {
            table_->labelDeal->setVisible(true);
            table_->deck->setEnabled(false);
        }
    }
}

void TGridora::Timer1Timer()
{
    core::TextItem* credit = table_->LabelKred;
    credit->setColor(credit->color() == colors::Lime ? colors::Red : colors::Lime);
}

void TGridora::LockTable() { setTableLocked(true); }

void TGridora::UnlockTable() { setTableLocked(false); }

void TGridora::setTableLocked(bool locked)
{
    table_->Imblock->setVisible(locked);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{table_->deck, table_->tarvel, table_->BtnBet2,
                                                                     table_->BtnBet, table_->BtnOptio, table_->BtnHelp})
        item->setEnabled(!locked);
    for (core::TextItem* label : table_->lineLabel)
        label->setEnabled(!locked);
}

bool TGridora::tableLocked() const { return table_->Imblock->isVisible(); }

// ---- the round ---------------------------------------------------------------

void TGridora::deckClick()
{
    // The "X" and the lock's shield lie over the deck; a press that reaches
    // it anyway (a key, a test, a click during a running deal) is ignored
    // the same way.
    if (busy_ || table_->labelDeal->isVisible() || tableLocked() || TotalBet <= 0 || Credit < TotalBet)
        return;
    BusyScope busy(busy_);
    play(cue::Razd);
    for (int cell : {13, 16, 17, 18, 19, 20})
        table_->cell(cell)->setEnabled(true);
    RoundPhase = RoundPhase + 1 == 3 ? 1 : RoundPhase + 1;
    const int phase = RoundPhase;
    if (phase == 2)
        HoldAllowed = false;   // the hold marks are settled by this press
    Credit -= TotalBet;
    showCredit();
    BlockUnfundedDeal();
    LockTable();

    if (table_->CB[1]->isChecked()) {   // " their deal"
        PlayerDealActive = true;
        // The play area's cursor is carried by the table background, which
        // lies under every control: wherever nothing has a cursor of its own
        // the hand shows. (Set on the view itself it would last only until
        // the mouse left the deck, where the view puts back its own.)
        const QCursor hand = dealCursor(cursorOfBack(BackDesign));
        table_->Image1->setCursor(hand);
        table_->deck->setCursor(hand);
        if (phase == 2) {
            dealer_.ClearUnkeptCells(phase);
            // With every card held there is no free cell to click: the draw
            // is complete at once, as an automatic one would be, instead of
            // leaving the table locked for good.
            if (!grid.anyUndealt())
                finishDealByHand();
        }
        return;   // the round goes on when the last free cell is dealt
    }
    if (table_->CB[2]->isChecked())
        dealer_.DealInOrder(phase, DealDelay);
    else
        dealer_.DealRandomOrder(phase, DealDelay);
    pump();
    ScoreAllLines();
    if (phase == 1) {
        SyncHoldMarks();
        HoldAllowed = true;
    } else {
        HoldAllowed = false;
    }
}

void TGridora::cellClick(int cell)
{
    random_.reseed();
    // (Cells 16..20: the card pick of the additional card games goes here first.)
    if (PlayerDealActive && grid.marker(cell) == 0) {
        BusyScope busy(busy_);
        dealer_.dealByHand(cell);
        CellDealtByHand();
    } else if (HoldAllowed && !PlayerDealActive) {
        // A click that dealt the card does not also flip its mark.
        grid.hold(cell) = !grid.hold(cell);
        showHoldMark(cell);
        SyncHoldMarks();
    }
    // (Cells 12..14: the find-the-joker pick goes here.)
}

void TGridora::CellDealtByHand()
{
    play(cue::Card);
    if (grid.anyUndealt())
        return;
    finishDealByHand();
}

// Every cell holds its card: the hand cursor goes and the grid is scored.
void TGridora::finishDealByHand()
{
    table_->Image1->unsetCursor();
    table_->deck->setCursor(Qt::PointingHandCursor);
    // The scoring of a draw may end the round (and empty the table) before
    // it returns; what follows belongs to the phase that was dealt.
    const int phase = RoundPhase;
    ScoreAllLines();
    table_->deck->setEnabled(true);
    if (phase == 2) {
        PlayerDealActive = false;
        HoldAllowed = false;
    } else if (phase == 1) {
        SyncHoldMarks();
        HoldAllowed = true;
        PlayerDealActive = false;
        UnlockTable();
    }
}

void TGridora::cellMouseMove(int cell)
{
    if (PlayerDealActive && !showsPicture(cell))
        showBack(cell);
}

void TGridora::Image1MouseMove()
{
    if (!PlayerDealActive)
        return;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (grid.marker(cell) == 0)
            clearPicture(cell);
}

void TGridora::SyncHoldMarks()
{
    play(cue::Select);
    grid.syncHoldMarks();
}

void TGridora::ScoreAllLines()
{
    if (RoundPhase == 1)
        UnlockTable();
    const ScoringResult result = scoreAllLines(grid, bets, RoundPhase, Eval, meters);
    for (int cell = 1; cell <= CellCount; ++cell)
        showHoldMark(cell);
    for (int line = 1; line <= LineCount; ++line) {
        const LineScore& score = result.lines[line - 1];
        table_->showLineResult(line, QString::fromLatin1(score.caption), score.win);
        core::LineMarker* marker = table_->marker(line);
        marker->setPen(QPen(score.marker == MarkerLook::Grey ? colors::Grey : colors::Red, 2, Qt::SolidLine, Qt::RoundCap));
        marker->setVisible(score.marker != MarkerLook::Hidden);
    }
    if (result.fiveKind)
        FiveKindFlag = true;
    table_->bonusJB->setValue(meters.JacksBonus);
    table_->bonusK->setValue(meters.FourKindBonus);
    table_->RzMeter1->setValue(meters.JacksMeter);
    table_->RzMeter2->setValue(meters.FourKindMeter);
    table_->resul->setValue(result.total);
    EndOfScoring();
}

void TGridora::setHoldCursors(bool handPoint)
{
    for (core::TextItem* label : table_->holdLabel) {
        if (handPoint)
            label->setCursor(Qt::PointingHandCursor);
        else
            label->unsetCursor();
    }
}

void TGridora::EndOfScoring()
{
    if (RoundPhase == 1) {
        setHoldCursors(true);   // the player may change the marks and draw
        return;
    }
    setHoldCursors(false);
    WinAmount = table_->resul->value();
    pump();
    if (meters.jacksDue() && RoundPhase == 2) {
        play(cue::Bonus1);
        PayJacksBonus();
        pump();
        meters.JacksMeter = 0;
    }
    if (meters.fourKindDue() && RoundPhase == 2) {
        play(cue::Bonus1);
        PayFourKindBonus();
        pump();
        meters.FourKindMeter = 0;
    }
    if (RoundPhase == 2 && WinAmount == 0) {
        play(cue::Nocomb);
        pump();
        pause(2000);
        ResetRound();
    } else if (RoundPhase == 2) {
        play(cue::Halt);
        pump();
        if (AdditionalGame == 5 || !OfferDoubleUp()) {
            pump();
            pause(1000);
            CollectWin();
        }
    }
    if (FiveKindFlag)
        JackpotDivisor = 3;
}

bool TGridora::OfferDoubleUp()
{
    // The double-up panel comes with the additional games; until then every
    // win is counted into the credit.
    return false;
}

void TGridora::PayJacksBonus() { payBonus(BonusMeters::Kind::Jacks); }

void TGridora::PayFourKindBonus() { payBonus(BonusMeters::Kind::FourKind); }

void TGridora::payBonus(BonusMeters::Kind kind)
{
    const bool jacks = kind == BonusMeters::Kind::Jacks;
    core::TextItem* caption = jacks ? table_->RxLabel16 : table_->RxLabel15;
    core::TextItem* amount = jacks ? table_->bonusJB : table_->bonusK;
    core::TextItem* jackpot = table_->RxLabel20;

    LockTable();
    HoldAllowed = false;
    table_->imDublBlock->setVisible(true);
    lightBonusCaption(caption, true);

    const int a = amount->value();
    table_->bonusa->setVisible(true);
    pump();
    pause(100);
    const BonusPayout plan = bonusPayout(a, kind);
    CountPump quickPump;
    for (int i = 0; i < plan.winUnits; ++i) {
        WinAmount += 1;
        table_->resul->setValue(WinAmount);
        amount->setValue(a - 1 - i);
        if (plan.winPauseMs > 0) {
            pump();
            pause(plan.winPauseMs);
        } else {
            quickPump();
        }
    }
    amount->setValue(0);

    jackpot->setColor(colors::Lime);
    jackpot->setShadow(true, colors::Green, QPointF(1, 1));
    for (int i = 0; i < plan.jackpotUnits; ++i) {
        Jackpot += 1;
        jackpot->setValue(Jackpot);
        if (plan.jackpotPauseMs > 0) {
            pump();
            pause(plan.jackpotPauseMs);
        } else {
            quickPump();
        }
    }
    pump();
    jackpot->setColor(colors::Green);
    jackpot->setShadow(true, colors::Lime, QPointF(1, 1));

    table_->bonusa->setVisible(false);
    lightBonusCaption(caption, false);
    if (jacks) {
        table_->RzMeter1->setValue(0);
        meters.JacksBonus = 0;
    } else {
        table_->RzMeter2->setValue(0);
        meters.FourKindBonus = 0;
    }
    table_->imDublBlock->setVisible(false);
}

void TGridora::CollectWin()
{
    table_->ButTake->setEnabled(false);
    table_->ButDubl->setEnabled(false);
    const int n = WinAmount;
    const int ms = collectPauseMs(n);
    CountPump quickPump;
    for (int i = 0; i < n; ++i) {
        Credit += 1;
        showCredit();
        table_->resul->setValue(table_->resul->value() - 1);
        EnableFundedDeal();
        if (ms > 0) {
            pump();
            pause(ms);
        } else {
            quickPump();
        }
    }
    pump();
    ResetRound();
}

void TGridora::ResetRound()
{
    PictureSet = PictureSet >= 5 ? 1 : PictureSet + 1;
    RankPickPending = false;
    table_->gerl->setPicture(QString());
    table_->Panel2->setVisible(false);
    UnlockTable();
    DoubleUpBase = 0;
    DoubleUpStep = 0;
    table_->HandRK->setVisible(false);
    table_->HandLK->setVisible(false);
    table_->Piramid->setVisible(false);
    table_->Piramid->stop();
    table_->Piramid->rewind();
    WinAmount = 0;
    table_->Label18->setVisible(false);
    table_->Label19->setVisible(false);
    table_->Label20->setVisible(false);
    for (int cell = 16; cell <= 20; ++cell)
        table_->hold(cell)->unsetCursor();
    grid.clear();
    for (int cell = 1; cell <= CellCount; ++cell) {
        clearPicture(cell);
        showHoldMark(cell);
    }
    for (int line = 1; line <= LineCount; ++line) {
        table_->marker(line)->setVisible(false);
        table_->showLineResult(line, QStringLiteral("-"), 0);
    }
    RoundPhase = 0;
    table_->resul->setValue(0);
    HoldAllowed = false;
    if (FiveKindFlag)
        StartJokerBonus();
}

void TGridora::StartJokerBonus()
{
    // The find-the-joker bonus arrives with its own round; FiveKindFlag
    // stays raised (and JackpotDivisor set) until it is played.
}

// ---- deal check boxes, rules, showcase ----------------------------------------

void TGridora::setDealChoice(bool automatic)
{
    table_->CB[0]->setChecked(automatic);
    table_->CB[1]->setChecked(!automatic);
    table_->CB[2]->setEnabled(automatic);
    table_->CB[3]->setEnabled(automatic);
}

void TGridora::setOrderChoice(bool inOrder)
{
    table_->CB[2]->setChecked(inOrder);
    table_->CB[3]->setChecked(!inOrder);
}

void TGridora::CB1Click()
{
    if (PlayerDealActive) {
        setDealChoice(false);   // the cards being dealt by hand keep their way
        return;
    }
    setDealChoice(!table_->CB[0]->isChecked());
}

void TGridora::CB2Click() { CB1Click(); }

void TGridora::CB3Click() { setOrderChoice(!table_->CB[2]->isChecked()); }

void TGridora::CB4Click() { CB3Click(); }

void TGridora::gamehintClick() { table_->gamehint->setVisible(false); }

void TGridora::royalClick()
{
    // The showcase takes the table like a draw does, so nothing else can
    // deal, bet or score into it while its cards are being shown.
    if (busy_ || tableLocked())
        return;
    BusyScope busy(busy_);
    LockTable();
    RoundPhase = 2;
    hideLineMarkers();
    dealer_.DealShowcase(DealDelay);
    ScoreAllLines();
    HoldAllowed = false;
}

// ---- window -------------------------------------------------------------------

void TGridora::imwindClick() { screen_->toggleMode(); }

void TGridora::Image2Click() { screen_->minimise(); }

void TGridora::closClick() { close(); }

// The Exit button leaves the game the same way as the window's close button.
void TGridora::BtnExitClick() { closClick(); }

void TGridora::closeEvent(QCloseEvent* event) { event->accept(); }


}  // namespace gridora
