/*
 * Runs the game program as a separate process on one shared private Xvfb, in a temporary home
 * whose config, state and runtime folders its XDG variables point at, and drives it with xdotool
 * for pointer, keys and window lookup. Screen contents are read straight from the X server's root
 * window over xcb, and alike() compares them block by block against pictures drawn in this
 * process. PrivateDisplay::shared() supplies the display name that start(), xdotool() and
 * screenArea() all use. start() must succeed first: it records the main window's rectangle, which
 * every play-area mapping uses afterwards.
 */
#include "realgame.h"

#include "core/platform/settingsstore.h"
#include "tests/core/signalsready.h"
#include "tests/core/x11/xvfb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace core::testing {

namespace {

// The visible windows of the process whose caption matches `name`. Without
// --all, xdotool takes its conditions as alternatives: any window of the
// process, whatever its caption, would match.
QStringList search(qint64 pid, const QString& name)
{
    // The caption is matched as a pattern, so callers anchor it with ^ and $ for an exact caption.
    return {QStringLiteral("search"), QStringLiteral("--all"),  QStringLiteral("--onlyvisible"),
            QStringLiteral("--pid"),  QString::number(pid),     QStringLiteral("--name"), name};
}

}  // namespace

PrivateDisplay& PrivateDisplay::shared()
{
    // A function-local static: the first call starts Xvfb, and the destructor stops it when the
    // test program exits.
    static PrivateDisplay display;
    return display;
}

PrivateDisplay::PrivateDisplay()
{
    // xdotool is checked before Xvfb starts, so a missing tool leaves no server running; name_
    // stays empty and ready() is false.
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        whyNot_ = QStringLiteral("xdotool is missing (scripts/install-deps.sh installs it)");
        return;
    }
    std::string display;
    // startXvfb fills `display` with the display name; a negative pid means the server did not
    // come up.
    const pid_t pid = x11testing::startXvfb(display, "1280x800x24");
    if (pid < 0) {
        whyNot_ = QStringLiteral("Xvfb did not start");
        return;
    }
    // name_ is set only once both checks pass, so ready() means the display and xdotool are both
    // there.
    pid_ = pid;
    name_ = QString::fromStdString(display);
}

PrivateDisplay::~PrivateDisplay() { x11testing::stopXvfb(static_cast<pid_t>(pid_)); }

void writeStore(const QString& folder, const std::vector<StoredValue>& values)
{
    // The settings location is process-wide, so it is switched for the write and put back
    // afterwards.
    const QString before = SettingsStore::location();
    SettingsStore::setLocation(folder);
    {
        SettingsStore store;
        for (const StoredValue& v : values)
            store.writeInteger(v.section, v.ident, v.value);
        // The inner scope ends the store before the old location is restored.
        store.sync();
    }
    SettingsStore::setLocation(before);
}

bool alike(const QImage& a, const QImage& b, double share)
{
    // A null first picture, or pictures of different sizes, never count as alike.
    if (a.isNull() || a.size() != b.size())
        return false;
    // Compared on a grid of 8 x 8 pixel blocks: the real program draws the
    // card art for its own window's size and smooths text its own way, so
    // single pixels differ everywhere (a card's figure is a pixel larger,
    // its lines sharper) while a face and a back, or two cards, differ in
    // whole blocks.
    const QSize grid(std::max(1, a.width() / 8), std::max(1, a.height() / 8));
    // RGB32 lets each scanline be read as QRgb values; smooth scaling averages each 8 x 8 block
    // into one cell.
    const QImage x = a.convertToFormat(QImage::Format_RGB32).scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 same = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // A cell matches only when red, green and blue each differ by at most 40.
        for (int col = 0; col < x.width(); ++col)
            same += std::abs(qRed(p[col]) - qRed(q[col])) <= 40 && std::abs(qGreen(p[col]) - qGreen(q[col])) <= 40 &&
                    std::abs(qBlue(p[col]) - qBlue(q[col])) <= 40;
    }
    return same >= share * x.width() * x.height();
}

