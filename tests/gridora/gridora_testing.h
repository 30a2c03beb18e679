#pragma once
// Helpers for gridora's tests: cards by name, grids from text, and a fixture
// that drives the real main form offscreen.

#include "core/rules/cards.h"
#include "gridora/round/picturenames.h"
#include "core/platform/pause.h"
#include "core/platform/settingsstore.h"
#include "tests/core/scriptedasker.h"
#include "core/rules/random.h"
#include "core/platform/sound.h"
#include "core/ui/tableitems.h"
#include "core/ui/driver/viewpresser.h"
#include "tests/core/playerpress.h"
#include "core/ui/gameview.h"
#include "gridora/lifecycle/startscreenview.h"
#include "gridora/round/grid.h"
#include "tgridora.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridora::testing {

// The code of a card named as on its picture ("KH", "1B", "PP").
inline int card(const std::string& name)
{
    const auto& table = gridora::pictureTable();
    for (int code = 0; code <= 52; ++code)
        if (table[code] == name)
            return code;
    ADD_FAILURE() << "no card " << name;
    return EmptyCard;
}

// The page the form's help window shows; empty while it is shut.
inline QUrl shownHelp(const TGridora& form)
{
    const core::HelpWindow* help = form.helpWindow();
    return help && help->isVisible() ? help->source() : QUrl();
}

