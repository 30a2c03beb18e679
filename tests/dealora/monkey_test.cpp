// A monkey at the real table: random clicks with both buttons on every
// control, keys, and presses in the middle of steps, with the table's
// promises checked after every action. MONKEY_ACTIONS sets the number of
// actions, MONKEY_SEED the seed of both the monkey and the cards (the run,
// the windows, the fault report: tests/core/monkey).
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/analysis/trainer.h"
#include "dealora/round/roundcontroller.h"
#include "dealora/tablekeys.h"
#include "dealora/tdealora.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"
#include "tests/core/monkey/monkey.h"

#include "core/ui/driver/viewpresser.h"

#include "core/platform/pause.h"
#include "core/platform/runhistory.h"
#include "core/platform/svgdeck.h"
#include "core/ui/creditchart.h"
#include "core/ui/helpwindow.h"
#include "dealora/history/historywindow.h"
#include "dealora/totals/totalswindow.h"
#include "core/platform/sound.h"
#include "core/rules/money.h"
#include "core/rules/random.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace dealora::monkey_test {
namespace {

using Phase = RoundController::Phase;
using core::testing::Monkey;

class TableMonkey {
public:
    explicit TableMonkey(const core::testing::MonkeyRun& run)
        : monkey_(run), trainerPick_(run.seed + 1), random_({}, run.seed), controls_(testing::clickableControls())
    {
        controls_.removeAll(QStringLiteral("btnexit"));
        controls_.removeAll(QStringLiteral("btnClose"));
        controls_ << QStringLiteral("BtnRed") << QStringLiteral("BtnBlack") << QStringLiteral("BtnNo")
                  << QStringLiteral("BtnCash") << QStringLiteral("Btn12") << QStringLiteral("BtnYes1")
                  << QStringLiteral("BtnHalf1") << QStringLiteral("BtnCash1");
        // Pay and Deal get more turns than the rest (someControl), so rounds
        // get played.
        monkey_.setActions({{QStringLiteral("key"), 1, [this] { pressKey(); }},
                            {QStringLiteral("deal with a press queued"), 1, [this] { dealWithAPressQueued(); }},
                            {QStringLiteral("click"), 8, [this] { click(someControl()); }},
                            {QStringLiteral("table key"), 3, [this] { pressTableKey(); }}});
        monkey_.beforeEachAction([this] { stackTheDeck(); });
        monkey_.afterEachAction([this] {
            QCoreApplication::processEvents();
            afterAction();
            return std::string();
        });
        monkey_.setMoneyCheck([this] { return moneyFault(); });
        monkey_.onWindow([this](QDialog& window) { pressWindow(window); });
    }

    void run()
    {
        // Questions answered at random, windows pressed at random.
        desktop_.whileAsking = [this](const core::Question& q) {
            desktop_.answers[q.text] = chance(2) == 0;
            ++questions_[q.text][desktop_.answers[q.text] ? 1 : 0];
        };
        desktop_.whileShown = [this](QDialog& window) { monkey_.playWindow(window); };
        newTable();
        core::Pause::setHook([this](core::PauseKind, int) { inPause(); });
        const bool finished = monkey_.run();
        core::Pause::setHook(nullptr);
        if (finished)
            playOneMoreRound();
    }

private:
    // The run's history file of the table, read back whole: a line a round
    // the table handed on.
    void checkHistoryFile()
    {
        if (!form_ || form_->history().written() == 0)
            return;
        const auto text = core::RunHistoryFile::read(form_->history().path());
        ASSERT_TRUE(text.has_value()) << form_->history().path().toStdString();
        const history::ReadResult file = history::read(text->toStdString());
        EXPECT_EQ(file.damagedLines, 0);
        EXPECT_EQ(file.records.size(), form_->history().written());
        ++historiesRead_;
        historyPath_ = form_->history().path();
    }

