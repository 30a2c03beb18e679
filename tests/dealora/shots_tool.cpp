// Screenshots of the real table, for looking at it: run under Xvfb,
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/dealora_shots shots
// It drives the table through its own handlers with a scripted deal and
// saves, in window and in full screen: the start, the first deal with the
// proposed hold, and the winning draw while it is announced.
#include "dealora/tdealora.h"

#include "core/pause.h"
#include "core/random.h"
#include "core/sound.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QString outputDir;

void settle(int ms = 400) { QTest::qWait(ms); }

void save(QWidget& form, int mode, const QString& state)
{
    settle();
    const QString name = QStringLiteral("%1/dealora-%2-%3.png").arg(outputDir, mode ? "full" : "window", state);
    QPixmap shot = mode ? form.screen()->grabWindow(0) : form.grab();
    shot.save(name);
    qInfo("saved %s (%dx%d)", qPrintable(name), shot.width(), shot.height());
}

// The table, caught while a win is announced.
class ShotTable : public dealora::TDealora {
public:
    using TDealora::TDealora;
    int mode = 0;

protected:
    void EnterDoubleUpGame() override
    {
        save(*this, mode, QStringLiteral("win"));
        TDealora::EnterDoubleUpGame();
    }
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
        QTest::qWaitForWindowExposed(w);
    save(form, mode, QStringLiteral("start"));

    core::Pause::setTimeScale(0);
    for (int i = 0; i < 3; ++i)
        form.btnpayClick();
    for (int i = 0; i < 4; ++i)
        form.btnbet2Click();
    form.DealClick();
    save(form, mode, QStringLiteral("deal"));
    form.DealClick();
    save(form, mode, QStringLiteral("after"));
    form.close();
    settle(200);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(outputDir);
    run(0);
    run(1);
    return 0;
}
