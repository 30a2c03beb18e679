#include "tgridora.h"

#include "core/platform/svgdeck.h"
#include "gridora/history/historywindow.h"

#include <utility>
#include "gameprofile.h"

#include "core/platform/installpaths.h"
#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/ui/gameview.h"
#include "gridora/lifecycle/startscreenview.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/persist/keptvaluescontroller.h"
#include "gridora/round/cues.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/totalswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

namespace gridora {

TGridora::TGridora(core::Random& random, std::shared_ptr<core::SoundBackend> sound, std::optional<ScreenMetrics> metrics,
                   QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      table_(std::make_unique<GridoraTable>(&pictures_)),
      sound_(std::make_unique<core::SoundPlayer>(gameProfile().sounds, std::move(sound), this)),
      roundView_(*table_, *sound_),
      doubleUpPanel_(*table_, *sound_, roundView_.creditBlink()),
      bonusPanel_(*table_),
      round_(std::make_unique<RoundController>(random, roundView_, doubleUpPanel_, bonusPanel_,
                                               [this] { closeGame(); })),
      session_(*this, core::AskerLook{false, this}, core::Question{QStringLiteral("Confirm"), QStringLiteral("Exit?")})
{
    setObjectName(QStringLiteral("TGridora"));
    setWindowTitle(QStringLiteral("Gridora"));
    roundView_.attach(*round_);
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
    table_->deck->setPicture(QString::fromLatin1(backPicture(round_->options.BackDesign)));
    roundView_.showCredit(round_->purse.Credit);
    roundView_.showBets(round_->bets, round_->TotalBet);
    roundView_.showDealChoice(round_->DealAutomatic);
    roundView_.showOrderChoice(round_->DealInOrder);
    table_->RxLabel20->setValue(round_->Jackpot);

    // The start screen over everything, Panel4 below the visible part of the
    // play area, and the clock that F2 shows.
    Panel3_ = new StartScreenView;
    table_->scene.addItem(Panel3_);
    Panel4_ = new core::TextItem(QStringLiteral("Panel4"), QRectF(0, 0, 800, 24));
    Panel4_->setPos(0, 600);
    Panel4_->setClickable(true);
    table_->scene.addItem(Panel4_);
    abcClockLabel1_ = new core::TextItem(QStringLiteral("abcClockLabel1"), QRectF(0, 0, 120, 26));
    abcClockLabel1_->setPos(340, 2);
    abcClockLabel1_->setColor(Qt::yellow);
    abcClockLabel1_->setFill(QColor(0, 0, 0, 150));
    abcClockLabel1_->setAlignment(Qt::AlignCenter);
    QFont clockFont = abcClockLabel1_->font();
    clockFont.setPixelSize(18);
    clockFont.setBold(true);
    abcClockLabel1_->setFont(clockFont);
    abcClockLabel1_->setZValue(101);
    abcClockLabel1_->setVisible(false);
    table_->scene.addItem(abcClockLabel1_);

    // A desktop deck draws its slow cards in the background: the table
    // shows them when they are in.
    pictures_.setRedrawn([this] { table_->scene.update(); });
    readKeptValues();
    history_ = std::make_unique<HistoryController>(pictures_, core::RunHistoryFile::folder(QStringLiteral("gridora")), this);
    history_->setStartCredit(round_->purse.Credit);
    round_->setWatcher(&history_->recorder());

    // The other windows, made once and kept for the whole run.
    options_ = new Toptions(round_->options, pictures_, this);
    total_ = new Ttotal(this);
    connect(total_, &Ttotal::historyRequested, this, [this] { historyAsked_ = true; });
    total_->setRunNumber(RunNumber);
    about_ = new Tabout([this](const QUrl& url) { session_.asker().openUrl(url); }, this);
    for (QDialog* window : std::initializer_list<QDialog*>{options_, total_, about_})
        session_.fade().watch(*window);
    view_->installEventFilter(this);

    connect(&roundView_.creditBlink(), &QTimer::timeout, this, &TGridora::Timer1Timer);
    roundView_.creditBlink().start();

    wire();
    wireKeys();
    wireSession();
    view_->show();   // the play area, Panel1
}

// What the session does with this game's parts: the exit question, the
// closing, Ctrl+C and kill, the keys, the clock and the help's notice.
void TGridora::wireSession()
{
    session_.setClosing({
        // A close from the window system during a step waits for the step's
        // end, like the game's own buttons.
        [this] { return !stepRunning(round_->stage()); },
        [this] { round_->requestExit(exitCause_); },
        [this] {
            round_->payStakeNow();   // an exit by the buttons has dropped it already
            FormClose();
        },
    });
    session_.setTermination({
        // The bill of the end is up: a signal closes it, and the game ends.
        [this] {
            if (session_.closed()) {
                exitCause_ = ExitCause::Signal;
                closeModalWindows();
            }
        },
        [this] { requestRoundExit(ExitCause::Signal); },
    });
    // Keys act only where the gate lets them. Esc leaves the start screen
    // up; every key but F1 takes Panel4 away.
    core::Session::Keys keys;
    keys.admitted = [this] { return round_->admits(Input::Keys); };
    keys.escape = [this] {
        if (round_->admits(Input::WindowButtons))
            screen_->minimise();
    };
    keys.help = [this] { BtnHelpClick(); };
    keys.other = [this](int key) {
        if (key != Qt::Key_F1)
            Panel4_->setVisible(false);
    };
    keys.repeatsAct = true;
    session_.setKeys(std::move(keys));
    session_.setStartScreen({[this] { Panel3_->setVisible(false); }, Qt::Key_Escape});
    session_.setClock({abcClockLabel1_, [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }, 0});
    session_.setHelpMissing(QStringLiteral("Information"), QString::fromLatin1(HelpMissingText));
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
    connect(t.BtnOptio, &core::ClickableItem::clicked, this, left([this] { BtnOptioClick(); }));
    connect(t.BtnTotal, &core::ClickableItem::clicked, this, left([this] { BtnTotalClick(); }));
    connect(t.BtnHelp, &core::ClickableItem::clicked, this, left([this] { BtnHelpClick(); }));
    connect(t.tarvel, &core::ClickableItem::clicked, this, left([this] { tarvelClick(); }));
    connect(Panel3_, &core::ClickableItem::clicked, this, left([this] { Panel3Click(); }));
    connect(Panel4_, &core::ClickableItem::clicked, this, left([this] { Panel4Click(); }));
    connect(t.ButDubl, &core::ClickableItem::clicked, this, left([this] { ButDublClick(); }));
    connect(t.ButTake, &core::ClickableItem::clicked, this, left([this] { ButTakeClick(); }));
    connect(t.HandRK, &core::ClickableItem::clicked, this, left([this] { HandRKClick(); }));
    connect(t.HandLK, &core::ClickableItem::clicked, this, left([this] { HandLKClick(); }));
    connect(sound_.get(), &core::SoundPlayer::musicStopped, this, &TGridora::Timer4Timer);
}

// The table's keys, each the click of one control (see tablekeys.h).
void TGridora::wireKeys()
{
    GridoraTable& t = *table_;
    // A key of a button acts only where the button's click would land.
    auto button = [this](const QGraphicsItem* control, auto handler) {
        return [this, control, handler](auto... args) {
            if (clickReaches(*view_, control))
                handler(args...);
        };
    };
    TableKeys::Handlers on;
    on.deck = button(t.deck, [this] { deckClick(); });
    on.cell = [this](int cell) {
        if (cell >= 1 && cell <= CellCount && clickReaches(*view_, table_->cell(cell), table_->hold(cell)))
            cellClick(cell);
    };
    on.lineLabel = [this](int line, Qt::MouseButton b) {
        if (clickReaches(*view_, table_->d(betLabelOfLine(line))))
            lineLabelClick(line, b);
    };
    on.betUp = button(t.BtnBet, [this](Qt::MouseButton b) { BtnBetClick(b); });
    on.betDown = button(t.BtnBet2, [this](Qt::MouseButton b) { BtnBet2Click(b); });
    on.credit = button(t.BtnKred, [this](Qt::MouseButton b) { BtnKredClick(b); });
    on.dealChoice = button(t.CB[0], [this] { CB1Click(); });
    on.orderChoice = button(t.CB[2], [this] { CB3Click(); });
    on.doubleUp = button(t.ButDubl, [this] { ButDublClick(); });
    on.take = button(t.ButTake, [this] { ButTakeClick(); });
    on.leftHand = button(t.HandLK, [this] { HandLKClick(); });
    on.rightHand = button(t.HandRK, [this] { HandRKClick(); });
    on.totals = button(t.BtnTotal, [this] { BtnTotalClick(); });
    on.options = button(t.BtnOptio, [this] { BtnOptioClick(); });
    on.about = button(t.tarvel, [this] { tarvelClick(); });
    // The History window has no button on the table: the gate alone decides.
    on.history = [this] { showHistory(); };
    on.windowMode = button(t.imwind, [this] { imwindClick(); });
    on.exit = button(t.BtnExit, [this] { BtnExitClick(); });
    keys_ = std::make_unique<TableKeys>(*round_, std::move(on));

    // The ring follows the keys' cursor; the screen reader hears the round.
    access_ = std::make_unique<TableAccess>(*view_, t, *round_, *keys_);
    keys_->moved = [this](TableKeys::Spot spot) { access_->cursorMoved(spot); };
    roundView_.stageShown = [this](RoundStage stage) { access_->stageShown(stage); };
    roundView_.scored = [this](const ScoringResult& result) { access_->scored(result); };
    for (auto [item, keysHint] : {std::pair<QGraphicsItem*, const char*>{t.BtnKred, "Keys: C, Shift+C"},
                                  {t.BtnBet, "Keys: +, PgUp"},
                                  {t.BtnBet2, "Keys: -, PgDn"}})
        item->setToolTip(item->toolTip() + QLatin1Char('\n') + QString::fromLatin1(keysHint));
    for (int k = 1; k <= 24; ++k)
        t.d(k)->setToolTip(t.d(k)->toolTip() + QStringLiteral("\nKeys: L chooses the line, ] +1, [ -1"));
}

bool TGridora::focusKey(QKeyEvent* event)
{
    core::TableFocus& ring = access_->focus();
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return ring.keyPress(key, event->modifiers());
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!press || !ring.isShown())
        return false;
    // On the grid and the hands the ring is the keys' cursor: Space presses
    // it, Enter deals, draws or picks, as without the ring. On a line (where
    // L puts it) Enter still deals too.
    const QGraphicsObject* on = ring.current();
    const GridoraTable& t = *table_;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (on == t.cell(cell))
            return false;
    if (on == t.HandLK || on == t.HandRK)
        return false;
    if (key != Qt::Key_Space)
        for (int line = 1; line <= LineCount; ++line)
            if (on == t.d(betLabelOfLine(line)))
                return false;
    if (ring.keyPress(key, event->modifiers()))
        return true;
    // The ring's control refuses now: Space is its press and does nothing;
    // Enter is still the deck's.
    return key == Qt::Key_Space;
}

void TGridora::setPauseFunction(std::function<void(int)> pause) { roundView_.setPauseFunction(std::move(pause)); }

void TGridora::Timer4Timer() { roundView_.creditBlink().stop(); }

// The round is at rest and the game is to end.
void TGridora::closeGame()
{
    if (session_.closed())
        return;
    if (exitCause_ == ExitCause::Signal || exitCause_ == ExitCause::WindowSystem) {
        // Nobody is asked: a window left open would keep the program alive,
        // and a win on offer is paid, not lost.
        closeModalWindows();
        round_->payStakeNow();
        close();
        return;
    }
    const bool yes = session_.askExit();
    if (session_.closed())
        return;   // a signal ended the game while the question was up
    exitCause_ = ExitCause::WindowSystem;
    if (!yes)
        return;
    round_->abandonRound();
    roundView_.playCue(Cue::Home);
    roundView_.pump();
    close();
}

void TGridora::closeModalWindows()
{
    // The options' boxes take effect however the dialog closes; here the
    // closing steps that store them follow before the dialog's own closing
    // is seen, so they take effect now.
    if (options_->isVisible())
        applyOptions(false);
    for (QDialog* window : std::initializer_list<QDialog*>{options_, total_, about_})
        if (window->isVisible())
            window->reject();
    // A question box of our own.
    for (int i = 0; i < 4; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
    }
}

// ---- handlers: each goes through the controller's gate -----------------------

void TGridora::BtnBetClick(Qt::MouseButton button) { round_->stepAllBets(true, button == Qt::RightButton); }

void TGridora::BtnBet2Click(Qt::MouseButton button) { round_->stepAllBets(false, button == Qt::RightButton); }

void TGridora::lineLabelClick(int line, Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::RightButton)
        round_->stepLineBet(line, button == Qt::LeftButton);
}

