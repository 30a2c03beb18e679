// The game's windows from the keyboard and through a screen reader's eyes:
// what Qt's accessibility interfaces read of their drawn parts, and where
// Tab and Enter go.
#include "gridora_testing.h"

#include "gridora/options/optionsdialog.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/totalswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace gridora::windowaccess_test {
namespace {

QString nameOf(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

class Windows : public testing::FormTest {
protected:
    // The window `control` opens, shown, handed to `look`.
    void inWindow(const char* control, const std::function<void(QDialog&)>& look)
    {
        bool seen = false;
        asker.whileShown = [&](QDialog& window) {
            seen = true;
            QApplication::setActiveWindow(&window);
            look(window);
        };
        click(QString::fromLatin1(control));
        EXPECT_TRUE(seen) << control;
        asker.whileShown = nullptr;
    }
};

// Each drawn part reads as what it shows; each picture as its choice.
TEST_F(Windows, DrawnPartsReadAsWhatTheyShow)
{
    credit(1);
    struct Case {
        const char* window;
        const char* part;
        const char* name;
    };
    const Case cases[] = {
        {"BtnTotal", "Label2", "Set on stake 100"},    {"BtnTotal", "Label4", "You won 0"},
        {"BtnTotal", "Image2", "Bill, Gridora: twelve lines poker"},
        {"tarvel", "Image1", "About Gridora"},         {"tarvel", "site", "gridora.example.org"},
        {"BtnOptio", "RSp1", "Deals speed"},           {"BtnOptio", "cd3", "Card back 3"},
        {"BtnOptio", "glCheckBox3", "In window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        inWindow(c.window, [&](QDialog& window) {
            auto* part = window.findChild<QWidget*>(QString::fromLatin1(c.part));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(nameOf(part), QString::fromLatin1(c.name));
        });
    }
}

// The bill takes the first focus; Tab goes to History, Enter on the bill
// closes it as its click does.
TEST_F(Windows, TheBillIsClosedAndItsHistoryReachedByKeys)
{
    inWindow("BtnTotal", [&](QDialog& window) {
        auto& bill = static_cast<Ttotal&>(window);
        auto* picture = bill.findChild<QWidget*>(QStringLiteral("Image2"));
        EXPECT_EQ(QApplication::focusWidget(), picture);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), bill.History);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(bill.isVisible());
        EXPECT_EQ(bill.result(), QDialog::Accepted);
    });
    // The about box: Tab reaches its first link.
    inWindow("tarvel", [&](QDialog& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("site"));
        EXPECT_TRUE(window.isVisible());
    });
}

}  // namespace
}  // namespace gridora::windowaccess_test
