/*
 * Other acts like F2 except that it shows no clock.
 */
#include "keys.h"

namespace gridora {

KeyActions keyActions(Key key)
{
    KeyActions a;
    a.hidePanel4 = key != Key::F1;
    a.leaveAndMinimise = key == Key::Escape;
    a.hideStartScreen = key != Key::Escape;
    a.openHelp = key == Key::F1;
    a.showClock = key == Key::F2;
    return a;
}

}  // namespace gridora
