// The options dialog at the real table: what each page changes in the round,
// what the store keeps for the next run, the luck sliders with the
// statistics they switch off, and the snapshot that takes back what was won
// or lost while they were moved.
#include "dealora/gameprofile.h"
#include "dealora/options/optionsrules.h"
#include "dealora/persist/storecontroller.h"
#include "dealora/tdealora.h"
#include "tests/dealora/quietdesktop.h"
#include "tests/dealora/tabledriver.h"

#include "core/platform/cardpack.h"
#include "core/platform/sound.h"
#include "core/rules/cardpacks.h"
#include "core/rules/random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "core/platform/svgdeck.h"
#include "core/platform/settingsstore.h"

#include <QTest>
#include <algorithm>

namespace dealora::optionsdialog_test {
namespace {

using Phase = RoundController::Phase;

class OptionsDialog : public ::testing::Test {
protected:
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    core::testing::ScriptedAsker& desktop = testing::quietDesktop();
    std::unique_ptr<testing::QuietJackPotTable> form = newTable();

    // A table as the next run starts it, from what the store kept.
    std::unique_ptr<testing::QuietJackPotTable> nextRun()
    {
        return std::make_unique<testing::QuietJackPotTable>(random, sound, ScreenMetrics{1280, 800, 32});
    }
    std::unique_ptr<testing::QuietJackPotTable> newTable(ScreenMetrics metrics = {1280, 800, 32})
    {
        auto table = std::make_unique<testing::QuietJackPotTable>(random, sound, metrics);
        Options o = table->options();
        o.DoubleUp = DoubleUpChoice::None;   // wins end the round
        table->setOptions(o);
        return table;
    }
    // Opens the options, lets `change` work the controls as a player would,
    // and closes them (a close is Ok).
    void withOptions(const std::function<void(TForm2&)>& change)
    {
        desktop.whileShown = [&](QDialog& window) {
            if (auto* options = qobject_cast<TForm2*>(&window))
                change(*options);
        };
        testing::press(*form, QStringLiteral("btnoptions"));
        desktop.whileShown = nullptr;
    }
    void click(const char* name) { testing::press(*form, QString::fromLatin1(name)); }
    void deal(std::array<const char*, 5> cards) { testing::dealCards(*form, random, cards); }
    int creditShown() { return form->control<core::TextItem>(QStringLiteral("RxLabel7"))->value(); }
};

TEST(LuckSlider, WordAndColourFollowTheSign)
{
    struct Case {
        int value;
        const char* word;
        LuckTone tone;
    } cases[] = {{1, "More", LuckTone::Red}, {100, "More", LuckTone::Red}, {-1, "Less", LuckTone::Black},
                 {0, "Normal", LuckTone::Navy}};
    for (const Case& c : cases) {
        EXPECT_STREQ(luckLook(c.value).word, c.word) << c.value;
        EXPECT_EQ(luckLook(c.value).tone, c.tone) << c.value;
    }
}

TEST(StatisticsPage, ThisGameIsTheDistanceFromTheStoredCount)
{
    EXPECT_EQ(thisGameCount(10, 13), 3);
    EXPECT_EQ(thisGameCount(13, 10), 3);   // a reset at the exit of another run
    EXPECT_EQ(thisGameCount(-2147483647 - 1, 2147483647), 2147483647);
    EXPECT_EQ(allGamesCredit(700, 679).loss, 21);
    EXPECT_EQ(allGamesCredit(100, 250).advantage, 150);
    EXPECT_EQ(allGamesCredit(5, 5).advantage + allGamesCredit(5, 5).loss, 0);
}

TEST_F(OptionsDialog, SlidersSwitchTheStatisticsOffUntilAllAreBackAtZero)
{
    AdvancedPanel& a = *form->optionsWindow().advanced;
    a.RxSlider[2]->setValue(-30);
    EXPECT_EQ(a.RxLabel7->text(), QStringLiteral("statistics disabled"));
    EXPECT_FALSE(a.Label71->isHidden());
    EXPECT_EQ(a.wordLabel[2]->text(), QStringLiteral("Less"));
    EXPECT_EQ(a.percentLabel[2]->text(), QStringLiteral("-30%"));
    a.RxSlider[0]->setValue(12);
    a.RxSlider[2]->setValue(0);   // one back, one still away
    EXPECT_EQ(a.RxLabel7->text(), QStringLiteral("statistics disabled"));
    EXPECT_EQ(a.wordLabel[2]->text(), QStringLiteral("Normal"));
    EXPECT_FALSE(a.StatisticsEnabled());
    a.Button2Click();
    EXPECT_EQ(a.RxLabel7->text(), QStringLiteral("statistics enabled"));
    EXPECT_TRUE(a.Label71->isHidden());
    EXPECT_TRUE(a.StatisticsEnabled());
    for (QSlider* s : a.RxSlider)
        EXPECT_EQ(s->value(), 0);
}

// Credit won under changed luck is taken back when the sliders return to
// zero: the table shows the credit and jackpot of the last opening with
// the statistics on, and the money still adds up.
TEST_F(OptionsDialog, ZeroAndOkTakeBackWhatChangedLuckWon)
{
    click("btnpay");
    withOptions([](TForm2&) {});
    const int validCredit = form->state().Credit;
    const int validJackpot = form->state().Jackpot;
    withOptions([](TForm2& o) { o.advanced->RxSlider[0]->setValue(60); });
    ASSERT_EQ(form->options().LuckDeal, 60);
    ASSERT_FALSE(form->options().StatisticsEnabled());

    // Luck 60: the deal reads its luck roll first.
    deal({"KH", "KB", "KV", "KK", "4H"});
    click("Deal");
    click("btnpay");
    const int luckyCredit = form->state().Credit;
    ASSERT_NE(luckyCredit, validCredit);

    // Opened and closed with the luck still on: nothing is taken back yet,
    // and the statistics page keeps its figures.
    withOptions([](TForm2&) {});
    EXPECT_EQ(form->state().Credit, luckyCredit);

    withOptions([](TForm2& o) { o.advanced->Button2Click(); });
    EXPECT_TRUE(form->options().StatisticsEnabled());
    EXPECT_EQ(form->state().Credit, validCredit);
    EXPECT_EQ(creditShown(), validCredit);
    EXPECT_EQ(form->state().Jackpot, validJackpot);
    const RoundState& s = form->state();
    EXPECT_EQ(s.Credit + static_cast<long long>(s.Money.TakenTotal), testing::expectedCredit(s));
}

TEST_F(OptionsDialog, StatisticsPageStandsStillWhileTheLuckIsChanged)
{
    click("btnpay");
    withOptions([](TForm2& o) { o.advanced->RxSlider[3]->setValue(1); });
    const QString shown = form->optionsWindow().statistics->Label47->text();
    click("btnpay");
    withOptions([](TForm2&) {});
    EXPECT_EQ(form->optionsWindow().statistics->Label47->text(), shown);
    withOptions([](TForm2& o) { o.advanced->Button2Click(); });
    withOptions([](TForm2&) {});
    EXPECT_EQ(form->optionsWindow().statistics->Label47->text(), QString::number(form->state().Money.ValidStaked));
}

// What each control changes reaches the round through Ok.
TEST_F(OptionsDialog, EveryOptionReachesTheRound)
{
    withOptions([](TForm2& o) {
        o.general->ComboBox1->setCurrentIndex(2);
        o.general->Image7Click();   // Big - Small by its picture
        o.general->RadioButton4->click();
        o.general->CB1->setChecked(false);
        o.general->SEd1->setValue(4);
        o.general->CheckBox1->setChecked(true);
        o.general->glCheckBox5->click();
        o.cards->backClick(3);
        o.advanced->CheckBox5->click();
        o.advanced->SEd2->setValue(5);
        o.advanced->Label82Click();
    });
    const Options& o = form->options();
    EXPECT_EQ(form->round().variant(), core::Variant::DeucesWild);
    EXPECT_EQ(form->pictureNames().name(2), "2H4");
    EXPECT_EQ(o.DoubleUp, DoubleUpChoice::BigSmall);
    EXPECT_TRUE(form->optionsWindow().general->RadioButton2->isChecked());   // the twin group follows
    EXPECT_TRUE(o.AlwaysSeven);
    EXPECT_TRUE(form->state().AlwaysSeven);
    EXPECT_FALSE(o.ShowCardsAfterLoss);
    EXPECT_EQ(o.ShowCardsDelay, 4);
    EXPECT_TRUE(o.DisableBlood);
    EXPECT_FALSE(form->sound().SoundOn);
    EXPECT_TRUE(o.OfferAnotherGame);
    EXPECT_EQ(form->state().BackIndex, 55);
    EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("Im1"))->picture(), QStringLiteral("R2"));
    EXPECT_TRUE(form->playTimer().isActive());
    EXPECT_EQ(form->playTimer().interval(), 5 * 60000);
    EXPECT_EQ(form->table().variantCaption->text(), QStringLiteral("DEUCES WILD"));

