// Screenshots of the real table, for looking at it: run under Xvfb,
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/dealora_shots shots
// It drives the table through its own handlers with a scripted deal and
// saves, in window and in full screen: the start, the first deal with the
// proposed hold, and the winning draw while it is announced.
// Then the windows: the splash, "Exit?", the totals, the about box, the run
// log and the help document; last a round with the trainer on.
// With "--measure" instead of a folder it prints the CPU used in pauses.
// The settings and the run log go to a temporary folder, never the player's.
#include "dealora/analysis/preparedanalysis.h"
#include "dealora/tdealora.h"

#include <QSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include "core/platform/pause.h"
#include "core/ui/driver/viewpresser.h"
#include "core/platform/settingsstore.h"
#include "core/rules/random.h"
#include "core/platform/sound.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <sys/resource.h>

namespace {

// A press through the view as a player makes it; one that cannot reach its
// control says what lies over it.
void press(dealora::TDealora& form, const QString& name)
{
    core::ViewPresser hand(form.view());
    const core::Press p = hand.press(name);
    if (!p.reached())
        std::fprintf(stderr, "cannot press %s\n", qPrintable(p.describe()));
}

QString outputDir;

void settle(int ms = 400) { QTest::qWait(ms); }

// A table in a window with these options, shown, past its start screen,
// with 100 credit paid in.
std::unique_ptr<dealora::TDealora> openTable(core::ScriptedRandom& random, const dealora::Options& o)
{
    auto form = std::make_unique<dealora::TDealora>(random, std::make_shared<core::RecordingSoundBackend>());
    form->setOptions(o);
    form->screenControl().applyMode();
    if (QWindow* w = form->windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    core::Pause::setTimeScale(0);
    form->hideSplash();
    press(*form, QStringLiteral("btnpay"));
    return form;
}

void save(QWidget& form, int mode, const QString& state)
{
    settle();
    const QString name = QStringLiteral("%1/dealora-%2-%3.png").arg(outputDir, mode ? "full" : "window", state);
    QPixmap shot = mode ? form.screen()->grabWindow(0) : form.grab();
    shot.save(name);
    qInfo("saved %s (%dx%d)", qPrintable(name), shot.width(), shot.height());
}

// The table, caught while a win is announced, as it enters its additional game.
class ShotTable : public dealora::TDealora {
public:
    template <class... Args>
    explicit ShotTable(Args&&... args) : TDealora(std::forward<Args>(args)...)
    {
        QObject::connect(&round(), &dealora::RoundController::doubleUpEntering,
                         [this] { save(*this, mode, QStringLiteral("win")); });
    }
    int mode = 0;
};

void run(int mode)
{
    // First deal: ace of hearts, ace of diamonds, joker, seven of clubs,
    // three of spades (three of a kind, the aces and the joker held); the
    // draw brings the seven of hearts and the seven of spades: a full house.
    core::ScriptedRandom random({50, 1, 14, 0, 46, 29, 7, 33});
    ShotTable form(random, std::make_shared<core::RecordingSoundBackend>());
    form.mode = mode;
    form.screenControl().ScreenMode = mode;
    form.screenControl().applyMode();
    if (QWindow* w = form.windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    save(form, mode, QStringLiteral("start"));
    form.hideSplash();

    core::Pause::setTimeScale(0);
    for (int i = 0; i < 3; ++i)
        press(form, QStringLiteral("btnpay"));
    for (int i = 0; i < 4; ++i)
        press(form, QStringLiteral("btnbet2"));
    press(form, QStringLiteral("Deal"));
    save(form, mode, QStringLiteral("deal"));
    press(form, QStringLiteral("Deal"));
    save(form, mode, QStringLiteral("after"));
    form.close();
    settle(200);
}

void saveScreen(QWidget& any, const QString& state)
{
    settle();
    const QString name = QStringLiteral("%1/dealora-%2.png").arg(outputDir, state);
    QPixmap shot = any.screen()->grabWindow(0);
    shot.save(name);
    qInfo("saved %s (%dx%d)", qPrintable(name), shot.width(), shot.height());
}

// A round of Deuces Wild with the sample pack beside the program, chosen
// on the "Cards" page.
void runPack()
{
    core::ScriptedRandom random({50, 2, 28, 12, 25, 50, 50, 40, 11});
    dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
    form.screenControl().ScreenMode = 0;
    form.screenControl().applyMode();
    if (QWindow* w = form.windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    core::Pause::setTimeScale(0);
    form.hideSplash();
    QTimer::singleShot(300, &form, [&form] {
        dealora::TForm2& options = form.optionsWindow();
        options.general->ComboBox1->setCurrentIndex(2);
        options.TabbedNotebook1->setCurrentIndex(4);
        options.cards->ComboBox2->setCurrentIndex(0);
        options.cards->p3->click();
        saveScreen(form, QStringLiteral("options-5-pack"));
        options.BitBtn1Click();
    });
    press(form, QStringLiteral("btnoptions"));
    press(form, QStringLiteral("btnpay"));
    // The trainer's plate shows the analysis, not how far a busy machine got with it.
    dealora::PreparedAnalysis::shared().waitForAnalyzer(core::Variant::DeucesWild);
    press(form, QStringLiteral("Deal"));
    save(form, 0, QStringLiteral("pack-deal"));
    press(form, QStringLiteral("Im%1").arg(1));
    press(form, QStringLiteral("Deal"));
    save(form, 0, QStringLiteral("pack-draw"));
    form.close();
    settle(200);
}

// Deuces Wild: ten paytable rows and the wild deuces.
void runDeuces()
{
    core::ScriptedRandom random({50, 2, 28, 12, 25, 50});
    dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
    form.setGameVariant(2);
    form.screenControl().applyMode();
    if (QWindow* w = form.windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    core::Pause::setTimeScale(0);
    form.hideSplash();
    press(form, QStringLiteral("btnpay"));
    press(form, QStringLiteral("Deal"));
    save(form, 0, QStringLiteral("deuces"));
    form.close();
    settle(200);
}

// The additional games at a middle step and at the top, and the Jack Pot window.
void runGames()
{
    using dealora::DoubleUpChoice;
    auto card = [](const char* n) {
        const core::CardValue v = core::cardValueOfName(n);
        return v.rank == 15 ? core::JokerCode : core::cardCode(v.rank, v.suit, core::RankOrder::AceFirst);
    };
    auto table = [&](core::ScriptedRandom& random, DoubleUpChoice game) {
        dealora::Options o;
        o.DoubleUp = game;
        auto form = openTable(random, o);
        random.push(100);
        for (const char* c : {"KH", "KB", "4V", "4K", "9V"})
            random.push(card(c));
        press(*form, QStringLiteral("Deal"));
        random.push(card("2H"));
        press(*form, QStringLiteral("Deal"));
        return form;
    };
    {
        core::ScriptedRandom random;
        auto form = table(random, DoubleUpChoice::RedBlack);
        for (const char* c : {"AH", "3B", "JH"}) {
            random.pushAll({50, card(c)});
            press(*form, QStringLiteral("BtnRed"));
        }
        save(*form, 0, QStringLiteral("redblack-middle"));
        for (const char* c : {"5H", "QB", "7H", "8H"}) {
            random.pushAll({50, card(c)});
            press(*form, QStringLiteral("BtnRed"));
        }
        save(*form, 0, QStringLiteral("redblack-top"));
        form->close();
    }
    {
        core::ScriptedRandom random;
        auto form = table(random, DoubleUpChoice::BigSmall);
        save(*form, 0, QStringLiteral("bigsmall-question"));
        random.push(card("7V"));
        press(*form, QStringLiteral("BtnYes1"));
        save(*form, 0, QStringLiteral("bigsmall-pick"));
        random.pushAll({0, card("QH")});
        press(*form, QStringLiteral("Im%1").arg(2));
        save(*form, 0, QStringLiteral("bigsmall-middle"));
        for (int i = 0; i < 6; ++i) {
            random.push(card("3V"));
            press(*form, QStringLiteral("BtnYes1"));
            random.pushAll({0, core::JokerCode});
            press(*form, QStringLiteral("Im%1").arg(1 + i % 5));
        }
        save(*form, 0, QStringLiteral("bigsmall-top"));
        form->close();
    }
    {
        core::ScriptedRandom random;
        auto form = table(random, DoubleUpChoice::RussianRoulette);
        for (int i = 0; i < 2; ++i) {
            random.push(0);
            press(*form, QStringLiteral("BtnYes1"));
        }
        save(*form, 0, QStringLiteral("roulette-middle"));
        for (int i = 0; i < 3; ++i) {
            random.push(0);
            press(*form, QStringLiteral("BtnYes1"));
        }
        save(*form, 0, QStringLiteral("roulette-top"));
        form->close();
    }
    {
        core::ScriptedRandom random;
        dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
        dealora::Options o;
        o.DoubleUp = DoubleUpChoice::None;
        form.setOptions(o);
        form.screenControl().applyMode();
        if (QWindow* w = form.windowHandle())
            (void)QTest::qWaitForWindowExposed(w);
        form.hideSplash();
        core::Pause::setTimeScale(1);
        dealora::TAboutBox4& box = form.jackPotWindow();
        int shot = 0;
        QObject::connect(&box, &dealora::TAboutBox4::opened, &form, [&] {
            settle(600);
            save(box, 0, QStringLiteral("jackpot-count"));
            QTest::keyClick(&box, Qt::Key_Space);
            core::ViewPresser::pressWidget(box.findChild<QWidget*>(QStringLiteral("Image2")));
            save(box, 0, QStringLiteral("jackpot-choose"));
            ++shot;
            core::ViewPresser::pressWidget(box.BitBtn1);
        });
        core::Pause::setTimeScale(0.05);
        form.control("RdBl")->show();
        form.DealShowcase();
        core::Pause::setTimeScale(0);
        form.close();
    }
    settle(200);
}


// A round of Jack or Better with the trainer on, at bet 5: four to the royal
// beside a straight. The plate proposes the draw to the royal; the player
// keeps K Q J 10 instead, draws a nine for a straight, and the plate tells
// what the mistake cost. Then the totals with the trainer's rows.
void runTrainer()
{
    auto card = [](const char* n) {
        const core::CardValue v = core::cardValueOfName(n);
        return v.rank == 15 ? core::JokerCode : core::cardCode(v.rank, v.suit, core::RankOrder::AceFirst);
    };
    core::ScriptedRandom random;
    dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
    dealora::Options o;
    o.GameVariant = 1;
    o.DoubleUp = dealora::DoubleUpChoice::None;
    o.Trainer = true;
    form.setOptions(o);
    form.screenControl().applyMode();
    if (QWindow* w = form.windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    core::Pause::setTimeScale(0);
    form.hideSplash();
    // The analysis was started by the tables before; on a busy machine it may
    // still be at work: the picture waits for it, so that it is the same on
    // every machine.
    dealora::PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter);
    QCoreApplication::processEvents();
    save(form, 0, QStringLiteral("trainer-preparing"));
    dealora::PreparedAnalysis::shared().waitForAnalyzer(core::Variant::JacksOrBetter);
    press(form, QStringLiteral("btnpay"));
    for (int i = 0; i < 4; ++i)
        press(form, QStringLiteral("btnbet2"));
    random.push(100);
    for (const char* c : {"AH", "KH", "QH", "JH", "1V"})
        random.push(card(c));
    press(form, QStringLiteral("Deal"));
    save(form, 0, QStringLiteral("trainer-deal"));
    press(form, QStringLiteral("Im%1").arg(1));
    save(form, 0, QStringLiteral("trainer-hold"));
    random.push(card("9B"));
    press(form, QStringLiteral("Deal"));
    save(form, 0, QStringLiteral("trainer-draw"));

    QTimer::singleShot(300, &form, [&form] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            saveScreen(form, QStringLiteral("trainer-totals"));
            box->close();
        }
    });
    press(form, QStringLiteral("btntotal"));
    form.close();
    settle(200);
}

// The windows over the table, each caught while it is open, then closed.
void runWindows()
{
    core::ScriptedRandom random;
    dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
    form.screenControl().applyMode();
    if (QWindow* w = form.windowHandle())
        (void)QTest::qWaitForWindowExposed(w);
    core::Pause::setTimeScale(0);
    form.hideSplash();
    for (int i = 0; i < 2; ++i)
        press(form, QStringLiteral("btnpay"));

    auto whenOpen = [&](const QString& state, std::function<void(QWidget*)> close) {
        QTimer::singleShot(300, &form, [&form, state, close] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                qWarning("no window for %s", qPrintable(state));
                return;
            }
            saveScreen(form, state);
            close(box);
        });
    };
    whenOpen(QStringLiteral("exit-question"), [](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box))
            m->button(QMessageBox::No)->click();
    });
    press(form, QStringLiteral("btnexit"));
    whenOpen(QStringLiteral("totals"), [](QWidget* box) { box->close(); });
    press(form, QStringLiteral("btntotal"));
    whenOpen(QStringLiteral("about"), [](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Y);
        saveScreen(*box, QStringLiteral("about-y"));
        box->close();
    });
    press(form, QStringLiteral("btnabout"));
    whenOpen(QStringLiteral("log"), [](QWidget* box) { box->close(); });
    form.showLogWindow();

    // The options, page by page; on the second one a luck slider is moved.
    // The first page shows the paytable's return once it is worked out.
    form.trainer().requestReturns(form.options().GameVariant);
    (void)QTest::qWaitFor([&form] { return form.trainer().paytableReturns(form.options().GameVariant).has_value(); },
                          60000);
    QTimer::singleShot(300, &form, [&form] {
        dealora::TForm2& options = form.optionsWindow();
        const char* const pages[] = {"options-1", "options-2", "options-3", "options-4", "options-5"};
        for (int page = 0; page < 5; ++page) {
            options.TabbedNotebook1->setCurrentIndex(page);
            saveScreen(form, QString::fromLatin1(pages[page]));
            if (page == 1) {
                options.advanced->RxSlider[1]->setValue(35);
                saveScreen(form, QStringLiteral("options-2-luck"));
                options.advanced->Button2Click();
            }
        }
        options.BitBtn1Click();
    });
    press(form, QStringLiteral("btnoptions"));

    QTextBrowser help;
    help.resize(1000, 760);
    help.setSource(QUrl::fromLocalFile(dealora::TDealora::helpPath()));
    help.show();
    (void)QTest::qWaitForWindowExposed(help.windowHandle());
    settle();
    help.grab().save(QStringLiteral("%1/dealora-help.png").arg(outputDir));
    qInfo("saved the help document");
    form.close();
    settle(200);
}

