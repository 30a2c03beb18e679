// The options dialog at the real table: its choices, what the game takes
// from it when it closes, and when it opens at all.
#include "gridora_testing.h"

#include "gridora/options/optionsdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>

namespace gridora::optionsdialog_test {
namespace {

class OptionsDialog : public testing::FormTest {
protected:
    Toptions& dialog() { return form->optionsDialog(); }
    QCheckBox* box(const char* name) { return dialog().findChild<QCheckBox*>(QString::fromLatin1(name)); }
    // Opens the dialog from its button and runs `inside` while it is up.
    void openOptions(const std::function<void(Toptions&)>& inside)
    {
        asker.whileShown = [&inside](QDialog& window) { inside(static_cast<Toptions&>(window)); };
        click(QStringLiteral("BtnOptio"));
        asker.whileShown = nullptr;
    }
};

TEST_F(OptionsDialog, PagesCaptionsAndStartingChoices)
{
    QStringList pages;
    for (int i = 0; i < dialog().PageControl1->count(); ++i)
        pages << dialog().PageControl1->tabText(i);
    EXPECT_EQ(pages, QStringList({"Options", "Additional game", "View", "Deck"}));
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Options"));
    struct Case {
        const char* name;
        const char* caption;
        bool checked;
    };
    const Case cases[] = {
        {"glCheckBox1", "  Sound On", true},       {"glCheckBox2", "  Hint show ", true},
        {"glCheckBox4", "  Striptease  show ", false}, {"glCheckBox", "  Disable animate forms", false},
        {"CBMon", "  Coin", true},                 {"CBbs", "  Big - Small", false},
        {"CBrb", "  Red - Black", false},          {"CBrand", "  Random choose", false},
        {"CBno", "  No add. game", false},         {"glCheckBox3", "In window", true},
        {"glCheckBox5", "Full screen", false},     {"CheckBox1", "Store view options", true},
        {"cd1", "", true},                         {"cd2", "", false},
    };
    click(QStringLiteral("BtnOptio"));   // the view boxes follow the window mode
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QCheckBox* b = box(c.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QLatin1String(c.caption));
        EXPECT_EQ(b->isChecked(), c.checked);
    }
    EXPECT_EQ(dialog().findChild<QSpinBox*>(QStringLiteral("RSp1"))->value(), 6);
}

// The additional games and the backs are one choice each: a click leaves
// exactly the clicked box ticked, even a click on the ticked box; the view
// boxes always disagree.
TEST_F(OptionsDialog, OneChoiceBoxesAndTheViewPair)
{
    const std::pair<const char*, int> games[] = {{"CBMon", 1}, {"CBbs", 2}, {"CBrb", 3}, {"CBrand", 4}, {"CBno", 5}};
    for (const auto& [clicked, game] : {std::pair{"CBMon", 1}, std::pair{"CBrb", 3}, std::pair{"CBrb", 3},
                                        std::pair{"CBno", 5}}) {
        SCOPED_TRACE(clicked);
        box(clicked)->click();
        for (const auto& [name, value] : games)
            EXPECT_EQ(box(name)->isChecked(), value == game) << name;
        EXPECT_EQ(dialog().options().AdditionalGame, game);
    }
    for (const char* back : {"cd3", "cd3", "cd5"}) {
        box(back)->click();
        int ticked = 0;
        for (int k = 1; k <= 5; ++k)
            ticked += box(QStringLiteral("cd%1").arg(k).toLatin1().constData())->isChecked();
        EXPECT_EQ(ticked, 1);
        EXPECT_TRUE(box(back)->isChecked());
    }
    EXPECT_EQ(dialog().options().BackDesign, '9');
    for (const char* view : {"glCheckBox3", "glCheckBox3", "glCheckBox5", "glCheckBox5", "glCheckBox3"}) {
        box(view)->click();
        EXPECT_NE(box("glCheckBox3")->isChecked(), box("glCheckBox5")->isChecked()) << view;
    }
}

TEST_F(OptionsDialog, DealSpeedsGiveTheirDelays)
{
    const int delays[] = {450, 400, 350, 300, 250, 200, 150, 100, 50, 30};
    for (int speed = 1; speed <= 10; ++speed) {
        openOptions([speed](Toptions& d) { d.findChild<QSpinBox*>(QStringLiteral("RSp1"))->setValue(speed); });
        EXPECT_EQ(form->state().DealDelay, delays[speed - 1]) << speed;
        EXPECT_EQ(dialog().DealDelay(), delays[speed - 1]) << speed;
    }
}

// Closed any way, the dialog's choices count; the view changes only with OK.
TEST_F(OptionsDialog, ChoicesApplyOnCloseAndTheViewOnlyWithOk)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        SetUp();
        openOptions([this, ok](Toptions& d) {
            box("glCheckBox1")->click();   // sound off
            box("glCheckBox4")->click();   // the picture show
            box("CBbs")->click();
            box("cd2")->click();
            box("glCheckBox5")->click();   // full screen
            if (ok)
                d.BitBtn1Click();
        });
        EXPECT_FALSE(form->sound().SoundOn);
        EXPECT_TRUE(form->state().options.PictureShow);
        EXPECT_EQ(form->state().options.AdditionalGame, 2);
        EXPECT_EQ(form->state().options.BackDesign, '6');
        EXPECT_EQ(item<core::CardItem>(QStringLiteral("deck"))->picture(), QStringLiteral("R2"));
        EXPECT_EQ(form->screenController().ScreenMode, ok ? 1 : 0);
    }
    // The back shows from the next deal on.
    credit(1);
    click(QStringLiteral("BtnBet"));
    click(QStringLiteral("CB2"));   // by hand: the backs show under the mouse
    click(QStringLiteral("deck"));
    form->cellMouseMove(7);
    EXPECT_EQ(picture(7), QStringLiteral("R2"));
}

// The options change what a round reads: during a round they do not open.
TEST_F(OptionsDialog, OpensOnlyBetweenRounds)
{
    credit(1);
    click(QStringLiteral("BtnBet"));
    script(testing::NothingGrid);
    click(QStringLiteral("deck"));
    ASSERT_EQ(form->state().stage(), RoundStage::Holding);
    click(QStringLiteral("BtnOptio"));
    EXPECT_TRUE(asker.shown.isEmpty());
    script(testing::NothingGrid);
    click(QStringLiteral("deck"));
    ASSERT_EQ(form->state().stage(), RoundStage::Idle);
    click(QStringLiteral("BtnOptio"));
    EXPECT_EQ(asker.shown, QStringList({"Toptions"}));
}

}  // namespace
}  // namespace gridora::optionsdialog_test