    void newTable()
    {
        checkHistoryFile();
        hand_.reset();
        form_.reset();
        sound_->clear();
        form_ = std::make_unique<TDealora>(random_, sound_, ScreenMetrics{1280, 800, 32});
        form_->setDesktop(desktop_);
        hand_ = std::make_unique<core::ViewPresser>(form_->view());
        monkey_.useView(hand_.get());
        // The window toggle shows the table; painting it at every turn of
        // the event loop would only cost time.
        form_->setUpdatesEnabled(false);
        Options options;
        options.GameVariant = chance(3);
        const DoubleUpChoice choices[] = {DoubleUpChoice::RedBlack, DoubleUpChoice::BigSmall,
                                          DoubleUpChoice::RussianRoulette, DoubleUpChoice::Random,
                                          DoubleUpChoice::None};
        options.DoubleUp = choices[chance(5)];
        options.AlwaysSeven = chance(3) == 0;
        options.SeeNextCard = chance(2) == 0;
        options.ShowCardsAfterLoss = chance(2) == 0;
        options.DisableBlood = chance(2) == 0;
        if (chance(3) == 0) {
            options.LuckRedBlack = chance(201) - 100;
            options.LuckBigSmall = chance(201) - 100;
            options.LuckJackPot = chance(3) - 1;
        }
        for (bool& box : options.SaveStatistics)
            box = chance(4) != 0;
        options.OfferAnotherGame = chance(2) == 0;
        // The trainer, on at every other table, decided by a stream of its
        // own so the rest of the monkey plays as it would without it; now
        // and then the table starts before the trainer's analysis is ready.
        const int trainer = std::uniform_int_distribution<int>(0, 3)(trainerPick_);
        options.Trainer = trainer != 0 && trainer != 3;
        form_->setOptions(options);
        if (trainer == 1)
            PreparedAnalysis::shared().waitForAnalyzer(static_cast<core::Variant>(options.GameVariant));
        QObject::connect(&form_->jackPotWindow(), &TAboutBox4::opened, form_.get(), [this] { playJackPot(); });
        form_->control("RdBl")->setVisible(chance(4) == 0);   // the showcase spot now and then
        ++tables_;
        trainerMistakes_ = 0;
    }

    // The Jack Pot window, pressed at random until it closes itself.
    void playJackPot()
    {
        monkey_.note(QStringLiteral("the Jack Pot window"));
        ++jackPots_;
        TAboutBox4& box = form_->jackPotWindow();
        const long long before = form_->state().Money.JackpotPaid;
        for (int i = 0; i < 10000 && box.isVisible(); ++i) {
            switch (chance(5)) {
            case 0: QTest::keyClick(&box, chance(4) == 0 ? Qt::Key_F12 : Qt::Key_Space); break;
            case 4: {
                const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return};
                QTest::keyClick(box.focusWidget() ? box.focusWidget() : static_cast<QWidget*>(&box), keys[chance(6)]);
                break;
            }
            case 1: core::ViewPresser::pressWidget(box.BitBtn1); break;
            default: core::ViewPresser::pressWidget(box.findChild<QWidget*>(QStringLiteral("Image%1").arg(1 + chance(3)))); break;
            }
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(box.isVisible()) << "the Jack Pot window never closed";
        ASSERT_GE(form_->state().Jackpot, JackPotGame::MeterFloor);
        if (form_->state().Money.JackpotPaid > before)
            ++jackPotWins_;
    }

    // A window of the menu or of the end: a few keys and clicks; whatever
    // stays open is closed by the desktop afterwards.
    void pressWindow(QDialog& window)
    {
        if (&window == &form_->totalsWindow()) {
            EXPECT_EQ(form_->totalsWindow().trainerShown(), form_->options().Trainer);
            trainerTotalsSeen_ += form_->totalsWindow().trainerShown();
        }
        expectMoney();
        // A window of the menu is a step of its own; the totals of the end
        // come while the table closes.
        if (!form_->round().closed()) {
            EXPECT_EQ(form_->round().phase(), Phase::WindowOpen);
        }
        if (auto* options = qobject_cast<TForm2*>(&window))
            workOptions(*options);
        if (auto* history = qobject_cast<HistoryWindow*>(&window)) {
            EXPECT_EQ(history->chart->points().size(), static_cast<qsizetype>(form_->history().rounds().size()));
        }
        if (&window == &form_->totalsWindow() && !form_->round().closed() && chance(4) == 0) {
            monkey_.note(QStringLiteral("History on the totals"));
            QTest::mouseClick(form_->totalsWindow().History, Qt::LeftButton);
        }
        monkey_.pokeWindow(window, 3);
    }

