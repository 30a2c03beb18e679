// The double-up at the real table: a won round offered on the panel,
// risked in the coin game and the card games, taken or lost.
#include "gridora_testing.h"

#include "gridora/totals/totalswindow.h"

#include "core/platform/termination.h"

#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace gridora::doubleupflow_test {
namespace {

using testing::card;
using testing::cards;

// Three queens on the first row, held through the draw, pay five times
// the row's bet of 2: the round wins 10.
class DoubleUp : public testing::FormTest {
protected:
    void winOffered()
    {
        credit(1);
        click(QStringLiteral("d1"));
        click(QStringLiteral("d1"));
        const char* grid = "QK 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B AH 9H 6B 7B 1K 9K 5V";
        script(grid);
        click(QStringLiteral("deck"));
        std::vector<int> again = cards(grid);
        again.erase(again.begin() + 4);
        again.erase(again.begin() + 2);
        again.erase(again.begin());
        script(again);
        click(QStringLiteral("deck"));
        ASSERT_EQ(form->state().stage(), RoundStage::OfferingDoubleUp);
        ASSERT_EQ(form->state().WinAmount, 10);
        ASSERT_TRUE(visible(QStringLiteral("Panel2")));
        creditBefore = form->state().purse.Credit;
    }
    // One coin step: the game drawn (only with the random choice), then the hand's roll.
    void coinStep(bool win, const char* hand = "HandRK")
    {
        random.push(win ? 1 : 0);
        click(QString::fromLatin1(hand));
    }
    bool enabled(const char* name) { return item(QString::fromLatin1(name))->isEnabled(); }
    int creditBefore = 0;
};

// A signal or the window system's close while a win waits asks nothing:
// the win goes to the credit as Take would pay it.
TEST_F(DoubleUp, ASignalOrTheWindowsCloseWhileAWinWaitsPaysIt)
{
    for (bool signal : {true, false}) {
        SCOPED_TRACE(signal);
        SetUp();
        core::setTerminationRequested(false);
        winOffered();
        if (signal)
            form->requestExit(ExitCause::Signal);
        else
            form->close();
        ASSERT_TRUE(form->creditAtClose().has_value());
        EXPECT_EQ(*form->creditAtClose(), creditBefore + 10);
        EXPECT_TRUE(asker.questions.isEmpty());
        EXPECT_EQ(testing::roundFault(*form), "");
    }
}

// A signal in the middle of Take's count: the rest is credited at once,
// the count ends and the game with it.
TEST_F(DoubleUp, ASignalInTheMiddleOfACountCreditsTheRest)
{
    winOffered();
    click(QStringLiteral("ButDubl"));
    for (int step = 1; step <= 5; ++step)
        coinStep(true);
    ASSERT_EQ(form->state().WinAmount, 500);
    int countPauses = 0;
    form->setPauseFunction([&](int ms) {
        if (ms == 30 && ++countPauses == 3)
            form->requestExit(ExitCause::Signal);
        core::Pause::processEvents();
    });
    click(QStringLiteral("ButTake"));
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(*form->creditAtClose(), creditBefore + 500);
    EXPECT_EQ(countPauses, 3);
    EXPECT_TRUE(asker.shown.isEmpty());
}

// Ending the game while a win waits on the panel drops the win: the bill
// shows the credit without it, and the drop is accounted for.
TEST_F(DoubleUp, ExitWhileAWinWaitsDropsItAndTheBillShowsTheCreditWithout)
{
    winOffered();
    QString takenOff, won, lost;
    asker.whileShown = [&](QDialog& window) {
        auto* bill = qobject_cast<Ttotal*>(&window);
        ASSERT_NE(bill, nullptr);
        takenOff = bill->label(3)->text();
        won = bill->label(4)->text();
        lost = bill->label(5)->text();
    };
    click(QStringLiteral("BtnExit"));
    ASSERT_TRUE(form->creditAtClose().has_value());
    EXPECT_EQ(form->state().purse.Credit, creditBefore);
    EXPECT_EQ(takenOff, QString::number(creditBefore));
    // 100 put in, the bet paid, the win of 10 not taken.
    EXPECT_EQ(won, QStringLiteral("0"));
    EXPECT_EQ(lost, QString::number(100 - creditBefore));
    EXPECT_EQ(form->state().ledger.dropped, 10);
    EXPECT_EQ(form->state().ledger.atStake(), 0);
    EXPECT_EQ(effectCount(QStringLiteral("home")), 1);
}

TEST_F(DoubleUp, CoinSeriesDoublesToTheTopAndTakeCountsItIn)
{
    winOffered();
    click(QStringLiteral("ButDubl"));
    EXPECT_EQ(form->state().stage(), RoundStage::ChoosingHand);
    EXPECT_EQ(text(QStringLiteral("Label18")), QStringLiteral("500"));
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("In which hand a coin?"));
    EXPECT_TRUE(visible(QStringLiteral("Piramid")));
    EXPECT_FALSE(enabled("ButDubl"));
    EXPECT_TRUE(enabled("ButTake"));
    std::vector<QString> amounts;
    for (int step = 1; step <= 5; ++step) {
        coinStep(true, step % 2 ? "HandRK" : "HandLK");
        amounts.push_back(text(QStringLiteral("resul")));
        EXPECT_EQ(item<PyramidView>(QStringLiteral("Piramid"))->frame(), step);
    }
    EXPECT_EQ(amounts, (std::vector<QString>{"20", "40", "80", "160", "500"}));
    QStringList cues = sound->effectNames().filter(QRegularExpression(QStringLiteral("^(eshand|oo)$")));
    EXPECT_EQ(cues, (QStringList{"eshand", "eshand", "eshand", "eshand", "oo"}));
    EXPECT_EQ(form->state().stage(), RoundStage::TopPrize);
    EXPECT_TRUE(item<PyramidView>(QStringLiteral("Piramid"))->isRunning());
    EXPECT_FALSE(visible(QStringLiteral("HandRK")));
    EXPECT_FALSE(visible(QStringLiteral("Label20")));
    EXPECT_FALSE(enabled("ButDubl"));

