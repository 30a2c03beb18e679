// gridora_shots: pictures of the real table for looking at it.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" gridora_shots OUTPUT_FOLDER
//
// Builds the real TGridora with scripted cards, drives it through its own
// handlers and saves the window in a window and in full screen:
//   gridora-start-<mode>.png   the table at start, rules panel up
//   gridora-deal-<mode>.png    after a first deal: hold marks and lines
//   gridora-win-<mode>.png     after a winning draw, before it is counted
//   gridora-hand-<mode>.png    a deal by hand half way
//   gridora-bonus-<mode>.png   a full jacks meter paying its bonus
//   gridora-offer-window.png   a win on the double-up panel
//   gridora-coin-window.png    the coin game: the closed hands, then both open
//   gridora-coinopen-window.png
//   gridora-cards-window.png   Big-Small in the grid, a pick turned up
//   gridora-top-window.png     the top of the pyramid, a picture of the show
//   gridora-shuffle-window.png the find-the-joker shuffle, then its pick
//   gridora-findjoker-window.png
//   gridora-startscreen-<mode>.png  the start screen over the table
//   gridora-options<1..4>.png  each page of the options dialog
//   gridora-bill.png           the bill after some play
//   gridora-about.png          the about box with its first hidden picture
#include "core/platform/pause.h"
#include "core/rules/random.h"
#include "core/platform/sound.h"
#include "core/ui/driver/viewpresser.h"
#include "core/ui/gameview.h"
#include "core/ui/tableitems.h"
#include "core/platform/settingsstore.h"
#include "gridora/lifecycle/startscreenview.h"
#include "gridora/options/optionsdialog.h"
#include "gridora/totals/aboutwindow.h"
#include "gridora/totals/totalswindow.h"
#include "tgridora.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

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
// A bonus meter as a run starts from it, kept by the run before.
template <class T, class V>
void useMeter(TGridora& form, T gridora::BonusMeters::*meter, V value)
{
    gridora::BonusMeters kept = form.state().meters;
    kept.*meter = static_cast<T>(value);
    form.round().restoreBonuses(kept, form.state().Jackpot);
}

int code(int rank, char suit)
{
    const int s = QByteArray("HBVK").indexOf(suit);
    return s * 13 + (rank - 2) + 1;
}

// The first deal, cell by cell, row by row.
const std::initializer_list<int> FirstDeal{
    code(13, 'H'), code(13, 'B'), code(5, 'V'), code(9, 'K'), code(2, 'H'),    // kings: grey
    code(7, 'H'), code(8, 'B'), code(9, 'V'), code(10, 'K'), code(11, 'H'),    // straight
    code(3, 'B'), code(3, 'V'), code(3, 'K'), code(12, 'H'), code(4, 'B'),     // three threes
    code(14, 'H'), code(6, 'H'), code(2, 'V'), code(8, 'H'), code(12, 'B'),    // hearts draw
    code(4, 'H'), code(4, 'V'), code(14, 'K'), code(14, 'B'), 0,               // full house with the joker
};
// The draw: whatever is not held gets these.
const std::initializer_list<int> Draw{code(13, 'V'), code(7, 'K'), code(10, 'H'), code(5, 'H'), code(6, 'B'),
                                      code(11, 'K'), code(9, 'B'), code(8, 'K'), code(6, 'V'), code(2, 'B')};

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void save(TGridora& form, const QString& folder, const QString& name)
{
    settle(250);
    const QString path = QDir(folder).filePath(QStringLiteral("gridora-%1.png").arg(name));
    const bool ok = form.grab().save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "FAILED", qPrintable(path), form.width(), form.height());
}

// A press through the view as a player makes it; one that cannot reach its
// control says what lies over it.
void click(TGridora& form, const char* name, Qt::MouseButton b = Qt::LeftButton)
{
    core::ViewPresser hand(form.view());
    const core::Press p = hand.press(QString::fromLatin1(name), b);
    if (!p.reached())
        std::printf("cannot press %s\n", qPrintable(p.describe()));
}

struct Session {
    core::ScriptedRandom random;
    TGridora form;
    explicit Session(int mode, QSize desktop)
        : form(random, std::make_shared<core::RecordingSoundBackend>(),
               gridora::ScreenMetrics{desktop.width(), desktop.height(), 24})
    {
        form.screenController().ScreenMode = mode;
        form.screenController().applyMode();
        form.Panel3Click();   // the table itself, without the start screen
        settle(400);
    }
    void bet()
    {
        click(form, "BtnKred", Qt::RightButton);   // 1000
        click(form, "BtnBet", Qt::RightButton);    // 10 on every line
        click(form, "d1");                         // line 1: 11
        click(form, "d13");                        // line 12 (its bet box): 11
        click(form, "d19", Qt::RightButton);       // line 10: 9
    }
};

// A round won and offered on the double-up panel.
void winOffered(Session& s)
{
    s.bet();
    s.random.pushAll(FirstDeal);
    click(s.form, "deck");
    s.random.pushAll(Draw);
    click(s.form, "deck");
    // What the draw did not take of the script goes, so the games get theirs.
    while (!s.random.exhausted())
        s.random.next(2);
}