    // The options: a few of its buttons, boxes, sliders and lists, as a
    // player tries them, now and then the pack list with a made-up entry.
    void workOptions(TForm2& options)
    {
        const QList<QAbstractButton*> buttons = options.findChildren<QAbstractButton*>();
        const QList<QSlider*> sliders = options.findChildren<QSlider*>();
        const QList<QComboBox*> lists = options.findChildren<QComboBox*>();
        const int presses = chance(6);
        for (int i = 0; i < presses && options.isVisible(); ++i) {
            switch (chance(4)) {
            case 0:
                if (chance(3) == 0)
                    sliders[chance(static_cast<int>(sliders.size()))]->setValue(chance(3) ? 0 : chance(201) - 100);
                else
                    options.advanced->Button2Click();
                break;
            case 1: {
                QComboBox* list = lists[chance(static_cast<int>(lists.size()))];
                if (list->count() == 0 || chance(4) == 0)
                    list->addItem(QStringLiteral("A pack that is nowhere to be found   %1").arg(chance(20)));
                list->setCurrentIndex(chance(list->count()));
                break;
            }
            default: buttons[chance(static_cast<int>(buttons.size()))]->click(); break;
            }
            QCoreApplication::processEvents();
        }
        // Now and then the desktop deck, as a player picks it.
        if (options.isVisible() && chance(6) == 0) {
            const int deck = options.cards->ComboBox2->findData(QStringLiteral("kde/svg-cardgames-four-colours"));
            if (deck >= 0) {
                monkey_.note(QStringLiteral("the desktop deck"));
                options.cards->ComboBox2->setCurrentIndex(deck);
                options.cards->Image9Click();
            }
        }
        if (options.isVisible() && chance(2) == 0)
            options.BitBtn1Click();
    }

    int chance(int n) { return monkey_.chance(n); }

    // A press through the view where the control shows: whatever lies over
    // it there takes the press, as it takes a player's.
    void click(const QString& name)
    {
        ASSERT_NE(form_->control<core::ClickableItem>(name), nullptr) << name.toStdString();
        const Qt::MouseButton button = chance(4) == 0 ? Qt::RightButton : Qt::LeftButton;
        monkey_.press(name, button);
    }

    // The input of the gate a control stands for.
    std::optional<RoundController::Input> inputOf(const QString& name) const
    {
        using Input = RoundController::Input;
        static const QHash<QString, Input> named{
            {"Deal", Input::Deal},        {"btnbet1", Input::Bet},         {"btnbet2", Input::Bet},
            {"btnpay", Input::Pay},       {"dealx", Input::Pay},           {"Image6", Input::Showcase},
            {"btnhelp", Input::Menu},     {"btnabout", Input::Menu},       {"btntotal", Input::Menu},
            {"btnoptions", Input::Options}, {"btnminimize", Input::Window}, {"Imminim", Input::Window},
            {"Imwind", Input::Window},    {"btnexit", Input::Exit},        {"btnClose", Input::Exit},
            {"BtnRed", Input::Red},       {"BtnBlack", Input::Black},      {"BtnNo", Input::RandomGuess},
            {"BtnCash", Input::Take},     {"BtnCash1", Input::Take},       {"Btn12", Input::Half},
            {"BtnHalf1", Input::Half},    {"BtnYes1", Input::Go}};
        if (auto it = named.find(name); it != named.end())
            return *it;
        if (name.startsWith(QLatin1String("Im")) && name.size() == 3)
            return form_->round().phase() == Phase::PickWaits ? Input::Pick : Input::Card;
        return std::nullopt;
    }