    pauses.clear();
    click(QStringLiteral("ButTake"));
    EXPECT_EQ(form->state().purse.Credit, creditBefore + 500);
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 30), 500);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_FALSE(visible(QStringLiteral("Panel2")));
    EXPECT_FALSE(visible(QStringLiteral("Piramid")));
    EXPECT_EQ(form->state().ledger.atStake(), 0);
}

// The top plays "temp.mid" when it is there, and Take stops it; without the
// file the pyramid animates in silence.
TEST_F(DoubleUp, TheTopPlaysTheMusicWhenItsFileIsThere)
{
    for (bool file : {true, false}) {
        SCOPED_TRACE(file);
        SetUp();
        QTemporaryDir folder;
        form->sound().setMusicFile(folder.filePath(QStringLiteral("temp.mid")));
        if (file) {
            QFile mid(folder.filePath(QStringLiteral("temp.mid")));
            ASSERT_TRUE(mid.open(QIODevice::WriteOnly));
        }
        winOffered();
        click(QStringLiteral("ButDubl"));
        for (int step = 1; step <= 5; ++step)
            coinStep(true);
        EXPECT_TRUE(item<PyramidView>(QStringLiteral("Piramid"))->isRunning());
        EXPECT_EQ(sound->musicPlaying, file);
        EXPECT_EQ(form->sound().musicTimerActive(), file);
        click(QStringLiteral("ButTake"));
        EXPECT_FALSE(sound->musicPlaying);
        EXPECT_FALSE(form->sound().musicTimerActive());
    }
}

TEST_F(DoubleUp, TakeFromAThousandCountsWithoutPausesAndRightAfterDoubleUpKeepsTheAmount)
{
    winOffered();
    form->round().haveWin(1000);   // as if the round had won a thousand
    click(QStringLiteral("ButDubl"));
    pauses.clear();
    click(QStringLiteral("ButTake"));
    EXPECT_EQ(form->state().purse.Credit, creditBefore + 1000);
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 30), 0);
    EXPECT_EQ(form->state().ledger.atStake(), 0);
}

TEST_F(DoubleUp, ALostCoinShowsTheCoinInTheOtherHandAndLosesTheStake)
{
    winOffered();
    click(QStringLiteral("ButDubl"));
    QStringList shown;
    form->setPauseFunction([&](int ms) {
        if (ms == 1000)
            shown << item<core::CardItem>(QStringLiteral("HandRK"))->picture() + "/" +
                         item<core::CardItem>(QStringLiteral("HandLK"))->picture();
        core::Pause::processEvents();
    });
    coinStep(false);
    EXPECT_EQ(shown, (QStringList{"HandRL/HLK", "HandRL/HandLLM"}));
    EXPECT_EQ(form->state().purse.Credit, creditBefore);
    EXPECT_EQ(form->state().WinAmount, 0);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_EQ(form->state().ledger.lost, 10);
}

