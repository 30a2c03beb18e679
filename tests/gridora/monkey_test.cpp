// The monkey: random clicks, keys and clicks in the middle of pauses on the
// real main form, checked after every action. MONKEY_SEED picks the run,
// MONKEY_ACTIONS its length (the run, the windows, the fault report:
// tests/core/monkey).
#include "gridora_testing.h"

#include "core/platform/runhistory.h"
#include "core/platform/svgdeck.h"
#include "core/ui/creditchart.h"
#include "gridora/history/historywindow.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include "tests/core/monkey/monkey.h"

#include "core/ui/driver/viewpresser.h"
#include "core/ui/gameview.h"
#include "core/ui/windowbutton.h"
#include "gridora/tablecontrols.h"
#include "gridora/lifecycle/startscreenview.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/totalswindow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <random>
#include <span>

namespace gridora::monkey_test {
namespace {

using core::testing::Monkey;

class GridMonkey {
public:
    explicit GridMonkey(const core::testing::MonkeyRun& run) : monkey_(run), cards_({}, run.seed)
    {
        names_ << "deck" << "BtnBet" << "BtnBet2" << "BtnKred" << "CB1" << "CB2" << "CB3" << "CB4" << "gamehint"
               << "royal" << "imwind" << "BtnOptio" << "BtnTotal" << "BtnHelp" << "tarvel" << "ButTake" << "ButDubl"
               << "BtnExit" << "clos" << "HandRK" << "HandLK" << "Panel3" << "Panel4";
        for (int k = 1; k <= 25; ++k)
            names_ << QStringLiteral("i%1").arg(k) << QStringLiteral("l%1").arg(k);
        for (int k = 1; k <= 24; ++k)
            names_ << QStringLiteral("d%1").arg(k);
        // The windows and the question answer at once, both ways.
        asker_.decide = [this] {
            const bool yes = below(2) == 0;
            (yes ? reached.exitYes : reached.exitNo) = true;
            return yes;
        };
        asker_.whileShown = [this](QDialog& window) { monkey_.playWindow(window); };
        monkey_.onWindow([this](QDialog& window) { playWindow(window); });
        monkey_.setActions({
            {QStringLiteral("key"), 4, [this] { pressKey(); }},
            {QStringLiteral("play by keys"), 6, [this] { playByKeys(); }},
            {QStringLiteral("hover"), 5, [this] { form_->cellMouseMove(1 + below(25)); }},
            {QStringLiteral("timers"), 6, [] { QCoreApplication::processEvents(); }},   // the bonus's shuffle timers run
            {QStringLiteral("picture show on or off"), 1,
             [this] { testing::useOption(*form_, &Options::PictureShow, !form_->state().options.PictureShow); }},
            {QStringLiteral("open a window"), 2, [this] { openWindow(); }},
            {QStringLiteral("play on"), 13, [this] { playOn(); }},
            {QStringLiteral("click"), 70, [this] { clickSomething(); }},
        });
        monkey_.afterEachAction([this] {
            noteReached();
            return checkAfter();
        });
        monkey_.setMoneyCheck([this]() -> std::string {
            const long long credit = form_->state().purse.Credit;
            if (credit < 0 || credit != form_->state().ledger.expectedCredit())
                return "credit " + std::to_string(credit) + " but bought + won - charged is " +
                       std::to_string(form_->state().ledger.expectedCredit());
            return {};
        });
        newForm();
    }

    bool run() { return monkey_.run(); }