    // Every control that looks pressable (shown, reachable through the
    // view, enabled, a button or pointing its hand cursor) acts or waits
    // for the running step: a refusal the player cannot see is a table that
    // seems frozen.
    void checkNoSilentRefusal()
    {
        const Phase phase = form_->round().phase();
        if (phase == Phase::Closed)
            return;
        QStringList names = controls_;
        names << QStringLiteral("btnexit") << QStringLiteral("btnClose") << QStringLiteral("dealx");
        const Monkey::RefusalCheck check{
            [&](const QString& name) {
                const auto input = inputOf(name);
                return input && RoundController::gate(phase, *input) == RoundController::Verdict::Refuse;
            },
            [this](const QString& name) { return form_->control<QGraphicsObject>(name); },
            nullptr};
        const QString refused = monkey_.silentlyRefused(names, check);
        ASSERT_TRUE(refused.isEmpty()) << refused.toStdString() << " looks pressable but is refused in "
                                       << RoundController::phaseName(phase) << ", action " << monkey_.action();
    }

    // Pay and Deal get more turns than the rest, so rounds get played;
    // leaving the table is rarer, or rounds would be short.
    QString someControl()
    {
        if (chance(60) == 0)
            return chance(2) ? QStringLiteral("btnexit") : QStringLiteral("btnClose");
        switch (chance(6)) {
        case 0: return QStringLiteral("btnpay");
        case 1:
        case 2: return QStringLiteral("Deal");
        default: return controls_[chance(controls_.size())];
        }
    }

    // Now and then a royal flush lies in the deck of the next deal, so the
    // Jack Pot game comes whatever the variant and the luck.
    void stackTheDeck()
    {
        if (form_->round().phase() == Phase::Idle && chance(120) == 0) {
            monkey_.note(QStringLiteral("a royal flush in the deck"));
            random_.push(100);
            for (const char* c : {"AH", "KH", "QH", "JH", "1H"})
                random_.push(testing::card(c));
        }
    }

    void pressKey()
    {
        const int keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_F2, Qt::Key_A, Qt::Key_1, Qt::Key_F1, Qt::Key_Escape};
        if (chance(12) == 0) {
            monkey_.note(QStringLiteral("Ctrl+H"));
            QTest::keyClick(form_->view(), Qt::Key_H, Qt::ControlModifier);
            return;
        }
        const bool splash = form_->splashShown();
        const auto key = static_cast<Qt::Key>(keys[chance(7)]);
        monkey_.key(key);
        if (splash && key != Qt::Key_F1) {
            EXPECT_FALSE(form_->splashShown());
            ++splashesHidden_;
        }
        EXPECT_FALSE(form_->clockShown()) << "the clock stays after F2 is let go";
        if (chance(20) == 0) {
            monkey_.note(QStringLiteral("the log window"));
            form_->showLogWindow();
        }
    }

