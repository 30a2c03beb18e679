// Dealora: five-card draw video poker.
#include "tdealora.h"

#include "core/random.h"
#include "core/screen.h"
#include "core/sound.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dealora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dealora"));

    // The table needs an 800 x 600 screen in at least High Color.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const core::DisplayCheck check =
            core::checkDisplay(core::Game::Dealora, screen->geometry().height(), screen->depth());
        if (!check.ok) {
            QMessageBox::warning(nullptr, check.caption, check.text);
            return 0;
        }
    }

    core::SystemRandom random;
    dealora::TDealora form(random, std::make_shared<core::SdlSoundBackend>());
    form.screenControl().applyMode();
    return app.exec();
}