    // A round can still be played: buy credit, bet, deal, draw.
    std::string playOneRound()
    {
        form_->setPauseFunction([](int) { core::Pause::processEvents(); });
        settle();
        if (form_->state().stage() != RoundStage::Idle && form_->state().stage() != RoundStage::Holding)
            return "the game rests in stage " + std::to_string(static_cast<int>(form_->state().stage()));
        if (form_->state().dealingByHand())
            return "a deal by hand still waits";
        click(QStringLiteral("BtnKred"), Qt::RightButton);
        if (form_->state().TotalBet == 0)
            click(QStringLiteral("BtnBet"));
        if (!form_->state().DealAutomatic)
            click(QStringLiteral("CB1"));
        const int before = form_->state().RoundPhase;
        click(QStringLiteral("deck"));
        if (before == 0 && form_->state().RoundPhase != 1)
            return "the deal did not start";
        if (form_->state().RoundPhase == 1)
            click(QStringLiteral("deck"));
        if (form_->state().stage() == RoundStage::OfferingDoubleUp)
            click(QStringLiteral("ButTake"));
        settle();
        if (form_->state().RoundPhase != 0)
            return "the draw did not complete";
        return checkAfter();
    }

private:
    // A nudge toward a round with a win: credit, a bet, the deck, now and
    // then the showcase (a "5 of a kind" that starts the bonus).
    void playOn()
    {
        if (form_->state().TotalBet == 0)
            click(QStringLiteral("BtnBet"));
        else if (form_->state().purse.Credit < form_->state().TotalBet)
            click(QStringLiteral("BtnKred"), Qt::RightButton);
        else
            click(below(12) == 0 ? QStringLiteral("royal") : QStringLiteral("deck"));
    }

    // The options open only between rounds and the other windows only on an
    // unlocked table, which the monkey seldom leaves time for: finish the
    // round, then open one.
    void openWindow()
    {
        settle();
        if (form_->state().stage() == RoundStage::Holding)
            click(QStringLiteral("deck"));
        settle();
        static const QStringList windows{"BtnOptio", "BtnOptio", "BtnTotal", "tarvel", "BtnHelp"};
        click(windows[below(windows.size())]);
    }

    // Plays whatever game or bonus the monkey left waiting to its end.
    void settle()
    {
        for (int i = 0; i < 500; ++i) {
            switch (form_->state().stage()) {
            case RoundStage::PickingCard: click(QStringLiteral("i16")); break;
            case RoundStage::ChoosingHand:
            case RoundStage::OfferingDoubleUp:
            case RoundStage::TopPrize: click(QStringLiteral("ButTake")); break;
            case RoundStage::JokerShuffle: QCoreApplication::processEvents(); break;
            case RoundStage::JokerPicking: click(QStringLiteral("i12")); break;
            case RoundStage::DealingByHand:
                for (int cell = 1; cell <= 25; ++cell)
                    if (form_->state().grid.marker(cell) == 0) {
                        click(QStringLiteral("i%1").arg(cell));
                        break;
                    }
                break;
            default: return;
            }
        }
    }

    int below(int n) { return monkey_.chance(n); }

public:
    // The run's history file of the form, read back whole: a line a round
    // the form told; empty when it holds.
    std::string historyFault() const
    {
        if (!form_ || form_->history().rounds().empty())
            return {};
        const auto text = core::RunHistoryFile::read(form_->history().path());
        if (!text)
            return "the history file cannot be read: " + form_->history().path().toStdString();
        const history::ReadResult file = history::read(text->toStdString());
        if (file.damagedLines != 0 || file.records.size() != form_->history().rounds().size())
            return "the history file holds " + std::to_string(file.records.size()) + " rounds and " +
                   std::to_string(file.damagedLines) + " damaged lines for " +
                   std::to_string(form_->history().rounds().size()) + " rounds played";
        ++historiesRead;
        return {};
    }
    QString historyPath() const { return form_ ? form_->history().path() : QString(); }
    mutable int historiesRead = 0;
    mutable std::string historyFault_;

private:
    void newForm()
    {
        if (const std::string fault = historyFault(); !fault.empty() && historyFault_.empty())
            historyFault_ = fault;
        hand_.reset();
        form_.reset();
        form_ = std::make_unique<TGridora>(cards_, std::make_shared<core::RecordingSoundBackend>(),
                                           ScreenMetrics{1024, 768, 32});
        hand_ = std::make_unique<core::ViewPresser>(form_->view());
        monkey_.useView(hand_.get());
        form_->setAsker(&asker_);
        // Every press of Double Up draws its game: the monkey meets them all.
        testing::useOption(*form_, &Options::AdditionalGame, RandomGame);
        form_->setPauseFunction([this](int) {
            // Now and then a click lands in the middle of a step, never two deep.
            if (monkey_.depth() == 0 && below(100) < 20) {
                Monkey::MidStep step(monkey_);
                clickSomething();
                if (const std::string fault = monkey_.checkMoney(); !fault.empty() && pauseFault_.empty())
                    pauseFault_ = "money broken inside a step: " + fault;
            }
            core::Pause::processEvents();
        });
    }