    // A key of the table's map, Tab or Shift+Tab: a key the gate refuses
    // for the control it presses changes nothing of the round.
    void pressTableKey()
    {
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_Return, {}}, {Qt::Key_Space, {}},  {Qt::Key_1, {}},      {Qt::Key_2, {}},
            {Qt::Key_3, {}},      {Qt::Key_4, {}},      {Qt::Key_5, {}},      {Qt::Key_Plus, Qt::ShiftModifier},
            {Qt::Key_Minus, {}},  {Qt::Key_Up, {}},     {Qt::Key_Down, {}},   {Qt::Key_P, {}},
            {Qt::Key_Insert, {}}, {Qt::Key_R, {}},      {Qt::Key_B, {}},      {Qt::Key_G, {}},
            {Qt::Key_D, {}},      {Qt::Key_H, {}},      {Qt::Key_T, {}},      {Qt::Key_T, Qt::ControlModifier},
            {Qt::Key_O, Qt::ControlModifier},           {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Tab, {}},    {Qt::Key_Backtab, Qt::ShiftModifier},
        };
        const Key& k = keys[chance(static_cast<int>(std::size(keys)))];
        monkey_.note(QStringLiteral("key %1").arg(QKeySequence(k.key | k.modifiers).toString()));
        const Phase phase = form_->round().phase();
        // Space and Enter press the ringed control while the ring shows.
        const bool ringPress = (k.key == Qt::Key_Return || k.key == Qt::Key_Space) && form_->focus().isShown();
        const QString control = form_->splashShown() ? QString()
                                : ringPress ? form_->focus().current()->objectName()
                                            : controlOfKey(form_->table(), k.key, k.modifiers);
        const auto input = control.isEmpty() ? std::nullopt : inputOfControl(control, form_->state().pickAwaited());
        const bool refused = input && RoundController::gate(phase, *input) == RoundController::Verdict::Refuse;
        const RoundState before = form_->state();
        QTest::keyClick(form_->view(), static_cast<Qt::Key>(k.key), k.modifiers);
        if (refused && form_->round().phase() != Phase::Closed) {
            EXPECT_EQ(form_->state().Credit, before.Credit) << control.toStdString();
            EXPECT_EQ(form_->state().WinAmount, before.WinAmount) << control.toStdString();
            EXPECT_EQ(form_->round().phase(), phase) << control.toStdString();
        }
    }

    // A press waiting in the queue when Deal starts lands in its first pause.
    void dealWithAPressQueued()
    {
        QTimer::singleShot(0, form_.get(), [this, name = someControl()] { click(name); });
        click(QStringLiteral("Deal"));
    }

    // Now and then a press in the middle of a step.
    void inPause()
    {
        if (!form_ || chance(3) != 0)
            return;
        Monkey::MidStep step(monkey_);
        ++midStepPresses_;
        checkBusyTable();
        checkNoSilentRefusal();
        click(someControl());
    }

    void checkBusyTable()
    {
        const Phase phase = form_->round().phase();
        if (phase == Phase::Closed)
            return;
        EXPECT_FALSE(RoundController::atRest(phase)) << "a pause at rest";
        if (phase == Phase::Dealing || phase == Phase::Drawing || phase == Phase::Showcase) {
            EXPECT_FALSE(form_->table().btnbet1->isEnabled()) << RoundController::phaseName(phase);
        }
        expectMoney();
    }

    // The credit stays in range, and with the credit taken away at the exit
    // it is what was bought and won less what was charged.
    std::string moneyFault() const
    {
        const RoundState& s = form_->state();
        if (s.Credit < 0 || s.Credit > core::MoneyLimit)
            return "credit " + std::to_string(s.Credit) + " out of range";
        const long long kept = s.Credit + static_cast<long long>(s.Money.TakenTotal);
        if (kept != testing::expectedCredit(s))
            return "credit " + std::to_string(s.Credit) + " and taken " + std::to_string(s.Money.TakenTotal) +
                   ", but bought + won - charged is " + std::to_string(testing::expectedCredit(s));
        return {};
    }

    void expectMoney()
    {
        const std::string fault = moneyFault();
        ASSERT_TRUE(fault.empty()) << fault << ", action " << monkey_.action();
    }

    void afterAction()
    {
        if (form_->cardPictures().deck())
            ++deckTables_;
        const RoundState& s = form_->state();
        const Phase phase = form_->round().phase();
        if (phase == Phase::Closed) {
            // Everything was paid before the credit was taken away.
            ASSERT_EQ(s.Credit, 0);
            ASSERT_EQ(s.Money.TakenTotal, testing::expectedCredit(s));
            ASSERT_TRUE(s.tableCleared());
            newTable();
            return;
        }
        ASSERT_TRUE(RoundController::waitsForPlayer(phase)) << RoundController::phaseName(phase);
        checkNoSilentRefusal();
        checkTrainer();
        EXPECT_EQ(s.Money.TakenTotal, 0);
        EXPECT_FALSE(form_->round().exitPending());
        if (s.seriesOn()) {
            // A series waits: its bar lies over Deal, the bets and pay.
            ++seriesSeen_[static_cast<int>(s.Game)];
            const Table& t = form_->table();
            ASSERT_TRUE(t.Panel3->isVisible() || t.Panel4->isVisible());
            ASSERT_EQ(phase == Phase::PickWaits, s.pickAwaited());
            ASSERT_GE(s.WinAmount, 0);
            ASSERT_TRUE(s.DoubleStage >= 1 && s.DoubleStage <= 10) << s.DoubleStage;
            return;
        }
        // At rest Deal and the bets take presses; the pay hint covers Deal
        // exactly while the credit cannot pay the bet.
        const Table& t = form_->table();
        ASSERT_TRUE(t.Deal->isEnabled());
        ASSERT_TRUE(t.btnbet1->isEnabled() && t.btnbet2->isEnabled());
        ASSERT_EQ(form_->payHintShown(), s.Credit < s.Bet);
        ASSERT_EQ(phase == Phase::Holding, s.holding());
        if (phase != Phase::Holding) {
            for (int i = 1; i <= 5; ++i)
                ASSERT_FALSE(form_->isHeld(i));
        }
        if (!s.tableCleared()) {
            std::set<int> seen;
            for (core::CardCode c : s.CurrentHand) {
                ASSERT_TRUE(c >= 0 && c <= 52) << c;
                ASSERT_TRUE(seen.insert(c).second) << "card " << c << " twice, action " << monkey_.action();
            }
        }
    }

    // The trainer's plate shows exactly while the option is on; off, it
    // judges nothing. On, a hand it judges is the hand on the table.
    void checkTrainer()
    {
        const TrainerController& trainer = form_->trainer();
        ASSERT_EQ(form_->table().trainer->isVisible(), form_->options().Trainer);
        // Switched off in the options, it keeps the run's tally but counts
        // nothing more.
        if (!form_->options().Trainer) {
            ASSERT_EQ(trainer.trainer().stage(), Trainer::Stage::Idle);
            ASSERT_EQ(trainer.tally().mistakes, trainerMistakes_);
            return;
        }
        trainerMistakes_ = trainer.tally().mistakes;
        const RoundState& s = form_->state();
        ASSERT_GE(trainer.tally().cost, 0.0);
        switch (trainer.trainer().stage()) {
        case Trainer::Stage::Holding:
            ++trainerHolding_;
            ASSERT_EQ(form_->round().phase(), Phase::Holding);
            ASSERT_EQ(trainer.trainer().hand(), s.CurrentHand);
            ASSERT_EQ(trainer.trainer().held(), holdMask(s.Held));
            break;
        case Trainer::Stage::Judged: ++trainerJudged_; break;
        default: break;
        }
    }

    // Whatever happened, a round can still be played.
    void playOneMoreRound()
    {
        if (form_->round().phase() == Phase::Closed)
            newTable();
        // The last round pays its win straight in, so it ends at rest.
        Options options = form_->options();
        options.DoubleUp = DoubleUpChoice::None;
        form_->setOptions(options);
        form_->FinishRound();   // a hand held from before would be drawn, a series ends
        testing::dismissSplash(*form_);
        // The help left open over the table is closed, as a player would.
        for (core::HelpWindow* help : form_->findChildren<core::HelpWindow*>())
            help->close();
        while (form_->state().Credit < form_->state().Bet)
            click(QStringLiteral("btnpay"));
        const long long charged = form_->state().Money.ChargedTotal;
        const core::Press deal = hand_->press(QStringLiteral("Deal"));
        EXPECT_EQ(deal.outcome, core::PressOutcome::Pressed) << deal.describe().toStdString();
        EXPECT_EQ(form_->round().phase(), Phase::Holding);
        if (!form_->isHeld(1))
            hand_->press(QStringLiteral("Im1"));
        while (form_->state().Credit < form_->state().Bet)
            click(QStringLiteral("btnpay"));
        const core::Press draw = hand_->press(QStringLiteral("Deal"));
        EXPECT_EQ(draw.outcome, core::PressOutcome::Pressed) << draw.describe().toStdString();
        EXPECT_NE(form_->state().Stage, HandStage::Holding);
        EXPECT_EQ(form_->round().phase(), Phase::Idle);
        EXPECT_GT(form_->state().Money.ChargedTotal, charged);
        expectMoney();
        std::cout << "monkey: " << monkey_.action() << " actions, " << midStepPresses_ << " in the middle of a step, "
                  << tables_ << " tables; series waits: red-black " << seriesSeen_[0] << ", big-small "
                  << seriesSeen_[1] << ", roulette " << seriesSeen_[2] << "; jack pots " << jackPots_ << " ("
                  << jackPotWins_ << " with a find)\n";
        // Every game and the Jack Pot window were reached.
        EXPECT_GT(seriesSeen_[0], 0);
        EXPECT_GT(seriesSeen_[1], 0);
        EXPECT_GT(seriesSeen_[2], 0);
        EXPECT_GT(jackPots_, 0);
        // ... and every window, both answers to "Exit?", the reset questions
        // and the offer of another game.
        // ... the trainer's plate at work and its rows in the totals.
        std::cout << "monkey: trainer holding " << trainerHolding_ << ", judged " << trainerJudged_
                  << ", totals with the trainer " << trainerTotalsSeen_ << "\n";
        EXPECT_GT(trainerHolding_, 0);
        EXPECT_GT(trainerJudged_, 0);
        EXPECT_GT(trainerTotalsSeen_, 0);
        // ... the History window and a desktop deck in play; every table's
        // history read back whole, the last by the command-line tool too.
        checkHistoryFile();
        std::cout << "monkey: histories read back " << historiesRead_ << ", actions with a desktop deck in play "
                  << deckTables_ << "\n";
        EXPECT_GT(historiesRead_, 0);
        EXPECT_GT(deckTables_, 0);
        if (!historyPath_.isEmpty()) {
            QProcess tool;
            tool.start(QStringLiteral(VPCALC_BINARY), {QStringLiteral("history"), historyPath_});
            ASSERT_TRUE(tool.waitForFinished(60000));
            EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
            const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).trimmed().split(u'\n');
            std::cout << "monkey: vpcalc history: " << lines.last().toStdString() << "\n";
            EXPECT_FALSE(lines.last().contains(QStringLiteral("damaged")));
        }
        for (const char* window : {"TForm2", "TForm4", "Tabout", "TForm6", "History"})
            EXPECT_GT(monkey_.windowsSeen(QString::fromLatin1(window)), 0) << window;
        EXPECT_GT(splashesHidden_, 0);
        for (Question q : {Question::Exit, Question::ResetWins, Question::ResetCredit, Question::ResetRedBlack,
                           Question::ResetBigSmall, Question::TryAgain}) {
            EXPECT_GT(questions_[testing::asked(q)][0], 0) << questionText(q) << " No";
            EXPECT_GT(questions_[testing::asked(q)][1], 0) << questionText(q) << " Yes";
        }
    }

    Monkey monkey_;
    std::mt19937 trainerPick_;
    core::ScriptedRandom random_;
    std::shared_ptr<core::RecordingSoundBackend> sound_ = std::make_shared<core::RecordingSoundBackend>();
    core::testing::ScriptedAsker desktop_;
    std::unique_ptr<TDealora> form_;
    std::unique_ptr<core::ViewPresser> hand_;
    std::map<QString, std::array<int, 2>> questions_;   // by question: No, Yes
    int splashesHidden_ = 0;
    int historiesRead_ = 0;
    int deckTables_ = 0;
    QString historyPath_;
    QStringList controls_;
    int midStepPresses_ = 0;
    int tables_ = 0;
    int seriesSeen_[3] = {};
    int jackPots_ = 0;
    int jackPotWins_ = 0;
    int trainerHolding_ = 0;
    int trainerMistakes_ = 0;   // the tally when the trainer was last seen on
    int trainerJudged_ = 0;
    int trainerTotalsSeen_ = 0;
};

TEST(Monkey, TheTableKeepsItsPromisesWhateverIsPressed)
{
    const auto run = core::testing::MonkeyRun::fromEnvironment(20261213, 3000);
    // Our own four-colour deck among the Cards page's entries.
    core::SvgDeck::setSearchFolders({QDir::cleanPath(QStringLiteral(FOUR_COLOUR_DECK_DIR "/../.."))});
    struct Reset {
        ~Reset() { core::SvgDeck::setSearchFolders({}); }
    } reset;
    TableMonkey monkey(run);
    SCOPED_TRACE(::testing::Message() << "MONKEY_SEED=" << run.seed);
    monkey.run();
}

}  // namespace
}  // namespace dealora::monkey_test
