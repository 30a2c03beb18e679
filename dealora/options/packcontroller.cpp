#include "packcontroller.h"

#include "picturepanel.h"

#include "dealora/gameprofile.h"

namespace dealora {

QStringList PackController::list(const QString& shown) const { return core::listCardPacks(packFolder(), shown); }

bool PackController::activate(const QString& entry)
{
    release();
    std::unique_ptr<core::CardPack> pack = core::openListedPack(entry, packFolder());
    if (!pack)
        return false;
    pictures_.setPack(std::move(pack));
    return true;
}

QPixmap PackController::preview(const QString& entry)
{
    core::PackPictures preview;
    preview.setPack(entry.isEmpty() ? nullptr : core::openListedPack(entry, packFolder()));
    return cardPairPicture(QStringLiteral("QB0"), QStringLiteral("JK0"), [&preview](const QString& name, QSize size) {
        return preview.picture(name, size);
    });
}

}  // namespace dealora
