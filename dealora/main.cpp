// Dealora: five-card draw video poker.
#include "tdealora.h"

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
    QApplication::setWindowIcon(core::programIcon(QStringLiteral(":/icons/dealora.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.cardgames.dealora"));
    // The table needs an 800 x 600 screen in at least High Color.
    if (!core::prepareGame(dealora::gameProfile()))
        return core::StartRefused;
    core::reportFoundFiles(QStringLiteral("dealora"), true);

    const std::unique_ptr<core::Random> random = core::startRandom();
    dealora::TDealora form(*random, std::make_shared<core::SdlSoundBackend>());
    form.screenControl().applyMode();
    return core::runGame(app, [&form] { form.requestExit(dealora::TDealora::ExitKind::Signal); });
}
