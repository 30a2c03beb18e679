// Gridora: the twelve-lines poker game.
#include "tgridora.h"

#include "core/platform/installpaths.h"
#include "core/platform/sound.h"
#include "core/rules/random.h"
#include "core/ui/gamestart.h"
#include "gameprofile.h"
#include "core/ui/programicon.h"

int main(int argc, char** argv)
{
    core::prepareDisplay();
    QApplication app(argc, argv);
    // Every window carries the program's icon, and the desktop finds its
    // menu entry by this name.
    QApplication::setWindowIcon(core::programIcon(QStringLiteral(":/icons/gridora.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.cardgames.gridora"));
    // The table needs 600 lines and at least High Color.
    if (!core::prepareGame(gridora::gameProfile()))
        return core::StartRefused;
    core::reportFoundFiles(QStringLiteral("gridora"), false);

    const std::unique_ptr<core::Random> random = core::startRandom();
    gridora::TGridora form(*random, std::make_shared<core::SdlSoundBackend>());
    form.screenController().applyMode();
    return core::runGame(app, [&form] { form.requestExit(gridora::ExitCause::Signal); });
}