    // Unticking the limit puts it back to 0 and stops the timer.
    withOptions([](TForm2& o) { o.advanced->CheckBox5->click(); });
    EXPECT_EQ(form->optionsWindow().advanced->SEd2->value(), 0);
    EXPECT_FALSE(form->playTimer().isActive());
}

// The additional game, the back, the internal pack and the offer to play
// again are kept; the variant and the luck last for the run.
TEST_F(OptionsDialog, KeptChoicesSurviveARestart)
{
    withOptions([](TForm2& o) {
        o.general->Image6Click();
        o.general->ComboBox1->setCurrentIndex(1);
        o.cards->backClick(5);
        o.advanced->Label82Click();
    });
    form->requestExit(RoundController::ExitKind::Signal);
    form = nextRun();
    TForm2& o = form->optionsWindow();
    EXPECT_TRUE(o.general->RB3->isChecked());
    EXPECT_EQ(form->options().DoubleUp, DoubleUpChoice::RussianRoulette);
    EXPECT_TRUE(o.cards->RBD[4]->isChecked());
    EXPECT_EQ(form->state().BackIndex, 57);
    EXPECT_TRUE(o.advanced->glCheckBox7->isChecked());
    EXPECT_TRUE(o.cards->p2->isChecked());
    EXPECT_EQ(o.general->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form->round().variant(), core::Variant::JokerPoker);

    // " No additional game" is never written: the next run has the last game.
    withOptions([](TForm2& o) { o.general->Label76Click(); });
    ASSERT_EQ(StoreController().read(stored::DoubleUp), 3);
    EXPECT_EQ(form->options().DoubleUp, DoubleUpChoice::None);
    form->requestExit(RoundController::ExitKind::Signal);
    form = nextRun();
    EXPECT_TRUE(form->optionsWindow().general->RB3->isChecked());
}

