// gridora_waits: the real gridora table, built as main.cpp builds it (the
// SDL sound, the real questions and windows, the pauses at their real
// length), walked through every state a player waits in for
// bench/atrest.py. The only difference from the game is where the cards
// come from: a script deals the winning grid and the coin's wins, plain
// chance the rest. Every step is a player's press through the view or in
// a window; the double-up game in use is switched between rounds as the
// options dialog would switch it, and the picture show is on.
#include "bench/waits/stepper.h"
#include "bench/waits/windows.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"
#include "core/ui/driver/viewpresser.h"
#include "core/ui/gamestart.h"
#include "core/ui/gameview.h"
#include "gridora/doubleup/series.h"
#include "core/ui/helpwindow.h"
#include "gridora/gameprofile.h"
#include "gridora/history/historycontroller.h"
#include "gridora/history/historywindow.h"
#include "gridora/lifecycle/startscreenview.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/totalswindow.h"
#include "gridora/tgridora.h"

#include <QApplication>
#include <QByteArray>

using gridora::RoundStage;
using gridora::TGridora;

namespace {

// An option chosen as the options dialog would take it.
template <class T, class V>
void useOption(TGridora& form, T gridora::Options::*option, V value)
{
    gridora::Options chosen = form.state().options;
    chosen.*option = static_cast<T>(value);
    form.round().useOptions(chosen);
}

int code(int rank, char suit)
{
    const int s = QByteArray("HBVK").indexOf(suit);
    return s * 13 + (rank - 2) + 1;
}

// A first deal with a straight, three threes and a full house; the draw
// keeps them.
const std::initializer_list<int> FirstDeal{
    code(13, 'H'), code(13, 'B'), code(5, 'V'), code(9, 'K'), code(2, 'H'),
    code(7, 'H'), code(8, 'B'), code(9, 'V'), code(10, 'K'), code(11, 'H'),
    code(3, 'B'), code(3, 'V'), code(3, 'K'), code(12, 'H'), code(4, 'B'),
    code(14, 'H'), code(6, 'H'), code(2, 'V'), code(8, 'H'), code(12, 'B'),
    code(4, 'H'), code(4, 'V'), code(14, 'K'), code(14, 'B'), 0,
};
const std::initializer_list<int> Draw{code(13, 'V'), code(7, 'K'), code(10, 'H'), code(5, 'H'), code(6, 'B'),
                                      code(11, 'K'), code(9, 'B'), code(8, 'K'), code(6, 'V'), code(2, 'B')};

class Walk {
public:
    Walk(core::ScriptedRandom& random, TGridora& form) : random_(random), form_(form) {}

    void press(const char* name, Qt::MouseButton button = Qt::LeftButton)
    {
        core::ViewPresser(form_.view()).press(QString::fromLatin1(name), button);
    }
    RoundStage stage() { return form_.state().stage(); }

    // Credit, a bet on every line, the deal and the draw of a winning grid.
    void winRound()
    {
        if (form_.state().purse.Credit < 200)
            press("BtnKred", Qt::RightButton);
        press("BtnBet");
        random_.pushAll(FirstDeal);
        press("deck");
        random_.pushAll(Draw);
        press("deck");
        // What the draw did not take of the script goes.
        while (!random_.exhausted())
            random_.next(2);
    }

    // Takes what is at stake, a pick first when one is awaited.
    void take()
    {
        for (int tries = 0; tries < 6; ++tries) {
            switch (stage()) {
            case RoundStage::PickingCard: press("i18"); break;
            case RoundStage::OfferingDoubleUp:
            case RoundStage::ChoosingHand:
            case RoundStage::TopPrize: press("ButTake"); break;
            default: return;
            }
        }
    }

    void missJoker()
    {
        random_.push(1);
        press("i13");
    }

    // The coin: a won step.
    void winCoin(int step)
    {
        random_.push(1);
        press(step % 2 ? "HandLK" : "HandRK");
    }

private:
    core::ScriptedRandom& random_;
    TGridora& form_;
};

}  // namespace

