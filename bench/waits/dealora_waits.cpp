// dealora_waits: the real dealora table, built as main.cpp builds it (the
// SDL sound, the real desktop, the pauses at their real length), walked
// through every state a player waits in for bench/atrest.py. The only
// difference from the game is where the cards come from: a script deals the
// wins that lead into the additional games and the Jack Pot, and plain
// chance the rest. Every step is a player's press through the view or in
// a window; the double-up game in use is switched between rounds as the
// options dialog would switch it.
#include "bench/waits/stepper.h"
#include "bench/waits/windows.h"

#include "core/platform/sound.h"
#include "core/rules/cards.h"
#include "core/rules/random.h"
#include "core/ui/driver/viewpresser.h"
#include "core/ui/gamestart.h"
#include "core/ui/helpwindow.h"
#include "dealora/gameprofile.h"
#include "dealora/history/historycontroller.h"
#include "dealora/history/historywindow.h"
#include "dealora/jackpot/jackpotwindow.h"
#include "dealora/options/optionsdialog.h"
#include "dealora/runlog/runlogwindow.h"
#include "dealora/table.h"
#include "dealora/tdealora.h"
#include "dealora/totals/aboutwindow.h"
#include "dealora/totals/totalswindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <array>

using dealora::TDealora;
using Phase = dealora::RoundController::Phase;

namespace {

int card(const char* name)
{
    const core::CardValue v = core::cardValueOfName(name);
    return v.rank == 15 ? core::JokerCode : core::cardCode(v.rank, v.suit, core::RankOrder::AceFirst);
}

class Walk {
public:
    Walk(core::ScriptedRandom& random, TDealora& form) : random_(random), form_(form) {}

    void press(const char* name) { core::ViewPresser(form_.view()).press(QString::fromLatin1(name)); }
    bool shown(const QGraphicsItem* item) const { return item && item->isVisible(); }
    Phase phase() { return form_.round().phase(); }

    // Pays in, deals these cards, holds them all and draws: the hand stays
    // as dealt and is scored.
    void playHand(std::array<const char*, 5> cards)
    {
        if (form_.state().Credit < 5)
            press("btnpay");
        random_.push(100);   // no luck setting touches the deal
        for (const char* c : cards)
            random_.push(card(c));
        press("Deal");
        for (int i = 1; i <= 5; ++i)
            if (!form_.isHeld(i))
                press(qPrintable(QStringLiteral("Im%1").arg(i)));
        press("Deal");
    }

    // Whatever an additional game has at stake goes to the credit; a pick
    // that is awaited is made first.
    void endSeries()
    {
        dealora::Table& t = form_.table();
        for (int tries = 0; tries < 12; ++tries) {
            if (phase() == Phase::PickWaits) {
                press("Im1");
            } else if (phase() == Phase::DoubleUpWaits) {
                if (t.BtnCash->isVisible() && t.Panel3->isVisible())
                    press("BtnCash");
                else if (t.BtnCash1->isVisible())
                    press("BtnCash1");
                else
                    press("BtnCash");
            } else {
                return;
            }
        }
    }

    void openByPress(const char* control) { press(control); }

private:
    core::ScriptedRandom& random_;
    TDealora& form_;
};

// A three of aces: a win into the additional game of the options.
constexpr std::array<const char*, 5> ThreeAces{"AH", "AB", "AV", "7K", "3K"};
// Five of a kind: a series at the top of its ladder, then the Jack Pot.
constexpr std::array<const char*, 5> FiveAces{"AH", "AB", "PP", "AV", "AK"};

}  // namespace

