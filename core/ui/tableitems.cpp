/*
 * Builds the graphics items a game table is drawn with (text labels, picture buttons, cards, frame
 * animations, meters and lines) and a few helpers for fonts, labels and repaints. Text labels,
 * picture buttons and cards derive from ClickableItem, which turns a press and a release inside
 * the item into a clicked signal and keeps the hover and pressed state they paint with. Cards ask
 * a PictureSource for a picture at the pixel size they cover on screen. FrameAnimation steps its
 * frames on a timer and keeps each frame as a pixmap; it pauses while hidden or fully covered and
 * goes on from the same frame. Text blinking and animation frames are shown through a
 * RestingFrames object, driven with show(), ready() and forget().
 */
#include "tableitems.h"

#include "core/platform/picturesource.h"
#include "restingframes.h"

#include <QGraphicsSceneMouseEvent>
#include <algorithm>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTextOption>
#include <cmath>

namespace core {

QFont tableFont(qreal pixelSize, int weight, bool serif)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // The pixel size is rounded to the nearest whole pixel and kept at least 1: 15.5 gives 16, 0.4
    // gives 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setWeight(static_cast<QFont::Weight>(weight));
    // With hinting off, glyphs are not snapped to the pixel grid, so text widths grow in
    // proportion to the pixel size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

TextItem* addLabel(QGraphicsScene& scene, const QString& name, const QRectF& rect, const QString& text,
                   const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    auto* item = new TextItem(name, rect, text);
    item->setFont(font);
    item->setColor(color);
    item->setAlignment(alignment);
    // The scene takes ownership of the label; the returned pointer is for the caller to set it up
    // further.
    scene.addItem(item);
    return item;
}

// Maps the item's scene bounds into the view, grows them by 2 pixels on each side and clips them
// to the viewport; the result is empty when the item lies outside the viewport.
QRect repaintArea(const QGraphicsView& view, const QGraphicsItem& item)
{
    // Antialiased edges may reach a pixel beyond the rectangle.
    return view.mapFromScene(item.sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2) &
           view.viewport()->rect();
}

// Repaints the item at once in every view whose viewport is shown and accepts updates; true when
// at least one view painted, false for an item with no scene or one that is hidden.
bool repaintNow(QGraphicsItem* item)
{
    QGraphicsScene* scene = item->scene();
    if (!scene || !item->isVisible())
        return false;
    bool painted = false;
    for (QGraphicsView* view : scene->views()) {
        QWidget* viewport = view->viewport();
        if (!viewport->isVisible() || !viewport->updatesEnabled())
            continue;
        const QRect own = repaintArea(*view, *item);
        if (own.isEmpty())
            continue;
        // repaint() paints before returning, unlike update(), which only queues a paint.
        viewport->repaint(own);
        painted = true;
    }
    return painted;
}

// ---- ClickableItem ------------------------------------------------------

ClickableItem::ClickableItem(QGraphicsItem* parent) : QGraphicsObject(parent)
{
    // Until setClickable(true), the item takes no mouse button, so a press goes on to the items
    // under it.
    setAcceptedMouseButtons(Qt::NoButton);
    // Drawn once into a picture at the screen's resolution and copied from
    // there until the item changes: an animation beside or over it then
    // costs a copy, not a new drawing of labels, buttons and cards.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void ClickableItem::setClickable(bool on)
{
    clickable_ = on;
    // Both the left and right buttons are taken; hover events are taken either way, also after
    // clicking is turned off.
    setAcceptedMouseButtons(on ? (Qt::LeftButton | Qt::RightButton) : Qt::NoButton);
    setAcceptHoverEvents(true);
}

void ClickableItem::click(Qt::MouseButton button)
{
    // Both a real release and any direct call go through these checks, so a disabled, hidden or
    // unclickable item never emits clicked.
    if (clickable_ && isEnabled() && isVisible())
        emit clicked(button);
}

void ClickableItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press is offered to the items below; an accepted one makes this item the mouse
    // grabber, so it also receives the release.
    if (!clickable_) {
        event->ignore();
        return;
    }
    pressed_ = true;
    update();
    event->accept();
}

void ClickableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    // A click needs the press to have started here and the release to land inside the item's
    // shape: pressing, dragging off and releasing cancels it.
    if (wasPressed && contains(event->pos()))
        click(event->button());
}

void ClickableItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    hovered_ = true;
    update();
    emit hoverChanged(true);
}

void ClickableItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    hovered_ = false;
    // Leaving clears the pressed state, so a button the pointer left while held is drawn up again
    // and its later release does not click.
    pressed_ = false;
    update();
    emit hoverChanged(false);
}

// ---- TextItem -----------------------------------------------------------

TextItem::TextItem(const QString& name, const QRectF& rect, const QString& text, QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect), text_(text), font_(tableFont(16))
{
    setObjectName(name);
    setAcceptHoverEvents(true);
}

TextItem::~TextItem() = default;

void TextItem::blink(const QColor& color)
{
    // Keeps at most two distinct colours; a third one clears the pair and the frames made for it
    // and starts a new pair. Example: blink(red) sets red; blink(white) makes [red, white] and
    // shows look 1; blink(red) shows look 0; blink(blue) starts over with [blue] alone.
    if (std::find(blinkColours_.begin(), blinkColours_.end(), color) == blinkColours_.end()) {
        if (blinkColours_.size() == 2) {
            blinkColours_.clear();
            blinkLooks_.reset();
        }
        blinkColours_.push_back(color);
    }
    // Caching is switched off here and not switched on again by this class.
    if (cacheMode() != NoCache)
        setCacheMode(NoCache);
    // With one colour known, or no scene yet, the colour is just set and nothing blinks.
    if (blinkColours_.size() < 2 || !scene()) {
        setColor(color);
        return;
    }
    if (!blinkLooks_)
        blinkLooks_ = std::make_unique<RestingFrames>(
            this, 2, [this](int look) { color_ = blinkColours_[static_cast<std::size_t>(look)]; });
    color_ = color;
    blinkLooks_->show(color == blinkColours_[0] ? 0 : 1);
}

bool TextItem::isBlinkCopiedInServer() const { return blinkLooks_ && blinkLooks_->ready(); }

QRectF TextItem::boundingRect() const
{
    // The bounds grow by the frame pen's width and by the larger shadow offset: a 2-pixel frame
    // and a shadow at (1, 2) grow each side by 4.
    const qreal extra = shadow_ ? std::max(std::abs(shadowOffset_.x()), std::abs(shadowOffset_.y())) : 0;
    const qreal pen = frame_.style() == Qt::NoPen ? 0 : frame_.widthF();
    return rect_.adjusted(-pen - extra, -pen - extra, pen + extra, pen + extra);
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (fill_.style() != Qt::NoBrush || frame_.style() != Qt::NoPen) {
        painter->setBrush(fill_);
        painter->setPen(frame_);
        // Inset by half the pen so the stroke lies inside rect_ and not across the bounds.
        const qreal half = frame_.style() == Qt::NoPen ? 0 : frame_.widthF() / 2;
        painter->drawRoundedRect(rect_.adjusted(half, half, -half, -half), radius_, radius_);
    }
    if (text_.isEmpty())
        return;
    painter->setFont(font_);
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::NoWrap);
    const QRectF area = rect_.adjusted(padding_, 0, -padding_, 0);
    // The shadow is drawn first, so the text lies on top of it.
    if (shadow_) {
        painter->setPen(shadowColor_);
        painter->drawText(area.translated(shadowOffset_), text_, option);
    }
    // A valid bottom colour draws the text with a vertical gradient from color_ at 20% of the
    // height to that colour at 90%; the default, invalid colour means a plain pen.
    if (gradient_.isValid()) {
        QLinearGradient g(area.topLeft(), area.bottomLeft());
        g.setColorAt(0.2, color_);
        g.setColorAt(0.9, gradient_);
        painter->setPen(QPen(QBrush(g), 1));
    } else {
        painter->setPen(color_);
    }
    painter->drawText(area, text_, option);
}

