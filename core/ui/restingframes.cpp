/*
 * Keeps X server copies of a table item's looks, so a look can be put on screen by one server-side
 * copy instead of a repaint. show() first tries a kept picture. Failing that, it repaints through
 * Qt and counts quiet shows. Once more than a full round of looks has been painted undisturbed,
 * capture() renders every look through the viewport into X pixmaps, using showLook to switch
 * between them. An event filter on the viewport drops the pictures when something else paints over
 * the area, or when the viewport moves, resizes or hides.
 */
#include "restingframes.h"

#include "tableitems.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <cstdlib>
#include <memory>

#if CARDGAMES_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace core {

#if CARDGAMES_HAVE_XCB

namespace {

// Qt's X connection, or null without a GUI application or outside X11.
xcb_connection_t* connection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// XCB replies are malloc'ed, so they are released with free.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The window's pixels are 32-bit words 0x00RRGGBB, least significant byte
// first: exactly the layout of QImage::Format_RGB32 on this machine.
bool sameLayoutAsImages(xcb_connection_t* c, xcb_window_t window)
{
    // Raw QImage bytes go straight into an X pixmap only if the host and the server both order
    // bytes least significant first.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // The last depth-24 pixmap format listed decides: 32 bits per pixel and rows padded to 32 bits
    // make a row exactly width × 4 bytes.
    bool wordPixels = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            wordPixels = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!wordPixels)
        return false;

    ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                &std::free);
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    // The window must have depth 24, and its visual must be TrueColor with masks 0xff0000,
    // 0x00ff00 and 0x0000ff, looked up across every screen's depth-24 visuals.
    if (!geometry || !attributes || geometry->depth != 24)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != 24)
                continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == attributes->visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                           v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
        }
    return false;
}

}  // namespace

bool RestingFrames::supported()
{
    if (!qGuiApp)
        return false;
    // The platform is checked once per process; the connection is checked on each call.
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return x11 && connection();
}

#else

bool RestingFrames::supported() { return false; }

#endif

// At least one look, even when looks is zero or negative.
RestingFrames::RestingFrames(QGraphicsItem* item, int looks, ShowLook showLook)
    : item_(item), looks_(std::max(1, looks)), showLook_(std::move(showLook))
{
}

RestingFrames::~RestingFrames()
{
    // The pixmaps are freed first, then the graphics context, and the filter is removed so no
    // event reaches a destroyed object.
    forget();
#if CARDGAMES_HAVE_XCB
    if (xcb_connection_t* c = connection(); c && copier_)
        xcb_free_gc(c, copier_);
#endif
    if (watched_)
        watched_->removeEventFilter(this);
}

void RestingFrames::forget()
{
#if CARDGAMES_HAVE_XCB
    if (xcb_connection_t* c = connection()) {
        for (std::uint32_t picture : pictures_)
            xcb_free_pixmap(c, picture);
        if (!pictures_.empty())
            xcb_flush(c);
    }
#endif
    pictures_.clear();
    // Resetting the count means a full new round of quiet shows must pass before the next capture.
    quietShows_ = 0;
}

// The item's area in the viewport, as repaintNow() paints it.
QRect RestingFrames::areaIn(QWidget* viewport) const
{
    auto* view = qobject_cast<QGraphicsView*>(viewport->parentWidget());
    // Empty when the viewport's parent is not a QGraphicsView.
    return view ? repaintArea(*view, *item_) : QRect();
}

void RestingFrames::watch(QWidget* viewport)
{
    // Watching the same viewport again does nothing, so show() can call this on every paint.
    if (watched_ == viewport)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = viewport;
    if (viewport)
        viewport->installEventFilter(this);
}

void RestingFrames::show(int look)
{
#if CARDGAMES_HAVE_XCB
    if (!pictures_.empty()) {
        xcb_connection_t* c = connection();
        // A part of the window shown over the area since (a start screen, a
        // message) paints itself, not the view: the copy would go over it.
        if (c && watched_ && watched_->isVisible() && item_->isVisible() && look >= 0 && look < looks_ &&
            QRegion(area_).subtracted(watched_->visibleRegion()).isEmpty()) {
            // at_ is the area's position in the native target window, which differs from area_
            // when the viewport has no native window of its own.
            xcb_copy_area(c, pictures_[static_cast<std::size_t>(look)], target_, copier_, 0, 0,
                          static_cast<std::int16_t>(at_.x()), static_cast<std::int16_t>(at_.y()),
                          static_cast<std::uint16_t>(area_.width()), static_cast<std::uint16_t>(area_.height()));
            xcb_flush(c);
            return;
        }
        // Pictures that cannot be shown are dropped, and the item is repainted below.
        forget();
    }
#endif
    // Marks the paint as our own, so the filter does not call forget() and reset quietShows_.
    ownPaint_ = true;
    const bool painted = repaintNow(item_);
    ownPaint_ = false;
    // Not painted at once: a normal update is scheduled, and the count starts over.
    if (!painted) {
        quietShows_ = 0;
        item_->update();
        return;
    }
    if (!supported())
        return;
    // Painted by Qt a whole round of looks with nothing else painting over
    // the area: the area is at rest, its looks are worth keeping.
    if (QGraphicsScene* scene = item_->scene(); scene && !scene->views().isEmpty())
        watch(scene->views().constFirst()->viewport());
    // With 3 looks, the fourth quiet show captures; a failed capture restarts the count, so the
    // next try waits another full round.
    if (++quietShows_ > looks_ && !capture(look))
        quietShows_ = 0;
}

