// What a screen reader reads of the video poker windows, through Qt's
// accessibility interfaces.
#include "dealora/jackpot/jackpotwindow.h"
#include "dealora/options/optionsdialog.h"
#include "dealora/spokennames.h"
#include "dealora/tdealora.h"
#include "dealora/totals/aboutwindow.h"
#include "dealora/totals/totalswindow.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace dealora::accessibility_test {
namespace {

// Returns the Name text of the widget's accessible interface, or "<no interface>" when Qt gives
// none, so a widget without one fails the comparison with a readable value instead of a null
// dereference.
QString readName(QWidget* widget)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

TEST(SpokenCards, PictureNamesReadAsWords)
{
    // A card back with or without a number, and an empty picture name, all read as "face down".
    const std::pair<const char*, const char*> cases[] = {
        {"QH2", "queen of hearts"}, {"1B0", "ten of diamonds"}, {"2V4", "two of spades"}, {"AK2", "ace of clubs"},
        {"PP2", "joker"},           {"R3", "face down"},        {"R", "face down"},       {"", "face down"},
    };
    for (const auto& [picture, words] : cases)
        EXPECT_EQ(spokenCard(QString::fromLatin1(picture)), QString::fromLatin1(words)) << picture;
}

// The windows whose captions are painted, or whose controls are pictures or
// buttons without a caption of their own, still name every control.
TEST(WindowNames, PaintedCaptionsAndPicturesAreReadByName)
{
    core::ScriptedRandom random;
    TDealora form(random, std::make_shared<core::RecordingSoundBackend>(), ScreenMetrics{1280, 800, 32});
    TForm4& totals = form.totalsWindow();
    // Activated before the cases are built, since the expected names of Label1 and Label5 take
    // that label's text and the run number as they stand after activation.
    totals.FormActivate(true, 40, 100, 0);
    TForm2& options = form.optionsWindow();
    TAboutBox4& jackPot = form.jackPotWindow();
    // These three pictures become Image1 to Image3, read below as "Card 1" to "Card 3" with the
    // spoken card.
    jackPot.showCards({QStringLiteral("PP2"), QStringLiteral("R"), QStringLiteral("AH2")});

    const std::pair<QWidget*, QString> cases[] = {
        {&totals, "Totals"},
        {totals.Label1, "Set on stake " + totals.Label1->text()},
        {totals.Label5, "Game's number " + QString::number(totals.RunNumber())},
        {&form.aboutWindow(), "About Dealora"},
        {options.findChild<QRadioButton*>("RB6"), "No additional game"},
        {options.findChild<QRadioButton*>("RBD3"), "Card back 3"},
        {options.findChild<QLabel*>("Image7"), "Big - Small"},
        {&jackPot, "Jack Pot"},
        {jackPot.findChild<QWidget*>("Image1"), "Card 1, joker"},
        {jackPot.findChild<QWidget*>("Image2"), "Card 2, face down"},
        {jackPot.findChild<QWidget*>("Image3"), "Card 3, ace of hearts"},
    };
    for (const auto& [widget, name] : cases) {
        // findChild gives null when no child has that object name; the assert stops here, before
        // readName or objectName would use the pointer, and reports the expected name.
        ASSERT_NE(widget, nullptr) << name.toStdString();
        EXPECT_EQ(readName(widget), name) << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace dealora::accessibility_test
