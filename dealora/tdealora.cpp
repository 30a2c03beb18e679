#include "tdealora.h"

#include "dealora/analysis/preparedanalysis.h"
#include "dealora/history/historywindow.h"
#include "core/platform/svgdeck.h"
#include "gameprofile.h"
#include "tablekeys.h"

#include "dealora/round/cues.h"

#include "dealora/persist/storecontroller.h"
#include "dealora/totals/totals.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

#include "core/platform/installpaths.h"
#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include <QVBoxLayout>
#include <algorithm>

namespace dealora {

using Input = RoundController::Input;

TDealora::TDealora(core::Random& random, std::shared_ptr<core::SoundBackend> sound,
                   std::optional<ScreenMetrics> metrics, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      sound_(gameProfile().sounds, std::move(sound)),
      table_(std::make_unique<Table>(&cardPictures_)),
      tableView_(*table_, cardNames()),
      games_(*table_, tableView_, cardNames()),
      screen_(this),
      round_(random, sound_, tableView_, games_),
      session_(*this, core::AskerLook{true, nullptr}, question(Question::Exit))
{
    setWindowTitle(QStringLiteral("Dealora"));
    setObjectName(QStringLiteral("TDealora"));
    resize(core::PlayWidth, core::PlayHeight);

    tableView_.setHandOffs(
        [this] {
            emit jackPotDue();
            openJackPot();
        },
        [this] { close(); });
    trainer_ = std::make_unique<TrainerController>(*table_->trainer);
    history_ = std::make_unique<HistoryController>(
        [](core::Variant variant) { return PreparedAnalysis::shared().analyzer(variant); }, cardPictures_,
        core::RunHistoryFile::folder(QStringLiteral("dealora")), this);
    watchers_.add(trainer_.get());
    watchers_.add(&history_->recorder());
    round_.setWatcher(&watchers_);
    // A desktop deck draws its slow cards in the background: the table
    // shows them when they are in.
    cardPictures_.setRedrawn([this] { table_->scene.update(); });
    view_ = new core::GameView(&table_->scene, this);
    view_->setObjectName(QStringLiteral("Panel1"));
    view_->setBackdrop(paintCabinet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    screen_.takeStartMetrics(metrics);
    screen_.ScreenMode = 0;

    sound_.SoundOn = round_.options().SoundOn;
    sound_.setVolume(round_.options().Volume);
    tableView_.showStart(state());
    round_.recomputePaytable();
    connectControls();
    access_ = std::make_unique<TableAccess>(*view_, *table_, round_);
    watchers_.add(access_.get());
    // The ring and the names follow the table at every phase.
    games_.setGateShown([this] { access_->refresh(); });
    readStoredState();
    history_->setStartCredit(state().Credit);

    // The clock that F2 shows while it is held, over the game's name (the
    // paytable and the window buttons stay uncovered).
    clock_ = new core::TextItem(QStringLiteral("abcClockLabel1"), layout::ClockPlate);
    clock_->setFont(core::tableFont(13, QFont::Bold));
    clock_->setPadding(2);
    clock_->setColor(QColor(255, 240, 160));
    clock_->setFill(QColor(8, 12, 40, 240), 6);
    clock_->setAlignment(Qt::AlignCenter);
    core::setLayer(clock_, core::Layer::Shield);
    table_->scene.addItem(clock_);
    clock_->hide();

    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    splash_ = new SplashPanel(cardPictures_, this);
    splash_->setGeometry(rect());
    connect(splash_, &SplashPanel::clicked, this, [this] { hideSplash(); });
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(view_), static_cast<QObject*>(splash_)})
        o->installEventFilter(this);
    wireSession();

    // The windows of the run, in the order they read each other: the about
    // box, the totals (the run number), the Jack Pot, the log (reads the number).
    about_ = std::make_unique<Tabout>([this](const QString& address) { openHelp(address); }, helpPath(), this);
    totals_ = std::make_unique<TForm4>(stored_.RunNumber, this);
    connect(totals_.get(), &TForm4::historyRequested, this, [this] { historyAsked_ = true; });
    jackPot_ = std::make_unique<TAboutBox4>(cardPictures_, this);
    jackPotGame_ = std::make_unique<JackPotController>(round_.jackPotPort(), random, sound_, *jackPot_);
    connect(jackPot_.get(), &TAboutBox4::keyPressed, jackPotGame_.get(), &JackPotController::pressKey);
    connect(jackPot_.get(), &TAboutBox4::cardPressed, jackPotGame_.get(), &JackPotController::pressCard);
    connect(jackPot_.get(), &TAboutBox4::confirmPressed, jackPotGame_.get(), &JackPotController::pressConfirm);
    connect(jackPot_.get(), &TAboutBox4::endRequested, jackPotGame_.get(), &JackPotController::endNow);
    log_ = std::make_unique<TForm6>(totals_->RunNumber(), this);

    // The options, made once with what the store kept.
    options_ = std::make_unique<TForm2>(round_.options(), stored_.RunNumber, stored_.Staked, stored_.Taken, cardPictures_,
                                        this);
    // "In window" is refused where it would be full screen anyway: a screen
    // of at most 600 device pixels (a scaled screen that is smaller than the
    // table gets a scaled-down window instead).
    options_->view->setSmallScreen(screen_.StartHeight > 0 && screen_.startDeviceHeight() <= 600);
    options_->setDeckActivation([this](const QString& id) {
        if (packs_.activateDeck(id, options_->cards->takeDeck(id)))
            return true;
        round_.setPackFromLibrary(false);
        tableView_.reloadFaces(state().CurrentHand);
        return false;
    });
    options_->setPackActivation([this](const QString& entry) {
        if (packs_.activate(entry))
            return true;
        round_.setPackFromLibrary(false);
        tableView_.reloadFaces(state().CurrentHand);
        return false;
    });
    connect(options_->general, &OptionsPanel::soundClicked, this, [this](bool on) { sound_.SoundOn = on; });
    connect(options_->general, &OptionsPanel::volumeChanged, this, [this](int percent) { sound_.setVolume(percent); });
    connect(options_->general, &OptionsPanel::animateClicked, this, [this](bool on) { session_.fade().setEnabled(on); });
    connect(options_->general, &OptionsPanel::logRequested, this, [this] { session_.asker().showModal(*log_); });
    connect(options_->view, &ViewPanel::screenTooSmall, this, [this] { tell(Notice::ScreenResolution); });
    connect(options_->cards, &CardsPanel::packShown, this,
            [this](const QString& entry) { options_->cards->showPackPreview(PackController::preview(entry)); });
    connect(options_->cards, &CardsPanel::noPackSelected, this, [this] { tell(Notice::SelectPack); });
    connect(options_->cards, &CardsPanel::downloadRequested, this,
            [this] { openHelp(Tabout::packsPage(helpPath())); });
    // The return of the chosen variant's paytable, worked out in the background.
    connect(trainer_.get(), &TrainerController::returnReady, options_->general, &OptionsPanel::showReturn);
    connect(options_->general, &OptionsPanel::variantChanged, this, [this](int variant) {
        options_->general->showReturnPending();
        trainer_->requestReturns(variant);
    });
    for (QDialog* window : std::initializer_list<QDialog*>{options_.get(), about_.get(), totals_.get(), jackPot_.get(), log_.get()})
        session_.fade().watch(*window);
    session_.fade().setEnabled(round_.options().AnimateForms);
}

TDealora::~TDealora()
{
    round_.setWatcher(nullptr);
    games_.setGateShown(nullptr);
}

// ---- the stored state ---------------------------------------------------

void TDealora::readStoredState()
{
    StoreController store;
    stored_ = readStartValues(store);
    screen_.ScreenMode = stored_.ScreenMode;
    round_.setOptions(readOptions(store, round_.options()));
    restoreDeck();
    sound_.SoundOn = round_.options().SoundOn;
    sound_.setVolume(round_.options().Volume);
    for (int i = 1; i <= 5; ++i)
        tableView_.showBack(i);
    round_.restore(stored_);
}

// Ctrl+C and kill save too, but ask nothing: an unchecked "save" box is
// then left as it was, nothing reset.
void TDealora::saveStoredState(bool ask)
{
    round_.keepValidMoney();
    const RoundState& s = state();
    CloseValues v;
    v.StatisticsEnabled = options().StatisticsEnabled();
    v.Wins = s.Stats.wins;
    v.Deals = s.Stats.deals;
    v.ValidStaked = s.Money.ValidStaked;
    v.ValidTaken = s.Money.ValidTaken;
    v.RedBlackAttempts = s.Stats.RedBlackAttempts;
    v.RedBlackVictories = s.Stats.RedBlackVictories;
    v.BigSmallAttempts = s.Stats.BigSmallAttempts;
    v.BigSmallVictories = s.Stats.BigSmallVictories;
    v.ScreenMode = screen_.ScreenMode;
    v.BonusSlots = s.BonusSlots;
    // While the statistics count, the jackpot on the table is kept.
    v.PersistedJackpot = v.StatisticsEnabled ? s.Jackpot : s.PersistedJackpot;

    StoreController store;
    Options options = round_.options();
    writeCloseValues(store, v, options, [this, ask](StatisticsGroup group) {
        return ask && this->ask(resetQuestion(group));
    });
    writeOptions(store, options);
    store.write(stored::RunNumber, totals_->RunNumber());
    store.sync();   // a failed save is logged by the store; the game ends normally
    round_.setOptions(options);
}

// What the session does with this game's parts: the exit question, the
// closing, Ctrl+C and kill, the keys, the clock and the help's notice.
void TDealora::wireSession()
{
    session_.setAsker(replacedAsker());
    round_.setExitConfirmation([this] { return session_.askExit(); });
    session_.setClosing({
        [this] { return round_.closed(); },
        // Closed from outside (the desktop, a logout): the round ends as for
        // Ctrl+C, and the table closes itself when it has.
        [this] { QTimer::singleShot(0, this, [this] { requestExit(ExitKind::Signal); }); },
        [this] { closingSteps(); },
    });
    session_.setTermination({[this] { closeWindowsOnSignal(); }, [this] { round_.requestExit(ExitKind::Signal); }});
    // Keys never touch the round: they act at any time. Any key but F1
    // takes the splash away.
    session_.setStartScreen({[this] { hideSplash(); }, Qt::Key_F1});
    core::Session::Keys keys;
    keys.escape = [this] {
        screen_.LeaveFullScreen();
        screen_.minimise();
    };
    keys.help = [this] { openHelp(); };
    session_.setKeys(std::move(keys));
    // The short date of the player's locale and the time, as h:mm.
    session_.setClock({clock_,
                       [] {
                           const QDateTime now = QDateTime::currentDateTime();
                           return QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                                  now.time().toString(QStringLiteral("h:mm"));
                       },
                       1000});
    session_.setHelpMissing(QStringLiteral("Information"), QString::fromLatin1(noticeText(Notice::HelpMissing)));
}

void TDealora::tell(Notice notice)
{
    session_.asker().tell(QStringLiteral("Information"), QString::fromLatin1(noticeText(notice)));
}

void TDealora::closeEvent(QCloseEvent* event) { session_.windowClosing(event); }

void TDealora::closingSteps()
{
    Timer2.stop();
    history_->finish();
    const bool player = round_.exitKind() != ExitKind::Signal;
    saveStoredState(player);
    playCue(sound_, Cue::Home);
    const RoundState& s = state();
    if (player) {
        totals_->FormActivate(options().StatisticsEnabled(), s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
        showTrainerTally();
        session_.asker().showModal(*totals_);
        core::Pause::processEvents();
    }
    log_->finish(s.Money.ValidStaked, s.Money.ValidTaken, s.Money.ValidCredit);
    if (player && options().OfferAnotherGame && ask(Question::TryAgain)) {
        StoreController store;
        store.write(stored::StartWidth, screen_.StartWidth);
        store.write(stored::StartHeight, screen_.StartHeight);
        store.write(stored::StartBitsPerPixel, screen_.StartBitsPerPixel);
        store.sync();
        core::Pause::processEvents();
        session_.asker().startProgram(QCoreApplication::applicationFilePath());
        return;
    }
    screen_.RestoreDisplay();
}

// ---- start-up, keys and the menu ----------------------------------------

bool TDealora::splashShown() const { return splash_ && !splash_->isHidden(); }

void TDealora::hideSplash()
{
    if (splash_)
        splash_->hide();
}

void TDealora::openHelp() { openHelp(helpPath()); }

void TDealora::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (splash_)
        splash_->setGeometry(rect());
}

bool TDealora::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool splashUp = splashShown();
        const bool taken = session_.keyDown(key->key(), key->isAutoRepeat());
        if (key->key() == Qt::Key_H && (key->modifiers() & Qt::ControlModifier) && !key->isAutoRepeat()) {
            showHistory();
            return true;
        }
        // The key that takes the start screen away does only that: the
        // player has not seen the table yet.
        if (taken || (splashUp && key->key() != Qt::Key_F1))
            return true;
        return tableKey(*key);
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        return session_.keyUp(key->key(), key->isAutoRepeat());
    }
    return QWidget::eventFilter(watched, event);
}

