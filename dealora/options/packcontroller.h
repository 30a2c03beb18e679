#pragma once
// The card packs beside the program: the list the options show, the pack
// whose faces the table uses, and a preview of a pack's faces.

#include "core/platform/cardpack.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

namespace core {
class SvgDeck;
}

namespace dealora {

class PackController {
public:
    explicit PackController(core::PackPictures& pictures) : pictures_(pictures) {}

    // The entries of the pack list, `shown` being the entry on show.
    QStringList list(const QString& shown) const;
    // The pack of a list entry, from the program's own folder. One that
    // does not load leaves our own pictures on the table: false.
    bool activate(const QString& entry);
    // The desktop deck of this id in place of a pack: `loaded` when the
    // options' preview has it already, else read now. One that cannot be
    // drawn (gone since, damaged) leaves our own pictures: false.
    bool activateDeck(const QString& id, std::unique_ptr<core::SvgDeck> loaded);
    // Our own pictures again.
    void release() { pictures_.setPack(nullptr); }
    // Two faces of the entry's pack, drawn by it (ours where it has none,
    // and for the empty entry).
    static QPixmap preview(const QString& entry);

private:
    core::PackPictures& pictures_;
};

}  // namespace dealora
