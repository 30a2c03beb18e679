#pragma once
// The "Jack Pot" window (TAboutBox4): opened modally by FinishRound after a
// five of a kind or a royal flush. The jackpot of the table's meter counts
// over one unit per tick of 20 ms while a joker runs across three cards
// (any key but F12 ends the count); then the player finds the joker: a card,
// then "Yes!". Each find pays a third, the third find the rest; a miss
// closes the window. Alt+F4 is refused, and there is no close box.
//
// The rules are JackPotGame; every input asks the round's gate, whose
// phase the window keeps (counting, choosing, paying).

#include "jackpotgame.h"

#include "dealora/round/roundcontroller.h"

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;
class QPushButton;

namespace core {
class PictureSource;
}

namespace dealora {

class JackPotCard;

class TAboutBox4 : public QDialog {
    Q_OBJECT
public:
    TAboutBox4(RoundController& round, core::Random& random, core::SoundPlayer& sound,
               const core::PictureSource& pictures, QWidget* parent);

    // Opens modally and returns when the window has closed; once the game
    // is ending without the player it does not open at all.
    void run(int meter);
    // The game is ending without the player: the count or the choice ends
    // now and the window closes with what has been found (the rest goes
    // back to the meter); a find being paid is paid whole first.
    void endNow();

    const JackPotGame& game() const { return game_; }
    int JokerPlace = 0;
    int ShufflePhase = 1;
    bool timersRunning() const { return Timer1.isActive(); }

    // Handlers.
    void ImageClick(int k);   // 0..2
    void BitBtn1Click();

    QLabel* RxLabel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
    QLabel* RxLabel7 = nullptr;
    QLabel* RxLabel8 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 3> yes{};   // RxLabel4..RxLabel6
    std::array<JackPotCard*, 3> Image{};
    QPushButton* BitBtn1 = nullptr;

signals:
    // The window is open and waits in its own event loop (tests drive it from here).
    void opened();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer1Timer();
    void Timer2Timer();
    void endCount();
    void dealFaceDown();
    void payFind();
    void finish();
    void showCards(int jokerAt, bool faceDown);
    int scaled(int ms) const;
    void flashYellow(bool on);

    RoundController& round_;
    core::Random& random_;
    core::SoundPlayer& sound_;
    const core::PictureSource& pictures_;
    JackPotGame game_;
    QTimer Timer1;   // the running joker, 300 ms
    QTimer Timer2;   // the count-up, 20 ms
    bool closing_ = false;
    int chosenCard_ = -1;   // the card whose "Yes?" shows (0..2), -1 for none
    bool yellow_ = false;
};

}  // namespace dealora