void TextItem::setText(const QString& text)
{
    if (text == text_)
        return;
    // Only the area textChange() returns is repainted, which may be part of the label.
    const QRectF changed = textChange(text_, text);
    text_ = text;
    update(changed);
}

namespace {
bool isNumber(const QString& text)
{
    // Digits and minus signs anywhere count, so "-" and "1-2" pass; an empty text does not.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('-'); });
}
}  // namespace

// A number that counts changes its last digits only: where its digits keep
// their places (the same width, aligned the same way) only the digits that
// differ are drawn again. Any other change repaints the whole label.
QRectF TextItem::textChange(const QString& before, const QString& after) const
{
    // The whole label is repainted unless both texts are numbers of the same length and the label
    // is not justified.
    if (!isNumber(before) || !isNumber(after) || before.size() != after.size() || (alignment_ & Qt::AlignJustify))
        return boundingRect();
    // Digit by digit: a number has no ligatures, and the margin below
    // covers any kerning.
    const QFontMetricsF metrics(font_);
    auto advance = [&metrics](const QString& text) {
        qreal width = 0;
        for (QChar c : text)
            width += metrics.horizontalAdvance(c);
        return width;
    };
    const qreal width = advance(after);
    // A different total width would shift the digits, so the whole label is repainted then.
    if (!qFuzzyCompare(width, advance(before)))
        return boundingRect();
    const QRectF area = rect_.adjusted(padding_, 0, -padding_, 0);
    // The number's left edge follows the alignment: left by default, right or centred within the
    // padded area.
    qreal start = area.left();
    if (alignment_ & Qt::AlignRight)
        start = area.right() - width;
    else if (alignment_ & Qt::AlignHCenter)
        start = area.center().x() - width / 2;
    int same = 0;
    while (same < after.size() && before[same] == after[same])
        ++same;
    // Left edge of the first digit that differs. Example: "0120" to "0125" keeps 3 characters, so
    // left is start plus the advance of "012".
    const qreal left = start + advance(after.left(same));
    // Glyphs reach a little past their advance; the shadow lies beside them.
    const qreal margin = metrics.height() / 4 + 2 + (shadow_ ? std::abs(shadowOffset_.x()) : 0);
    const QRectF whole = boundingRect();
    // The area spans the label's full height, from the first changed digit to the number's end
    // plus the margins, clipped to the bounds.
    return QRectF(left - margin, whole.top(), start + width - left + 2 * margin, whole.height()).intersected(whole);
}

int TextItem::value() const
{
    bool ok = false;
    const int v = text_.trimmed().toInt(&ok);
    // Leading and trailing spaces are ignored; any text that is not a whole integer ("Credit 120",
    // "-") gives 0.
    return ok ? v : 0;
}

void TextItem::setRect(const QRectF& rect)
{
    // boundingRect() depends on the rectangle, so the scene is told before it changes; setFrame
    // and setShadow do the same for the pen and the shadow.
    prepareGeometryChange();
    rect_ = rect;
}

void TextItem::setFont(const QFont& font) { font_ = font; update(); }
void TextItem::setColor(const QColor& color) { color_ = color; update(); }
void TextItem::setGradient(const QColor& bottom) { gradient_ = bottom; update(); }
void TextItem::setAlignment(Qt::Alignment alignment) { alignment_ = alignment; update(); }

void TextItem::setFill(const QBrush& fill, qreal radius)
{
    fill_ = fill;
    radius_ = radius;
    update();
}

