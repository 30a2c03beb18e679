/*
 * Maps the chosen card back to its hand cursor number, and builds each hand cursor on first use
 * and keeps it for later deals.
 */
#include "handcursor.h"

#include "core/platform/cardart.h"

#include <QPixmap>
#include <array>

namespace gridora {

int cursorOfBack(char backDesign)
{
    // Indexed by backDesign minus '5', so '6' gives 3 and '9' gives 5; any other back falls to
    // cursor 1.
    static constexpr std::array<int, 5> cursors{1, 3, 2, 4, 5};
    if (backDesign < '5' || backDesign > '9')
        return 1;
    return cursors[backDesign - '5'];
}

QCursor dealCursor(int n)
{
    // Slot 0 stays unused so n indexes directly; a missing picture falls back to the pointing
    // hand.
    static std::array<QCursor, 6> made;
    static std::array<bool, 6> ready{};
    if (n < 1 || n > 5)
        n = 1;
    if (!ready[n]) {
        const QPixmap picture = core::CardArt::cursorPicture(n);
        made[n] = picture.isNull()
                      ? QCursor(Qt::PointingHandCursor)
                      : QCursor(picture, core::CardArt::CursorHotspot.x(), core::CardArt::CursorHotspot.y());
        ready[n] = true;
    }
    return made[n];
}

}  // namespace gridora
