#pragma once
// Small reusable items of the game tables. All are QGraphicsObjects with an
// object name, so tests and accessibility tools find a control by its name
// (see findItem). Sizes and positions are in the 800 x 600 play area.
//
// Items that change seldom (labels, buttons, cards, meters, lines) keep a
// device-resolution picture of themselves (DeviceCoordinateCache): a repaint
// of a small area, such as an animation's frame, copies them instead of
// drawing them again. Anything a paint() reads must therefore call update()
// when it changes (the setters here do).

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPen>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

class QGraphicsView;

namespace core {

class PictureSource;
class RestingFrames;

// The item of the scene with this object name, or nullptr.
template <class T = QGraphicsObject>
T* findItem(QGraphicsScene* scene, const QString& name)
{
    for (QGraphicsItem* item : scene->items())
        if (QGraphicsObject* o = item->toGraphicsObject(); o && o->objectName() == name)
            return qobject_cast<T*>(o);
    return nullptr;
}

// An item lying over a control that takes the control's presses and does
// what the control does (a hold mark over its card): a press on it is a
// press on the control.
inline void setPressesFor(QGraphicsObject* over, const QString& controlName)
{
    over->setProperty("pressesFor", controlName);
}
inline QString pressesFor(const QGraphicsObject* over) { return over->property("pressesFor").toString(); }

// The object names of the shown items at a point of the scene, topmost
// first: what the player sees and clicks there.
inline QStringList namesAt(QGraphicsScene& scene, const QPointF& point)
{
    QStringList names;
    for (QGraphicsItem* item : scene.items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder))
        if (QGraphicsObject* o = item->toGraphicsObject(); o && item->isVisible())
            names << o->objectName();
    return names;
}

// Paints the item's area in every shown view of its scene now, without the
// scene's update queue and the posted repaint behind it: for a small change
// made by a timer at rest (an animation frame, a blink), which would
// otherwise wake the program three times a frame. The item's own picture
// cache is not touched, so it is for items that paint what changed from
// their own state. False when no view showed it (nothing painted).
bool repaintNow(QGraphicsItem* item);
// The area of the view's viewport that repaintNow() paints for the item:
// its rectangle with a pixel or two for antialiased edges.
QRect repaintArea(const QGraphicsView& view, const QGraphicsItem& item);

// Base for clickable items: emits clicked(button) on a press-and-release
// inside the item while it is enabled and visible.
class ClickableItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ClickableItem(QGraphicsItem* parent = nullptr);
    void setClickable(bool on);
    bool isClickable() const { return clickable_; }
    // Sends a click as if the player had clicked (tests, keys).
    void click(Qt::MouseButton button = Qt::LeftButton);

signals:
    void clicked(Qt::MouseButton button);
    void hoverChanged(bool inside);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    bool hovered_ = false;
    bool pressed_ = false;

private:
    bool clickable_ = false;
};

// A text label: text in a rectangle, with optional fill, frame, shadow and
// gradient text. Numbers shown by the games live in labels like these.
class TextItem : public ClickableItem {
    Q_OBJECT
public:
    TextItem(const QString& name, const QRectF& rect, const QString& text = {},
             QGraphicsItem* parent = nullptr);
    ~TextItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    QString text() const { return text_; }
    void setText(const QString& text);
    // The text read back as a decimal integer (0 when it is not one).
    int value() const;
    void setValue(int value) { setText(QString::number(value)); }

    void setRect(const QRectF& rect);
    QRectF rect() const { return rect_; }
    void setFont(const QFont& font);
    QFont font() const { return font_; }
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    // A colour change made again and again at rest, between two colours (a
    // blinking number): painted at once, and on X11 both looks are kept in
    // the display server once the label has blinked a round undisturbed.
    // From the first blink on the label draws itself on every paint instead
    // of keeping a picture of itself, so a look can change without a repaint.
    void blink(const QColor& color);
    // Whether the blink is copied from pictures in the display server.
    bool isBlinkCopiedInServer() const;
    // Text drawn with a vertical gradient from color to this colour.
    void setGradient(const QColor& bottom);
    void setAlignment(Qt::Alignment alignment);
    void setFill(const QBrush& fill, qreal radius = 4);
    void setFrame(const QPen& pen);
    QPen frame() const { return frame_; }
    void setShadow(bool on, const QColor& color = QColor(0, 0, 0, 200), QPointF offset = {2, 2});
    void setPadding(qreal padding);

private:
    QRectF textChange(const QString& before, const QString& after) const;
    QRectF rect_;
    QString text_;
    QFont font_;
    QColor color_ = Qt::white;
    QColor gradient_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QBrush fill_ = Qt::NoBrush;
    qreal radius_ = 4;
    QPen frame_ = Qt::NoPen;
    bool shadow_ = false;
    QColor shadowColor_;
    QPointF shadowOffset_;
    qreal padding_ = 2;
    std::vector<QColor> blinkColours_;
    std::unique_ptr<RestingFrames> blinkLooks_;
};