void TextItem::setFrame(const QPen& pen)
{
    prepareGeometryChange();
    frame_ = pen;
}

void TextItem::setShadow(bool on, const QColor& color, QPointF offset)
{
    prepareGeometryChange();
    shadow_ = on;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void TextItem::setPadding(qreal padding) { padding_ = padding; update(); }

// ---- PictureButton ------------------------------------------------------

PictureButton::PictureButton(const QString& name, const QRectF& rect, const QString& caption,
                             QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect), caption_(caption), font_(tableFont(15))
{
    setObjectName(name);
    // A picture button is clickable from the start.
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
}

// The extra right and bottom pixels hold the drop shadow drawn 2 right and 3 down and its
// antialiased edges.
QRectF PictureButton::boundingRect() const { return rect_.adjusted(-1, -1, 3, 4); }

QPainterPath PictureButton::shape() const
{
    QPainterPath path;
    // Only the button's rectangle counts as its shape, so the shadow margin neither takes presses
    // nor counts as inside on release.
    path.addRect(rect_);
    return path;
}

void PictureButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The button looks pressed only while held and still under the pointer.
    const bool down = pressed_ && hovered_;
    if (face_) {
        // A face painter replaces all drawing below; it is given the rectangle, whether it is
        // hovered and enabled, and whether it is down.
        face_(*painter, rect_, hovered_ && isEnabled(), down);
        return;
    }
    // A pressed button moves 1 right and 2 down and loses its shadow, so it appears to sink.
    const QRectF r = rect_.translated(down ? 1 : 0, down ? 2 : 0);
    // Example: a 26-pixel-high button gets corners of 10; a 40-pixel one would get 15.4 and is
    // held at 12.
    const qreal radius = std::min(r.height() / 2.6, 12.0);
    // Drop shadow.
    if (!down) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 110));
        painter->drawRoundedRect(r.translated(2, 3), radius, radius);
    }
    QColor top = top_, bottom = bottom_;
    if (!isEnabled()) {
        top = QColor(0x8a, 0x8a, 0x8a);
        bottom = QColor(0x55, 0x55, 0x55);
    } else if (hovered_) {
        top = top.lighter(118);
        bottom = bottom.lighter(112);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top.lighter(125));
    g.setColorAt(0.45, top);
    g.setColorAt(1, bottom);
    painter->setBrush(g);
    painter->setPen(QPen(bottom.darker(170), 1.5));
    painter->drawRoundedRect(r, radius, radius);
    // Gloss on the upper half.
    QRectF gloss = r.adjusted(3, 2, -3, -r.height() / 2);
    QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, 110));
    gg.setColorAt(1, QColor(255, 255, 255, 10));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gg);
    painter->drawRoundedRect(gloss, radius * 0.8, radius * 0.8);

    painter->setFont(font_);
    painter->setPen(isEnabled() ? text_ : QColor(0x30, 0x30, 0x30));
    // A caption too wide for one line wraps at word breaks inside the button.
    painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

void PictureButton::setCaption(const QString& caption) { caption_ = caption; update(); }

void PictureButton::setColors(const QColor& top, const QColor& bottom, const QColor& text)
{
    top_ = top;
    bottom_ = bottom;
    text_ = text;
    update();
}

void PictureButton::setFont(const QFont& font) { font_ = font; update(); }

void PictureButton::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    rect_ = rect;
}

void PictureButton::setFacePainter(std::function<void(QPainter&, const QRectF&, bool, bool)> face)
{
    face_ = std::move(face);
    update();
}

// ---- CardItem -----------------------------------------------------------