    // A press through the view where the control shows; where it cannot be
    // reached, the press lands wherever the player's hand is (nothing, at
    // worst, for a control not shown).
    void click(const QString& name, Qt::MouseButton b = Qt::LeftButton) { monkey_.press(name, b); }

    // The input of the gate a control stands for, in the stage the round is in.
    static std::optional<Input> inputOf(const QString& name, RoundStage stage)
    {
        static const QHash<QString, Input> named{
            {"deck", Input::Deck},         {"BtnBet", Input::Bets},           {"BtnBet2", Input::Bets},
            {"BtnKred", Input::Credit},    {"CB1", Input::DealChoice},        {"CB2", Input::DealChoice},
            {"CB3", Input::OrderChoice},   {"CB4", Input::OrderChoice},       {"gamehint", Input::Hint},
            {"BtnTotal", Input::Windows},  {"BtnHelp", Input::Windows},       {"tarvel", Input::Windows},
            {"BtnOptio", Input::Options},  {"ButDubl", Input::DoubleUp},      {"ButTake", Input::Take},
            {"HandRK", Input::Hand},       {"HandLK", Input::Hand},           {"imwind", Input::WindowButtons},
            {"Image2", Input::WindowButtons}, {"BtnExit", Input::Exit},       {"clos", Input::Exit}};
        if (auto it = named.find(name); it != named.end())
            return *it;
        if (name.startsWith(u'd'))
            return Input::Bets;
        if (name.startsWith(u'i') || name.startsWith(u'l')) {
            const int cell = name.mid(1).toInt();
            if (stage == RoundStage::PickingCard && cell >= 16 && cell <= 20)
                return Input::CardPick;
            if (stage == RoundStage::JokerPicking && cell >= 12 && cell <= 14)
                return Input::JokerPick;
            return Input::Cell;
        }
        return std::nullopt;
    }

    // Every control that looks pressable acts (or waits for the running
    // step): a refusal the player cannot see is a table that seems frozen.
    // The check boxes of the table look pressable as the buttons do.
    std::string silentRefusal()
    {
        if (form_->creditAtClose())
            return {};
        const RoundStage stage = form_->state().stage();
        const Monkey::RefusalCheck check{
            [stage](const QString& name) {
                const std::optional<Input> input = inputOf(name, stage);
                return input && admit(stage, *input) == Verdict::Refuse;
            },
            [this](const QString& name) { return core::findItem<QGraphicsObject>(form_->scene(), name); },
            [](const QGraphicsObject* item) { return qobject_cast<const CheckBoxItem*>(item) != nullptr; }};
        const QString name = monkey_.silentlyRefused(names_, check);
        if (name.isEmpty())
            return {};
        return name.toStdString() + " looks pressable but is refused in stage " + std::to_string(static_cast<int>(stage));
    }

    void clickSomething()
    {
        // Where a game waits for the player, the monkey mostly plays it.
        static const QStringList offer{"ButDubl", "ButTake"}, coin{"HandRK", "HandLK", "ButTake"},
            picks{"i16", "l17", "i18", "i19", "l20"}, joker{"i12", "l13", "i14"};
        const QStringList* focus = nullptr;
        switch (form_->state().stage()) {
        case RoundStage::OfferingDoubleUp: focus = &offer; break;
        case RoundStage::ChoosingHand: focus = &coin; break;
        case RoundStage::PickingCard: focus = &picks; break;
        case RoundStage::JokerPicking: focus = &joker; break;
        default: break;
        }
        if (focus && below(100) < 60) {
            click((*focus)[below(focus->size())]);
            return;
        }
        QString name = names_[below(names_.size())];
        // The showcase pays every line free: keep it rare so the credit stays
        // in reach of the rounds.
        if (name == QLatin1String("royal") && below(4) != 0)
            name = QStringLiteral("deck");
        click(name, below(3) == 0 ? Qt::RightButton : Qt::LeftButton);
    }

