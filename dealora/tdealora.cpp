#include "tdealora.h"
#include "gameprofile.h"

#include "dealora/round/cues.h"
#include "dealora/round/variantrules.h"

#include "dealora/persist/storecontroller.h"
#include "dealora/totals/totals.h"
#include "dealora/options/picturepanel.h"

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
      screen_(this),
      round_(random, sound_, *this, *this)
{
    setWindowTitle(QStringLiteral("Dealora"));
    setObjectName(QStringLiteral("TDealora"));
    resize(core::PlayWidth, core::PlayHeight);

    table_ = std::make_unique<Table>(&cardPictures_);
    trainer_ = std::make_unique<TrainerController>(*table_->trainer);
    round_.setWatcher(trainer_.get());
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
    sound_.setVolume(round_.options().Volume);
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
    readStoredState();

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
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this, [this] { updateClock(); });

    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    splash_ = new SplashPanel(cardPictures_, this);
    splash_->setGeometry(rect());
    connect(splash_, &SplashPanel::clicked, this, [this] { hideSplash(); });
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(view_), static_cast<QObject*>(splash_)})
        o->installEventFilter(this);
    round_.setExitConfirmation([this] { return desktop_->ask(Question::Exit); });

    // The windows of the run, in the order they read each other: the about
    // box, the totals (the run number), the Jack Pot, the log (reads the number).
    about_ = std::make_unique<Tabout>([this](const QString& address) { openHelp(address); }, helpPath(), this);
    totals_ = std::make_unique<TForm4>(stored_.RunNumber, this);
    jackPot_ = std::make_unique<TAboutBox4>(round_, random, sound_, cardPictures_, this);
    log_ = std::make_unique<TForm6>(totals_->RunNumber(), this);

    // The options, made once with what the store kept.
    options_ = std::make_unique<TForm2>(round_.options(), stored_.RunNumber, stored_.Staked, stored_.Taken, cardPictures_,
                                        this);
    // "In window" is refused where it would be full screen anyway: a screen
    // of at most 600 device pixels (a scaled screen that is smaller than the
    // table gets a scaled-down window instead).
    options_->view->setSmallScreen(screen_.StartHeight > 0 && screen_.startDeviceHeight() <= 600);
    options_->setPackActivation([this](const QString& entry) { return activatePack(entry); });
    connect(options_->general, &OptionsPanel::soundClicked, this, [this](bool on) { sound_.SoundOn = on; });
    connect(options_->general, &OptionsPanel::volumeChanged, this, [this](int percent) { sound_.setVolume(percent); });
    connect(options_->general, &OptionsPanel::animateClicked, this, [this](bool on) { fade_.setEnabled(on); });
    connect(options_->general, &OptionsPanel::logRequested, this, [this] { desktop_->showModal(*log_); });
    connect(options_->view, &ViewPanel::screenTooSmall, this, [this] { desktop_->tell(Notice::ScreenResolution); });
    connect(options_->cards, &CardsPanel::packShown, this, [this](const QString& entry) {
        // Two faces of that pack, drawn by it (ours where it has none).
        core::PackPictures preview;
        preview.setPack(entry.isEmpty() ? nullptr : core::openListedPack(entry, packFolder()));
        options_->cards->showPackPreview(cardPairPicture(QStringLiteral("QB0"), QStringLiteral("JK0"),
                                                         [&preview](const QString& name, QSize size) {
                                                             return preview.picture(name, size);
                                                         }));
    });
    connect(options_->cards, &CardsPanel::noPackSelected, this, [this] { desktop_->tell(Notice::SelectPack); });
    connect(options_->cards, &CardsPanel::downloadRequested, this,
            [this] { openHelp(Tabout::packsPage(helpPath())); });
    // The return of the chosen variant's paytable, worked out in the background.
    connect(trainer_.get(), &TrainerController::returnReady, options_->general, &OptionsPanel::showReturn);
    connect(options_->general, &OptionsPanel::variantChanged, this, [this](int variant) {
        options_->general->showReturnPending();
        trainer_->requestReturns(variant);
    });
    for (QDialog* window : std::initializer_list<QDialog*>{options_.get(), about_.get(), totals_.get(), jackPot_.get(), log_.get()})
        fade_.watch(*window);
    fade_.setEnabled(round_.options().AnimateForms);
}

