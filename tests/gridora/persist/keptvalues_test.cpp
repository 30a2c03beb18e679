// The values a run keeps for the next: what a first run starts with, what it
// writes when it closes, what the next run finds, and stored values that
// are not what the game wrote.
#include "gridora_testing.h"

#include <QFontMetricsF>

#include "core/platform/settingsstore.h"
#include "core/ui/tableitems.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/persist/keptvalues.h"
#include "gridora/persist/keptvaluescontroller.h"
#include "gridora/totals/totalswindow.h"
#include "rulespanel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QLabel>
#include <QTest>
#include <QSlider>

namespace gridora::keptvalues_test {
namespace {

using testing::FreshStore;

QString storeFile() { return core::SettingsStore().fileName(); }

void writeStoreText(const QByteArray& text)
{
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString stored(const char* section, const char* ident)
{
    return core::SettingsStore().readString(QString::fromLatin1(section), QString::fromLatin1(ident), QStringLiteral("-"));
}

// Runs of the real form on one store, each closed with Exit and Yes.
class Runs : public ::testing::Test {
protected:
    FreshStore store;
    core::testing::ScriptedAsker asker;
    core::ScriptedRandom random;
    std::unique_ptr<TGridora> form;
    std::shared_ptr<core::RecordingSoundBackend> sound;

    void start()
    {
        sound = std::make_shared<core::RecordingSoundBackend>();
        form = std::make_unique<TGridora>(random, sound, ScreenMetrics{1024, 768, 32});
        form->setAsker(&asker);
    }
    void exitWithYes()
    {
        asker.answer = true;
        press(QStringLiteral("BtnExit"));
        ASSERT_TRUE(form->creditAtClose().has_value());
    }
    // A press through the view, the start screen clicked away first.
    void press(const QString& name)
    {
        core::ViewPresser hand(form->view());
        if (form->startScreen().isVisible())
            hand.press(QStringLiteral("Panel3"));
        core::testing::pressAsPlayer(hand, name);
    }
    QString billNumber() { return form->totalsWindow().label(1)->text(); }
};

TEST_F(Runs, AFirstRunStartsWithTheDefaultsAndStoresTheNextRunNumber)
{
    start();
    EXPECT_TRUE(form->table().gamehint->isVisible());
    EXPECT_EQ(form->screenController().ScreenMode, 0);
    EXPECT_EQ(form->state().options.DealSpeed, 6);
    EXPECT_EQ(form->state().DealDelay, 200);
    EXPECT_EQ(form->state().Jackpot, 10000);
    EXPECT_EQ(form->table().RxLabel20->text(), QStringLiteral("10000"));
    EXPECT_EQ(form->state().meters.JacksBonus, 0);
    EXPECT_EQ(form->state().meters.FourKindBonus, 0);
    EXPECT_EQ(billNumber(), QStringLiteral("1"));
    EXPECT_EQ(form->table().deck->picture(), QStringLiteral("R1"));
    EXPECT_EQ(form->state().options.AdditionalGame, 1);
    EXPECT_EQ(form->state().purse.Credit, 0);
    EXPECT_EQ(form->state().TotalBet, 0);
    // Nothing is written before the close.
    EXPECT_FALSE(QFile::exists(storeFile()));

    exitWithYes();
    EXPECT_TRUE(form->savedAtClose());
    const std::pair<const char*, const char*> expected[] = {
        {"screen", "0"}, {"hint", "0"}, {"speed", "6"}, {"num", "2"},  {"bonj", "0"},
        {"bonjl", "0"},  {"bonk", "0"}, {"bonkl", "0"}, {"jbon", "10000"}, {"volume", "100"},
    };
    for (const auto& [ident, value] : expected)
        EXPECT_EQ(stored(std::string_view(ident) == "screen" ? "vol" : "linep", ident), QLatin1String(value)) << ident;
}

// What one run leaves, the next finds: the jackpot, both bonuses and their
// meters, the deal speed, the rules panel and the run number; the view is
// kept as it was only with "Store view options".
TEST_F(Runs, TheNextRunFindsWhatThisOneKept)
{
    start();
    testing::useJackpot(*form, 12345);
    testing::useMeter(*form, &BonusMeters::JacksBonus, 77);
    testing::useMeter(*form, &BonusMeters::JacksMeter, 250);
    testing::useMeter(*form, &BonusMeters::FourKindBonus, 401);
    testing::useMeter(*form, &BonusMeters::FourKindMeter, 30);
    asker.whileShown = [](QDialog& window) {
        if (auto* options = qobject_cast<Toptions*>(&window)) {
            options->findChild<QSpinBox*>(QStringLiteral("RSp1"))->setValue(9);
            options->findChild<QAbstractButton*>(QStringLiteral("glCheckBox2"))->click();   // no rules at start
            options->findChild<QAbstractButton*>(QStringLiteral("CheckBox1"))->click();     // view not kept
            options->BitBtn1Click();
        }
    };
    press(QStringLiteral("BtnOptio"));
    asker.whileShown = nullptr;
    ASSERT_EQ(form->screenController().ScreenMode, 0);
    exitWithYes();

    start();
    EXPECT_EQ(form->state().Jackpot, 12345);
    EXPECT_EQ(form->table().RxLabel20->text(), QStringLiteral("12345"));
    EXPECT_EQ(form->state().meters.JacksBonus, 77);
    EXPECT_EQ(form->state().meters.JacksMeter, 250);
    EXPECT_EQ(form->state().meters.FourKindBonus, 401);
    EXPECT_EQ(form->state().meters.FourKindMeter, 30);
    EXPECT_EQ(form->table().bonusJB->text(), QStringLiteral("77"));
    EXPECT_EQ(form->table().bonusK->text(), QStringLiteral("401"));
    EXPECT_EQ(form->state().options.DealSpeed, 9);
    EXPECT_EQ(form->state().DealDelay, 50);
    EXPECT_FALSE(form->table().gamehint->isVisible());
    EXPECT_EQ(stored("linep", "hint"), QStringLiteral("1"));
    // Played in a window, but the view was not kept: full screen.
    EXPECT_EQ(form->screenController().ScreenMode, 1);
    EXPECT_EQ(billNumber(), QStringLiteral("2"));
    // What is not kept starts afresh.
    EXPECT_EQ(form->state().purse.Credit, 0);
    EXPECT_EQ(form->state().options.BackDesign, '5');
    EXPECT_TRUE(form->state().ledger.jackpotStart == 12345);

    exitWithYes();
    start();
    EXPECT_EQ(billNumber(), QStringLiteral("3"));
}

// The two games keep "vol"/"screen" in one file: each finds the mode the
// other stored, and neither loses the other's values when it saves.
TEST_F(Runs, TheScreenModeIsSharedAndTheOtherGamesValuesStay)
{
    writeStoreText("[vol]\nscreen=1\nsound=3\n\n[other]\nbest=42\n");
    start();
    EXPECT_EQ(form->screenController().ScreenMode, 1);
    exitWithYes();
    EXPECT_EQ(stored("vol", "screen"), QStringLiteral("1"));
    EXPECT_EQ(stored("vol", "sound"), QStringLiteral("3"));
    EXPECT_EQ(stored("other", "best"), QStringLiteral("42"));
    EXPECT_EQ(stored("linep", "num"), QStringLiteral("2"));
}

// Values the game did not write read as their defaults (or, for the
// meters, their lowest eight bits); the run goes on and saves sound values.
TEST_F(Runs, StoredValuesThatAreNotTheGamesReadSafely)
{
    struct Case {
        const char* line;
        int KeptValues::*field;
        int expected;
    };
    const Case cases[] = {
        {"num=abc", &KeptValues::num, 1},         {"num=", &KeptValues::num, 1},
        {"speed=12x", &KeptValues::speed, 6},     {"speed=99", &KeptValues::speed, 10},
        {"speed=0", &KeptValues::speed, 1},       {"bonjl=300", &KeptValues::bonjl, 300 & 0xFF},
        {"bonkl=511", &KeptValues::bonkl, 255},   {"bonjl=-1", &KeptValues::bonjl, 255},
        {"jbon=-5", &KeptValues::jbon, 0},        {"jbon=99999999999", &KeptValues::jbon, 10000},
        {"bonj=1e3", &KeptValues::bonj, 0},       {"hint=yes", &KeptValues::hint, 0},
        {"bonk=@Variant(AAAAAQ==)", &KeptValues::bonk, 0},
        {"num=-5", &KeptValues::num, 1},          {"num=0", &KeptValues::num, 1},
        {"num=2147483647", &KeptValues::num, 2147483647},
        {"volume=loud", &KeptValues::volume, 100}, {"volume=", &KeptValues::volume, 100},
        {"volume=150", &KeptValues::volume, 100},  {"volume=-3", &KeptValues::volume, 0},
        {"volume=40", &KeptValues::volume, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        writeStoreText(QByteArray("[linep]\n") + c.line + "\n");
        EXPECT_EQ(readKeptValues().*c.field, c.expected);
    }
    writeStoreText("[vol]\nscreen=full\n");
    EXPECT_EQ(readKeptValues().screen, 0);
    writeStoreText("[vol]\nscreen=7\n");
    EXPECT_EQ(readKeptValues().screen, 0);

    // A run on a mangled store starts, plays and saves whole values.
    writeStoreText("[linep]\nbonjl=300\njbon=lots\nspeed=\n");
    start();
    EXPECT_EQ(form->state().meters.JacksMeter, 44);
    EXPECT_EQ(form->state().Jackpot, 10000);
    exitWithYes();
    EXPECT_EQ(stored("linep", "bonjl"), QStringLiteral("44"));
    EXPECT_EQ(stored("linep", "jbon"), QStringLiteral("10000"));
    EXPECT_EQ(stored("linep", "speed"), QStringLiteral("6"));
}

// The volume slider beside the sound box: the mixer gets it when the
// options close, the store keeps it under "linep"/"volume", the next run
// starts with it. The video poker game's "vol"/"volume" is not this game's:
// it is neither read nor changed.
TEST_F(Runs, TheVolumeIsKeptUnderItsOwnKeyAndReachesTheMixer)
{
    writeStoreText("[vol]\nvolume=10\n");
    start();
    EXPECT_EQ(sound->volume, 100);
    asker.whileShown = [](QDialog& window) {
        if (auto* options = qobject_cast<Toptions*>(&window)) {
            auto* slider = options->findChild<QSlider*>(QStringLiteral("Volume"));
            ASSERT_NE(slider, nullptr);
            ASSERT_EQ(slider->value(), 100);
            QTest::keyClick(slider, Qt::Key_Home);
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(slider, Qt::Key_PageUp);
            options->BitBtn1Click();
        }
    };
    press(QStringLiteral("BtnOptio"));
    asker.whileShown = nullptr;
    EXPECT_EQ(sound->volume, 40);
    exitWithYes();
    EXPECT_EQ(stored("linep", "volume"), QStringLiteral("40"));
    EXPECT_EQ(stored("vol", "volume"), QStringLiteral("10"));

    start();
    EXPECT_EQ(sound->volume, 40);
    EXPECT_EQ(form->state().options.Volume, 40);
}

// The run number counts from 1 and stops at the largest number the store
// holds: a negative one counts afresh, one at the limit stays there.
TEST_F(Runs, TheRunNumberCountsFromOneAndStopsAtTheLimit)
{
    struct Case {
        const char* stored;
        const char* next;
    } cases[] = {{"-5", "2"}, {"0", "2"}, {"2147483646", "2147483647"}, {"2147483647", "2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeStoreText(QByteArray("[linep]\nnum=") + c.stored + "\n");
        start();
        exitWithYes();
        EXPECT_EQ(stored("linep", "num"), QString::fromLatin1(c.next));
    }
}

// A kept bonus of any size shows whole in its box: every digit drawn
// inside the box (the largest took 6 to 7 digits' room before).
TEST_F(Runs, BonusBoxesShowEveryDigitOfAKeptBonus)
{
    for (const char* amount : {"7", "123456", "2147483647"}) {
        SCOPED_TRACE(amount);
        writeStoreText(QByteArray("[linep]\nbonj=") + amount + "\nbonk=" + amount + "\n");
        start();
        for (const char* name : {"bonusJB", "bonusK"}) {
            const auto* box = core::findItem<core::TextItem>(form->scene(), QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->text(), QString::fromLatin1(amount)) << name;
            EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(box->text()), box->rect().width()) << name;
        }
    }
}

// The game reads the settings file once when it starts: every reading of
// a large file costs its size in time and memory.
TEST_F(Runs, TheSettingsFileIsReadOnceAtTheStart)
{
    writeStoreText("[linep]\nnum=4\n[vol]\nscreen=0\n");
    const int before = core::SettingsStore::readings();
    start();
    EXPECT_EQ(core::SettingsStore::readings() - before, 1);
    EXPECT_EQ(form->RunNumber, 4);
}

// A store that cannot be written: the game still ends (with its bill) and
// says the save failed.
TEST_F(Runs, AFailedSaveDoesNotStopTheGameFromEnding)
{
    ASSERT_TRUE(QDir().mkpath(storeFile()));   // a folder where the file should be
    start();
    exitWithYes();
    EXPECT_FALSE(form->savedAtClose());
    EXPECT_EQ(asker.shown, QStringList({"Ttotal"}));
}

}  // namespace
}  // namespace gridora::keptvalues_test
