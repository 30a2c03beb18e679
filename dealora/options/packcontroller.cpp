/*
 * Switches the faces the table draws by giving the shared PackPictures a listed pack, a desktop
 * deck or nothing, and draws previews with a PackPictures of its own.
 */
#include "packcontroller.h"

#include "picturepanel.h"

#include "dealora/gameprofile.h"

#include "core/platform/svgdeck.h"

namespace dealora {

QStringList PackController::list(const QString& shown) const { return core::listCardPacks(packFolder(), shown); }

bool PackController::activate(const QString& entry)
{
    // Releasing first means a pack that fails to open leaves our own pictures, not the previous
    // pack.
    release();
    std::unique_ptr<core::CardPack> pack = core::openListedPack(entry, packFolder());
    if (!pack)
        return false;
    pictures_.setPack(std::move(pack));
    return true;
}

bool PackController::activateDeck(const QString& id, std::unique_ptr<core::SvgDeck> loaded)
{
    release();
    std::unique_ptr<core::SvgDeck> deck = loaded ? std::move(loaded) : core::SvgDeck::load(core::SvgDeck::findById(id));
    if (!deck)
        return false;
    pictures_.setDeck(std::move(deck));
    return true;
}

QPixmap PackController::preview(const QString& entry)
{
    core::PackPictures preview;
    // The empty entry opens nothing, so the preview shows our own faces.
    preview.setPack(entry.isEmpty() ? nullptr : core::openListedPack(entry, packFolder()));
    return cardPairPicture(QStringLiteral("QB0"), QStringLiteral("JK0"), [&preview](const QString& name, QSize size) {
        return preview.picture(name, size);
    });
}

}  // namespace dealora