int main(int argc, char** argv)
{
    core::prepareDisplay();
    QApplication app(argc, argv);
    if (!core::prepareGame(gridora::gameProfile()))
        return core::StartRefused;

    core::ScriptedRandom random({}, 20240611);
    TGridora form(random, std::make_shared<core::SdlSoundBackend>());
    form.screenController().applyMode();
    Walk walk(random, form);
    auto visible = [](QWidget& w) { return w.isVisible(); };
    auto after = [&form](QWidget* open, std::function<void()> next) {
        bench::closeWindow(open);
        QTimer::singleShot(600, &form, std::move(next));
    };

    std::vector<bench::Step> steps{
        {QStringLiteral("table"), [&] { walk.press("Panel3"); },
         [&] { return !form.startScreen().isVisible() && walk.stage() == RoundStage::Idle; }, 2000},
        {QStringLiteral("offer"),
         [&] {
             useOption(form, &gridora::Options::AdditionalGame, gridora::CoinGame);
             useOption(form, &gridora::Options::PictureShow, true);
             walk.winRound();
         },
         [&] { return walk.stage() == RoundStage::OfferingDoubleUp; }},
        {QStringLiteral("coin"), [&] { walk.press("ButDubl"); },
         [&] { return walk.stage() == RoundStage::ChoosingHand; }},
        {QStringLiteral("picture"), [&] { walk.winCoin(0); },
         [&] { return walk.stage() == RoundStage::ChoosingHand; }, 2500},
        {QStringLiteral("pyramid-top"),
         [&] {
             for (int step = 1; step < 5 && walk.stage() == RoundStage::ChoosingHand; ++step)
                 walk.winCoin(step);
         },
         [&] { return walk.stage() == RoundStage::TopPrize; }, 3000},
        {QStringLiteral("card-pick"),
         [&] {
             walk.take();
             useOption(form, &gridora::Options::AdditionalGame, gridora::BigSmallGame);
             walk.winRound();
             walk.press("ButDubl");
         },
         [&] { return walk.stage() == RoundStage::PickingCard; }},
        {QStringLiteral("joker-pick"),
         [&] {
             walk.take();
             useOption(form, &gridora::Options::AdditionalGame, gridora::NoGame);
             walk.press("royal");
         },
         [&] { return walk.stage() == RoundStage::JokerPicking; }},
        {QStringLiteral("options"),
         [&] {
             // A miss ends the bonus (a find would count a third of the
             // jackpot unit by unit first).
             walk.missJoker();
             QTimer::singleShot(600, &form, [&] { walk.press("BtnOptio"); });
         },
         [&] { return visible(form.optionsDialog()); }},
        {QStringLiteral("totals"), [&] { after(&form.optionsDialog(), [&] { walk.press("BtnTotal"); }); },
         [&] { return visible(form.totalsWindow()); }},
        // The bill's History button closes it and opens the run's history.
        {QStringLiteral("history"), [&] { core::ViewPresser::pressWidget(form.totalsWindow().History); },
         [&] { return visible(form.history().window()); }},
        {QStringLiteral("about"), [&] { after(&form.history().window(), [&] { walk.press("tarvel"); }); },
         [&] { return visible(form.aboutBox()); }},
        {QStringLiteral("help"), [&] { after(&form.aboutBox(), [&] { walk.press("BtnHelp"); }); },
         [&] { return form.helpWindow() && form.helpWindow()->isVisible(); }},
        {QStringLiteral("after"), [&] { bench::closeWindow(form.helpWindow()); },
         [&] {
             return walk.stage() == RoundStage::Idle && !form.aboutBox().isVisible() &&
                    !(form.helpWindow() && form.helpWindow()->isVisible());
         }},
    };
    bench::Stepper stepper(std::move(steps));
    stepper.start();
    return core::runGame(app, [&form] { form.requestExit(gridora::ExitCause::Signal); });
}