// A casino-style push button with a caption: rounded, lit gradient, pressed
// and disabled looks.
class PictureButton : public ClickableItem {
    Q_OBJECT
public:
    PictureButton(const QString& name, const QRectF& rect, const QString& caption,
                  QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    // The face takes the presses; the shadow around it does not.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColors(const QColor& top, const QColor& bottom, const QColor& text = Qt::white);
    void setFont(const QFont& font);
    void setRect(const QRectF& rect);
    QRectF rect() const { return rect_; }
    // A custom face painter replaces the default look (icons such as close).
    void setFacePainter(std::function<void(QPainter&, const QRectF&, bool hovered, bool pressed)> face);

private:
    QRectF rect_;
    QString caption_;
    QColor top_{0xf2, 0xc1, 0x4e}, bottom_{0xb0, 0x6d, 0x0f}, text_{0x2b, 0x14, 0x00};
    QFont font_;
    std::function<void(QPainter&, const QRectF&, bool, bool)> face_;
};

// Whether a picture of pictureSize pixels drawn into target (item
// coordinates) under this transform lands on exactly its own pixels, so
// that drawing it needs no smoothing.
bool coversOwnPixels(const QTransform& world, qreal ratio, const QRectF& target, const QSize& pictureSize);

// A card slot: shows the picture of a name from a picture source, painted
// at the device resolution of the view, so it stays crisp when the table is
// scaled. An empty name shows nothing.
class CardItem : public ClickableItem {
    Q_OBJECT
public:
    CardItem(const QString& name, const QSizeF& size, const PictureSource* source,
             QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void setPicture(const QString& pictureName);
    QString picture() const { return picture_; }
    QSizeF size() const { return size_; }
    // Where the picture sits inside the item (default: centred at its size).
    void setPictureSize(const QSizeF& size);

private:
    QSizeF size_;
    QSizeF pictureSize_;
    QString picture_;
    const PictureSource* source_;
};

// A looping frame animation drawn by a painter function (frame 0..n-1).
// Each frame is drawn once per screen scale into a picture at the screen's
// resolution and copied from there, so a running animation costs a copy
// of its own rectangle per frame. The painter must draw the same picture
// for the same frame every time; invalidateFrames() forgets them. A running
// animation that is hidden, or covered in its view by an opaque window part
// (a start screen), keeps its frame and wakes nothing until it is shown or
// uncovered; then it goes on at the same rate.
class FrameAnimation : public QGraphicsObject {
    Q_OBJECT
public:
    using FramePainter = std::function<void(QPainter&, const QRectF&, int frame)>;
    FrameAnimation(const QString& name, const QRectF& rect, int frames, int intervalMs,
                   FramePainter painter, QGraphicsItem* parent = nullptr);
    ~FrameAnimation() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    void start();
    void stop();
    void rewind();   // back to frame 0
    // The next frame, on screen at once: what the timer does.
    void advance();
    bool isRunning() const { return running_; }
    // Whether its timer wakes the program now (running and shown).
    bool isTicking() const { return timer_.isActive(); }
    // Whether its frames are copied from pictures in the display server.
    bool isCopiedInServer() const;
    int frame() const { return frame_; }
    void setFrame(int frame);
    void invalidateFrames();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFrame(QPainter& painter);
    bool onScreen() const;
    void waitUntilUncovered();
    QRectF rect_;
    int frames_;
    int frame_ = 0;
    bool running_ = false;
    QTimer timer_;
    FramePainter painter_;
    // Puts each frame on screen; on X11 from pictures kept in the server
    // while the table rests.
    std::unique_ptr<RestingFrames> resting_;
    // The pictures of the frames drawn so far, for one device transform.
    std::vector<QPixmap> framePictures_;
    QTransform pictureTransform_;
};

// A horizontal bar meter with a value 0..maximum.
class MeterItem : public QGraphicsObject {
    Q_OBJECT
public:
    MeterItem(const QString& name, const QRectF& rect, int maximum, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    void setValue(int value);
    int value() const { return value_; }
    void setMaximum(int maximum);
    void setColors(const QColor& bar, const QColor& back);

private:
    QRectF rect_;
    int maximum_;
    int value_ = 0;
    QColor bar_{0x3c, 0xd0, 0x4a}, back_{0x10, 0x20, 0x10};
};

// A straight line with a name (line markers).
class LineMarker : public QGraphicsObject {
    Q_OBJECT
public:
    LineMarker(const QString& name, const QLineF& line, const QPen& pen, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    void setPen(const QPen& pen);
    QPen pen() const { return pen_; }
    QLineF line() const { return line_; }

private:
    QLineF line_;
    QPen pen_;
};

// A label added to the scene with its font, colour and alignment.
TextItem* addLabel(QGraphicsScene& scene, const QString& name, const QRectF& rect, const QString& text,
                   const QFont& font, const QColor& color, Qt::Alignment alignment = Qt::AlignCenter);

// Fonts of the house style.
QFont tableFont(qreal pixelSize, int weight = QFont::Bold, bool serif = false);

}  // namespace core
