// Dealora: five-card draw video poker.
#include "startchecks.h"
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
        const auto failed = dealora::failedDisplayChecks(screen->geometry().height(), screen->depth());
        for (const core::DisplayCheck& check : failed)
            QMessageBox::warning(nullptr, check.caption, check.text);
        if (!failed.empty())
            return 0;
    }

    core::SystemRandom random;
    dealora::TDealora form(random, std::make_shared<core::SdlSoundBackend>());
    form.screenControl().applyMode();
    return app.exec();
}
