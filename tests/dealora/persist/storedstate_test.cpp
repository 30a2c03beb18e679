// The stored values of the video poker game: the first run, malformed
// values, the closing steps with their reset questions.
#include "dealora/persist/storecontroller.h"
#include "dealora/persist/storedstate.h"
#include "dealora/round/roundstate.h"

#include "core/platform/settingsstore.h"
#include "core/rules/money.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace dealora::storedstate_test {
namespace {

class MapStore : public ValueStore {
public:
    std::map<std::string, int> values;
    int read(const StoredKey& key) const override
    {
        const auto it = values.find(name(key));
        return it == values.end() ? key.defaultValue : it->second;
    }
    void write(const StoredKey& key, int value) override { values[name(key)] = value; }
    std::map<std::string, std::string> texts;
    std::optional<std::string> readText(const StoredText& key) const override
    {
        const auto it = texts.find(std::string(key.section) + "/" + key.ident);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void writeText(const StoredText& key, const std::string& value) override
    {
        texts[std::string(key.section) + "/" + key.ident] = value;
    }
    bool has(const char* section, const char* ident) const { return values.count(std::string(section) + "/" + ident); }
    int at(const char* section, const char* ident) const { return values.at(std::string(section) + "/" + ident); }
    static std::string name(const StoredKey& key) { return std::string(key.section) + "/" + key.ident; }
};

TEST(StoredState, FirstRunStartsFromTheDefaults)
{
    const MapStore empty;
    const StartValues v = readStartValues(empty);
    EXPECT_EQ(v.ScreenMode, 0);
    EXPECT_EQ(v.Jackpot, 10000);
    EXPECT_EQ(v.BonusSlots, (std::array<int, 4>{}));
    EXPECT_EQ(v.Wins, (std::array<int, 9>{}));
    EXPECT_EQ(v.Deals, 0);
    EXPECT_EQ(v.RunNumber, 1);
    const Options o = readOptions(empty, Options{});
    EXPECT_EQ(backIndexOf(0), 53);
    EXPECT_EQ(o.CardBack, 1);
    EXPECT_EQ(o.DoubleUp, DoubleUpChoice::RedBlack);
    EXPECT_TRUE(o.InternalPack);
    EXPECT_FALSE(o.OfferAnotherGame);
}

// Each counted class is kept under "st" and its letter, in the order the
// round counts them: a class that moved would pour into another's counter.
TEST(StoredState, EachCountedClassIsKeptUnderItsLetter)
{
    for (std::size_t i = 0; i < CountedCombinations.size(); ++i) {
        EXPECT_STREQ(stored::Wins[i].section, "stat");
        EXPECT_EQ(stored::Wins[i].ident, std::string("st") + core::handLetter(CountedCombinations[i])) << i;
    }
}

TEST(StoredState, StoredChoicesMapToTheOptions)
{
    struct Case {
        int stored;
        int backIndex;
        DoubleUpChoice game;
    } cases[] = {{-1, 53, DoubleUpChoice::RedBlack},       {0, 53, DoubleUpChoice::RedBlack},
                 {1, 53, DoubleUpChoice::RedBlack},        {2, 54, DoubleUpChoice::BigSmall},
                 {3, 55, DoubleUpChoice::RussianRoulette}, {4, 56, DoubleUpChoice::Random},
                 {5, 57, DoubleUpChoice::RedBlack},        {6, 53, DoubleUpChoice::RedBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(backIndexOf(c.stored), c.backIndex);
        EXPECT_EQ(doubleUpOf(c.stored), c.game);
    }
}

TEST(StoredState, NoAdditionalGameLeavesTheStoredChoiceAndOtherPackWritesNothing)
{
    MapStore store;
    store.write(stored::DoubleUp, 3);
    Options o;
    o.DoubleUp = DoubleUpChoice::None;
    o.InternalPack = false;
    o.CardBack = 4;
    o.OfferAnotherGame = true;
    writeOptions(store, o);
    EXPECT_EQ(store.at("vol", "1"), 3);
    EXPECT_FALSE(store.has("vol", "2"));
    EXPECT_EQ(store.at("vol", "3"), 4);
    EXPECT_EQ(store.at("vol", "exit"), 1);
    const Options back = readOptions(store, Options{});
    EXPECT_EQ(back.DoubleUp, DoubleUpChoice::RussianRoulette);
    EXPECT_EQ(back.CardBack, 4);
    EXPECT_TRUE(back.OfferAnotherGame);
}

// A desktop deck is kept by its id and plays in place of a pack at the next
// start, whatever the pack key says; choosing our pack or another pack
// clears it; a player who never chose a deck has no key; an id no deck
// could have reads as none.
TEST(StoredState, TheDeckIsKeptByItsIdUntilAnotherChoice)
{
    MapStore store;
    Options o;
    writeOptions(store, o);
    EXPECT_TRUE(store.texts.empty());

    store.write(stored::Pack, 2);
    o.InternalPack = false;
    o.Deck = "kde/svg-oxygen";
    writeOptions(store, o);
    EXPECT_EQ(store.texts.at("vol/deck"), "kde/svg-oxygen");
    Options back = readOptions(store, Options{});
    EXPECT_FALSE(back.InternalPack);
    EXPECT_EQ(back.Deck, "kde/svg-oxygen");

    struct Case {
        const char* what;
        bool internal;
        std::string deck;
    };
    const Case choices[] = {{"our own pack", true, ""}, {"a pack", false, ""}};
    for (const Case& c : choices) {
        SCOPED_TRACE(c.what);
        store.texts["vol/deck"] = "kde/svg-oxygen";
        o.InternalPack = c.internal;
        o.Deck = c.deck;
        writeOptions(store, o);
        EXPECT_EQ(store.texts.at("vol/deck"), "");
        EXPECT_EQ(readOptions(store, Options{}).Deck, "");
    }

    store.texts["vol/deck"] = std::string(MaxDeckId + 1, 'd');
    EXPECT_EQ(readOptions(store, Options{}).Deck, "");
    store.texts["vol/deck"] = "kde/a\nb";
    EXPECT_EQ(readOptions(store, Options{}).Deck, "");
}

// The trainer is kept as 1 (on) or 0 (off); anything else reads as off.
TEST(StoredState, TheTrainerIsKeptAsOneOrZero)
{
    for (const bool on : {true, false}) {
        MapStore store;
        Options o;
        o.Trainer = on;
        writeOptions(store, o);
        EXPECT_EQ(store.at("vol", "trainer"), on ? 1 : 0);
        EXPECT_EQ(readOptions(store, Options{}).Trainer, on);
    }
    for (const int stored : {2, -1}) {
        MapStore store;
        store.write(stored::Trainer, stored);
        EXPECT_FALSE(readOptions(store, Options{}).Trainer) << stored;
    }
}

// The volume is kept under "vol"/"volume", 0..100, full by default; text
// that is no number reads as full, a number outside the range as its nearer
// end. The twelve-lines game's "linep"/"volume" is another game's.
TEST(StoredState, TheVolumeIsKeptUnderItsOwnKey)
{
    {
        StoreController probe;
    }
    struct Case {
        const char* text;   // the store file
        int read;
    } cases[] = {{"", 100},
                 {"[vol]\nvolume=35\n", 35},
                 {"[vol]\nvolume=0\n", 0},
                 {"[vol]\nvolume=loud\n", 100},
                 {"[vol]\nvolume=\n", 100},
                 {"[vol]\nvolume=250\n", 100},
                 {"[vol]\nvolume=-4\n", 0},
                 {"[linep]\nvolume=20\n", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        {
            QFile file(core::SettingsStore().fileName());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.text);
        }
        EXPECT_EQ(readOptions(StoreController(), Options{}).Volume, c.read);
    }
    // Written as it is, and read back.
    StoreController store;
    Options o;
    o.Volume = 55;
    writeOptions(store, o);
    store.sync();
    EXPECT_EQ(core::SettingsStore().readString(QStringLiteral("vol"), QStringLiteral("volume"), QString()),
              QStringLiteral("55"));
    EXPECT_EQ(core::SettingsStore().readString(QStringLiteral("linep"), QStringLiteral("volume"), QStringLiteral("-")),
              QStringLiteral("20")) << "the other game's volume stays";
    EXPECT_EQ(readOptions(StoreController(), Options{}).Volume, 55);
}

// Malformed text in the real file reads as the defaults, values a damaged
// file could hold are kept in range, and the run number never wraps.
TEST(StoredState, MalformedStoredValuesReadAsDefaults)
{
    {
        StoreController probe;   // creates the folder's file name
    }
    core::SettingsStore names;
    QFile file(names.fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[vol]\nformat=lots\nbon=-40\nbon1=@Variant(\\0\\0\\0\\x7f)\nnum=2147483647\nscreen=7\n"
               "[stat]\nstp=12x\nstk=5\n");
    file.close();
    StoreController store;
    const StartValues v = readStartValues(store);
    EXPECT_EQ(v.Jackpot, 10000);
    EXPECT_EQ(v.BonusSlots[0], 0);
    EXPECT_EQ(v.BonusSlots[1], 0);
    EXPECT_EQ(v.RunNumber, core::MoneyLimit);
    EXPECT_EQ(v.ScreenMode, 0);
    EXPECT_EQ(v.Wins[0], 0);
    EXPECT_EQ(v.Wins[3], 5);
}

struct Closing : ::testing::Test {
    MapStore store;
    CloseValues run;
    Options options;
    std::vector<StatisticsGroup> asked;

    void SetUp() override
    {
        store.write(stored::Staked, 100);
        store.write(stored::Taken, 30);
        store.write(stored::RedBlackAttempts, 10);
        store.write(stored::RedBlackVictories, 4);
        store.write(stored::BigSmallAttempts, 7);
        store.write(stored::BigSmallVictories, 2);
        run.Wins = {1, 0, 0, 2, 0, 0, 0, 3, 9};
        run.Deals = 40;
        run.ValidStaked = 50;
        run.ValidTaken = 200;
        run.RedBlackAttempts = 3;
        run.RedBlackVictories = 1;
        run.BigSmallAttempts = 5;
        run.BigSmallVictories = 5;
        run.BonusSlots = {11, 22, 33, 44};
        run.PersistedJackpot = 12345;
    }
    void close(bool answerYes)
    {
        writeCloseValues(store, run, options, [&](StatisticsGroup g) {
            asked.push_back(g);
            return answerYes;
        });
    }
};

TEST_F(Closing, CheckedGroupsAddThisRunWithoutAsking)
{
    close(true);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(store.at("stat", "stp"), 1);
    EXPECT_EQ(store.at("stat", "std"), 9);
    EXPECT_EQ(store.at("stat", "stdeal"), 40);
    EXPECT_EQ(store.at("stat", "stcst"), 150);
    EXPECT_EQ(store.at("stat", "stcto"), 230);
    EXPECT_EQ(store.at("stat", "stcw"), 0);
    EXPECT_EQ(store.at("stat", "stcl"), 80);
    EXPECT_EQ(store.at("stat", "strba"), 13);
    EXPECT_EQ(store.at("stat", "strbv"), 5);
    EXPECT_EQ(store.at("stat", "stbsa"), 12);
    EXPECT_EQ(store.at("stat", "stbsv"), 7);
    EXPECT_EQ(store.at("vol", "bon2"), 33);
    EXPECT_EQ(store.at("vol", "format"), 12345);
}

TEST_F(Closing, AdvantageAndLossNeverGoBelowZero)
{
    struct Case {
        int staked, taken, advantage, loss;
    } cases[] = {{150, 100, 50, 0}, {80, 100, 0, 20}, {100, 100, 0, 0}, {core::MoneyLimit, 0, core::MoneyLimit, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(advantageOf(c.staked, c.taken), c.advantage) << c.staked << " " << c.taken;
        EXPECT_EQ(lossOf(c.staked, c.taken), c.loss) << c.staked << " " << c.taken;
    }
    // Sums stop at the largest amount the store holds.
    store.write(stored::Staked, core::MoneyLimit - 10);
    close(false);
    EXPECT_EQ(store.at("stat", "stcst"), core::MoneyLimit);
}

// An unchecked box asks its question: Yes stores zeros (not this run's
// counts), No checks the box again and saves the group as if checked.
TEST_F(Closing, ResetQuestionsYesStoresZeroNoSavesTheGroup)
{
    struct Group {
        StatisticsGroup group;
        const char* ident;
        int saved;
    } groups[] = {{StatisticsGroup::Wins, "stdeal", 40},
                  {StatisticsGroup::Credit, "stcst", 150},
                  {StatisticsGroup::RedBlack, "strba", 13},
                  {StatisticsGroup::BigSmall, "stbsv", 7}};
    for (const Group& g : groups) {
        for (bool yes : {true, false}) {
            SCOPED_TRACE(::testing::Message() << g.ident << (yes ? " Yes" : " No"));
            SetUp();
            store.write(stored::Deals, 99);
            options = Options{};
            asked.clear();
            options.SaveStatistics[static_cast<std::size_t>(g.group)] = false;
            close(yes);
            ASSERT_EQ(asked, std::vector<StatisticsGroup>{g.group});
            EXPECT_EQ(store.at("stat", g.ident), yes ? 0 : g.saved);
            EXPECT_EQ(options.SaveStatistics[static_cast<std::size_t>(g.group)], !yes);
            // The other groups are saved as always.
            EXPECT_EQ(store.at("stat", "stbsa"), g.group == StatisticsGroup::BigSmall && yes ? 0 : 12);
        }
    }
}

TEST_F(Closing, ScreenIsStoredAsFullScreenWithoutStoreViewOptions)
{
    for (int mode : {0, 1}) {
        for (bool keep : {true, false}) {
            run.ScreenMode = mode;
            options.StoreViewOptions = keep;
            close(false);
            EXPECT_EQ(store.at("vol", "screen"), keep ? mode : 1) << mode << keep;
        }
    }
}

}  // namespace
}  // namespace dealora::storedstate_test