// Card codes of names separated by spaces (row by row for a grid).
inline std::vector<int> cards(const std::string& names)
{
    std::vector<int> codes;
    for (const QString& n : QString::fromStdString(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        codes.push_back(card(n.toStdString()));
    return codes;
}

inline Grid gridOf(const std::string& names)
{
    Grid g;
    const std::vector<int> codes = cards(names);
    EXPECT_EQ(codes.size(), 25u);
    for (int i = 0; i < 25 && i < static_cast<int>(codes.size()); ++i)
        g.GridCards[i] = codes[i];
    return g;
}

// Twenty-five cards in which no line makes anything: no pair, no flush or
// straight, no four-card draw, in every row, column and diagonal.
inline const char* const NothingGrid =
    "AH 6H QH 1B 2K "
    "3H 2H 5H 7K JK "
    "JV 3K 8H 4H KB "
    "5B 1H 2B QK 9H "
    "6B 7B 1K 9K 5V";

inline bool noCardTwice(const Grid& g)
{
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b)
            if (g.GridCards[a] != EmptyCard && g.GridCards[a] == g.GridCards[b])
                return false;
    return true;
}

// What must hold after every input, whatever came before: the credit never
// negative, no card twice in the grid, every credit accounted for, and the
// deck usable exactly when the gate lets it deal and the credit covers the
// total bet while the game is open. Empty when all holds, else what broke.
inline std::string roundFault(TGridora& form)
{
    const RoundController& round = form.state();
    if (form.state().purse.Credit < 0)
        return "credit below zero";
    if (form.state().purse.Credit != round.ledger.expectedCredit())
        return "credit " + std::to_string(form.state().purse.Credit) + " but bought + won - charged is " +
               std::to_string(round.ledger.expectedCredit());
    if (round.doubleUpOffered()) {
        // A card game's picks are drawn afresh after a tie and may repeat a
        // card lying face down; none is ever the dealer's.
        for (int cell = 16; cell <= 20; ++cell)
            if (form.state().grid.card(cell) != EmptyCard && form.state().grid.card(cell) == form.state().grid.card(13))
                return "a pick equals the dealer's card";
    } else if (!noCardTwice(form.state().grid)) {
        return "a card twice in the grid";
    }
    if (!stepRunning(round.stage())) {
        const long long atStake = round.doubleUpOffered() ? form.state().WinAmount : 0;
        if (round.ledger.atStake() != atStake)
            return "double-up: offered + doubled - lost - taken is " + std::to_string(round.ledger.atStake()) +
                   ", at stake " + std::to_string(atStake);
    }
    if (round.ledger.jackpotStart + round.ledger.jackpotRaised - round.ledger.jackpotPaid != form.state().Jackpot)
        return "jackpot " + std::to_string(form.state().Jackpot) + " does not match what moved it";
    const GridoraTable& t = form.table();
    const bool deckUsable = t.deck->isEnabled() && !t.labelDeal->isVisible() && !t.Imblock->isVisible();
    const bool deckDue = round.admits(Input::Deck) && dealFunded(form.state().purse.Credit, form.state().TotalBet);
    // Once the game has closed nothing acts, whatever the table still shows.
    if (!form.creditAtClose() && !stepRunning(round.stage()) && deckUsable != deckDue)
        return std::string("deck ") + (deckUsable ? "usable" : "shut") + " in stage " +
               std::to_string(static_cast<int>(round.stage()));
    if (t.Imblock->isVisible() != form.state().TableLocked)
        return "the shield does not mirror the lock";
    return {};
}

// Fixture builders: a position set up through the round's own functions.
//
// An option chosen as the options dialog would take it.
template <class T, class V>
void useOption(TGridora& form, T Options::*option, V value)
{
    Options chosen = form.state().options;
    chosen.*option = static_cast<T>(value);
    form.round().useOptions(chosen);
}
// A jackpot or a bonus meter as a run starts from it, kept by the run before.
inline void useJackpot(TGridora& form, int jackpot) { form.round().restoreBonuses(form.state().meters, jackpot); }
template <class T, class V>
void useMeter(TGridora& form, T BonusMeters::*meter, V value)
{
    BonusMeters kept = form.state().meters;
    kept.*meter = static_cast<T>(value);
    form.round().restoreBonuses(kept, form.state().Jackpot);
}

// Points the settings store at a fresh folder while it lives.
class FreshStore {
public:
    FreshStore() : previous_(core::SettingsStore::location()) { core::SettingsStore::setLocation(dir_.path()); }
    ~FreshStore() { core::SettingsStore::setLocation(previous_); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The real main form, offscreen, with scripted cards and recorded sound and
// pauses, on a settings store of its own.
class FormTest : public ::testing::Test {
protected:
    std::unique_ptr<FreshStore> store;
    core::testing::ScriptedAsker asker;
    core::ScriptedRandom random;
    std::shared_ptr<core::RecordingSoundBackend> sound = std::make_shared<core::RecordingSoundBackend>();
    std::unique_ptr<TGridora> form;
    std::vector<int> pauses;
    // The table as the final scoring left it, taken at the pause before the
    // round is settled (the round then empties the table).
    Grid scoredGrid;
    QString scoredWin;
    QStringList scoredHands, scoredWins;
    int settledRounds = 0;

    void SetUp() override
    {
        // Each form on a store of its own: nothing an earlier form kept.
        hand_.reset();
        form.reset();
        store.reset();
        store = std::make_unique<FreshStore>();
        form = std::make_unique<TGridora>(random, sound, ScreenMetrics{1024, 768, 32});
        form->setAsker(&asker);
        form->setPauseFunction([this](int ms) {
            pauses.push_back(ms);
            if ((ms == 1000 || ms == 2000) && form->state().RoundPhase == 2)
                noteScoredTable();
            core::Pause::processEvents();
        });
    }

    void noteScoredTable()
    {
        ++settledRounds;
        scoredGrid = form->state().grid;
        scoredWin = text(QStringLiteral("resul"));
        scoredHands.clear();
        scoredWins.clear();
        for (int line = 1; line <= 12; ++line) {
            scoredHands << text(QStringLiteral("han%1").arg(line));
            scoredWins << text(QStringLiteral("odd%1").arg(line));
        }
    }

    template <class T = core::ClickableItem>
    T* item(const QString& name)
    {
        T* found = core::findItem<T>(form->scene(), name);
        EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
        return found;
    }
    // The player's hand on the form's view (shown on first use).
    core::ViewPresser& hand()
    {
        if (!hand_ || hand_->view() != form->view() || !form->view()->isVisible())
            hand_ = std::make_unique<core::ViewPresser>(form->view());
        return *hand_;
    }
    // A press through the view; a control out of the player's reach fails.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        dismissStartScreen(name);
        core::testing::pressAsPlayer(hand(), name, button);
    }
    // The start screen lies over the table until the player clicks it away;
    // a test's first press does that, as a player's first click would.
    void dismissStartScreen(const QString& pressing)
    {
        if (form->startScreen().isVisible() && pressing != QLatin1String("Panel3"))
            hand().press(QStringLiteral("Panel3"));
    }
    // A press where the control shows, whatever lies over it there (a
    // shield takes it, as it takes a player's): for what must be refused.
    void pressWhereShown(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        dismissStartScreen(name);
        hand().pressWhereShown(name, button);
    }
    QString text(const QString& name) { return item<core::TextItem>(name)->text(); }
    bool visible(const QString& name) { return item<QGraphicsObject>(name)->isVisible(); }
    QString picture(int cell) { return item<core::CardItem>(QStringLiteral("i%1").arg(cell))->picture(); }

    void credit(int hundreds)
    {
        for (int i = 0; i < hundreds; ++i)
            click(QStringLiteral("BtnKred"));
    }
    // Scripts the next deal of the listed cells, in the order they are dealt.
    void script(const std::vector<int>& codes)
    {
        for (int c : codes)
            random.push(c);
    }
    void script(const std::string& names) { script(cards(names)); }
    int effectCount(const QString& name) const { return static_cast<int>(sound->effectNames().count(name)); }

private:
    std::unique_ptr<core::ViewPresser> hand_;
};

}  // namespace gridora::testing