bool coversOwnPixels(const QTransform& world, qreal ratio, const QRectF& target, const QSize& pictureSize)
{
    // True only for a pure translation on a screen of ratio 1 where the target starts on whole
    // pixels and has exactly the picture's pixel size; a translation of 10.5 pixels gives false.
    if (world.type() > QTransform::TxTranslate || ratio != 1.0)
        return false;
    const QRectF onDevice = world.mapRect(target);
    auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(onDevice.left()) && whole(onDevice.top()) && whole(onDevice.width() - pictureSize.width()) &&
           whole(onDevice.height() - pictureSize.height()) && std::lround(onDevice.width()) == pictureSize.width() &&
           std::lround(onDevice.height()) == pictureSize.height();
}

CardItem::CardItem(const QString& name, const QSizeF& size, const PictureSource* source, QGraphicsItem* parent)
    : ClickableItem(parent), size_(size), pictureSize_(size), source_(source)
{
    // The picture size starts equal to the card size, so the picture fills the card until
    // setPictureSize changes it.
    setObjectName(name);
}

// The card's origin is its top-left corner.
QRectF CardItem::boundingRect() const { return QRectF(QPointF(0, 0), size_); }

void CardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // An empty picture name or no source draws nothing.
    if (picture_.isEmpty() || !source_)
        return;
    // The picture is centred in the card: a card of 80 by 120 with a picture of 70 by 100 draws it
    // at (5, 10).
    const QRectF target((size_.width() - pictureSize_.width()) / 2, (size_.height() - pictureSize_.height()) / 2,
                        pictureSize_.width(), pictureSize_.height());
    // Ask for the picture at the size it covers on the screen.
    const QTransform t = painter->worldTransform();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The square root of the determinant is the transform's scale factor for a uniform scale, also
    // when rotated; with a scale of 1.5 on a screen of ratio 2 a 70 by 100 picture is asked for at
    // 210 by 300 pixels.
    const qreal scale = std::sqrt(std::abs(t.determinant())) * ratio;
    const QSize device(std::max(1, static_cast<int>(std::lround(target.width() * scale))),
                       std::max(1, static_cast<int>(std::lround(target.height() * scale))));
    const QPixmap pixmap = source_->picture(picture_, device);
    if (pixmap.isNull())
        return;
    // Smoothing only for a picture that does not land on exactly its own
    // pixels: asked for it anyway, the painter draws the picture line by
    // line and hands the lines out to a pool of threads, waking them at
    // every repaint for the same pixels.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !coversOwnPixels(t, ratio, target, pixmap.size()));
    // The source rectangle is the pixmap's full size in its own pixels.
    painter->drawPixmap(target, pixmap, QRectF(QPointF(0, 0), pixmap.deviceIndependentSize() * pixmap.devicePixelRatio()));
    // The painter's previous smoothing setting is restored for the items painted after this one.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void CardItem::setPicture(const QString& pictureName)
{
    // The same picture name again does not repaint.
    if (picture_ == pictureName)
        return;
    picture_ = pictureName;
    update();
}

void CardItem::setPictureSize(const QSizeF& size)
{
    // The bounds follow the card size only, so a new picture size needs a repaint but no geometry
    // change.
    pictureSize_ = size;
    update();
}

// ---- FrameAnimation -----------------------------------------------------

FrameAnimation::FrameAnimation(const QString& name, const QRectF& rect, int frames, int intervalMs,
                               FramePainter painter, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect), frames_(std::max(1, frames)), painter_(std::move(painter)),
      resting_(std::make_unique<RestingFrames>(this, frames_, [this](int frame) { frame_ = frame; }))
{
    // The frame count is kept at least 1; the resting frames' callback sets the current frame.
    setObjectName(name);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &FrameAnimation::advance);
}

FrameAnimation::~FrameAnimation() = default;

bool FrameAnimation::isCopiedInServer() const { return resting_->ready(); }

void FrameAnimation::advance()
{
    // Frames wrap: with 3 frames, frame 2 is followed by frame 0.
    const int next = (frame_ + 1) % frames_;
    // Frames kept in the display server: a copy there, nothing else to do.
    if (resting_->ready()) {
        frame_ = next;
        resting_->show(frame_);
        return;
    }
    // A covered animation keeps its frame and stops its timer until a view paints again.
    if (!onScreen()) {
        waitUntilUncovered();
        return;
    }
    // The next frame is painted at once: at rest this is the program's only
    // work, and a queued repaint would wake it twice more.
    frame_ = next;
    resting_->show(frame_);
}

