#pragma once
// A fade for the game's windows: each window it watches fades in when it
// opens while the fade is on.
// One switch for all of them, so the player's "animate" option reaches every
// window at once.

#include <QObject>

class QDialog;
class QWidget;

namespace core {

// Fades a window in from transparent as it shows (at once at time scale 0).
void fadeIn(QWidget& window);

class WindowFade : public QObject {
    Q_OBJECT
public:
    explicit WindowFade(QObject* parent = nullptr) : QObject(parent) {}
    void watch(QDialog& window);
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool enabled_ = true;
};

}  // namespace core