// Looks easy to miss: Red-Black in Deuces Wild beside a hand with a deuce,
// the clock that F2 shows, the Jack Pot's flash at the third find, the
// "Advanced options" page once the luck settings are hidden, and a table
// cleared by a paid win after Ok in the options.
void runLooks()
{
    auto card = [](const char* n) {
        const core::CardValue v = core::cardValueOfName(n);
        return v.rank == 15 ? core::JokerCode : core::cardCode(v.rank, v.suit, core::RankOrder::AceFirst);
    };
    auto table = [&](core::ScriptedRandom& random, const dealora::Options& o) { return openTable(random, o); };
    // Dealt, every card held, and drawn: the hand is played as dealt.
    auto playKept = [&](dealora::TDealora& form, core::ScriptedRandom& random, std::array<const char*, 5> cards) {
        random.push(100);
        for (const char* c : cards)
            random.push(card(c));
        press(form, QStringLiteral("Deal"));
        for (int i = 1; i <= 5; ++i)
            if (!form.isHeld(i))
                press(form, QStringLiteral("Im%1").arg(i));
        press(form, QStringLiteral("Deal"));
    };
    {
        core::ScriptedRandom random;
        dealora::Options o;
        o.GameVariant = 2;
        auto form = table(random, o);
        playKept(*form, random, {"5H", "5B", "2V", "9K", "JH"});
        random.pushAll({50, card("AH")});
        press(*form, QStringLiteral("BtnRed"));
        save(*form, 0, QStringLiteral("deuces-redblack"));
        form->close();
    }
    {
        core::ScriptedRandom random;
        auto form = table(random, dealora::Options{});
        QTest::keyPress(form->view(), Qt::Key_F2);
        save(*form, 0, QStringLiteral("clock"));
        QTest::keyRelease(form->view(), Qt::Key_F2);
        form->close();
    }
    {
        core::ScriptedRandom random;
        dealora::Options o;
        o.DoubleUp = dealora::DoubleUpChoice::None;
        o.LuckJackPot = 1;   // every choice finds the joker
        auto form = table(random, o);
        dealora::TAboutBox4& box = form->jackPotWindow();
        bool flashed = false;
        core::Pause::setHook([&](core::PauseKind kind, int ms) {
            if (kind == core::PauseKind::Sleep && ms == 300 && box.isVisible() && !flashed) {
                flashed = true;
                box.grab().save(QStringLiteral("%1/dealora-jackpot-flash.png").arg(outputDir));
                qInfo("saved the Jack Pot's flash");
            }
        });
        QObject::connect(&box, &dealora::TAboutBox4::opened, form.get(), [&] {
            QTest::keyClick(&box, Qt::Key_Space);
            for (int find = 0; find < 3 && box.isVisible(); ++find) {
                core::ViewPresser::pressWidget(box.findChild<QWidget*>(QStringLiteral("Image2")));
                core::ViewPresser::pressWidget(box.BitBtn1);
            }
        });
        form->control("RdBl")->show();
        form->DealShowcase();
        core::Pause::setHook(nullptr);
        form->close();
    }
    {
        core::ScriptedRandom random;
        dealora::Options o;
        o.DoubleUp = dealora::DoubleUpChoice::None;
        auto form = table(random, o);
        playKept(*form, random, {"KH", "KB", "KV", "4K", "4H"});
        QTimer::singleShot(300, form.get(), [&form] {
            dealora::TForm2& options = form->optionsWindow();
            options.TabbedNotebook1->setCurrentIndex(1);
            options.advanced->CheckBox2->setChecked(true);
            options.BitBtn1Click();
        });
        press(*form, QStringLiteral("btnoptions"));
        save(*form, 0, QStringLiteral("options-ok-cleared"));
        QTimer::singleShot(300, form.get(), [&form] {
            dealora::TForm2& options = form->optionsWindow();
            options.TabbedNotebook1->setCurrentIndex(1);
            saveScreen(*form, QStringLiteral("options-2-hidden"));
            options.BitBtn1Click();
        });
        press(*form, QStringLiteral("btnoptions"));
        form->close();
    }
    settle(200);
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU used while the win announcement pauses (stretched five times, so the
// pause lasts five seconds), and while the table just waits.
void measurePause()
{
    core::ScriptedRandom random({50, 1, 14, 0, 46, 29, 7, 33});
    dealora::TDealora form(random, std::make_shared<core::RecordingSoundBackend>());
    form.screenControl().applyMode();
    settle(1000);
    double start = cpuSeconds();
    settle(4000);
    qInfo("idle, pay hint running: %.1f%% CPU", (cpuSeconds() - start) / 4.0 * 100);
    press(form, QStringLiteral("btnpay"));
    settle(500);
    start = cpuSeconds();
    settle(4000);
    qInfo("idle, nothing running: %.1f%% CPU", (cpuSeconds() - start) / 4.0 * 100);

    press(form, QStringLiteral("Deal"));
    core::Pause::setTimeScale(5);
    QTimer::singleShot(3000, [&] { start = cpuSeconds(); });
    QTimer::singleShot(6000, [&] { qInfo("inside the announcement pause: %.1f%% CPU", (cpuSeconds() - start) / 3.0 * 100); });
    press(form, QStringLiteral("Deal"));
    core::Pause::setTimeScale(1);
    form.close();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    core::SettingsStore::setLocation(scratch.path());
    const QString here = QDir::currentPath();
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    if (outputDir == QLatin1String("--measure")) {
        measurePause();
        return 0;
    }
    QDir().mkpath(outputDir);
    outputDir = QDir(outputDir).absolutePath();
    QDir::setCurrent(scratch.path());
    run(0);
    run(1);
    runDeuces();
    runGames();
    runWindows();
    runTrainer();
    runPack();
    runLooks();
    QDir::setCurrent(here);
    return 0;
}
