#pragma once
// What a key does on the table, in the order the form carries it out.

namespace gridora {

enum class Key { Escape, F1, F2, Other };

struct KeyActions {
    bool hidePanel4 = false;        // every key but F1
    bool leaveAndMinimise = false;  // Esc: back to the window, then minimised
    bool hideStartScreen = false;   // every key but Esc
    bool openHelp = false;          // F1
    bool showClock = false;         // F2, while it is held
};

KeyActions keyActions(Key key);

}  // namespace gridora