// False when the table is shown but something opaque covers the whole
// animation in every view (a start screen over the table).
bool FrameAnimation::onScreen() const
{
    // Without a scene, or with no view shown, the animation counts as on screen; it stops only
    // when every shown view's visible viewport area misses its bounds, grown by 1 pixel.
    if (!scene())
        return true;
    bool anyShown = false;
    for (QGraphicsView* view : scene()->views()) {
        if (!view->isVisible())
            continue;
        anyShown = true;
        const QRect own = view->mapFromScene(sceneBoundingRect()).boundingRect().adjusted(-1, -1, 1, 1);
        if (view->viewport()->visibleRegion().intersects(own))
            return true;
    }
    return !anyShown;
}

// The timer rests until a view paints again: a cover that goes away makes
// the view paint what lay under it.
void FrameAnimation::waitUntilUncovered()
{
    // Each view's viewport is watched; the first paint of one restarts the timer, and the others
    // keep watching until they paint.
    timer_.stop();
    if (!scene())
        return;
    for (QGraphicsView* view : scene()->views())
        view->viewport()->installEventFilter(this);
}

bool FrameAnimation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The filter is removed at the first paint, so a waiting animation costs one check per
        // wait.
        watched->removeEventFilter(this);
        if (running_ && isVisible() && !timer_.isActive())
            timer_.start();
    }
    // The paint event is passed on, not taken.
    return QGraphicsObject::eventFilter(watched, event);
}

QRectF FrameAnimation::boundingRect() const { return rect_; }

void FrameAnimation::paintFrame(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter_(painter, rect_, frame_);
}

void FrameAnimation::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!painter_)
        return;
    const QTransform world = painter->worldTransform();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Rotated or sheared transforms and screens with a ratio other than 1 are drawn afresh at each
    // paint; translations and plain scaling use the frame pictures.
    if (world.type() > QTransform::TxScale || ratio != 1.0) {
        paintFrame(*painter);   // rotated or high-density screens: drawn directly
        return;
    }
    // The frame's picture covers whole device pixels; the painter function
    // draws into it at the same fraction of a pixel as it would on screen.
    const QRect device = world.mapRect(rect_).toAlignedRect().adjusted(-1, -1, 1, 1);
    // The pictures stay valid while this transform stays the same: a move by whole pixels keeps
    // them, a move by a fraction of a pixel or a new scale clears all frames.
    const QTransform toPicture = world * QTransform::fromTranslate(-device.left(), -device.top());
    if (toPicture != pictureTransform_ || framePictures_.size() != static_cast<std::size_t>(frames_)) {
        framePictures_.assign(static_cast<std::size_t>(frames_), QPixmap());
        pictureTransform_ = toPicture;
    }
    QPixmap& picture = framePictures_[static_cast<std::size_t>(frame_)];
    // Each frame is drawn once into a transparent pixmap and copied at every later paint of that
    // frame.
    if (picture.isNull() || picture.size() != device.size()) {
        picture = QPixmap(device.size());
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        // The picture is drawn with the same render hints as the screen.
        p.setRenderHints(painter->renderHints());
        p.setTransform(toPicture);
        paintFrame(p);
    }
    painter->save();
    // With an identity transform, the picture's top-left lands on exactly the device pixel it was
    // made for.
    painter->setWorldTransform(QTransform());
    // Whole pixels onto whole pixels: nothing to smooth (see CardItem).
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(device.topLeft(), picture);
    painter->restore();
}

