#pragma once
// The card packs beside the program: the list the options show, the pack
// whose faces the table uses, and a preview of a pack's faces.

#include "core/platform/cardpack.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace dealora {

class PackController {
public:
    explicit PackController(core::PackPictures& pictures) : pictures_(pictures) {}

    // The entries of the pack list, `shown` being the entry on show.
    QStringList list(const QString& shown) const;
    // The pack of a list entry, from the program's own folder. One that
    // does not load leaves our own pictures on the table: false.
    bool activate(const QString& entry);
    // Our own pictures again.
    void release() { pictures_.setPack(nullptr); }
    // Two faces of the entry's pack, drawn by it (ours where it has none,
    // and for the empty entry).
    static QPixmap preview(const QString& entry);

private:
    core::PackPictures& pictures_;
};

}  // namespace dealora
