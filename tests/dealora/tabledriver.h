#pragma once
// Helpers for driving the real video poker table in tests.

#include "dealora/tdealora.h"

#include "core/rules/cards.h"
#include "core/rules/random.h"
#include "tests/core/playerpress.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <ostream>

// Failures show texts, not bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace dealora::testing {

// Card code of a picture name such as "AH", "1B" (ten of diamonds) or "PP".
inline int card(const char* name)
{
    const core::CardValue v = core::cardValueOfName(name);
    return v.rank == 15 ? core::JokerCode : core::cardCode(v.rank, v.suit, core::RankOrder::AceFirst);
}

// Presses a control of the table as a player does, through the view; one
// out of the player's reach fails the test.
// The start screen lies over the table until the player clicks it away;
// the first press does that, as a player's first click would.
inline void dismissSplash(TDealora& form)
{
    if (form.splashShown())
        if (auto* splash = form.findChild<QWidget*>(QStringLiteral("Panel2")); splash && !splash->isHidden())
            core::ViewPresser::pressWidget(splash);
}

inline core::Press press(TDealora& form, const QString& name, Qt::MouseButton button = Qt::LeftButton)
{
    core::ViewPresser hand(form.view());
    dismissSplash(form);
    return core::testing::pressAsPlayer(hand, name, button);
}

// A press where the control shows, whatever lies over it there (a window,
// a bar): for presses that must be refused.
inline void pressWhereShown(TDealora& form, const QString& name)
{
    core::ViewPresser hand(form.view());
    dismissSplash(form);
    hand.pressWhereShown(name);
}

// A first deal of these cards (roll 100: no luck setting can touch it),
// through the Deal button.
inline void dealCards(TDealora& form, core::ScriptedRandom& random, std::array<const char*, 5> cards,
                      int roll = 100)
{
    random.push(roll);
    for (const char* c : cards)
        random.push(card(c));
    press(form, QStringLiteral("Deal"));
}

// Deal again: the cards not held are replaced, in order, by these.
inline void drawCards(TDealora& form, core::ScriptedRandom& random, std::initializer_list<const char*> cards)
{
    for (const char* c : cards)
        random.push(card(c));
    press(form, QStringLiteral("Deal"));
}

// A table whose Jack Pot game is only counted, for tests of the round
// around it (the window itself is driven by its own tests).
class QuietJackPotTable : public TDealora {
public:
    using TDealora::TDealora;
    int jackPots = 0;

protected:
    void openJackPot() override { ++jackPots; }
};

// Takes whatever an additional game has at stake, with its take button.
inline void takeTheStake(TDealora& form)
{
    Table& t = form.table();
    if (t.Panel3->isVisible() && t.BtnCash->isVisible())
        press(form, QStringLiteral("BtnCash"));
    else if (t.Panel4->isVisible() && t.BtnCash1->isVisible())
        press(form, QStringLiteral("BtnCash1"));
}

// Every named control a player can click.
inline QStringList clickableControls()
{
    QStringList names{"Deal",     "btnbet1", "btnbet2", "btnpay",  "Image6",      "btnoptions", "btntotal",
                      "btnhelp",  "btnabout", "btnminimize", "Imminim", "Imwind", "btnexit",    "btnClose"};
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("Im%1").arg(i);
    return names;
}

// Money conservation while the table is open: the credit is what was bought
// and paid in (wins, stakes taken from the additional games, jackpot finds),
// less what was charged.
inline long long expectedCredit(const RoundState& s)
{
    return s.Money.StakedTotal + s.Money.PaidTotal + s.Money.DoubleUpPaid + s.Money.JackpotPaid -
           s.Money.ChargedTotal;
}

}  // namespace dealora::testing