void FrameAnimation::invalidateFrames()
{
    // Clears the frame pictures and the resting frames, so the next paint draws every frame anew
    // from the painter function.
    framePictures_.clear();
    resting_->forget();
    update();
}

// A hidden animation does not wake the program: its timer rests while the
// item is hidden and goes on from the same frame, at the same rate, when it
// is shown again.
void FrameAnimation::start()
{
    // running_ is kept, so an animation started while hidden begins when it is shown.
    running_ = true;
    if (isVisible())
        timer_.start();
}

void FrameAnimation::stop()
{
    running_ = false;
    timer_.stop();
    // The current frame is kept; rewind() goes back to the first.
    resting_->forget();
}

QVariant FrameAnimation::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged) {
        // The value is the new visibility: shown again with running_ set restarts the timer from
        // the current frame, hidden stops it and forgets the resting frames.
        if (value.toBool() && running_ && !timer_.isActive())
            timer_.start();
        else if (!value.toBool()) {
            timer_.stop();
            resting_->forget();
        }
    }
    return QGraphicsObject::itemChange(change, value);
}
void FrameAnimation::rewind() { setFrame(0); }

void FrameAnimation::setFrame(int frame)
{
    // Example: with 5 frames, setFrame(9) shows frame 4 and setFrame(-1) frame 0.
    frame_ = std::clamp(frame, 0, frames_ - 1);
    update();
}

// ---- MeterItem ----------------------------------------------------------

MeterItem::MeterItem(const QString& name, const QRectF& rect, int maximum, QGraphicsItem* parent)
    : QGraphicsObject(parent), rect_(rect), maximum_(std::max(1, maximum))
{
    // The maximum is kept at least 1, so the share in paint() never divides by zero.
    setObjectName(name);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QRectF MeterItem::boundingRect() const { return rect_.adjusted(-1, -1, 1, 1); }

void MeterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter->setBrush(back_);
    painter->drawRoundedRect(rect_, 3, 3);
    // Example: a value of 30 with a maximum of 120 fills a quarter of the bar; a zero or negative
    // value draws only the background, a value above the maximum the full bar.
    const qreal share = std::clamp(static_cast<qreal>(value_) / maximum_, 0.0, 1.0);
    if (share <= 0)
        return;
    // The bar lies 2 pixels inside the frame and grows from the left.
    QRectF bar = rect_.adjusted(2, 2, -2, -2);
    bar.setWidth(bar.width() * share);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, bar_.lighter(140));
    g.setColorAt(1, bar_.darker(120));
    painter->setPen(Qt::NoPen);
    painter->setBrush(g);
    painter->drawRoundedRect(bar, 2, 2);
}

void MeterItem::setValue(int value)
{
    // The value is stored as given; paint() limits it to the maximum.
    value_ = value;
    update();
}

void MeterItem::setMaximum(int maximum)
{
    maximum_ = std::max(1, maximum);
    update();
}

void MeterItem::setColors(const QColor& bar, const QColor& back)
{
    bar_ = bar;
    back_ = back;
    update();
}

// ---- LineMarker ---------------------------------------------------------

LineMarker::LineMarker(const QString& name, const QLineF& line, const QPen& pen, QGraphicsItem* parent)
    : QGraphicsObject(parent), line_(line), pen_(pen)
{
    setObjectName(name);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

QRectF LineMarker::boundingRect() const
{
    const qreal w = pen_.widthF() + 2;
    // Normalized because the end may lie left of or above the start: a line from (10, 5) to (0, 5)
    // with a 3-pixel pen gives bounds from (-5, 0) to (15, 10).
    return QRectF(line_.p1(), line_.p2()).normalized().adjusted(-w, -w, w, w);
}

void LineMarker::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen_);
    painter->drawLine(line_);
}

void LineMarker::setPen(const QPen& pen)
{
    // The pen's width is part of boundingRect(), so the scene is told before it changes.
    prepareGeometryChange();
    pen_ = pen;
}

}  // namespace core