TDealora::~TDealora() { round_.setWatcher(nullptr); }

// ---- the stored state ---------------------------------------------------

void TDealora::readStoredState()
{
    StoreController store;
    stored_ = readStartValues(store);
    screen_.ScreenMode = stored_.ScreenMode;
    round_.setOptions(readOptions(store, round_.options()));
    sound_.SoundOn = round_.options().SoundOn;
    sound_.setVolume(round_.options().Volume);
    for (int i = 1; i <= 5; ++i)
        showBack(i);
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
        return ask && desktop_->ask(resetQuestion(group));
    });
    writeOptions(store, options);
    store.write(stored::RunNumber, totals_->RunNumber());
    store.sync();   // a failed save is logged by the store; the game ends normally
    round_.setOptions(options);
}

void TDealora::closeEvent(QCloseEvent* event)
{
    if (!round_.closed()) {
        // Closed from outside (the desktop, a logout): the round ends as
        // for Ctrl+C, and the table closes itself when it has.
        event->ignore();
        QTimer::singleShot(0, this, [this] { requestExit(ExitKind::Signal); });
        return;
    }
    closingSteps();
    if (help_)
        help_->close();
    QWidget::closeEvent(event);
}

void TDealora::closingSteps()
{
    if (closingDone_)
        return;
    closingDone_ = true;
    Timer2.stop();
    const bool player = round_.exitKind() != ExitKind::Signal;
    saveStoredState(player);
    playCue(sound_, Cue::Home);
    const RoundState& s = state();
    if (player) {
        totals_->FormActivate(options().StatisticsEnabled(), s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
        showTrainerTally();
        desktop_->showModal(*totals_);
        core::Pause::processEvents();
    }
    log_->finish(s.Money.ValidStaked, s.Money.ValidTaken, s.Money.ValidCredit);
    if (player && options().OfferAnotherGame && desktop_->ask(Question::TryAgain)) {
        StoreController store;
        store.write(stored::StartWidth, screen_.StartWidth);
        store.write(stored::StartHeight, screen_.StartHeight);
        store.write(stored::StartBitsPerPixel, screen_.StartBitsPerPixel);
        store.sync();
        core::Pause::processEvents();
        desktop_->startProgram(QCoreApplication::applicationFilePath());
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

bool TDealora::clockShown() const { return clock_->isVisible(); }

// The short date of the player's locale and the time, as h:mm.
void TDealora::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    clock_->setText(QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    now.time().toString(QStringLiteral("h:mm")));
}

QString TDealora::helpPath()
{
    const QString name = QStringLiteral("help/index.html");
    const QString found = core::dataFile(QStringLiteral("dealora"), name);
    return found.isEmpty() ? core::programFolder() + QLatin1Char('/') + name : found;
}

void TDealora::openHelp() { openHelp(helpPath()); }

void TDealora::openHelp(const QString& path)
{
    if (!help_)
        help_ = new core::HelpWindow(this);
    if (!help_->showDocument(path))
        desktop_->tell(Notice::HelpMissing);
}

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
        return keyDown(key->key(), key->isAutoRepeat());
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        return keyUp(key->key(), key->isAutoRepeat());
    }
    return QWidget::eventFilter(watched, event);
}

// Keys never touch the round: they act at any time.
bool TDealora::keyDown(int key, bool repeated)
{
    if (key != Qt::Key_F1)
        hideSplash();
    switch (key) {
    case Qt::Key_Escape:
        screen_.LeaveFullScreen();
        screen_.minimise();
        return true;
    case Qt::Key_F1:
        if (!repeated)
            openHelp();
        return true;
    case Qt::Key_F2:
        if (!repeated) {
            clockTimer_.start();
            updateClock();
            clock_->show();
        }
        return true;
    default: return false;
    }
}