// While a hand is being opened nothing else of the game acts: not the other
// hand, not Take, not Double Up.
// What a player's mouse meets on the double-up panel, the hands and the
// pick cells in each state of the additional games: the control takes the
// press, is disabled, is not shown, or lies under something (named).
TEST_F(DoubleUp, WhatTheMouseReachesInEachStateOfTheGames)
{
    struct Case {
        const char* state;
        int game;
        int rounds;   // presses of Double Up won before looking
        QStringList reach;   // ButDubl ButTake HandLK HandRK i16 l18 i20
    };
    const QString pressed = QStringLiteral("pressed"), disabled = QStringLiteral("disabled"),
                  hidden = QStringLiteral("not shown");
    const Case cases[] = {
        {"the win offered", CoinGame, -1, {pressed, pressed, hidden, hidden, pressed, pressed, pressed}},
        {"the coin game waits for a hand", CoinGame, 0, {disabled, pressed, pressed, pressed, pressed, pressed, pressed}},
        {"Big-Small waits for a pick", BigSmallGame, 0, {disabled, disabled, hidden, hidden, pressed, pressed, pressed}},
        {"Red-Black waits for a pick", RedBlackGame, 0, {disabled, disabled, hidden, hidden, pressed, pressed, pressed}},
        {"a coin step won, the hands again", CoinGame, 1, {disabled, pressed, pressed, pressed, pressed, pressed, pressed}},
        {"the top of the ladder", CoinGame, 5, {disabled, pressed, hidden, hidden, pressed, pressed, pressed}},
    };
    const QStringList names{"ButDubl", "ButTake", "HandLK", "HandRK", "i16", "l18", "i20"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SetUp();
        testing::useOption(*form, &Options::AdditionalGame, c.game);
        winOffered();
        if (c.rounds >= 0) {
            if (c.game != CoinGame)
                random.push(card("5H"));   // the dealer's card
            click(QStringLiteral("ButDubl"));
            for (int i = 0; i < c.rounds; ++i)
                coinStep(true);
        }
        QStringList reach;
        for (const QString& name : names) {
            const core::Press p = hand().aim(name);
            QString what = p.describe().mid(name.size() + 2);
            if (p.outcome == core::PressOutcome::Disabled)
                what = disabled;
            reach << what;
        }
        EXPECT_EQ(reach.join(u'|').toStdString(), c.reach.join(u'|').toStdString());
    }
}

TEST_F(DoubleUp, ClicksWhileAHandOpensAreRefused)
{
    winOffered();
    click(QStringLiteral("ButDubl"));
    bool clicked = false;
    form->setPauseFunction([&](int) {
        if (!clicked) {
            clicked = true;
            click(QStringLiteral("ButTake"));
            click(QStringLiteral("HandLK"));
            click(QStringLiteral("ButDubl"));
        }
        core::Pause::processEvents();
    });
    random.pushAll({1, 1});
    click(QStringLiteral("HandRK"));
    ASSERT_TRUE(clicked);
    EXPECT_EQ(form->state().series.DoubleUpStep, 1);
    EXPECT_EQ(form->state().purse.Credit, creditBefore);
    EXPECT_EQ(form->state().stage(), RoundStage::ChoosingHand);
}

TEST_F(DoubleUp, RandomChoiceSwitchesGamesWithinOneSeries)
{
    testing::useOption(*form, &Options::AdditionalGame, RandomGame);
    winOffered();
    random.push(2);                  // Big-Small
    random.push(card("5H"));         // the dealer's card
    click(QStringLiteral("ButDubl"));
    ASSERT_EQ(form->state().stage(), RoundStage::PickingCard);
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Choose card more of rank."));
    EXPECT_FALSE(enabled("ButTake"));
    random.push(card("9V"));
    click(QStringLiteral("i18"));
    EXPECT_EQ(form->state().series.DoubleUpStep, 1);
    EXPECT_EQ(form->state().WinAmount, 20);
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Press \"Duble Up\", that to play again."));
    EXPECT_EQ(form->state().stage(), RoundStage::OfferingDoubleUp);

    random.push(3);                  // Red-Black
    random.push(card("KV"));
    click(QStringLiteral("ButDubl"));
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Choose card black of suit."));
    EXPECT_EQ(item<PyramidView>(QStringLiteral("Piramid"))->frame(), 1);
    random.push(card("2K"));
    click(QStringLiteral("l20"));    // the label over a card picks it too
    EXPECT_EQ(form->state().series.DoubleUpStep, 2);
    EXPECT_EQ(form->state().WinAmount, 40);

    // The coin game keeps its hands to the end of the series.
    random.push(1);
    click(QStringLiteral("ButDubl"));
    ASSERT_EQ(form->state().stage(), RoundStage::ChoosingHand);
    EXPECT_EQ(form->state().series.DoubleUpBase, 10);
    EXPECT_EQ(text(QStringLiteral("Label18")), QStringLiteral("500"));
    coinStep(true);
    EXPECT_EQ(form->state().series.DoubleUpStep, 3);
    EXPECT_EQ(form->state().WinAmount, 80);
    EXPECT_EQ(item<PyramidView>(QStringLiteral("Piramid"))->frame(), 3);
    EXPECT_EQ(form->state().stage(), RoundStage::ChoosingHand);
    EXPECT_EQ(form->state().options.AdditionalGame, RandomGame);
}

