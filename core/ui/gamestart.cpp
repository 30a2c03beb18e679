/*
 * Start-up helpers for a game's main. prepareDisplay must run before the QApplication exists.
 * prepareGame names the application and runs the display checks. startRandom picks a seeded or a
 * system source of chance, and runGame runs the event loop with a termination handler.
 */
#include "gamestart.h"

#include "core/platform/termination.h"
#include "core/ui/screen.h"

namespace core {

void prepareDisplay()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

bool prepareGame(const GameProfile& game)
{
    // Only the application name: a display name would be appended to every
    // window and message box caption.
    QApplication::setApplicationName(game.applicationName);
    return passStartChecks(game.displayChecks);
}

std::unique_ptr<Random> startRandom()
{
    bool ok = false;
    // An unset variable or one that does not parse leaves ok false, which gives the system source.
    const uint seed = qEnvironmentVariable("CARDGAMES_SEED").trimmed().toUInt(&ok);
    if (ok)
        return std::make_unique<SeededRandom>(seed);
    return std::make_unique<SystemRandom>();
}

int runGame(QApplication& app, const std::function<void()>& onTerminate)
{
    TerminationSignals watcher;
    QObject::connect(&watcher, &TerminationSignals::requested, &app, [&watcher, onTerminate](int) {
        // onTerminate runs only while the watcher's count is exactly 1, and an empty function is
        // skipped.
        if (watcher.count() == 1 && onTerminate)
            onTerminate();
    });
    return app.exec();
}

}  // namespace core