bool RestingFrames::capture(int currentLook)
{
#if CARDGAMES_HAVE_XCB
    QGraphicsScene* scene = item_->scene();
    xcb_connection_t* c = connection();
    if (!scene || !c || !item_->isVisible())
        return false;
    // One view shows the table; a second one would need pictures of its own.
    QWidget* viewport = nullptr;
    // Exactly one visible view is needed; finding a second visible one ends the capture.
    for (QGraphicsView* view : scene->views()) {
        if (!view->isVisible())
            continue;
        if (viewport)
            return false;
        viewport = view->viewport();
    }
    // Only at a device pixel ratio of 1 do viewport pixels match window pixels one to one.
    if (!viewport || !viewport->isVisible() || viewport->devicePixelRatioF() != 1.0)
        return false;
    const QRect area = areaIn(viewport);
    // Nothing of the window (a start screen, a message) may lie over it.
    if (area.isEmpty() || !QRegion(area).subtracted(viewport->visibleRegion()).isEmpty())
        return false;
    // Copies go to the viewport's own window if it is native, otherwise to its nearest native
    // ancestor, with the area mapped into it.
    QWidget* native = viewport->internalWinId() ? viewport : viewport->nativeParentWidget();
    if (!native || !native->internalWinId())
        return false;
    const QPoint at = native == viewport ? area.topLeft() : viewport->mapTo(native, area.topLeft());
    const auto window = static_cast<xcb_window_t>(native->internalWinId());
    // Each picture goes in one PutImage request. The maximum request length counts 4-byte units,
    // and 64 bytes are kept for the header; a 200 × 100 area needs 80,000 bytes.
    const std::size_t bytes = std::size_t(area.width()) * std::size_t(area.height()) * 4;
    if (bytes + 64 > std::size_t(xcb_get_maximum_request_length(c)) * 4)
        return false;
    // The graphics context is made once per target window, after the layout check; when the window
    // changes, the old context is freed first.
    if (window != target_) {
        if (copier_)
            xcb_free_gc(c, copier_);
        copier_ = 0;
        target_ = 0;
        if (!sameLayoutAsImages(c, window))
            return false;
        copier_ = xcb_generate_id(c);
        const std::uint32_t noExposures = 0;
        // Graphics exposures off, so copy requests generate no exposure events.
        xcb_create_gc(c, copier_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        target_ = window;
    }

    // Watched from now on, so any later foreign paint of the area drops the pictures.
    watch(viewport);
    std::vector<std::uint32_t> pictures;
    bool taken = true;
    for (int look = 0; look < looks_ && taken; ++look) {
        showLook_(look);
        // Taken through the view's own painting, at the very pixels it has on
        // screen and in the window's own format: the same pixels as there (a
        // gradient drawn at another origin, or into a picture with an alpha
        // channel, rounds a shade or two differently).
        QImage canvas(area.right() + 1, area.bottom() + 1, QImage::Format_RGB32);
        ownPaint_ = true;
        // The canvas starts at the viewport's origin, so the area renders at its true offset.
        // ownPaint_ keeps the filter from treating this paint as foreign.
        viewport->render(&canvas, area.topLeft(), QRegion(area));
        ownPaint_ = false;
        const QImage image = canvas.copy(area);
        // A row must be exactly width × 4 bytes to go to the server as it is; anything else stops
        // the capture.
        if (image.size() != area.size() || image.bytesPerLine() != area.width() * 4) {
            taken = false;
            break;
        }
        const xcb_pixmap_t picture = xcb_generate_id(c);
        xcb_create_pixmap(c, 24, picture, window, static_cast<std::uint16_t>(area.width()),
                          static_cast<std::uint16_t>(area.height()));
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, picture, copier_, static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, 0, 0, 24, static_cast<std::uint32_t>(bytes),
                      image.constBits());
        pictures.push_back(picture);
    }
    // Restores the look that was showing, since the round left the last one set.
    showLook_(currentLook);
    // On failure, the pixmaps made so far are freed, so pictures_ never holds a partial round.
    if (!taken) {
        for (std::uint32_t picture : pictures)
            xcb_free_pixmap(c, picture);
        xcb_flush(c);
        return false;
    }
    xcb_flush(c);
    pictures_ = std::move(pictures);
    area_ = area;
    at_ = at;
    return true;
#else
    Q_UNUSED(currentLook);
    return false;
#endif
}

bool RestingFrames::eventFilter(QObject* watched, QEvent* event)
{
    // Our own paints are ignored. A foreign paint is checked against the saved area, or against
    // the item's current area before any capture, so that it resets the quiet count.
    if (watched == watched_ && !ownPaint_) {
        switch (event->type()) {
        case QEvent::Paint: {
            const QRect area = pictures_.empty() ? areaIn(watched_) : area_;
            if (static_cast<QPaintEvent*>(event)->region().intersects(area))
                forget();
            break;
        }
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Hide:
            // A move, resize or hide makes the saved offset or pixels stale.
            forget();
            break;
        default:
            break;
        }
    }
    // The event is passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

}  // namespace core