bool TDealora::keyUp(int key, bool repeated)
{
    if (key != Qt::Key_F2)
        return false;
    if (!repeated) {
        clock_->hide();
        clockTimer_.stop();
    }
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
        desktop_->showModal(*totals_);
    });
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
    round_.runWindow([this] { desktop_->showModal(*about_); });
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
    round_.runWindow([this] { desktop_->showModal(*log_); });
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
    connect(t.BtnRed, &core::ClickableItem::clicked, this, [this] { BtnRedClick(); });
    connect(t.BtnBlack, &core::ClickableItem::clicked, this, [this] { BtnBlackClick(); });
    connect(t.BtnNo, &core::ClickableItem::clicked, this, [this] { BtnNoClick(); });
    connect(t.BtnCash, &core::ClickableItem::clicked, this, [this] { BtnCashClick(); });
    connect(t.Btn12, &core::ClickableItem::clicked, this, [this] { Btn12Click(); });
    connect(t.BtnYes1, &core::ClickableItem::clicked, this, [this] { BtnYes1Click(); });
    connect(t.BtnHalf1, &core::ClickableItem::clicked, this, [this] { BtnHalf1Click(); });
    connect(t.BtnCash1, &core::ClickableItem::clicked, this, [this] { BtnCash1Click(); });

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
            options_->FormActivate(listPacks(), statisticsFigures());
            options_->general->showReturnPending();
            trainer_->requestReturns(options_->general->GameVariant());
            desktop_->showModal(*options_);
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
        releasePack();
    round_.setPackFromLibrary(!o.InternalPack);
    reloadFaces();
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
    const StartValues kept = readStartValues(store);
    const RoundState& s = state();
    StatisticsFigures f;
    f.storedWins = kept.Wins;
    f.storedDeals = kept.Deals;
    f.runningWins = s.Stats.wins;
    f.runningDeals = s.Stats.deals;
    f.run = runTotals(s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
    f.storedStaked = kept.Staked;
    f.redBlackAttempts = s.Stats.RedBlackAttempts;
    f.redBlackVictories = s.Stats.RedBlackVictories;
    f.bigSmallAttempts = s.Stats.BigSmallAttempts;
    f.bigSmallVictories = s.Stats.BigSmallVictories;
    f.storedRedBlackAttempts = store.read(stored::RedBlackAttempts);
    f.storedRedBlackVictories = store.read(stored::RedBlackVictories);
    f.storedBigSmallAttempts = store.read(stored::BigSmallAttempts);
    f.storedBigSmallVictories = store.read(stored::BigSmallVictories);
    return f;
}

QStringList TDealora::listPacks() const
{
    return core::listCardPacks(packFolder(), options_->cards->ComboBox2->currentText());
}

// The pack of a list entry, from the program's own folder. One that does not
// load leaves our own pictures on the table.
bool TDealora::activatePack(const QString& entry)
{
    releasePack();
    std::unique_ptr<core::CardPack> pack = core::openListedPack(entry, packFolder());
    if (!pack) {
        round_.setPackFromLibrary(false);
        reloadFaces();
        return false;
    }
    cardPictures_.setPack(std::move(pack));
    return true;
}

void TDealora::releasePack() { cardPictures_.setPack(nullptr); }

// Faces on the table take the names and pictures of the pack in use.
void TDealora::reloadFaces()
{
    for (QGraphicsItem* item : table_->scene.items())
        if (auto* card = dynamic_cast<core::CardItem*>(item))
            card->update();
    const RoundState& s = state();
    for (int i = 1; i <= 5; ++i) {
        if (!faceLoaded_[i - 1])
            showBack(i);
        else {
            loadPicture(i, s.CurrentHand[i - 1]);
            showPicture(i);
        }
    }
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

void TDealora::BtnRedClick() { round_.doubleUp().press(BarButton::BtnRed); }
void TDealora::BtnBlackClick() { round_.doubleUp().press(BarButton::BtnBlack); }
void TDealora::BtnNoClick() { round_.doubleUp().press(BarButton::BtnNo); }
void TDealora::BtnCashClick() { round_.doubleUp().press(BarButton::BtnCash); }
void TDealora::Btn12Click() { round_.doubleUp().press(BarButton::Btn12); }
void TDealora::BtnYes1Click() { round_.doubleUp().press(BarButton::BtnYes1); }
void TDealora::BtnHalf1Click() { round_.doubleUp().press(BarButton::BtnHalf1); }
void TDealora::BtnCash1Click() { round_.doubleUp().press(BarButton::BtnCash1); }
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
    if (kind == ExitKind::Signal) {
        core::setTerminationRequested(true);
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
            } else if (w == totals_.get() || w == about_.get() || w == log_.get() || w == help_) {
                w->close();
            }
        }
    }
    round_.requestExit(kind);
}

