#pragma once
// ModalWindow: the game's borderless modal windows (options, bill, about
// box), placed in the middle of the screen. Their fade as they open is the
// session's (core::WindowFade), switched by "Animate forms effect".

#include <QDialog>

namespace gridora {

class ModalWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::FramelessWindowHint);
    // Puts the window in the middle of its screen (halves of the
    // differences, fractions dropped).
    void centreOnScreen();
};

}  // namespace gridora