TEST_F(OptionsDialog, OpensOnlyBetweenRounds)
{
    click("btnpay");
    deal({"2H", "7B", "9V", "JK", "4H"});
    ASSERT_EQ(form->round().phase(), Phase::Holding);
    desktop.shown.clear();
    testing::press(*form, QStringLiteral("btnoptions"));
    EXPECT_TRUE(desktop.shown.isEmpty());
    click("Im4");
    click("Deal");
    ASSERT_EQ(form->round().phase(), Phase::Idle);
    testing::press(*form, QStringLiteral("btnoptions"));
    EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("TForm2")});
}

// Ok shows the table's cards again in the pack now in use, each as it lay:
// a table cleared to five backs stays face down, a hand left face up stays
// face up.
TEST_F(OptionsDialog, OkLeavesEachCardFaceUpOrDownAsItLay)
{
    auto cards = [&] {
        QStringList pictures;
        for (int i = 1; i <= 5; ++i)
            pictures << form->control<core::CardItem>(QStringLiteral("Im%1").arg(i))->picture();
        return pictures;
    };
    auto playKept = [&](std::array<const char*, 5> hand) {
        deal(hand);
        for (int i = 1; i <= 5; ++i)
            if (!form->isHeld(i))
                click(qPrintable(QStringLiteral("Im%1").arg(i)));
        testing::drawCards(*form, random, {});
    };
    click("btnpay");
    playKept({"KH", "KB", "KV", "4K", "4H"});   // a full house, paid at once
    ASSERT_TRUE(form->state().tableCleared());
    const QStringList backs = cards();
    for (const QString& picture : backs)
        ASSERT_TRUE(picture.startsWith(QLatin1Char('R'))) << picture.toStdString();
    withOptions([](TForm2&) {});
    EXPECT_EQ(cards(), backs);

    playKept({"2H", "7B", "9V", "JK", "4H"});   // nothing: the hand stays shown
    ASSERT_FALSE(form->state().tableCleared());
    const QStringList faces = cards();
    EXPECT_EQ(faces.first(), QStringLiteral("2H2"));
    withOptions([](TForm2&) {});
    EXPECT_EQ(cards(), faces);
}

