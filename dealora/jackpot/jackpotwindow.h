#pragma once
// The "Jack Pot" window (TAboutBox4): the three cards, the counts, "Find the
// Jocker", "Yes!" and the winner line. It only shows what the Jack Pot
// controller asks (JackPotView) and hands it the player's presses. Alt+F4
// is refused, Esc does nothing, and there is no close box: only the game
// closes the window.

#include "jackpotview.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace core {
class PictureSource;
}

namespace dealora {

class JackPotCard;

class TAboutBox4 : public QDialog, public JackPotView {
    Q_OBJECT
public:
    TAboutBox4(const core::PictureSource& pictures, QWidget* parent);

    // Presses, as the player makes them.
    void ImageClick(int k);   // 0..2
    void BitBtn1Click();
    // The game is ending without the player (see JackPotController::endNow).
    void endNow() { emit endRequested(); }

    QLabel* RxLabel1 = nullptr;
    QLabel* RxLabel2 = nullptr;
    QLabel* RxLabel7 = nullptr;
    QLabel* RxLabel8 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 3> yes{};   // RxLabel4..RxLabel6
    std::array<JackPotCard*, 3> Image{};
    QPushButton* BitBtn1 = nullptr;

    // JackPotView.
    void openModal() override;
    void closeWindow() override;
    void showOpening() override;
    void showCards(const std::array<QString, 3>& pictures) override;
    void showCount(int counted) override;
    void showCounted(int total) override;
    void showPrompt(bool shown) override;
    void showConfirm(bool shown) override;
    void enableConfirm(bool on) override;
    void showChosen(int card) override;
    void setCardsEnabled(bool on) override;
    void showWinner() override;
    void showWonCount(int won) override;
    void showWon(int won) override;
    void flash(bool on) override;

signals:
    // The window is open and waits in its own event loop (tests drive it from here).
    void opened();
    void keyPressed(int key);
    void cardPressed(int k);
    void confirmPressed();
    void endRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const core::PictureSource& pictures_;
    bool mayClose_ = false;
    bool yellow_ = false;
};

}  // namespace dealora
