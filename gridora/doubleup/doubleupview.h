#pragma once
// What the double-up shows on its panel: the panel with Double Up and Take,
// the shield over it, the picture area, the ladder with the top prize and
// its music, the instruction line, and the pieces of its games (the coin's
// two hands, the pick cells' cursors). The grid's cells the card games play
// in are the table's (TableView). DoubleUpPanel implements it on the table.

#include "coingame.h"

#include <string>

namespace gridora {

class DoubleUpView {
public:
    virtual ~DoubleUpView() = default;
    virtual void showDoubleUpPanel(bool shown) = 0;                  // Panel2
    virtual void enableDoubleUpButtons(bool doubleUp, bool take) = 0;
    virtual void showPanelShield(bool shown) = 0;                    // imDublBlock
    virtual void showPictureArea() = 0;                              // gerl
    virtual void showShowPicture(const std::string& name) = 0;       // "" empties gerl
    virtual void showTopPrize(int prize) = 0;                        // Label18
    virtual void hideTopPrize() = 0;
    virtual void showTakeReminder(bool shown) = 0;                   // Label19
    virtual void showInstruction(const char* text) = 0;              // Label20
    virtual void hideInstruction() = 0;
    // The pyramid: step 0..5 shown; at the top it animates.
    virtual void showLadder(int step) = 0;
    virtual void completeLadder() = 0;
    virtual void hideLadder() = 0;
    virtual void startTopMusic() = 0;
    virtual void stopTopMusic() = 0;
    virtual bool topMusicPlaying() const = 0;
    // Everything of the double-up off the table (the round is reset).
    virtual void showEmptyPanel() = 0;

    // The coin game's hands.
    virtual void showHands(bool shown) = 0;                          // both closed and clickable
    virtual void showHand(Hand hand, const char* picture) = 0;
    virtual void enableHand(Hand hand, bool enabled) = 0;
    // The card games' pick cells 16..20 point with a hand while a pick waits.
    virtual void showPickCursors(bool hand) = 0;
};

}  // namespace gridora