void TGridora::BtnKredClick(Qt::MouseButton button) { round_->buyCredit(button == Qt::RightButton); }

void TGridora::deckClick() { round_->pressDeck(); }

void TGridora::cellClick(int cell) { round_->clickCell(cell); }

void TGridora::cellMouseMove(int cell) { round_->hoverCell(cell); }

void TGridora::Image1MouseMove() { round_->hoverTable(); }

void TGridora::CB1Click() { round_->clickDealChoice(); }

void TGridora::CB2Click() { round_->clickDealChoice(); }

void TGridora::CB3Click() { round_->clickOrderChoice(); }

void TGridora::CB4Click() { round_->clickOrderChoice(); }

void TGridora::Timer1Timer()
{
    // Under the start screen nobody sees the credit: nothing to repaint.
    if (Panel3_->isVisible())
        return;
    roundView_.blinkCredit();
}

void TGridora::gamehintClick()
{
    if (round_->admits(Input::Hint))
        roundView_.hideHint();
}

void TGridora::royalClick() { round_->playShowcase(); }

// ---- start screen, keys and the other windows -------------------------------

void TGridora::Panel3Click()
{
    if (round_->admits(Input::Keys))
        Panel3_->setVisible(false);
}

void TGridora::Panel4Click()
{
    if (round_->admits(Input::Keys))
        Panel4_->setVisible(false);
}

