/*
 * Implements DoubleUpView on the table's widgets: each method sets visibility, pictures, enabled
 * state or cursors on the named pieces, and the top music goes through the sound player. Texts
 * come in as C strings and are converted with QString::fromLatin1. The hand helpers use HandRK for
 * the right hand and HandLK for the left.
 */
#include "doubleuppanel.h"

#include "core/platform/sound.h"
#include "cardgames.h"
#include "gridora/gridoratable.h"

#include <QCursor>
#include <QTimer>

namespace gridora {

void DoubleUpPanel::showDoubleUpPanel(bool shown) { table_.Panel2->setVisible(shown); }

void DoubleUpPanel::enableDoubleUpButtons(bool doubleUp, bool take)
{
    table_.ButDubl->setEnabled(doubleUp);
    table_.ButTake->setEnabled(take);
}

void DoubleUpPanel::showPanelShield(bool shown) { table_.imDublBlock->setVisible(shown); }

// Only makes gerl visible; its picture is set separately by showShowPicture.
void DoubleUpPanel::showPictureArea() { table_.gerl->setVisible(true); }

void DoubleUpPanel::showShowPicture(const std::string& name) { table_.gerl->setPicture(QString::fromStdString(name)); }

void DoubleUpPanel::showTopPrize(int prize)
{
    table_.Label18->setValue(prize);
    table_.Label18->setVisible(true);
}

void DoubleUpPanel::hideTopPrize() { table_.Label18->setVisible(false); }

void DoubleUpPanel::showTakeReminder(bool shown) { table_.Label19->setVisible(shown); }

void DoubleUpPanel::showInstruction(const char* text)
{
    table_.Label20->setText(QString::fromLatin1(text));
    table_.Label20->setVisible(true);
}

void DoubleUpPanel::hideInstruction() { table_.Label20->setVisible(false); }

void DoubleUpPanel::showLadder(int step)
{
    table_.Piramid->setFrame(step);
    table_.Piramid->setVisible(true);
}

void DoubleUpPanel::completeLadder() { table_.Piramid->start(); }

// Stopping and rewinding leaves the pyramid still and at its start for the next showLadder.
void DoubleUpPanel::hideLadder()
{
    table_.Piramid->setVisible(false);
    table_.Piramid->stop();
    table_.Piramid->rewind();
}

void DoubleUpPanel::startTopMusic() { sound_.PlayMusic(); }

void DoubleUpPanel::stopTopMusic()
{
    sound_.StopMusic();
    // Stopping the music also stops the credit's blink timer, so Take ends both together.
    creditBlink_.stop();
}

// Reports whether the sound player's music timer runs; ButTakeClick checks it before stopping the
// music.
bool DoubleUpPanel::topMusicPlaying() const { return sound_.musicTimerActive(); }

void DoubleUpPanel::showEmptyPanel()
{
    // An empty QString clears the picture area. The hands, ladder, labels and pick cursors go too,
    // but the buttons' enabled state is left as it is.
    table_.gerl->setPicture(QString());
    table_.Panel2->setVisible(false);
    table_.HandRK->setVisible(false);
    table_.HandLK->setVisible(false);
    hideLadder();
    table_.Label18->setVisible(false);
    table_.Label19->setVisible(false);
    table_.Label20->setVisible(false);
    showPickCursors(false);
}

void DoubleUpPanel::showHands(bool shown)
{
    // Both hands go back to their closed pictures and are re-enabled even when hidden, so a hand
    // disabled during a reveal works at the next showHands(true).
    for (Hand hand : {Hand::Right, Hand::Left}) {
        core::CardItem* item = hand == Hand::Right ? table_.HandRK : table_.HandLK;
        item->setPicture(QString::fromLatin1(closedHandPicture(hand)));
        item->setEnabled(true);
        item->setVisible(shown);
    }
}

void DoubleUpPanel::showHand(Hand hand, const char* picture)
{
    (hand == Hand::Right ? table_.HandRK : table_.HandLK)->setPicture(QString::fromLatin1(picture));
}

void DoubleUpPanel::enableHand(Hand hand, bool enabled)
{
    (hand == Hand::Right ? table_.HandRK : table_.HandLK)->setEnabled(enabled);
}

// true gives each pick cell the pointing-hand cursor; false restores the cell's default through
// unsetCursor.
void DoubleUpPanel::showPickCursors(bool hand)
{
    for (int cell = FirstPickCell; cell <= LastPickCell; ++cell) {
        if (hand)
            table_.hold(cell)->setCursor(Qt::PointingHandCursor);
        else
            table_.hold(cell)->unsetCursor();
    }
}

}  // namespace gridora
