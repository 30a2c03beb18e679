#pragma once
// The Jack Pot game as it is played: opened by FinishRound after a five of a
// kind or a royal flush. The jackpot of the table's meter counts over one
// unit per tick of 20 ms while a joker runs across three cards (any key but
// F12 ends the count); then the player finds the joker: a card, then "Yes!".
// Each find pays a third, the third find the rest; a miss ends the game.
//
// The rules are JackPotGame; this controller keeps the game and its two
// timers, sets the round's phase while it runs (counting, choosing, paying),
// asks the round's gate for every press (JackPotPort), and shows it all
// through JackPotView.

#include "jackpotgame.h"
#include "jackpotview.h"

#include "jackpotport.h"

#include "core/platform/sound.h"
#include "core/rules/random.h"

#include <QObject>
#include <QTimer>
#include <array>

namespace dealora {

class JackPotController : public QObject {
    Q_OBJECT
public:
    JackPotController(JackPotPort& round, core::Random& random, core::SoundPlayer& sound, JackPotView& view);

    // Plays the game with the meter's jackpot and returns once the window
    // has closed; once the game is ending without the player it does not
    // open at all.
    void run(int meter);
    // The game is ending without the player: the count or the choice ends
    // now and the window closes with what has been found (the rest goes
    // back to the meter); a find being paid is paid whole first.
    void endNow();

    // The player's presses.
    void pressKey(int key);   // any key but Alt+F4 and Esc, which the window keeps
                              // (the count's end, or 1..3, Left, Right, Enter, Space)
    void pressCard(int k);    // 0..2
    void pressConfirm();

    const JackPotGame& game() const { return game_; }
    bool timersRunning() const { return runTimer_.isActive(); }

private:
    void runJoker();
    void countTick();
    void endCount();
    void dealFaceDown();
    void payFind();
    void finish();
    void showCards(int jokerAt, bool faceDown);
    int scaled(int ms) const;

    JackPotPort& round_;
    core::Random& random_;
    core::SoundPlayer& sound_;
    JackPotView& view_;
    JackPotGame game_;
    QTimer runTimer_;     // the running joker, 300 ms
    QTimer countTimer_;   // the count-up, 20 ms
    int jokerPlace_ = 0;
    int shufflePhase_ = 1;
    int chosenCard_ = -1;   // the card whose "Yes?" shows (0..2), -1 for none
    bool open_ = false;
    bool closing_ = false;
};

}  // namespace dealora