TEST_F(OptionsDialog, RefusedChoicesTellThePlayerAndFallBack)
{
    // "In Window" on a screen of 600 lines.
    form = newTable({800, 600, 32});
    withOptions([](TForm2& o) {
        o.view->RadioButton5->click();
        EXPECT_TRUE(o.view->RadioButton6->isChecked());
    });
    // "Other Pack" with nothing in the list.
    withOptions([](TForm2& o) {
        o.cards->ComboBox2->clear();
        o.cards->p3->click();
        EXPECT_TRUE(o.cards->p2->isChecked());
    });
    EXPECT_EQ(desktop.told, (QStringList{testing::told(Notice::ScreenResolution), testing::told(Notice::SelectPack)}));
}

// A screen of 1920 x 1080 at 200 % is 960 x 540 scaled: "In Window" is a
// scaled-down window there, not a refusal.
TEST_F(OptionsDialog, InWindowOnAScaledScreenCountsDevicePixels)
{
    form = newTable({960, 540, 32, 2.0});
    withOptions([](TForm2& o) {
        o.view->RadioButton5->click();
        EXPECT_TRUE(o.view->RadioButton5->isChecked());
    });
    EXPECT_TRUE(desktop.told.isEmpty());
}

// A pack entry that names no pack (characters 39 and 40 are no number) or a
// pack that does not load: the internal pack is chosen again, the dialog
// stays open and nothing else is applied.
TEST_F(OptionsDialog, APackThatDoesNotLoadKeepsTheDialogOpen)
{
    const QString entries[] = {QStringLiteral("Short name"), QStringLiteral("A pack whose number is not a number  xy"),
                               QStringLiteral("A pack that is not beside the program  9")};
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        withOptions([&](TForm2& o) {
            o.general->ComboBox1->setCurrentIndex(1);
            o.cards->ComboBox2->addItem(entry);
            o.cards->ComboBox2->setCurrentText(entry);
            o.cards->p3->click();
            ASSERT_TRUE(o.cards->p3->isChecked());
            o.BitBtn1Click();
            EXPECT_TRUE(o.isVisible());
            EXPECT_TRUE(o.cards->p2->isChecked());
            EXPECT_EQ(form->round().variant(), core::Variant::JokerPoker);   // nothing applied yet
        });
        EXPECT_FALSE(form->state().PackFromLibrary);
        EXPECT_EQ(form->pictureNames().name(1), "AH2");
        withOptions([](TForm2& o) { o.general->ComboBox1->setCurrentIndex(0); });
    }
}

// The sample pack beside the program: listed at the opening, chosen on the
// "Cards" page, its faces on the table; the internal pack brings ours back.
TEST_F(OptionsDialog, TheSamplePackDealsItsOwnFaces)
{
    QString listed;
    withOptions([&](TForm2& o) {
        QComboBox* list = o.cards->ComboBox2;
        ASSERT_GE(list->count(), 1) << "deckpack1 beside the program";
        listed = list->itemText(0);
        list->setCurrentIndex(0);
        o.cards->Image9Click();
        o.general->ComboBox1->setCurrentIndex(2);
    });
    ASSERT_TRUE(form->state().PackFromLibrary);
    EXPECT_EQ(form->pictureNames().name(1), "AH0");
    EXPECT_EQ(form->pictureNames().name(2), "2H4");
    ASSERT_NE(form->cardPictures().pack(), nullptr);
    EXPECT_EQ(form->cardPictures().pack()->number(), 1);

    click("btnpay");
    deal({"2V", "AH", "7K", "9B", "QV"});
    EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("Im1"))->picture(), QStringLiteral("2V4"));
    EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("Im2"))->picture(), QStringLiteral("AH0"));
    // The pack's ace is not ours.
    const QImage packAce = form->cardPictures().picture(QStringLiteral("AH0"), QSize(115, 156)).toImage();
    const QImage ownAce = core::OwnPictures().picture(QStringLiteral("AH0"), QSize(115, 156)).toImage();
    EXPECT_NE(packAce, ownAce);
    click("Im1");
    click("Deal");

    // The list keeps one entry per pack at the next opening.
    withOptions([&](TForm2& o) {
        EXPECT_EQ(o.cards->ComboBox2->findText(listed), 0);
        EXPECT_EQ(o.cards->ComboBox2->count(), 1);
        o.cards->Image10Click();
    });
    EXPECT_FALSE(form->state().PackFromLibrary);
    EXPECT_EQ(form->cardPictures().pack(), nullptr);
    EXPECT_EQ(form->pictureNames().name(1), "AH2");
    EXPECT_EQ(form->pictureNames().name(2), "2H4");
    EXPECT_EQ(StoreController().read(stored::Pack), 2);
}