// A key of the table presses its control as a click would (tablekeys.h).
bool TDealora::tableKey(const QKeyEvent& key)
{
    // While the focus ring shows, Space and Enter press the control in it;
    // Tab and Shift+Tab move it.
    core::TableFocus& ring = access_->focus();
    const bool pressKey = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (pressKey && ring.isShown()) {
        if (!key.isAutoRepeat())
            access_->pressRinged(key.key(), key.modifiers());
        return true;
    }
    const QString name = controlOfKey(*table_, key.key(), key.modifiers());
    if (name.isEmpty()) {
        if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
            return ring.keyPress(key.key(), key.modifiers());
        // The first Tab after mouse play shows the ring where it was; a
        // control the round no longer admits hands it on.
        access_->keyboardUsed();
        ring.keyPress(key.key(), key.modifiers());
        access_->refresh();
        return true;
    }
    if (!key.isAutoRepeat())
        if (auto* item = control<core::ClickableItem>(name))
            item->click();
    access_->refresh();
    return true;
}

void TDealora::btntotalClick()
{
    if (!round_.admit(Input::Menu))
        return;
    playCue(sound_, Cue::Click);
    round_.runWindow([this] {
        round_.keepValidMoney();
        const RoundState& s = state();
        totals_->FormActivate(options().StatisticsEnabled(), s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
        showTrainerTally();
        session_.asker().showModal(*totals_);
        if (std::exchange(historyAsked_, false))
            history_->show(session_.asker());
    });
}

// The run's History window: from the totals' History button, and Ctrl+H.
void TDealora::showHistory()
{
    if (!round_.admit(Input::Menu))
        return;
    playCue(sound_, Cue::Click);
    round_.runWindow([this] { history_->show(session_.asker()); });
}

// The desktop deck the player chose last time, when it is still there; one
// gone since leaves our own pack, without a word.
void TDealora::restoreDeck()
{
    Options o = round_.options();
    if (o.Deck.empty())
        return;
    if (packs_.activateDeck(QString::fromStdString(o.Deck), nullptr)) {
        round_.setPackFromLibrary(true);
        return;
    }
    o.Deck.clear();
    o.InternalPack = true;
    round_.setOptions(o);
}

// The trainer's line of the totals: only while the trainer is on.
void TDealora::showTrainerTally()
{
    const Trainer::Tally& tally = trainer_->tally();
    totals_->showTrainer(options().Trainer, tally.mistakes, tally.cost);
}

void TDealora::btnaboutClick()
{
    if (!round_.admit(Input::Menu))
        return;
    playCue(sound_, Cue::Click);
    round_.runWindow([this] { session_.asker().showModal(*about_); });
}

void TDealora::btnhelpClick()
{
    if (!round_.admit(Input::Menu))
        return;
    playCue(sound_, Cue::Click);
    openHelp();
}

void TDealora::showLogWindow()
{
    round_.runWindow([this] { session_.asker().showModal(*log_); });
}

void TDealora::setPlayTimeLimit(int minutes)
{
    Timer2.stop();
    if (minutes > 0) {
        Timer2.setInterval(std::min(minutes, 900) * 60000);
        Timer2.start();
    }
}

void TDealora::Timer2Timer()
{
    Timer2.stop();
    requestExit(ExitKind::TimeLimit);
}

// Every control asks the round's gate before it acts (see RoundController).
void TDealora::connectControls()
{
    Table& t = *table_;
    connect(t.Deal, &core::ClickableItem::clicked, this, [this] { DealClick(); });
    connect(t.btnbet1, &core::ClickableItem::clicked, this, [this] { btnbet1Click(); });
    connect(t.btnbet2, &core::ClickableItem::clicked, this, [this] { btnbet2Click(); });
    connect(t.btnpay, &core::ClickableItem::clicked, this, [this] { btnpayClick(); });
    // "INSERT CREDIT" lies over Deal while the credit is short: pressing it
    // inserts credit, as PAY does.
    connect(t.dealx, &core::ClickableItem::clicked, this, [this] { btnpayClick(); });
    for (int i = 0; i < 5; ++i)
        connect(t.Im[i], &core::ClickableItem::clicked, this, [this, i] { ImClick(i + 1); });
    connect(t.Image6, &core::ClickableItem::clicked, this, [this] { DealShowcase(); });
    for (BarButton b : {BarButton::BtnRed, BarButton::BtnBlack, BarButton::BtnNo, BarButton::BtnCash, BarButton::Btn12,
                        BarButton::BtnYes1, BarButton::BtnHalf1, BarButton::BtnCash1})
        connect(games_.button(b), &core::ClickableItem::clicked, this, [this, b] { barClick(b); });

    connect(t.btnoptions, &core::ClickableItem::clicked, this, [this] { btnoptionsClick(); });
    connect(t.btntotal, &core::ClickableItem::clicked, this, [this] { btntotalClick(); });
    connect(t.btnabout, &core::ClickableItem::clicked, this, [this] { btnaboutClick(); });
    connect(t.btnhelp, &core::ClickableItem::clicked, this, [this] { btnhelpClick(); });
    connect(t.btnexit, &core::ClickableItem::clicked, this, [this] { requestExit(ExitKind::ExitButton); });
    connect(t.btnClose, &core::ClickableItem::clicked, this, [this] { requestExit(ExitKind::CloseButton); });

    connect(t.btnminimize, &core::ClickableItem::clicked, this, [this] {
        if (!round_.admit(Input::Window))
            return;
        playCue(sound_, Cue::Click);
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

// ---- the options ----------------------------------------------------------

void TDealora::btnoptionsClick()
{
    if (!round_.admit(Input::Options))
        return;
    playCue(sound_, Cue::Click);
    options_->view->showScreenMode(screen_.ScreenMode);
    // The snapshot: while the statistics count it follows the table; the
    // totals show it either way.
    round_.keepValidMoney();
    const RoundState& s = state();
    totals_->FormActivate(options().StatisticsEnabled(), s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
    round_.runWindow(
        [this] {
            options_->FormActivate(packs_.list(options_->cards->ComboBox2->currentText()), statisticsFigures());
            options_->general->showReturnPending();
            trainer_->requestReturns(options_->general->GameVariant());
            session_.asker().showModal(*options_);
        },
        Input::Options);
    if (options_->applied())
        applyOptions();
}

// Everything the dialog shows, at once.
void TDealora::applyOptions()
{
    const Options o = options_->options();
    setOptions(o);
    // Back from changed luck to plain chance: the credit and the jackpot of
    // the last moment the statistics counted.
    if (o.StatisticsEnabled())
        round_.rollBackToValid();
    round_.updatePayHint();
    setPlayTimeLimit(o.PlayTimeLimit ? o.PlayTimeMinutes : 0);
    if (o.InternalPack)
        packs_.release();
    round_.setPackFromLibrary(!o.InternalPack);
    tableView_.reloadFaces(state().CurrentHand);
    const int mode = options_->screenMode();
    if (mode != screen_.ScreenMode) {
        screen_.ScreenMode = mode;
        screen_.applyMode();
    }
    StoreController store;
    writeOptions(store, o);
    store.sync();
}

std::optional<StatisticsFigures> TDealora::statisticsFigures() const
{
    if (!options().StatisticsEnabled())
        return std::nullopt;
    StoreController store;
    return StatisticsFigures::of(state(), store);
}

CardNames TDealora::cardNames()
{
    return {[this]() -> const core::CardPictureTable& { return round_.pictureNames(); },
            [this] { return round_.state().BackIndex; }};
}

// ---- handlers -----------------------------------------------------------

void TDealora::DealClick() { round_.deal(); }
void TDealora::btnbet1Click() { round_.stepBet(true); }
void TDealora::btnbet2Click() { round_.stepBet(false); }
void TDealora::btnpayClick() { round_.buyCredit(); }
void TDealora::ImClick(int position)
{
    // The hold toggle of the round, or a pick while the dealer's card lies.
    if (state().pickAwaited())
        round_.doubleUp().pick(position);
    else
        round_.toggleHold(position);
}

void TDealora::barClick(BarButton button) { round_.doubleUp().press(button); }
void TDealora::DealShowcase() { round_.showcase(); }
void TDealora::FinishRound() { round_.finishRound(); }
void TDealora::requestExit(ExitKind kind)
{
    // Ctrl+C, kill and the desktop's close wait for no player: a question
    // on screen is answered No (nothing is reset, the game goes on to
    // close), a message is closed, the options close without their Ok (a
    // change not confirmed is not applied: Esc would apply it), the
    // Jack Pot window ends with what it has paid, and the windows of the
    // menu and of the end close. The step that runs then ends, and the
    // closing steps follow.
    if (kind == ExitKind::Signal)
        session_.terminate();
    else
        round_.requestExit(kind);
}

void TDealora::closeWindowsOnSignal()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isModal())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->done(QMessageBox::Cancel);
        } else if (w == jackPot_.get()) {
            jackPot_->endNow();
        } else if (w == options_.get()) {
            options_->dismiss();
        } else if (w == totals_.get() || w == about_.get() || w == log_.get() || w == helpWindow()) {
            w->close();
        }
    }
}

void TDealora::openJackPot() { jackPotGame_->run(state().Jackpot); }

bool TDealora::payHintShown() const { return tableView_.payHintShown(); }

bool TDealora::isHeld(int position) const { return position >= 1 && position <= 5 && state().Held[position - 1]; }

// ---- settings -----------------------------------------------------------

void TDealora::setGameVariant(int variantIndex)
{
    const int index = std::clamp(variantIndex, 0, 2);
    tableView_.showVariant(static_cast<core::Variant>(index));
    round_.setVariant(index);
}

void TDealora::setLuckDeal(int luck) { round_.setLuckDeal(luck); }
void TDealora::setDoubleUpChoice(DoubleUpChoice choice) { round_.setDoubleUpChoice(choice); }
void TDealora::setOptions(const Options& options)
{
    setGameVariant(options.GameVariant);
    round_.setOptions(options);
    sound_.SoundOn = round_.options().SoundOn;
    sound_.setVolume(round_.options().Volume);
    session_.fade().setEnabled(round_.options().AnimateForms);
    if (options_ && !options_->isVisible())
        options_->load(round_.options());
    if (state().tableCleared())
        for (int i = 1; i <= 5; ++i)
            tableView_.showBack(i);
}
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
    if (size() != screen_.windowSize())
        resize(screen_.windowSize());
}

}  // namespace dealora
