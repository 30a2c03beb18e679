// Dealora: five-card draw video poker.
#include "tdealora.h"

#include "core/random.h"
#include "core/screen.h"
#include "core/sound.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dealora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dealora"));

    // The table needs an 800 x 600 screen in at least High Color.
    if (!core::passStartChecks(core::Game::Dealora))
        return 0;

    core::SystemRandom random;
    dealora::TDealora form(random, std::make_shared<core::SdlSoundBackend>());
    form.screenControl().applyMode();
    return app.exec();
}