// A desktop deck (our own four-colour one, found in the desktop's data
// folders): listed after the packs, chosen on the "Cards" page, its faces on
// the table as a pack's would be (the deuces keep their wild look); kept
// for the next run, which shows it again; gone by then, our own pack plays
// and nothing is said.
TEST_F(OptionsDialog, ADesktopDeckPlaysAsAPackAndIsKept)
{
    const QString dataFolder = QDir::cleanPath(QStringLiteral(FOUR_COLOUR_DECK_DIR "/../.."));
    core::SvgDeck::setSearchFolders({dataFolder});
    struct Reset {
        ~Reset() { core::SvgDeck::setSearchFolders({}); }
    } reset;
    withOptions([&](TForm2& o) {
        QComboBox* list = o.cards->ComboBox2;
        ASSERT_EQ(list->count(), 2) << "the sample pack, then the deck";
        EXPECT_TRUE(list->itemData(0).toString().isEmpty());
        EXPECT_EQ(list->itemText(1), QStringLiteral("Four Colours"));
        list->setCurrentIndex(1);
        EXPECT_EQ(o.cards->shownDeck(), QStringLiteral("kde/svg-cardgames-four-colours"));
        o.cards->Image9Click();
        o.general->ComboBox1->setCurrentIndex(2);
    });
    ASSERT_TRUE(form->state().PackFromLibrary);
    ASSERT_NE(form->cardPictures().deck(), nullptr);
    EXPECT_EQ(form->cardPictures().pack(), nullptr);
    EXPECT_EQ(form->options().Deck, "kde/svg-cardgames-four-colours");
    EXPECT_EQ(core::SettingsStore().readString(QStringLiteral("vol"), QStringLiteral("deck"), QString()),
              QStringLiteral("kde/svg-cardgames-four-colours"));

    click("btnpay");
    deal({"2V", "AH", "7K", "9B", "QV"});
    EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("Im1"))->picture(), QStringLiteral("2V4"));
    EXPECT_EQ(form->control<core::CardItem>(QStringLiteral("Im2"))->picture(), QStringLiteral("AH0"));
    const QSize size(115, 156);
    const QImage own = core::OwnPictures().picture(QStringLiteral("AH0"), size).toImage();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form->cardPictures().picture(QStringLiteral("AH0"), size).toImage() != own; }, 10000))
        << "the deck's ace, once drawn";
    EXPECT_EQ(form->cardPictures().picture(QStringLiteral("2V4"), size).toImage(),
              core::OwnPictures().picture(QStringLiteral("2V4"), size).toImage());
    click("Im1");
    click("Deal");

    auto next = nextRun();
    EXPECT_TRUE(next->state().PackFromLibrary);
    ASSERT_NE(next->cardPictures().deck(), nullptr);
    EXPECT_EQ(next->cardPictures().deck()->info().id, QStringLiteral("kde/svg-cardgames-four-colours"));
    next.reset();

    core::SvgDeck::setSearchFolders({});
    auto gone = nextRun();
    EXPECT_FALSE(gone->state().PackFromLibrary);
    EXPECT_EQ(gone->cardPictures().deck(), nullptr);
    EXPECT_TRUE(gone->options().InternalPack);
    EXPECT_EQ(gone->pictureNames().name(1), "AH2");
}

// Damaged packs beside the program (a truncated copy of the sample, one
// filled with zeros, one for another machine): the options open, list only
// the sample, and an entry naming a damaged pack keeps the internal pack.
TEST_F(OptionsDialog, DamagedPacksBesideTheProgramAreLeftOut)
{
    const QString folder = dealora::packFolder();
    QFile sampleFile(QDir(folder).filePath(QString::fromStdString(core::packFileName(1))));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly)) << "deckpack1 beside the program";
    const QByteArray sample = sampleFile.readAll();
    QByteArray otherMachine = sample;
    otherMachine[18] = static_cast<char>(otherMachine[18] ^ 0x20);   // e_machine
    struct Damaged {
        int number;
        QByteArray bytes;
    };
    const Damaged damaged[] = {{13, sample.left(std::min<qsizetype>(100000, sample.size() / 2))},
                               {14, QByteArray(sample.size(), '\0')},
                               {15, otherMachine}};
    struct Cleanup {
        QStringList files;
        ~Cleanup()
        {
            for (const QString& f : files)
                QFile::remove(f);
        }
    } cleanup;
    for (const Damaged& d : damaged) {
        const QString path = QDir(folder).filePath(QString::fromStdString(core::packFileName(d.number)));
        cleanup.files << path;
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(d.bytes), d.bytes.size());
    }
    const QString entry = QStringLiteral("A damaged pack of the folder          14");
    withOptions([&](TForm2& o) {
        QComboBox* list = o.cards->ComboBox2;
        ASSERT_EQ(list->count(), 1);
        EXPECT_TRUE(list->itemText(0).endsWith(QStringLiteral(" 1")));
        list->addItem(entry);
        list->setCurrentText(entry);
        o.cards->p3->click();
        o.BitBtn1Click();
        EXPECT_TRUE(o.cards->p2->isChecked());
    });
    EXPECT_FALSE(form->state().PackFromLibrary);
    EXPECT_EQ(form->pictureNames().name(1), "AH2");
}