void TGridora::FormKeyDown(int key) { session_.keyDown(key, false); }

void TGridora::FormKeyUp(int key) { session_.keyUp(key, false); }

void TGridora::keyPressEvent(QKeyEvent* event)
{
    // The start screen lies over the table: a key takes it away, as a click
    // on it does, and reaches nothing under it.
    const bool startScreenUp = Panel3_->isVisible();
    FormKeyDown(event->key());
    if (startScreenUp || session_.closed())
        return;
    if (!focusKey(event))
        keys_->keyPress(event->key(), event->modifiers(), event->isAutoRepeat());
    access_->focus().refresh();
}

void TGridora::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        FormKeyUp(event->key());
}

bool TGridora::eventFilter(QObject* watched, QEvent* event)
{
    // The play area has the focus; its keys are the form's.
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched == view_ && event->type() == QEvent::KeyRelease) {
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TGridora::BtnHelpClick()
{
    if (session_.closed())
        return;   // the game has ended; its windows stay shut
    if (round_->admits(Input::Windows))
        openHelp(helpFile());
}

void TGridora::tarvelClick()
{
    if (session_.closed())
        return;   // the game has ended; its windows stay shut
    if (!round_->admits(Input::Windows))
        return;
    about_->centreOnScreen();
    session_.asker().showModal(*about_);
}

void TGridora::BtnTotalClick()
{
    if (session_.closed())
        return;   // the game has ended; its windows stay shut
    if (!round_->admits(Input::Windows))
        return;
    total_->FormActivate(round_->purse.Credit, round_->purse.StakedTotal);
    session_.asker().showModal(*total_);
    if (std::exchange(historyAsked_, false))
        history_->show(session_.asker());
}

// The run's History window: from the bill's History button, and Ctrl+H.
void TGridora::showHistory()
{
    if (session_.closed() || !round_->admits(Input::Windows))
        return;
    history_->show(session_.asker());
}

void TGridora::BtnOptioClick()
{
    if (session_.closed())
        return;   // the game has ended; its windows stay shut
    if (!round_->admits(Input::Options))
        return;
    options_->load(round_->options);
    options_->showScreenMode(screen_->ScreenMode);
    options_->centreOnScreen();
    const int result = session_.asker().showModal(*options_);
    applyOptions(result == QDialog::Accepted);
}

// The dialog's closing: everything but the view takes effect however it
// closed; the view only with OK.
void TGridora::applyOptions(bool accepted)
{
    round_->useOptions(options_->options());
    table_->deck->setPicture(QString::fromLatin1(backPicture(round_->options.BackDesign)));
    sound_->SoundOn = round_->options.SoundOn;
    sound_->setVolume(round_->options.Volume);
    session_.fade().setEnabled(round_->options.AnimateForms);
    useDeck(round_->options.Deck);
    if (accepted) {
        screen_->ScreenMode = options_->screenMode();
        screen_->applyMode();
    }
}

// ---- kept values ----------------------------------------------------------------

void TGridora::readKeptValues()
{
    const KeptValues kept = gridora::readKeptValues();
    screen_->ScreenMode = kept.screen;
    Options chosen = round_->options;
    chosen.HintShow = hintShownAt(kept.hint);
    chosen.DealSpeed = kept.speed;
    chosen.Volume = kept.volume;
    chosen.Deck = kept.deck;
    round_->useOptions(chosen);
    useDeck(kept.deck);
    table_->gamehint->setVisible(round_->options.HintShow);
    RunNumber = kept.num;
    BonusMeters meters = round_->meters;
    meters.JacksBonus = kept.bonj;
    meters.JacksMeter = static_cast<std::uint8_t>(kept.bonjl);
    meters.FourKindBonus = kept.bonk;
    meters.FourKindMeter = static_cast<std::uint8_t>(kept.bonkl);
    round_->restoreBonuses(meters, kept.jbon);
    sound_->setVolume(kept.volume);
    roundView_.showBonuses(meters, round_->Jackpot);
}

KeptValues TGridora::keptValues() const
{
    KeptValues v;
    v.screen = storedScreen(screen_->ScreenMode, round_->options.StoreViewOptions);
    v.hint = storedHint(round_->options.HintShow);
    v.speed = round_->options.DealSpeed;
    v.num = nextRunNumber(total_->runNumber());
    v.bonj = round_->meters.JacksBonus;
    v.bonjl = round_->meters.JacksMeter;
    v.bonk = round_->meters.FourKindBonus;
    v.bonkl = round_->meters.FourKindMeter;
    v.jbon = round_->Jackpot;
    v.volume = round_->options.Volume;
    v.deck = round_->options.Deck;
    return v;
}

void TGridora::useDeck(const std::string& id)
{
    const std::string shown = pictures_.deck() ? pictures_.deck()->info().id.toStdString() : std::string();
    if (id == shown)
        return;
    std::unique_ptr<core::SvgDeck> deck;
    if (!id.empty()) {
        deck = options_ ? options_->takeDeck(id) : nullptr;
        if (!deck)
            deck = core::SvgDeck::load(core::SvgDeck::findById(QString::fromStdString(id)));
    }
    pictures_.setDeck(std::move(deck));
    // A deck gone since, or one that cannot be drawn: our own cards, without
    // a word.
    if (!pictures_.deck() && !id.empty()) {
        Options o = round_->options;
        o.Deck.clear();
        round_->useOptions(o);
    }
    table_->scene.update();
}

void TGridora::ButDublClick() { round_->doubleUp().ButDublClick(); }

void TGridora::ButTakeClick() { round_->doubleUp().ButTakeClick(); }

void TGridora::HandRKClick() { round_->doubleUp().HandRKClick(); }

void TGridora::HandLKClick() { round_->doubleUp().HandLKClick(); }

void TGridora::Timer2Timer() { round_->jokerBonus().Timer2Timer(); }

void TGridora::Timer3Timer() { round_->jokerBonus().Timer3Timer(); }

// ---- window -------------------------------------------------------------------

void TGridora::imwindClick()
{
    if (round_->admits(Input::WindowButtons))
        screen_->toggleMode();
}

void TGridora::Image2Click()
{
    if (round_->admits(Input::WindowButtons))
        screen_->minimise();
}

void TGridora::closClick() { requestExit(ExitCause::CloseButton); }

// The Exit button leaves the game the same way as the window's close button.
void TGridora::BtnExitClick() { requestExit(ExitCause::ExitButton); }

// The running step ends first; then the buttons ask "Exit?" and the other
// causes close at once (closeGame).
void TGridora::requestExit(ExitCause cause)
{
    if (cause == ExitCause::Signal)
        session_.terminate();
    else
        requestRoundExit(cause);
}

void TGridora::requestRoundExit(ExitCause cause)
{
    if (session_.closed())
        return;
    // A signal stays a signal even while a button's question is up.
    if (exitCause_ != ExitCause::Signal)
        exitCause_ = cause;
    round_->requestExit(exitCause_);
}

// The game ends: the kept values go into the store, then the bill shows the
// credit the player takes away (not after a signal: nobody is there to
// close it).
void TGridora::FormClose()
{
    round_->setGameClosed();
    roundView_.showWindowButtons();
    creditAtClose_ = round_->purse.Credit;
    historyAsked_ = false;   // the bill at the close opens nothing more
    keptAtClose_ = keptValues();
    savedAtClose_ = writeKeptValues(*keptAtClose_);
    if (exitCause_ == ExitCause::Signal)
        return;
    total_->setTakenOff(round_->purse.Credit);
    total_->FormActivate(round_->purse.Credit, round_->purse.StakedTotal);
    session_.asker().showModal(*total_);
    roundView_.pump();
}

}  // namespace gridora