void TDealora::openJackPot() { jackPot_->run(state().Jackpot); }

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
    const VariantRules& rules = variantRules(v);
    table_->variantCaption->setText(QString::fromLatin1(rules.title));
    table_->jackpotNote->setText(QString::fromUtf8(rules.jackPotNote));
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
    fade_.setEnabled(round_.options().AnimateForms);
    if (options_ && !options_->isVisible())
        options_->load(round_.options());
    if (state().tableCleared())
        for (int i = 1; i <= 5; ++i)
            showBack(i);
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

void TDealora::setDealEnabled(bool on)
{
    dealShown_ = on;
    table_->Deal->setEnabled(on && gate_.deal);
}

void TDealora::setBetsEnabled(bool on)
{
    betsShown_ = on;
    table_->btnbet1->setEnabled(on && gate_.bets);
    table_->btnbet2->setEnabled(on && gate_.bets);
}

void TDealora::showGate(const Gate& gate)
{
    gate_ = gate;
    for (core::PictureButton* b : {table_->btnhelp, table_->btnabout, table_->btntotal})
        b->setEnabled(gate.menu);
    table_->btnoptions->setEnabled(gate.options);
    // A bar's buttons keep what the game set for each; a step shuts them all.
    for (int b = 0; b < BarButtonCount; ++b)
        enableButton(static_cast<BarButton>(b), barEnabled_[b]);
    setCardCursors(cardHandCursor_);
    setDealEnabled(dealShown_);
    setBetsEnabled(betsShown_);
}

void TDealora::setDealCaption(bool drawing)
{
    table_->Deal->setCaption(drawing ? QStringLiteral("DRAW") : QStringLiteral("DEAL"));
}

void TDealora::loadPicture(int position, core::CardCode code)
{
    const auto& names = pictureNames();
    const int index = std::clamp(code, 0, core::CardPictureTable::Size - 1);
    pictures_[position - 1] = QString::fromStdString(names.name(index));
    faceLoaded_[position - 1] = index < core::FirstBackIndex;
}

void TDealora::showPicture(int position)
{
    core::CardItem* card = table_->Im[position - 1];
    const QString& name = pictures_[position - 1];
    const bool back = !faceLoaded_[position - 1];
    card->setPictureSize(back ? Table::BackSize : Table::FaceSize);
    card->setPicture(name);
}

// A card shown face down forgets its face: reloading the faces (a new
// pack, the options closed) leaves it face down.
void TDealora::showBack(int position)
{
    core::CardItem* card = table_->Im[position - 1];
    pictures_[position - 1] = QString::fromStdString(pictureNames().name(state().BackIndex));
    faceLoaded_[position - 1] = false;
    card->setPictureSize(Table::BackSize);
    card->setPicture(pictures_[position - 1]);
}