RealGame::RealGame(QString binary, QString title) : binary_(std::move(binary)), title_(std::move(title))
{
    for (const char* dir : {"config", "runtime", "state"})
        QDir(home_.path()).mkpath(QString::fromLatin1(dir));
    // The runtime folder is limited to its owner, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

RealGame::~RealGame()
{
    // A game still running is killed and given 3 s to end, so it does not outlive the test.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString RealGame::config() const { return home_.filePath(QStringLiteral("config")); }

::testing::AssertionResult RealGame::start(const QStringList& environment)
{
    // The first call here starts the shared Xvfb.
    const PrivateDisplay& display = PrivateDisplay::shared();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Home and every XDG folder point into the temporary home, so the game's settings and logs
    // stay out of the user's.
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config());
    env.insert(QStringLiteral("XDG_STATE_HOME"), home_.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    // Text as large as in the table built in this process, so the two
    // tables can be compared pixel for pixel.
    if (QGuiApplication::primaryScreen())
        env.insert(QStringLiteral("QT_FONT_DPI"),
                   QString::number(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch())));
    // Extra values are inserted last, so they override the ones above. "A=B=C" sets A to "B=C"; an
    // item without '=' sets that name to an empty value.
    for (const QString& item : environment)
        env.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(home());
    // The game's output goes straight into the test program's output.
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(binary_, {});
    if (!process_.waitForStarted(10000))
        return ::testing::AssertionFailure() << "did not start";
    QElapsedTimer waited;
    waited.start();
    // Polls every 30 ms for up to 20 s until the game both takes the termination signals and shows
    // its window, and stops early if the process ends.
    while (waited.elapsed() < 20000 && process_.state() == QProcess::Running &&
           !(catchesTerminationSignals(pid()) && window(title_)))
        QThread::msleep(30);
    // The checks run in this order so the failure names the first thing that did not happen.
    if (process_.state() != QProcess::Running)
        return ::testing::AssertionFailure() << "ended by itself, exit code " << process_.exitCode();
    if (!window(title_))
        return ::testing::AssertionFailure() << "no window \"" << title_.toStdString() << "\" after 20 s";
    if (!catchesTerminationSignals(pid()))
        return ::testing::AssertionFailure() << "the game never took the signals";
    // The main window's rectangle is taken once; later moves of the window are not followed.
    main_ = *window(title_);
    return ::testing::AssertionSuccess();
}

QString RealGame::xdotool(const QStringList& args) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), PrivateDisplay::shared().name());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    // Each call blocks for up to 10 s; only standard output is returned, so a failed run gives
    // empty or partial text.
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QRect> RealGame::window(const QString& title) const
{
    const QString ids = xdotool(search(pid(), QStringLiteral("^%1$").arg(title)));
    // The first matching window larger than 1 x 1 wins.
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // X=.. Y=.. WIDTH=.. HEIGHT=..
        const QString shell = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        QRect r;
        for (const QString& line : shell.split(QLatin1Char('\n'))) {
            // A line without '=' gives 0 and matches none of the prefixes below.
            const int v = line.section(QLatin1Char('='), 1).toInt();
            if (line.startsWith(QLatin1String("X=")))
                r.moveLeft(v);
            else if (line.startsWith(QLatin1String("Y=")))
                r.moveTop(v);
            else if (line.startsWith(QLatin1String("WIDTH=")))
                r.setWidth(v);
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                r.setHeight(v);
        }
        if (r.width() > 1 && r.height() > 1)
            return r;
    }
    return std::nullopt;
}

