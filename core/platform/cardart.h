#pragma once
// Our own card pictures, drawn by picture name at any size.
//
// Names:
//   faces      rank letter + suit letter ("AH", "1B" ten of diamonds, "KK" king
//              of clubs, "PP" the joker), optionally followed by a pack's set
//              character: "2" internal pack, "0" other pack (both draw the same
//              face here), "4" only for the deuces shown as wild cards
//              ("2H4", "2B4", "2V4", "2K4")
//   backs      "R", "R1" .. "R5" (six designs)
//   empty cell "F0" (a felt-coloured slot)
//
// Everything is drawn as vector shapes at the requested size, so a picture
// asked for at 1.6 times the normal size is as sharp as the normal one.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

namespace core {

class CardArt {
public:
    // The picture at `size` logical pixels, drawn at `devicePixelRatio`
    // (0: the application's) and cached per name, size and ratio.
    // A null pixmap for an unknown name or an empty or absurd size.
    // GUI thread only.
    static QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio = 0);

    // The same picture as an image, drawn afresh every time (any thread).
    static QImage render(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

    // Suit colours of the faces: the games' own cards have red hearts and
    // diamonds and black spades and clubs; the four-colour deck of the sample
    // card pack has red hearts, blue diamonds, black spades and green clubs.
    enum class SuitColours { TwoColours, FourColours };
    static QImage render(const QString& name, QSize size, qreal devicePixelRatio, SuitColours colours);

    static bool knows(const QString& name);

    // Cursor pictures for dealing by hand: the back "R<n>" (n = 1..5) held at
    // an angle under a small arrow. CursorSize x CursorSize logical pixels; the
    // hot spot is the arrow's tip, the picture's top-left corner
    // (QCursor(cursorPicture(n), CursorHotspot.x(), CursorHotspot.y())).
    // Null for another n. GUI thread only.
    static QPixmap cursorPicture(int n);
    static constexpr int CursorSize = 32;
    static constexpr QPoint CursorHotspot{0, 0};

    // Forgets every cached picture (for example after a screen change).
    static void clearCache();

    // Largest width or height drawn; larger requests give a null picture.
    static constexpr int MaxSide = 4096;
};

}  // namespace core