TEST_F(DoubleUp, ADealersJokerLetsEveryPickWin)
{
    struct Case {
        int game;
        const char* picked;
        const char* prompt;
    };
    for (const Case c : {Case{BigSmallGame, "2H", "Choose card more of rank."}, Case{RedBlackGame, "KV", "Choose any card."},
                         Case{RedBlackGame, "KH", "Choose any card."}}) {
        SCOPED_TRACE(c.picked);
        SetUp();
        testing::useOption(*form, &Options::AdditionalGame, c.game);
        winOffered();
        random.push(0);   // the dealer's joker
        click(QStringLiteral("ButDubl"));
        EXPECT_EQ(picture(13), QStringLiteral("PP"));
        EXPECT_EQ(text(QStringLiteral("Label20")), QString::fromLatin1(c.prompt));
        random.push(card(c.picked));
        click(QStringLiteral("i16"));
        EXPECT_EQ(form->state().series.DoubleUpStep, 1);
        EXPECT_EQ(form->state().WinAmount, 20);
    }
}

TEST_F(DoubleUp, TiesInBigSmallNeverEndTheStep)
{
    testing::useOption(*form, &Options::AdditionalGame, BigSmallGame);
    winOffered();
    random.push(card("8H"));
    click(QStringLiteral("ButDubl"));
    // A tie at 17: its line has no full stop; the card goes face down again
    // and the dealer takes a new card.
    random.pushAll({card("8K"), card("8K"), card("JB")});
    click(QStringLiteral("i17"));
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Attempt again"));
    EXPECT_EQ(picture(17), QStringLiteral("R1"));
    EXPECT_EQ(form->state().grid.card(17), card("8K"));
    EXPECT_EQ(picture(13), QStringLiteral("JB"));
    EXPECT_EQ(form->state().stage(), RoundStage::PickingCard);
    // A second tie, elsewhere.
    random.pushAll({card("JK"), card("3H")});
    click(QStringLiteral("i19"));
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("Attempt again."));
    EXPECT_EQ(form->state().series.DoubleUpStep, 0);
    EXPECT_EQ(form->state().WinAmount, 10);
    random.push(card("4V"));
    click(QStringLiteral("i17"));
    EXPECT_EQ(form->state().series.DoubleUpStep, 1);
    EXPECT_EQ(effectCount(QStringLiteral("zvjak")), 2);
}

TEST_F(DoubleUp, ALostPickRevealsEveryCardThenClearsTheTable)
{
    testing::useOption(*form, &Options::AdditionalGame, BigSmallGame);
    winOffered();
    random.push(card("QH"));
    click(QStringLiteral("ButDubl"));
    QStringList faces;
    form->setPauseFunction([&](int ms) {
        if (ms == 1500)
            for (int cell = 16; cell <= 20; ++cell)
                faces << picture(cell);
        core::Pause::processEvents();
    });
    random.pushAll({card("3V"), card("AH"), card("3V"), card("KK"), card("2B"), card("4B")});
    click(QStringLiteral("i18"));
    EXPECT_EQ(faces, (QStringList{"AH", "KK", "3V", "2B", "4B"}));
    EXPECT_EQ(form->state().WinAmount, 0);
    EXPECT_EQ(form->state().purse.Credit, creditBefore);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_EQ(picture(18), QString());
}

TEST_F(DoubleUp, ThePictureShowFollowsItsOptionAndTheRoundsSet)
{
    winOffered();
    const int set = form->state().PictureSet;
    click(QStringLiteral("ButDubl"));
    coinStep(true);
    EXPECT_EQ(item<core::CardItem>(QStringLiteral("gerl"))->picture(), QString());
    testing::useOption(*form, &Options::PictureShow, true);   // switched on in the middle of the series
    coinStep(true);
    EXPECT_EQ(item<core::CardItem>(QStringLiteral("gerl"))->picture(), QStringLiteral("g%1%2").arg(set).arg(2));
    click(QStringLiteral("ButTake"));
    EXPECT_EQ(item<core::CardItem>(QStringLiteral("gerl"))->picture(), QString());
    EXPECT_EQ(form->state().PictureSet, set % 5 + 1);
}

}  // namespace
}  // namespace gridora::doubleupflow_test
