/*
 * Checks the display at start, sizes and places the play window, switches it between window and
 * full screen, and drags it. passStartChecks turns the primary screen's height into device pixels
 * and shows a warning box for each failure. ScreenController works from the start desktop's
 * metrics, which takeStartMetrics must fill first: left at zero, the window is 800 x 600 placed at
 * an offset of minus half its size. ScreenMode and modeChanged follow each switch, and a drag the
 * window manager refuses falls back to an application-wide event filter.
 */
#include "screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace core {

// Both checks always run: a 480-high 8-bit screen gives two entries, resolution first; exactly 600
// high or exactly 15 bits passes.
std::vector<DisplayCheck> failedDisplayChecks(const DisplayCheckTexts& texts, int screenHeight, int bitsPerPixel)
{
    std::vector<DisplayCheck> failed;
    if (screenHeight < PlayHeight)
        failed.push_back({false, texts.resolutionText, texts.resolutionCaption});
    if (bitsPerPixel < 15)
        failed.push_back({false, texts.colourText, texts.colourCaption});
    return failed;
}

// With no primary screen nothing is checked and the game starts. The scaled height becomes device
// pixels first, so 540 at ratio 2.0 counts as 1080.
bool passStartChecks(const DisplayCheckTexts& texts)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const int height = devicePixels(screen->geometry().height(), screen->devicePixelRatio());
    const auto failed = failedDisplayChecks(texts, height, screen->depth());
    for (const DisplayCheck& check : failed)
        QMessageBox::warning(nullptr, check.caption, check.text);
    return failed.empty();
}

int devicePixels(int scaledLength, qreal devicePixelRatio)
{
    // Rounds to nearest: 401 at ratio 1.5 is 601.5, which gives 602.
    return qRound(scaledLength * devicePixelRatio);
}

QSize playWindowSize(QSize scaledScreen)
{
    const QSize play(PlayWidth, PlayHeight);
    if (scaledScreen.width() <= 0 || scaledScreen.height() <= 0)
        return play;
    // On 960 x 540 the scaled 720 x 540 is kept; on 1920 x 1080 the scaled 1440 x 1080 is bounded
    // back to 800 x 600.
    return play.boundedTo(play.scaled(scaledScreen, Qt::KeepAspectRatio));
}

ScreenController::ScreenController(QWidget* window, QObject* parent)
    : QObject(parent), window_(window)
{
}

void ScreenController::takeStartMetrics(const std::optional<ScreenMetrics>& given)
{
    if (given) {
        setStartMetrics(given->width, given->height, given->bitsPerPixel);
        StartPixelRatio = given->pixelRatio;
        return;
    }
    // Given metrics win outright; otherwise the window's screen, else the primary one. With
    // neither, the fields keep their values.
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect g = screen->geometry();
    setStartMetrics(g.width(), g.height(), screen->depth());
    StartPixelRatio = screen->devicePixelRatio();
}

void ScreenController::setStartMetrics(int width, int height, int bitsPerPixel)
{
    StartWidth = width;
    StartHeight = height;
    StartBitsPerPixel = bitsPerPixel;
}

QPoint ScreenController::windowPosition() const
{
    QPoint origin;
    if (QScreen* s = window_->screen())
        origin = s->geometry().topLeft();
    const QSize size = windowSize();
    // Integer division truncates: a 1366-wide desktop with an 800-wide window gives 283.
    return origin + QPoint((StartWidth - size.width()) / 2, (StartHeight - size.height()) / 2);
}

QSize ScreenController::windowSize() const { return playWindowSize(QSize(StartWidth, StartHeight)); }

void ScreenController::applyMode()
{
    if (ScreenMode == 1)
        EnterFullScreen();
    else
        showInWindow();
}

bool ScreenController::EnterFullScreen()
{
    // Full screen is a request to the window manager; where none runs (a
    // bare X server) nothing would stretch the window, so it covers the
    // screen first. (Setting the geometry afterwards would drop the state.)
    if (QScreen* s = window_->screen())
        window_->setGeometry(s->geometry());
    window_->showFullScreen();
    return true;
}

void ScreenController::RestoreDisplay()
{
    if (window_->isFullScreen() || window_->isMinimized())
        window_->showNormal();
}

void ScreenController::showInWindow()
{
    // Leaving full screen or minimised first makes the size and place apply to the normal window.
    RestoreDisplay();
    window_->resize(windowSize());
    window_->move(windowPosition());
    window_->show();
}

void ScreenController::LeaveFullScreen()
{
    if (desktopIsPlayArea())
        return;
    showInWindow();
    // Set and emitted even when the window was already in window mode.
    ScreenMode = 0;
    emit modeChanged(ScreenMode);
}

void ScreenController::toggleMode()
{
    int newMode = ScreenMode;
    if (ScreenMode == 1) {
        // On a play-area desktop nothing changes and nothing is emitted.
        if (desktopIsPlayArea())
            return;
        showInWindow();
        newMode = 0;
    } else {
        EnterFullScreen();
        newMode = 1;
    }
    ScreenMode = newMode;
    emit modeChanged(ScreenMode);
}

void ScreenController::minimise()
{
    LeaveFullScreen();
    // On a play-area desktop the window is minimised straight from full screen.
    window_->showMinimized();
}

void ScreenController::startDrag()
{
    if (ScreenMode != 0 || dragging_)
        return;
    // A system move needs no filter; otherwise the offset keeps the grabbed point under the
    // pointer.
    if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove())
        return;
    dragging_ = true;
    dragOffset_ = QCursor::pos() - window_->pos();
    qApp->installEventFilter(this);
}

bool ScreenController::eventFilter(QObject* watched, QEvent* event)
{
    if (dragging_) {
        if (event->type() == QEvent::MouseMove) {
            // The pointer is asked where it is: positions carried by events
            // lag behind while the window itself moves under the mouse.
            if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) {
                window_->move(QCursor::pos() - dragOffset_);
                return true;
            }
        }
        // A release, or a move with the left button up, ends the manual drag; the release still
        // reaches its target.
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove) {
            dragging_ = false;
            qApp->removeEventFilter(this);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace core
