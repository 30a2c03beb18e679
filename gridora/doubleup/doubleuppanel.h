#pragma once
// DoubleUpPanel: the double-up's view on the twelve-lines table. It drives
// the pieces the table lays out for the double-up (Panel2 with its two
// buttons, the shield over it, the picture area, the hands, the pyramid,
// Label18..Label20 and the pick cells' cursors) and plays the top prize's
// music.

#include "doubleupview.h"

class QTimer;

namespace core {
class SoundPlayer;
}

namespace gridora {

class GridoraTable;

class DoubleUpPanel final : public DoubleUpView {
public:
    // `creditBlink` stops with the top music: the credit has stopped blinking
    // by the time a series ends.
    DoubleUpPanel(GridoraTable& table, core::SoundPlayer& sound, QTimer& creditBlink)
        : table_(table), sound_(sound), creditBlink_(creditBlink)
    {
    }

    void showDoubleUpPanel(bool shown) override;
    void enableDoubleUpButtons(bool doubleUp, bool take) override;
    void showPanelShield(bool shown) override;
    void showPictureArea() override;
    void showShowPicture(const std::string& name) override;
    void showTopPrize(int prize) override;
    void hideTopPrize() override;
    void showTakeReminder(bool shown) override;
    void showInstruction(const char* text) override;
    void hideInstruction() override;
    void showLadder(int step) override;
    void completeLadder() override;
    void hideLadder() override;
    void startTopMusic() override;
    void stopTopMusic() override;
    bool topMusicPlaying() const override;
    void showEmptyPanel() override;
    void showHands(bool shown) override;
    void showHand(Hand hand, const char* picture) override;
    void enableHand(Hand hand, bool enabled) override;
    void showPickCursors(bool hand) override;

private:
    GridoraTable& table_;
    core::SoundPlayer& sound_;
    QTimer& creditBlink_;
};

}  // namespace gridora
