#pragma once
// FadeWindow: a borderless modal window that fades in when it opens, unless
// the player turned the animations off in the options.

#include <QDialog>

namespace gridora {

class FadeWindow : public QDialog {
    Q_OBJECT
public:
    explicit FadeWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::FramelessWindowHint);
    void setAnimated(bool animated) { animated_ = animated; }
    bool animated() const { return animated_; }
    // Puts the window in the middle of its screen (halves of the
    // differences, fractions dropped).
    void centreOnScreen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool animated_ = true;
};

}  // namespace gridora