int RealGame::windowCount() const
{
    // ".*" matches every caption, so this counts all visible windows of the process.
    const QString ids = xdotool(search(pid(), QStringLiteral(".*")));
    return static_cast<int>(ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

bool RealGame::waitForWindowCount(int count, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    // The do-while checks at least once, even with a timeout of 0.
    do {
        if (windowCount() == count)
            return true;
        QThread::msleep(50);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

bool RealGame::waitForWindow(const QString& title, int timeoutMs, bool shown) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        // With `shown` false this waits for the window to disappear.
        if (window(title).has_value() == shown)
            return true;
        QThread::msleep(50);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

QRect RealGame::mainWindow() const { return main_; }

QPoint RealGame::onScreen(QPointF playArea) const
{
    // The view keeps the play area's shape and centres it (letterbox).
    const QRect w = mainWindow();
    // Example: a 1000 x 600 window gives scale min(1.25, 1.0) = 1.0 and an origin 100 px in from
    // the left, so play point (400, 300) lands at the window's left + 500, top + 300.
    const double scale = std::min(w.width() / 800.0, w.height() / 600.0);
    const QPointF origin(w.x() + (w.width() - 800.0 * scale) / 2, w.y() + (w.height() - 600.0 * scale) / 2);
    return (origin + playArea * scale).toPoint();
}

std::optional<QPoint> RealGame::onScreen(const QWidget* widget, const QString& windowTitle) const
{
    const std::optional<QRect> w = window(windowTitle);
    if (!w)
        return std::nullopt;
    // Relies on the in-process widget having the same place in its window as in the real one;
    // window() supplies the real window's screen corner.
    return w->topLeft() + widget->mapTo(widget->window(), widget->rect().center());
}

std::optional<QRect> RealGame::onScreenRect(const QWidget* widget, const QString& windowTitle) const
{
    const std::optional<QRect> w = window(windowTitle);
    if (!w)
        return std::nullopt;
    return QRect(w->topLeft() + widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

bool RealGame::waitUntilStill(const QRect& area, int stillMs, int timeoutMs) const
{
    // `waited` bounds the whole wait; `still` restarts at every change.
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    QImage before = screenArea(area);
    while (still.elapsed() < stillMs) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QThread::msleep(40);
        QImage now = screenArea(area);
        // Any single pixel that differs counts as a change.
        if (now != before) {
            before = std::move(now);
            still.restart();
        }
    }
    return true;
}

bool RealGame::clickAndSeeChange(QPoint at, const QRect& area, int timeoutMs) const
{
    // The pointer rests on the point first, so a hover change ends before the picture to compare
    // is taken and is not mistaken for the click's effect.
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    if (!waitUntilStill(area, 150, timeoutMs))
        return false;
    const QImage before = screenArea(area);
    click(at);
    QElapsedTimer waited;
    waited.start();
    do {
        if (screenArea(area) != before)
            return true;
        QThread::msleep(40);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

void RealGame::click(QPoint screen) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void RealGame::rightClick(QPoint screen) const
{
    xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
             QStringLiteral("click"), QStringLiteral("3")});
}

void RealGame::key(const QString& keyName, const QString& windowTitle) const
{
    const QString ids = xdotool(search(pid(), QStringLiteral("^%1$").arg(windowTitle)));
    const QString id = ids.section(QLatin1Char('\n'), 0, 0);
    // With no such window the key is silently not sent.
    if (id.isEmpty())
        return;
    // --sync waits until the window has focus, so the key reaches it.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
    xdotool({QStringLiteral("key"), keyName});
}

QImage RealGame::shows(const QRect& playArea) const
{
    // QRect's bottom-right is inclusive, hence minus (1, 1). Example: at scale 1, play rectangle
    // (0, 0, 100, 50) gives corners (0, 0) and (99, 49), a 100 x 50 area.
    const QRect area(onScreen(playArea.topLeft()), onScreen(QPointF(playArea.x() + playArea.width(),
                                                                    playArea.y() + playArea.height())) -
                                                       QPoint(1, 1));
    QImage image = screenArea(area);
    // Scaled back to play-area size so it can be compared with the in-process table's picture.
    if (!image.isNull() && image.size() != playArea.size())
        image = image.scaled(playArea.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

qint64 RealGame::waitUntilScreenShows(const QRect& screen, const QImage& expected, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        // Uses alike()'s default share of 0.97.
        if (alike(screenArea(screen), expected))
            return waited.elapsed();
        QThread::msleep(40);
    } while (waited.elapsed() < timeoutMs && process_.state() == QProcess::Running);
    return -1;
}

QImage RealGame::screenArea(const QRect& area) const
{
    const QByteArray display = PrivateDisplay::shared().name().toLatin1();
    // A new connection for each capture; a failed connection gives a null image.
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return {};
    }
    // The first screen's root window, so `area` is in screen coordinates.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // xcb replies are malloc'd, so the reply is released with free.
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area.x()),
                                          static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                                          static_cast<std::uint16_t>(area.height()), ~0u),
                            nullptr),
        &std::free);
    QImage image;
    if (reply)
        image = QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                       QImage::Format_RGB32)
                    .copy();
    xcb_disconnect(c);
    return image;
}

qint64 RealGame::waitUntilShows(const QRect& playArea, const QImage& expected, int timeoutMs, double share) const
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (alike(shows(playArea), expected, share))
            return waited.elapsed();
        QThread::msleep(40);
    } while (waited.elapsed() < timeoutMs && process_.state() == QProcess::Running);
    return -1;
}

Ending RealGame::signal(int signalNumber, int allowMs)
{
    Ending e;
    QElapsedTimer since;
    ::kill(static_cast<pid_t>(pid()), signalNumber);
    // The timer starts right after the signal, so `ms` measures only the game's own time to end.
    since.start();
    e.ended = process_.waitForFinished(allowMs);
    e.ms = since.elapsed();
    // On a timeout, `e` keeps exitCode -1 and normalExit false; the process is killed so it does
    // not linger.
    if (!e.ended) {
        if (qEnvironmentVariableIsSet("SIGNAL_STATES_GDB"))
            QProcess::execute(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(pid()), QStringLiteral("-batch"),
                                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt 40")});
        process_.kill();
        process_.waitForFinished(3000);
        return e;
    }
    // A crash or a kill gives CrashExit, so normalExit is false.
    e.normalExit = process_.exitStatus() == QProcess::NormalExit;
    e.exitCode = process_.exitCode();
    return e;
}

int RealGame::stored(const QString& section, const QString& ident, int fallback) const
{
    const QString before = SettingsStore::location();
    // As in writeStore, the process-wide location is switched to the game's config folder and
    // restored afterwards.
    SettingsStore::setLocation(config());
    int value = fallback;
    {
        SettingsStore store;
        // The fallback is returned when the value is absent.
        value = store.readInteger(section, ident, fallback);
    }
    SettingsStore::setLocation(before);
    return value;
}

QByteArray RealGame::runLog() const
{
    // The working folder, or the state folder of the user.
    for (const QString& path : {home_.filePath(QStringLiteral("stat.log")),
                                home_.filePath(QStringLiteral("state/dealora/stat.log"))}) {
        // The two places are tried in order and the first readable file wins; neither gives an
        // empty array.
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            return f.readAll();
    }
    return {};
}

}  // namespace core::testing