void doubleUpShots(const QString& folder, QSize desktop)
{
    {
        Session s(0, desktop);
        winOffered(s);
        save(s.form, folder, QStringLiteral("offer-window"));
        click(s.form, "ButDubl");
        save(s.form, folder, QStringLiteral("coin-window"));
        int opened = 0;
        s.form.setPauseFunction([&](int ms) {
            core::Pause::processEvents();
            if (ms == 1000 && ++opened == 2)   // both hands open
                save(s.form, folder, QStringLiteral("coinopen-window"));
        });
        s.random.push(1);
        click(s.form, "HandLK");
    }
    {
        Session s(0, desktop);
        useOption(s.form, &gridora::Options::AdditionalGame, 2);
        winOffered(s);
        s.random.push(code(9, 'V'));
        click(s.form, "ButDubl");
        bool shot = false;
        s.form.setPauseFunction([&](int ms) {
            core::Pause::processEvents();
            if (ms == 1000 && !shot) {
                shot = true;
                save(s.form, folder, QStringLiteral("cards-window"));
            }
        });
        s.random.push(code(12, 'H'));
        click(s.form, "i18");
    }
    {
        Session s(0, desktop);
        useOption(s.form, &gridora::Options::PictureShow, true);
        winOffered(s);
        click(s.form, "ButDubl");
        for (int step = 0; step < 5; ++step) {
            s.random.push(1);
            click(s.form, step % 2 ? "HandLK" : "HandRK");
        }
        save(s.form, folder, QStringLiteral("top-window"));
    }
    {
        Session s(0, desktop);
        useOption(s.form, &gridora::Options::AdditionalGame, 5);
        click(s.form, "BtnBet");
        click(s.form, "royal");
        s.form.Timer2().stop();
        s.form.Timer3().stop();
        s.form.Timer2Timer();
        save(s.form, folder, QStringLiteral("shuffle-window"));
        s.form.Timer3Timer();
        save(s.form, folder, QStringLiteral("findjoker-window"));
    }
}

}  // namespace

void saveWindow(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    settle(300);
    const QString path = QStringLiteral("%1/gridora-%2.png").arg(folder, name);
    const bool ok = window.grab().save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "FAILED", qPrintable(path), window.width(), window.height());
    window.hide();
}

// The start screen, every page of the options, the bill and the about box.
void windowShots(const QString& folder, QSize desktop)
{
    for (int mode : {0, 1}) {
        Session s(mode, desktop);
        s.form.startScreen().setVisible(true);
        settle(200);
        save(s.form, folder, QStringLiteral("startscreen-") + (mode == 0 ? QStringLiteral("window") : QStringLiteral("full")));
    }
    Session s(0, desktop);
    gridora::Toptions& options = s.form.optionsDialog();
    options.showScreenMode(0);
    for (int page = 0; page < options.PageControl1->count(); ++page) {
        options.PageControl1->setCurrentIndex(page);
        saveWindow(options, folder, QStringLiteral("options%1").arg(page + 1));
    }
    s.bet();
    s.random.pushAll(FirstDeal);
    click(s.form, "deck");
    gridora::Ttotal& bill = s.form.totalsWindow();
    bill.FormActivate(s.form.state().purse.Credit, s.form.state().purse.StakedTotal);
    saveWindow(bill, folder, QStringLiteral("bill"));
    gridora::Tabout& about = s.form.aboutBox();
    about.show();
    QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &y);
    saveWindow(about, folder, QStringLiteral("about"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Nothing of the player's own settings: a store of its own.
    QTemporaryDir store;
    core::SettingsStore::setLocation(store.path());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(folder);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->geometry().size() : QSize(1280, 800);

    for (int mode : {0, 1}) {
        const QString tag = mode == 0 ? QStringLiteral("window") : QStringLiteral("full");
        core::Pause::setTimeScale(0.0);
        {
            Session s(mode, desktop);
            save(s.form, folder, QStringLiteral("start-") + tag);
        }
        {
            Session s(mode, desktop);
            useOption(s.form, &gridora::Options::AdditionalGame, 5);   // the win is counted straight in
            s.bet();
            s.random.pushAll(FirstDeal);
            click(s.form, "deck");
            save(s.form, folder, QStringLiteral("deal-") + tag);

            // The draw: stop at the pause before the win is counted.
            s.random.pushAll(Draw);
            bool shot = false;
            s.form.setPauseFunction([&](int ms) {
                core::Pause::processEvents();
                if (ms == 1000 && !shot) {
                    shot = true;
                    save(s.form, folder, QStringLiteral("win-") + tag);
                }
            });
            click(s.form, "deck");
        }
        {
            Session s(mode, desktop);
            useOption(s.form, &gridora::Options::AdditionalGame, 5);
            s.bet();
            useMeter(s.form, &gridora::BonusMeters::JacksBonus, 60);
            useMeter(s.form, &gridora::BonusMeters::JacksMeter, 100);
            s.random.pushAll(FirstDeal);
            click(s.form, "deck");
            s.random.pushAll(Draw);
            int counted = 0;
            s.form.setPauseFunction([&](int ms) {
                core::Pause::processEvents();
                if (ms == 30 && ++counted == 20)
                    save(s.form, folder, QStringLiteral("bonus-") + tag);
            });
            click(s.form, "deck");
        }
        {
            Session s(mode, desktop);
            s.bet();
            click(s.form, "CB2");
            click(s.form, "deck");
            s.random.pushAll(FirstDeal);
            for (int cell : {1, 2, 3, 7, 8, 13, 19, 20, 21, 25})
                click(s.form, qPrintable(QStringLiteral("i%1").arg(cell)));
            s.form.cellMouseMove(14);
            save(s.form, folder, QStringLiteral("hand-") + tag);
        }
        if (mode == 0) {
            doubleUpShots(folder, desktop);
            windowShots(folder, desktop);
        }
    }
    return 0;
}