int main(int argc, char** argv)
{
    core::prepareDisplay();
    QApplication app(argc, argv);
    if (!core::prepareGame(dealora::gameProfile()))
        return core::StartRefused;

    core::ScriptedRandom random({}, 20261213);
    TDealora form(random, std::make_shared<core::SdlSoundBackend>());
    form.screenControl().applyMode();
    Walk walk(random, form);
    dealora::Table& t = form.table();
    auto visible = [](QWidget* w) { return w && w->isVisible(); };
    // A window of the menu opens once the one before has closed and its
    // loop has ended.
    auto after = [&form](QWidget* open, std::function<void()> next) {
        bench::closeWindow(open);
        QTimer::singleShot(600, &form, std::move(next));
    };

    std::vector<bench::Step> steps{
        {QStringLiteral("table"),
         [&] {
             if (auto* splash = form.findChild<QWidget*>(QStringLiteral("Panel2")))
                 core::ViewPresser::pressWidget(splash);
         },
         [&] { return !form.splashShown() && walk.phase() == Phase::Idle; }, 2000},
        {QStringLiteral("red-black"), [&] { walk.playHand(ThreeAces); },
         [&] { return walk.phase() == Phase::DoubleUpWaits && walk.shown(t.BtnRed); }},
        {QStringLiteral("big-small"),
         [&] {
             walk.endSeries();
             form.setDoubleUpChoice(dealora::DoubleUpChoice::BigSmall);
             walk.playHand(ThreeAces);
         },
         [&] { return walk.phase() == Phase::DoubleUpWaits && walk.shown(t.BtnCash1); }},
        {QStringLiteral("big-small-pick"), [&] { walk.press("BtnYes1"); },
         [&] { return walk.phase() == Phase::PickWaits; }},
        {QStringLiteral("roulette"),
         [&] {
             walk.endSeries();
             form.setDoubleUpChoice(dealora::DoubleUpChoice::RussianRoulette);
             walk.playHand(ThreeAces);
         },
         [&] { return walk.phase() == Phase::DoubleUpWaits && walk.shown(t.pist); }},
        // Five of a kind: its series starts at the top of the ladder; once
        // it is taken the round ends with the Jack Pot.
        {QStringLiteral("ladder-top"),
         [&] {
             walk.endSeries();
             form.setDoubleUpChoice(dealora::DoubleUpChoice::RedBlack);
             walk.playHand(FiveAces);
         },
         [&] { return walk.phase() == Phase::DoubleUpWaits && form.sound().musicTimerActive(); }, 3000},
        {QStringLiteral("jackpot-count"), [&] { walk.endSeries(); },
         [&] { return walk.phase() == Phase::JackPotCounting && form.jackPotWindow().isVisible(); }, 1000},
        {QStringLiteral("jackpot-pick"), [&] { QTest::keyClick(&form.jackPotWindow(), Qt::Key_Space); },
         [&] { return walk.phase() == Phase::JackPotChoosing; }},
        {QStringLiteral("options"),
         [&] {
             // Finds until the window closes.
             dealora::TAboutBox4& box = form.jackPotWindow();
             for (int find = 0; find < 3 && box.isVisible() && walk.phase() == Phase::JackPotChoosing; ++find) {
                 core::ViewPresser::pressWidget(box.findChild<QWidget*>(QStringLiteral("Image2")));
                 core::ViewPresser::pressWidget(box.BitBtn1);
             }
             QTimer::singleShot(600, &form, [&] { walk.openByPress("btnoptions"); });
         },
         [&] { return visible(&form.optionsWindow()); }},
        {QStringLiteral("log"),
         [&] {
             if (auto* button = form.optionsWindow().findChild<QPushButton*>(QStringLiteral("Button1")))
                 core::ViewPresser::pressWidget(button);
         },
         [&] { return visible(&form.logWindow()); }},
        {QStringLiteral("totals"),
         [&] {
             bench::closeWindow(&form.logWindow());
             after(&form.optionsWindow(), [&] { walk.openByPress("btntotal"); });
         },
         [&] { return visible(&form.totalsWindow()); }},
        // The totals' History button closes them and opens the run's history.
        {QStringLiteral("history"), [&] { core::ViewPresser::pressWidget(form.totalsWindow().History); },
         [&] { return visible(&form.history().window()); }},
        {QStringLiteral("about"), [&] { after(&form.history().window(), [&] { walk.openByPress("btnabout"); }); },
         [&] { return visible(&form.aboutWindow()); }},
        {QStringLiteral("help"), [&] { after(&form.aboutWindow(), [&] { walk.openByPress("btnhelp"); }); },
         [&] { return visible(form.helpWindow()); }},
        {QStringLiteral("after"), [&] { bench::closeWindow(form.helpWindow()); },
         [&] { return walk.phase() == Phase::Idle && !visible(form.helpWindow()); }},
    };
    bench::Stepper stepper(std::move(steps));
    stepper.start();
    return core::runGame(app, [&form] { form.requestExit(TDealora::ExitKind::Signal); });
}
