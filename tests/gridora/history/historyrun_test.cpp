// A run of scripted rounds on the real twelve-lines table: each round's line
// in the history as it was played, the run's file holding the same rounds,
// the History window's points the credit after each round, opened from the
// bill's History button and by Ctrl+H; and a desktop deck chosen in the
// options, drawing the grid and kept for the next run.
#include "gridora_testing.h"

#include "core/platform/runhistory.h"
#include "core/platform/settingsstore.h"
#include "core/platform/svgdeck.h"
#include "core/ui/creditchart.h"
#include "gridora/history/historywindow.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/totals/totalswindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace gridora::historyrun_test {
namespace {

class HistoryRun : public testing::FormTest {};

TEST_F(HistoryRun, ScriptedRoundsAreToldAsPlayed)
{
    testing::useOption(*form, &Options::AdditionalGame, NoGame);   // the win is counted straight in
    credit(1);
    click(QStringLiteral("BtnBet"));
    const std::string dealt = "AH AB 6V 6K 2K 3H 2H 5H 7K JK 4V 3K 8H 4H KB 8V 1H 2B QK 9H 6B 7B 1K 9V 5V";
    script(dealt);
    click(QStringLiteral("deck"));
    const Grid first = form->state().grid;
    script("2K 9B 1V JB QB 3B 4K 5K 2V JH 6H 7H 8B 7V 8K 4B 3V 2B 1B QV");
    click(QStringLiteral("deck"));
    ASSERT_EQ(settledRounds, 1);
    const int afterFirst = form->state().purse.Credit;
    // A grid dealt and never drawn (the bet changed, the grid thrown away)
    // is no round.
    script(dealt);
    click(QStringLiteral("deck"));
    click(QStringLiteral("d24"), Qt::RightButton);

    const std::vector<RoundRecord>& rounds = form->history().rounds();
    ASSERT_EQ(rounds.size(), 1u);
    const RoundRecord& r = rounds[0];
    EXPECT_EQ(r.round, 1);
    EXPECT_EQ(r.totalBet(), 12);
    for (int cell = 1; cell <= 25; ++cell) {
        EXPECT_EQ(r.dealt[static_cast<std::size_t>(cell - 1)], first.card(cell)) << cell;
        EXPECT_EQ(r.drawn[static_cast<std::size_t>(cell - 1)], scoredGrid.card(cell)) << cell;
    }
    EXPECT_EQ(r.win, scoredWin.toInt());
    ASSERT_FALSE(r.linesWon.empty());
    EXPECT_EQ(r.linesWon[0].line, 1);
    EXPECT_EQ(r.linesWon[0].hand, "Two Pairs");
    int lines = 0;
    for (const LineWin& l : r.linesWon)
        lines += l.win;
    EXPECT_EQ(lines, r.win);
    EXPECT_EQ(r.additionalGame, "");
    EXPECT_EQ(r.creditAfter, afterFirst);

    const auto text = core::RunHistoryFile::read(form->history().path());
    ASSERT_TRUE(text.has_value());
    const history::ReadResult file = history::read(text->toStdString());
    EXPECT_EQ(file.damagedLines, 0);
    ASSERT_EQ(file.records.size(), 1u);
    RoundRecord written = file.records[0];
    written.time = r.time;
    EXPECT_EQ(written, r);

    int shown = 0;
    asker.whileShown = [&](QDialog& window) {
        if (auto* bill = qobject_cast<Ttotal*>(&window)) {
            QTest::mouseClick(bill->History, Qt::LeftButton);
        } else if (auto* w = qobject_cast<HistoryWindow*>(&window)) {
            ++shown;
            ASSERT_EQ(w->chart->points().size(), 1);
            EXPECT_EQ(w->chart->points()[0].credit, afterFirst);
            w->close();
        }
    };
    click(QStringLiteral("BtnTotal"));
    EXPECT_EQ(shown, 1);
    QTest::keyClick(form->view(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(shown, 2);
    asker.whileShown = nullptr;
}

// Our own four-colour deck, as the desktop's decks are found: chosen on the
// options' Deck page, it draws the grid's faces; the next run starts with
// it; gone by then, our own cards, without a word.
TEST_F(HistoryRun, ADesktopDeckDrawsTheGridAndIsKept)
{
    core::SvgDeck::setSearchFolders({QDir::cleanPath(QStringLiteral(FOUR_COLOUR_DECK_DIR "/../.."))});
    struct Reset {
        ~Reset() { core::SvgDeck::setSearchFolders({}); }
    } reset;
    asker.whileShown = [&](QDialog& window) {
        auto* options = qobject_cast<Toptions*>(&window);
        if (!options)
            return;
        options->PageControl1->setCurrentIndex(3);
        ASSERT_EQ(options->Cards->count(), 2);
        EXPECT_EQ(options->Cards->itemText(1), QStringLiteral("Four Colours"));
        options->Cards->setCurrentIndex(1);
        options->BitBtn1Click();
    };
    click(QStringLiteral("BtnOptio"));
    asker.whileShown = nullptr;
    EXPECT_EQ(form->state().options.Deck, "kde/svg-cardgames-four-colours");
    ASSERT_NE(form->pictures().deck(), nullptr);
    const QSize size(96, 130);
    const QImage own = core::OwnPictures().picture(QStringLiteral("AH"), size).toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->pictures().picture(QStringLiteral("AH"), size).toImage() != own; },
                                10000));
    EXPECT_EQ(form->pictures().picture(QStringLiteral("R1"), size).toImage(),
              core::OwnPictures().picture(QStringLiteral("R1"), size).toImage());

    asker.answer = true;
    click(QStringLiteral("BtnExit"));
    EXPECT_EQ(core::SettingsStore().readString(QStringLiteral("linep"), QStringLiteral("deck"), QString()),
              QStringLiteral("kde/svg-cardgames-four-colours"));
    form = std::make_unique<TGridora>(random, sound, ScreenMetrics{1024, 768, 32});
    form->setAsker(&asker);
    ASSERT_NE(form->pictures().deck(), nullptr);
    EXPECT_EQ(form->state().options.Deck, "kde/svg-cardgames-four-colours");

    core::SvgDeck::setSearchFolders({});
    form = std::make_unique<TGridora>(random, sound, ScreenMetrics{1024, 768, 32});
    form->setAsker(&asker);
    EXPECT_EQ(form->pictures().deck(), nullptr);
    EXPECT_EQ(form->state().options.Deck, "");
}

}  // namespace
}  // namespace gridora::historyrun_test