void TDealora::setCardCursors(bool hand)
{
    // The hand shows only where a press on a card acts; in the middle of a
    // step the cards wait with the forbidden cursor.
    cardHandCursor_ = hand;
    for (core::CardItem* card : table_->Im)
        card->setCursor(hand && gate_.cards ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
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
void TDealora::stopLadder()
{
    table_->RdBl->hide();
    table_->Duble->stop();
}

void TDealora::putAwayPieces()
{
    Table& t = *table_;
    t.Duble->rewind();
    t.pist->rewind();
    t.colt->stop();
    t.colt->rewind();
    t.CashOut->stop();
    t.CashOut->rewind();
    t.CashOut1->stop();
    t.CashOut1->rewind();
    t.RxLabel27->setValue(0);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{t.RusRul, t.Panel3, t.Panel4, t.Duble, t.RxLabel25})
        item->hide();
    for (int k = 0; k < 7; ++k) {
        t.cr[k]->hide();
        t.crd[k]->hide();
    }
}

// ---- what the additional games show ----------------------------------------

core::PictureButton* TDealora::barButton(BarButton button) const
{
    const Table& t = *table_;
    switch (button) {
    case BarButton::BtnRed: return t.BtnRed;
    case BarButton::BtnBlack: return t.BtnBlack;
    case BarButton::BtnNo: return t.BtnNo;
    case BarButton::BtnCash: return t.BtnCash;
    case BarButton::Btn12: return t.Btn12;
    case BarButton::BtnYes1: return t.BtnYes1;
    case BarButton::BtnHalf1: return t.BtnHalf1;
    case BarButton::BtnCash1: return t.BtnCash1;
    }
    return t.BtnCash;
}

void TDealora::showButton(BarButton button, bool shown) { barButton(button)->setVisible(shown); }
void TDealora::enableButton(BarButton button, bool on)
{
    barEnabled_[static_cast<int>(button)] = on;
    barButton(button)->setEnabled(on && gate_.game);
}

void TDealora::showMessage(const std::string& text)
{
    table_->message1->setText(QString::fromStdString(text));
    table_->message1->show();
}

void TDealora::hideMessage() { table_->message1->hide(); }

void TDealora::showCardTable(bool redBlack)
{
    Table& t = *table_;
    t.pist->hide();
    t.colt->hide();
    t.RusRul->hide();
    t.Duble->show();
    t.RxLabel25->show();
    t.RdBl->show();
    t.Panel3->setVisible(redBlack);
    t.Panel4->setVisible(!redBlack);
}

void TDealora::showRouletteTable()
{
    Table& t = *table_;
    t.RdBl->hide();
    t.Panel3->hide();
    t.Panel4->show();
    t.RusRul->show();
    t.Duble->show();
    t.pist->show();
    t.colt->show();
    t.RxLabel25->show();
    t.RxLabel26->setText(QStringLiteral("You win"));
}

void TDealora::setLadderFrame(int frame) { table_->Duble->setFrame(frame); }

void TDealora::runLadder(bool run)
{
    if (run)
        table_->Duble->start();
    else
        table_->Duble->stop();
}

void TDealora::runCashOut(bool redBlack, bool run)
{
    core::FrameAnimation* a = redBlack ? table_->CashOut : table_->CashOut1;
    if (run) {
        a->start();
    } else {
        a->stop();
        a->rewind();
    }
}

void TDealora::showDeckBack()
{
    table_->cards->setPicture(QString::fromStdString(pictureNames().name(state().BackIndex)));
}

void TDealora::showRowBack(int place)
{
    Table& t = *table_;
    t.cr[place - 1]->show();
    t.crd[place - 1]->show();
    t.crd[place - 1]->setPicture(QString::fromStdString(pictureNames().name(state().BackIndex)));
}

void TDealora::showRowFace(int place, core::CardCode card)
{
    table_->crd[place - 1]->setPicture(
        QString::fromStdString(pictureNames().name(std::clamp(card, 0, core::CardPictureTable::Size - 1))));
}

void TDealora::hideRowCard(int place)
{
    table_->cr[place - 1]->hide();
    table_->crd[place - 1]->hide();
}

// A card on its edge, half turned.
void TDealora::showTurning(int position)
{
    core::CardItem* card = table_->Im[position - 1];
    card->setPictureSize(QSizeF(Table::BackSize.width() * 0.3, Table::BackSize.height()));
    card->setPicture(QString::fromStdString(pictureNames().name(state().BackIndex)));
}

void TDealora::showHandCard(int position, core::CardCode card)
{
    loadPicture(position, card);
    showPicture(position);
}

void TDealora::showRouletteAmount(int amount) { table_->RxLabel27->setValue(amount); }

void TDealora::setPistolFrame(int frame) { table_->pist->setFrame(frame); }

// The drum turns once.
void TDealora::spinDrum()
{
    core::FrameAnimation* drum = table_->colt;
    drum->rewind();
    drum->start();
    QTimer::singleShot(std::max(0, static_cast<int>(960 * core::Pause::timeScale())), drum, [drum] {
        drum->stop();
        drum->rewind();
    });
}

void TDealora::flashBlood(bool red) { table_->blood->setVisible(red); }

}  // namespace dealora