TEST_F(OptionsDialog, OptionsPageControls)
{
    OptionsPanel& g = *form->optionsWindow().general;
    g.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(g.glLabel1->text(), QStringLiteral("Jack or Better"));
    EXPECT_FALSE(form->optionsWindow().statistics->glLabel3->isHidden());
    g.ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(form->optionsWindow().statistics->glLabel3->isHidden());
    g.Image8Click();
    EXPECT_TRUE(g.RB1->styleSheet().contains(QStringLiteral("blue")));
    EXPECT_TRUE(g.RB2->styleSheet().contains(QStringLiteral("navy")));
    g.Label76Click();
    EXPECT_TRUE(g.RB6->isChecked());
    EXPECT_TRUE(g.RB1->styleSheet().contains(QStringLiteral("navy")));

    // Sound goes off at once, before Ok.
    g.glCheckBox5->click();
    EXPECT_FALSE(form->sound().SoundOn);
    // The log window from the options page.
    desktop.shown.clear();
    g.Button1->click();
    EXPECT_EQ(desktop.shown, QStringList{QStringLiteral("TForm6")});
}

// The volume beside the sound box reaches the mixer at once, as the player
// moves it; the dialog's close keeps it for the next run.
TEST_F(OptionsDialog, TheVolumeIsHeardAtOnceAndKept)
{
    EXPECT_EQ(sound->volume, 100);
    withOptions([this](TForm2& o) {
        QSlider* slider = o.general->Volume;
        EXPECT_EQ(slider->value(), 100);
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(sound->volume, 0);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_PageUp);
        EXPECT_EQ(sound->volume, 30);
    });
    EXPECT_EQ(form->options().Volume, 30);
    EXPECT_EQ(StoreController().read(stored::Volume), 30);
    sound->volume = -1;
    form = nextRun();
    EXPECT_EQ(sound->volume, 30);
    EXPECT_EQ(form->optionsWindow().general->Volume->value(), 30);
}

// "Download new Pack" opens the help at its page on card packs, over the
// options: modal like them, or the options would keep every input from it.
// Opened later from the table, the help leaves the table usable again.
TEST_F(OptionsDialog, DownloadNewPackOpensTheHelpOverTheOptions)
{
    withOptions([this](TForm2& o) {
        QTest::mouseClick(o.cards->RxSpeedButton1, Qt::LeftButton);
        const core::HelpWindow* help = form->helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->source().fragment(), QStringLiteral("dealora-packs"));
        EXPECT_TRUE(help->isModal());
    });
    form->hideSplash();
    QTest::keyClick(form->view(), Qt::Key_F1);
    EXPECT_TRUE(form->helpWindow()->isVisible());
    EXPECT_FALSE(form->helpWindow()->isModal());
    EXPECT_TRUE(form->helpWindow()->source().fragment().isEmpty());
}

TEST_F(OptionsDialog, TickedHideBoxHidesTheLuckForTheRun)
{
    withOptions([](TForm2& o) { o.advanced->CheckBox2->setChecked(true); });
    AdvancedPanel& a = *form->optionsWindow().advanced;
    EXPECT_TRUE(a.GroupBox6->isHidden());
    EXPECT_TRUE(a.SEd2->isHidden());
    EXPECT_TRUE(a.CheckBox5->isHidden());
    withOptions([](TForm2&) {});
    EXPECT_TRUE(a.GroupBox6->isHidden());
    // What stays is the offer to play again, with a note in place of the
    // luck settings; the clock does not stay alone.
    EXPECT_TRUE(a.RxClock1->isHidden());
    EXPECT_FALSE(a.glCheckBox7->isHidden());
    EXPECT_FALSE(a.luckHiddenNote->isHidden());
}

}  // namespace
}  // namespace dealora::optionsdialog_test
