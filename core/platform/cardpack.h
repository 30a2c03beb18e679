#pragma once
// Card-pack libraries: card faces from "deckpack1" .. "deckpack15" (".so",
// ".dll" on Windows, ".dylib" on macOS) in the program's own pack folder:
// beside the program in the build tree, <prefix>/<libdir>/<program>/packs
// once installed (core::packFolder).
//
// A pack is loaded only by its full path in that one folder (tests name
// another), never by a bare name, so neither the working folder nor the
// library search path can put a stranger's library in its place.
//
// What a pack library exports, with C linkage:
//
//   const char* namecard(void);
//       The pack's display name, one byte a character (Latin-1). Characters
//       39 and 40 hold the pack's number, the N of its file name (" 7",
//       "07", "12"; see core::packNumberOf). At most 256 characters are read;
//       a terminator further on is not looked for. A pack without this
//       export is never listed.
//
//   int cardpicture(const char* name, const unsigned char** data,
//                   unsigned long* size);
//       The picture of this name as PNG bytes: returns 1 and sets *data and
//       *size when the pack has it, 0 otherwise. The bytes stay the pack's
//       and must stay valid while it is loaded. Names asked for: the faces
//       "PP0", "AH0" .. "KK0" (rank letters A 2..9 1 J Q K, suit letters
//       H B V K) and the wild deuces "2H4", "2B4", "2V4", "2K4". Pictures are
//       drawn at any size up to CardArt::MaxSide a side and scaled to the
//       table's cards (115 x 156 on the table; twice that looks sharp on
//       large screens).
//
// A picture the pack lacks, or whose bytes are more than MaxPictureBytes
// long, are not a PNG, do not decode or are too large, counts as missing: the table
// shows our own picture of that card instead.

#include "core/platform/picturesource.h"

#include <QCache>
#include <QSet>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace core {

class PackLibrary;

// One loaded pack library; unloaded when destroyed (when no other CardPack
// of the same file is alive). GUI thread only.
class CardPack {
public:
    static constexpr qsizetype MaxPictureBytes = 4 * 1024 * 1024;
    static constexpr int MaxNameLength = 256;

    // Pack `number` (1..15) from `folder`, an absolute path. Nothing when the
    // number is out of range, the folder is not absolute, or the file is
    // missing or does not load.
    static std::unique_ptr<CardPack> load(int number, const QString& folder);

    ~CardPack();
    CardPack(const CardPack&) = delete;
    CardPack& operator=(const CardPack&) = delete;

    int number() const { return number_; }
    QString filePath() const;
    // The name from "namecard"; empty when the export is missing or gives
    // nothing.
    QString displayName() const { return displayName_; }
    bool hasName() const { return hasName_; }
    // The picture of this name as the pack draws it, at the pack's own size;
    // null when the pack lacks it or it is damaged (see above).
    QImage face(const QString& pictureName) const;

private:
    using PictureFunction = int (*)(const char*, const unsigned char**, unsigned long*);
    explicit CardPack(int number);

    int number_;
    // Shared by every CardPack of the same file and by the pack list while
    // it asks that file for its name; unloaded when the last one lets go.
    std::shared_ptr<PackLibrary> library_;
    PictureFunction picture_ = nullptr;
    QString displayName_;
    bool hasName_ = false;
};

// Whether the file at `path` can be handed to the system's loader without
// harm: on ELF systems a shared library for this machine whose headers and
// loaded segments all lie inside the file (a truncated copy would crash the
// game the moment the loader touches the missing part). The pack list and
// the pack loading both leave out a file that fails it.
bool packFileIsWhole(const QString& path);

// Decodes PNG bytes handed out by a pack; null for anything that is not a
// PNG of at most CardArt::MaxSide a side or more than MaxPictureBytes long.
QImage decodePackPicture(const unsigned char* data, unsigned long size);

// The display names of the packs in `folder` (an absolute path; the
// program's own is core::packFolder(program)) for the pack list: packs 1..15
// in order, each loaded, asked for its name and released again. A missing
// file, a file that does not load, a pack without "namecard" or with an empty
// name adds nothing; neither does a name equal to `shownText` (the entry the
// list shows now) or one already listed. The pack in use stays loaded.
QStringList listCardPacks(const QString& folder, const QString& shownText);

// The pack behind an entry of the pack list: the number at characters 39..40
// of `listedName`, that pack loaded from `folder`. Nothing when the name
// holds no number, the pack does not load, or the pack found there now goes
// by another name (a pack whose name tells another number than its file
// name's would otherwise put a different pack on the table).
std::unique_ptr<CardPack> openListedPack(const QString& listedName, const QString& folder);

// The table's card pictures with a card pack chosen at run time.
//
// While a pack is set, the faces of the other pack ("PP0", "AH0" .. "KK0")
// and the wild deuces ("2H4" .. "2K4") come from it, scaled smoothly to the
// size asked for and kept per name and size. A face the pack lacks or whose
// picture is damaged is drawn by our own card art (which draws "AH0" like
// "AH2"). The internal faces ("AH2" ...), the backs and everything else
// always come from our own pictures, as does everything while no pack is set.
//
// A desktop deck (SvgDeck) set in place of a pack plays the same part: the
// other pack's faces come from it, drawn at the size asked; its wild deuces
// are ours, as the deck draws none.
//
// One PackPictures serves the table for the whole run: setPack() switches
// the pack (or back to none, for the internal pack, whose wild deuces are
// then ours too) and takes the pack over; the previous pack is released
// there, and may be the same file opened anew. Cards already on the screen show the new pictures at
// their next repaint (update the scene after switching). GUI thread only.
class SvgDeck;

class PackPictures final : public PictureSource {
public:
    PackPictures();
    ~PackPictures() override;

    // Either a pack or a deck is in use, or neither: setting one releases
    // the other.
    void setPack(std::unique_ptr<CardPack> pack);
    const CardPack* pack() const { return pack_.get(); }
    void setDeck(std::unique_ptr<SvgDeck> deck);
    const SvgDeck* deck() const { return deck_.get(); }

    QPixmap picture(const QString& name, QSize size) const override;
    bool has(const QString& name) const override;

    // Whether this name is asked from the pack while one is set.
    static bool isPackFace(const QString& name);

private:
    OwnPictures own_;
    std::unique_ptr<CardPack> pack_;
    std::unique_ptr<SvgDeck> deck_;
    // Names the pack lacks or holds damaged: asked once, then drawn by us.
    mutable QSet<QString> missing_;
    // Scaled faces by name and size.
    mutable QCache<QString, QPixmap> scaled_;
};

}  // namespace core
