// The focus ring on the real table and what a screen reader reads of it.
#include "gridora_testing.h"

#include "core/ui/tablefocus.h"

#include <QAccessible>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace gridora::tableaccess_test {
namespace {

using testing::cards;

const char* const QueensGrid = "QK 6H QH 1B QV 3H 2H 5H 7K JK JV 3K 8H 4H KB 5B 1H 2B AH 9H 6B 7B 1K 9K 5V";

class Access : public testing::FormTest {
protected:
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->view(), static_cast<Qt::Key>(k), modifiers);
    }
    bool ringShown()
    {
        return form->focus().isShown() && item<QGraphicsObject>(QStringLiteral("focusRing"))->isVisible();
    }
    // The round of line 1 at bet 2 with three queens held: a win of 10
    // offered. `draw` presses for the draw (the deck clicked by default).
    void winOffered(const std::function<void()>& draw = {})
    {
        credit(1);
        click(QStringLiteral("d1"));
        click(QStringLiteral("d1"));
        script(QueensGrid);
        click(QStringLiteral("deck"));
        std::vector<int> again = cards(QueensGrid);
        for (int cell : {5, 3, 1})
            again.erase(again.begin() + cell - 1);
        script(again);
        if (draw)
            draw();
        else
            click(QStringLiteral("deck"));
        ASSERT_EQ(form->state().stage(), RoundStage::OfferingDoubleUp);
    }
    // The controls Tab visits, once round.
    QStringList tabRound()
    {
        QStringList seen;
        for (int i = 0; i < 80; ++i) {
            key(Qt::Key_Tab);
            const QGraphicsObject* on = form->focus().current();
            const QString name = on ? on->objectName() : QStringLiteral("<none>");
            if (seen.contains(name))
                break;
            seen << name;
        }
        return seen;
    }
    QAccessibleInterface* readerChild(const QString& name)
    {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->view());
        for (int i = 0; table && i < table->childCount(); ++i)
            if (QAccessibleInterface* c = table->child(i); c && c->object() && c->object()->objectName() == name)
                return c;
        ADD_FAILURE() << "the screen reader finds no " << name.toStdString();
        return nullptr;
    }
};

// A whole round with the mouse shows no ring; the first key shows it and
// the next click takes it away again.
TEST_F(Access, TheRingNeverShowsInMousePlayUntilAKey)
{
    winOffered();
    click(QStringLiteral("ButTake"));
    EXPECT_FALSE(ringShown());
    key(Qt::Key_Tab);
    EXPECT_TRUE(ringShown());
    click(QStringLiteral("BtnKred"));
    EXPECT_FALSE(ringShown());
    key(Qt::Key_Right);   // the cell cursor shows it as well
    EXPECT_TRUE(ringShown());
    EXPECT_EQ(form->focus().current(), item(QStringLiteral("i2")));
}

// A ring left on the grid when the draw ends goes to Double Up: Space
// presses what the win offers, not a cell that takes nothing now.
TEST_F(Access, AWinOnOfferTakesTheRingFromTheGridToDoubleUp)
{
    winOffered([this] {
        key(Qt::Key_Right);
        ASSERT_EQ(form->focus().current(), item(QStringLiteral("i2")));
        key(Qt::Key_Return);
    });
    EXPECT_TRUE(ringShown());
    EXPECT_EQ(form->focus().current(), item(QStringLiteral("ButDubl")));
}

// Tab visits what a click would press now, and Space presses it.
TEST_F(Access, TabVisitsTheControlsAClickWouldPressNow)
{
    struct Case {
        const char* position;
        QStringList visited, skipped;
    };
    credit(1);
    click(QStringLiteral("BtnBet"));
    const QStringList idle = tabRound();
    for (const char* name : {"i1", "deck", "d20", "BtnBet", "BtnKred", "CB1", "BtnOptio", "BtnExit"})
        EXPECT_TRUE(idle.contains(QLatin1String(name))) << name;
    for (const char* name : {"ButDubl", "ButTake", "HandLK", "i2"})
        EXPECT_FALSE(idle.contains(QLatin1String(name))) << name;

    SetUp();
    winOffered();
    const QStringList offered = tabRound();
    for (const char* name : {"ButDubl", "ButTake", "BtnKred", "BtnTotal"})
        EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;
    for (const char* name : {"deck", "d20", "BtnBet", "BtnOptio", "HandLK"})
        EXPECT_FALSE(offered.contains(QLatin1String(name))) << name;
    // Round to Take, and Space pays the win.
    const int credit = form->state().purse.Credit;
    while (form->focus().current() != item(QStringLiteral("ButTake")))
        key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_EQ(form->state().stage(), RoundStage::Idle);
    EXPECT_EQ(form->state().purse.Credit, credit + 10);
}

// What a screen reader reads of the table, and is told of the deal and the win.
TEST_F(Access, AScreenReaderReadsTheTableAndHearsTheDealAndTheWin)
{
    credit(1);
    click(QStringLiteral("d1"));
    click(QStringLiteral("d1"));
    script(QueensGrid);
    click(QStringLiteral("deck"));
    EXPECT_TRUE(form->focus().lastAnnouncement().startsWith(QStringLiteral(
        "Dealt. Row 1: queen of clubs, six of hearts, queen of hearts, ten of diamonds, queen of spades. Row 2:")))
        << form->focus().lastAnnouncement().toStdString();
    struct Case {
        const char* control;
        const char* name;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {"i1", "Card row 1 column 1, queen of clubs, held (Space)", QAccessible::Cell},
        {"i2", "Card row 1 column 2, six of hearts (Space)", QAccessible::Cell},
        {"deck", "Draw (Enter)", QAccessible::PushButton},
        {"d20", "Line 1, bet 2 (])", QAccessible::PushButton},
        {"LabelKred", "Credit 98", QAccessible::StaticText},
        {"ButTake", "Take (T)", QAccessible::PushButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* child = readerChild(QString::fromLatin1(c.control));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(child->role(), c.role);
    }
    // The tooltips tell the keys too.
    EXPECT_EQ(item(QStringLiteral("deck"))->toolTip().toStdString(), "Draw (Enter)");
    EXPECT_TRUE(item(QStringLiteral("BtnKred"))->toolTip().endsWith(QStringLiteral("Keys: C, Shift+C")));
    // Take is not shown before a win: the reader sees it so.
    EXPECT_TRUE(readerChild(QStringLiteral("ButTake"))->state().invisible);

    std::vector<int> again = cards(QueensGrid);
    for (int cell : {5, 3, 1})
        again.erase(again.begin() + cell - 1);
    script(again);
    click(QStringLiteral("deck"));
    EXPECT_TRUE(form->focus().lastAnnouncement().startsWith(QStringLiteral("Drawn. Row 1: queen of clubs")));
    EXPECT_TRUE(form->focus().lastAnnouncement().endsWith(QStringLiteral("Win 10: line 1 3 of a kind 10.")))
        << form->focus().lastAnnouncement().toStdString();
}

}  // namespace
}  // namespace gridora::tableaccess_test