    // A key of the session or of the table, now and then held down.
    void pressKey()
    {
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        };
        static const Key keys[] = {
            {Qt::Key_Space},  {Qt::Key_Return},       {Qt::Key_Escape},      {Qt::Key_F1},
            {Qt::Key_F2},     {Qt::Key_1},            {Qt::Key_3},           {Qt::Key_Plus},
            {Qt::Key_Minus},  {Qt::Key_PageUp},       {Qt::Key_PageDown},    {Qt::Key_Left},
            {Qt::Key_Right},  {Qt::Key_Up},           {Qt::Key_Down},        {Qt::Key_H},
            {Qt::Key_D},      {Qt::Key_Insert},       {Qt::Key_L},           {Qt::Key_L, Qt::ShiftModifier},
            {Qt::Key_BracketRight}, {Qt::Key_BracketLeft}, {Qt::Key_C},      {Qt::Key_C, Qt::ShiftModifier},
            {Qt::Key_U},      {Qt::Key_T},            {Qt::Key_A},           {Qt::Key_R},
            {Qt::Key_Tab},    {Qt::Key_Backtab, Qt::ShiftModifier},          {Qt::Key_F11},
            {Qt::Key_H, Qt::ControlModifier},  {Qt::Key_T, Qt::ControlModifier}, {Qt::Key_O, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier},  {Qt::Key_Q, Qt::ControlModifier},
        };
        const Key k = keys[below(static_cast<int>(std::size(keys)))];
        const QString name = QKeySequence(k.key | k.modifiers).toString();
        if (below(3) != 0) {
            monkey_.note(QStringLiteral("key %1").arg(name));
            QTest::keyClick(form_->view(), static_cast<Qt::Key>(k.key), k.modifiers);
        } else {
            // Held down: the release comes with a later key.
            monkey_.note(QStringLiteral("key %1 held down").arg(name));
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
            QCoreApplication::sendEvent(form_->view(), &press);
        }
    }

