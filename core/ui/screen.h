#pragma once
// Window or full screen, the start checks of the display, and placement.
//
// Both games are drawn for an 800 x 600 play area. "In window" is an
// 800 x 600 frameless window centred on the desktop, dragged by the table
// background; "Full screen" is a borderless full-screen window with the play
// area scaled to fit, aspect kept, black letterbox (the GameView does the
// scaling). The games never change the real display mode, so the desktop
// keeps its resolution.
//
// On a desktop that is 800 wide or 600 high, full screen and window are the
// same thing, so leaving full screen does nothing there.
//
// Scaled screens (HiDPI: 200 %, 150 %): the start check counts the screen's
// device pixels, so a 1920 x 1080 screen at 200 % (960 x 540 scaled) starts.
// Where the scaled screen cannot hold the 800 x 600 window, the window is
// made as large as fits with the table's aspect, and the view scales the
// table down into it, as it does in full screen.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace core {

constexpr int PlayWidth = 800;
constexpr int PlayHeight = 600;

// The desktop a game starts on.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    qreal pixelRatio = 1.0;  // device pixels per scaled pixel
};

struct DisplayCheck {
    bool ok = true;
    QString text;      // message box text
    QString caption;   // message box caption
};

// How a game words the message boxes of its start checks.
struct DisplayCheckTexts {
    QString resolutionText;
    QString resolutionCaption;
    QString colourText;
    QString colourCaption;
};

// The start checks: the height must be at least 600 device pixels (the width
// is not checked) and the colour depth at least 15 bits. Every check is made; the
// failures come in order (resolution, then colours), each with the game's message.
std::vector<DisplayCheck> failedDisplayChecks(const DisplayCheckTexts& texts, int screenHeight, int bitsPerPixel);

// Makes the start checks on the primary screen and shows a warning box for
// each failure; false when the game must not start.
bool passStartChecks(const DisplayCheckTexts& texts);

// The device pixels of a length of the scaled screen.
int devicePixels(int scaledLength, qreal devicePixelRatio);

// The window of the table on a screen of this scaled size: 800 x 600 where
// that fits, else the largest size of the same aspect that does (a screen
// of unknown size, 0, gets 800 x 600).
QSize playWindowSize(QSize scaledScreen);

class ScreenController : public QObject {
    Q_OBJECT
public:
    ScreenController(QWidget* window, QObject* parent = nullptr);

    int ScreenMode = 0;   // 0 in a window, 1 full screen
    int StartWidth = 0;
    int StartHeight = 0;
    int StartBitsPerPixel = 0;
    qreal StartPixelRatio = 1.0;  // device pixels per scaled pixel of the start screen

    // The start screen's height in device pixels.
    int startDeviceHeight() const { return devicePixels(StartHeight, StartPixelRatio); }

    // Takes the desktop size and depth given (tests), or else reads those of
    // the window's screen.
    void takeStartMetrics(const std::optional<ScreenMetrics>& given = std::nullopt);
    // Overrides them (tests).
    void setStartMetrics(int width, int height, int bitsPerPixel);

    // Shows the window in the current ScreenMode.
    void applyMode();
    bool EnterFullScreen();
    void RestoreDisplay();
    // Back to the window, unless the desktop is the play area already.
    void LeaveFullScreen();
    // The mode toggle (Imwind / imwind).
    void toggleMode();
    // LeaveFullScreen, then minimise.
    void minimise();
    // Starts dragging the window by its background (window mode only). The
    // window manager moves it; where none does, the window follows the
    // mouse itself until the button is released.
    void startDrag();
    bool isDragging() const { return dragging_; }

    bool desktopIsPlayArea() const { return StartWidth == PlayWidth || StartHeight == PlayHeight; }
    // Where the window goes on the desktop: centred, truncated.
    QPoint windowPosition() const;
    // The window's size on this desktop (playWindowSize).
    QSize windowSize() const;

signals:
    void modeChanged(int screenMode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInWindow();
    QWidget* window_;
    bool dragging_ = false;
    QPoint dragOffset_;   // mouse position minus window position
};

}  // namespace core
