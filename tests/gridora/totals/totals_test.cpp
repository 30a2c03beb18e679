// The bill and the about box at the real table.
#include "gridora_testing.h"

#include "core/rules/money.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/bill.h"
#include "gridora/totals/totalswindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace gridora::totals_test {
namespace {

TEST(Bill, WonOrLostAgainstTheCreditsPutIn)
{
    struct Case {
        int credit, staked, won, lost;
    };
    const Case cases[] = {
        {350, 200, 150, 0}, {50, 200, 0, 150}, {200, 200, 0, 0}, {0, 0, 0, 0},
        {core::MoneyLimit, 0, core::MoneyLimit, 0}, {0, core::MoneyLimit, 0, core::MoneyLimit},
    };
    for (const Case& c : cases) {
        const BillFigures f = billFigures(c.credit, c.staked);
        EXPECT_EQ(f.won, c.won) << c.credit << " " << c.staked;
        EXPECT_EQ(f.lost, c.lost) << c.credit << " " << c.staked;
    }
}

class Totals : public testing::FormTest {
protected:
    QStringList bill()
    {
        QStringList lines;
        asker.whileShown = [&lines](QDialog& window) {
            auto& total = static_cast<Ttotal&>(window);
            for (int k = 1; k <= 5; ++k)
                lines << total.label(k)->text();
            total.Image2Click();
        };
        click(QStringLiteral("BtnTotal"));
        asker.whileShown = nullptr;
        return lines;
    }
};

// During play the taken-off line reads 0 while won or lost already follow
// the credit; at the close it is the credit.
TEST_F(Totals, TheBillDuringPlayAndAtTheClose)
{
    credit(3);
    EXPECT_EQ(bill(), QStringList({"1", "300", "0", "0", "0"}));
    click(QStringLiteral("BtnBet"));
    script(testing::NothingGrid);
    click(QStringLiteral("deck"));
    script(testing::NothingGrid);
    click(QStringLiteral("deck"));   // nothing won: the deal and the draw cost 12 each
    ASSERT_EQ(form->state().purse.Credit, 276);
    EXPECT_EQ(bill(), QStringList({"1", "300", "0", "0", "24"}));
    form->round().haveCredit(450);   // as if won
    EXPECT_EQ(bill(), QStringList({"1", "300", "0", "150", "0"}));

    click(QStringLiteral("BtnExit"));
    ASSERT_TRUE(form->creditAtClose());
    const Ttotal& total = form->totalsWindow();
    EXPECT_EQ(total.label(3)->text(), QStringLiteral("450"));
    EXPECT_EQ(asker.shown.last(), QStringLiteral("Ttotal"));
}

// Y pages through the two hidden pictures and back to none; any other key
// closes the box, which starts again with no picture.
TEST_F(Totals, TheAboutBoxPicturesAndItsLinks)
{
    Tabout& about = form->aboutBox();
    QStringList seen;
    asker.whileShown = [&](QDialog&) {
        for (int i = 0; i < 4; ++i) {
            QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier);
            QCoreApplication::sendEvent(&about, &y);
            seen << QString::number(about.pictureCounter()) + QLatin1Char(':') + about.shownPicture();
        }
        QKeyEvent other(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier);
        QCoreApplication::sendEvent(&about, &other);
        EXPECT_FALSE(about.isVisible());
    };
    click(QStringLiteral("tarvel"));
    EXPECT_EQ(seen, QStringList({"1:AH", "2:PP", "0:", "1:AH"}));
    EXPECT_EQ(about.pictureCounter(), 0);
    EXPECT_EQ(about.shownPicture(), QString());

    about.openLink(QString::fromLatin1(Tabout::WebSite));
    about.openLink(QString::fromLatin1(Tabout::Mail));
    ASSERT_EQ(asker.opened.size(), 2);
    EXPECT_EQ(asker.opened[1].scheme(), QStringLiteral("mailto"));
}

}  // namespace
}  // namespace gridora::totals_test