    // Where a game waits, the keys a player of it would press.
    void playByKeys()
    {
        // Mostly on up the ladder, so every game comes up.
        static const int offer[] = {Qt::Key_U, Qt::Key_U, Qt::Key_U, Qt::Key_T}, pick[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
                                                                     Qt::Key_Space, Qt::Key_1, Qt::Key_2, Qt::Key_3},
                         round[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_H, Qt::Key_D,
                                    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        std::span<const int> keys = round;
        switch (form_->state().stage()) {
        case RoundStage::OfferingDoubleUp:
        case RoundStage::TopPrize: keys = offer; break;
        case RoundStage::ChoosingHand:
        case RoundStage::PickingCard:
        case RoundStage::JokerPicking: keys = pick; break;
        default: break;
        }
        const int k = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
        monkey_.note(QStringLiteral("key %1").arg(QKeySequence(k).toString()));
        QTest::keyClick(form_->view(), static_cast<Qt::Key>(k));
    }

    // What the monkey does in a modal window, and what must hold there.
    void playWindow(QDialog& window)
    {
        if (auto* options = qobject_cast<Toptions*>(&window)) {
            // The options open only between rounds.
            if (form_->state().stage() != RoundStage::Idle)
                windowFault_ = "the options opened in stage " + std::to_string(static_cast<int>(form_->state().stage()));
            const int page = below(options->PageControl1->count());
            options->PageControl1->setCurrentIndex(page);
            reached.optionsPages |= 1 << page;
            // The faces: ours or the desktop deck, now and then.
            if (options->PageControl1->currentIndex() == 3 && below(2) == 0)
                options->Cards->setCurrentIndex(below(options->Cards->count()));
            const QList<QAbstractButton*> boxes = options->PageControl1->currentWidget()->findChildren<QAbstractButton*>();
            for (int i = below(3); i > 0 && !boxes.isEmpty(); --i)
                boxes[below(boxes.size())]->click();
            if (auto* speed = options->PageControl1->currentWidget()->findChild<QSpinBox*>())
                speed->setValue(1 + below(10));
            // Mostly back to a random game at each Double Up, so every game comes up.
            if (below(8) != 0)
                options->findChild<QAbstractButton*>(QStringLiteral("CBrand"))->click();
            if (below(2) == 0)
                options->BitBtn1Click();
        } else if (auto* bill = qobject_cast<Ttotal*>(&window)) {
            reached.bill = true;
            const auto number = [bill](int k) { return bill->label(k)->text().toLongLong(); };
            if (number(2) != form_->state().purse.StakedTotal ||
                number(4) - number(5) != static_cast<long long>(form_->state().purse.Credit) - form_->state().purse.StakedTotal ||
                (number(4) != 0 && number(5) != 0))
                windowFault_ = "the bill does not add up";
            if (form_->creditAtClose() && number(3) != *form_->creditAtClose())
                windowFault_ = "the bill's taken-off line is not the credit at the close";
            if (below(4) == 0 && !form_->creditAtClose())
                QTest::mouseClick(bill->History, Qt::LeftButton);
            else
                bill->Image2Click();
        } else if (auto* history = qobject_cast<HistoryWindow*>(&window)) {
            reached.history = true;
            if (history->chart->points().size() != static_cast<qsizetype>(form_->history().rounds().size()))
                windowFault_ = "the history's picture has not a point a round";
            history->close();
        } else if (auto* about = qobject_cast<Tabout*>(&window)) {
            reached.about = true;
            for (int i = below(4); i > 0; --i) {
                QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier);
                QCoreApplication::sendEvent(about, &y);
            }
            if (below(2) == 0)
                about->Image1Click();
        }
    }

    void noteReached()
    {
        if (!form_ || form_->creditAtClose())
            return;
        if (!form_->startScreen().isVisible())
            reached.startScreenGone = true;
        if (form_->pictures().deck())
            reached.deck = true;
        const RoundController& round = form_->state();
        switch (round.stage()) {
        case RoundStage::ChoosingHand: reached.coin = true; break;
        case RoundStage::PickingCard:
            (round.doubleUp().CurrentGame == BigSmallGame ? reached.bigSmall : reached.redBlack) = true;
            break;
        case RoundStage::JokerPicking: reached.jokerPick = true; break;
        default: break;
        }
    }

    std::string checkAfter()
    {
        if (!pauseFault_.empty())
            return pauseFault_;
        if (!windowFault_.empty())
            return windowFault_;
        if (form_->creditAtClose()) {
            // The game closed: what it closed with is the whole credit.
            if (*form_->creditAtClose() != form_->state().purse.Credit || form_->state().purse.Credit != form_->state().ledger.expectedCredit())
                return "closed with " + std::to_string(*form_->creditAtClose()) + " of " +
                       std::to_string(form_->state().purse.Credit);
            if (!form_->savedAtClose())
                return "the kept values were not saved";
            // The next run starts with what this one kept.
            const KeptValues kept = *form_->keptAtClose();
            ++closes;
            newForm();
            if (form_->state().Jackpot != kept.jbon || form_->state().meters.JacksBonus != kept.bonj ||
                form_->state().meters.JacksMeter != kept.bonjl || form_->state().meters.FourKindBonus != kept.bonk ||
                form_->state().meters.FourKindMeter != kept.bonkl || form_->RunNumber != kept.num ||
                form_->state().options.DealSpeed != kept.speed)
                return "the next run did not start with the kept values: jackpot " + std::to_string(form_->state().Jackpot) +
                       " of " + std::to_string(kept.jbon) + ", meters " + std::to_string(form_->state().meters.JacksMeter) + "/" +
                       std::to_string(form_->state().meters.FourKindMeter) + " of " + std::to_string(kept.bonjl) + "/" +
                       std::to_string(kept.bonkl) + ", bonuses " + std::to_string(form_->state().meters.JacksBonus) + "/" +
                       std::to_string(form_->state().meters.FourKindBonus) + " of " + std::to_string(kept.bonj) + "/" +
                       std::to_string(kept.bonk) + ", run " + std::to_string(form_->RunNumber) + " of " +
                       std::to_string(kept.num) + ", speed " + std::to_string(form_->state().options.DealSpeed) + " of " +
                       std::to_string(kept.speed);
            return {};
        }
        if (std::string fault = testing::roundFault(*form_); !fault.empty())
            return fault;
        return silentRefusal();
    }

