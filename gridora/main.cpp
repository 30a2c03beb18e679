// gridora: the twelve-lines poker game.
#include "core/random.h"
#include "core/screen.h"
#include "core/sound.h"
#include "tgridora.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gridora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gridora"));

    // The table needs 600 lines and at least high colour.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    const int depth = screen ? screen->depth() : 0;
    if (!core::passStartChecks(core::Game::Gridora))
        return 1;

    core::SystemRandom random;
    gridora::TGridora form(random, std::make_shared<core::SdlSoundBackend>(),
                           gridora::ScreenMetrics{desktop.width(), desktop.height(), depth});
    form.screenController().applyMode();
    return app.exec();
}