    Monkey monkey_;
    std::unique_ptr<core::ViewPresser> hand_;
    core::ScriptedRandom cards_;
    QStringList names_;
    testing::FreshStore store_;
    core::testing::ScriptedAsker asker_;
    std::unique_ptr<TGridora> form_;
    std::string pauseFault_;
    std::string windowFault_;

public:
    int closes = 0;
    QStringList shownWindows() const { return asker_.shown; }
    struct Reached {
        bool coin = false, bigSmall = false, redBlack = false, jokerPick = false;
        bool startScreenGone = false, bill = false, about = false, exitYes = false, exitNo = false;
        bool history = false, deck = false;
        int optionsPages = 0;   // a bit per page opened
    } reached;
};

TEST(Monkey, RandomInputNeverBreaksTheRound)
{
    const auto run = core::testing::MonkeyRun::fromEnvironment(20240611, 5000);
    // Our own four-colour deck among the options' decks.
    core::SvgDeck::setSearchFolders({QDir::cleanPath(QStringLiteral(FOUR_COLOUR_DECK_DIR "/../.."))});
    struct Reset {
        ~Reset() { core::SvgDeck::setSearchFolders({}); }
    } reset;
    GridMonkey monkey(run);
    ASSERT_TRUE(monkey.run());
    EXPECT_EQ(monkey.playOneRound(), "") << "seed " << run.seed;
    // The run met every additional game and the bonus.
    EXPECT_TRUE(monkey.reached.coin);
    EXPECT_TRUE(monkey.reached.bigSmall);
    EXPECT_TRUE(monkey.reached.redBlack);
    EXPECT_TRUE(monkey.reached.jokerPick);
    // ... and every window: the start screen went, each page of the options,
    // the bill, the about box, and "Exit?" answered both ways.
    EXPECT_TRUE(monkey.reached.startScreenGone);
    EXPECT_EQ(monkey.reached.optionsPages, 0b1111) << monkey.shownWindows().join(u' ').toStdString();
    EXPECT_TRUE(monkey.reached.bill);
    EXPECT_TRUE(monkey.reached.about);
    EXPECT_TRUE(monkey.reached.exitYes);
    EXPECT_TRUE(monkey.reached.exitNo);
    EXPECT_GT(monkey.closes, 0);
    // ... the History window, a desktop deck on the grid, and every run's
    // history read back whole, the last one by the command-line tool too.
    EXPECT_TRUE(monkey.reached.history);
    EXPECT_TRUE(monkey.reached.deck);
    EXPECT_EQ(monkey.historyFault_, "");
    EXPECT_EQ(monkey.historyFault(), "");
    EXPECT_GT(monkey.historiesRead, 0);
    if (!monkey.historyPath().isEmpty()) {
        QProcess tool;
        tool.start(QStringLiteral(VPCALC_BINARY), {QStringLiteral("history"), monkey.historyPath()});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).trimmed().split(u'\n');
        std::cout << "monkey: vpcalc history: " << lines.last().toStdString() << "\n";
        EXPECT_FALSE(lines.last().contains(QStringLiteral("damaged")));
    }
}

}  // namespace
}  // namespace gridora::monkey_test
