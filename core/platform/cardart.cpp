/*
 * Draws playing-card pictures with QPainter from a short name. parse turns the name into a
 * Picture: a face, one of six back designs, or the empty table cell. draw then sends it to the
 * face, back or empty-cell painter, and every painter lays its shapes out as fractions of the
 * card's width and height, so one drawing serves every size. CardArt::render paints into a
 * transparent image at a device pixel ratio, while picture and cursorPicture keep their results in
 * one shared QCache keyed by name, size and ratio. The four-colour suit choice reaches suitColor
 * and courtStyle through a thread-local that the colour-taking render sets and restores around a
 * single drawing.
 */
#include "core/platform/cardart.h"

#include "core/rules/cards.h"

#include <QCache>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace core {

namespace {

// ------------------------------------------------------------------ names

enum class Kind { Face, Back, EmptyCell };

// What a name asks for. rank, suit and wild only matter for Kind::Face and back only for
// Kind::Back; the back and empty-cell returns in parse fill in just the kind and leave the rest at
// these defaults.
struct Picture {
    Kind kind = Kind::Face;
    int rank = 0;      // 2..14, joker 15
    int suit = 0;      // 1..4, joker 5
    bool wild = false; // a deuce shown as a wild card
    int back = 0;      // 0 for "R", 1..5 for "R1".."R5"
};

// Returns nullopt for anything that is not a known picture name, so knows() and render() share one
// test. Each accepted form is checked by its exact length and characters.
std::optional<Picture> parse(const QString& name)
{
    // The tests below compare single bytes, so a name whose Latin-1 form differs in length from
    // the string is refused outright.
    const QByteArray n = name.toLatin1();
    if (name.size() != n.size())
        return std::nullopt;
    // The bare back name maps to design 0, which backStyle, drawBackPattern and drawBackEmblem
    // draw through their default branches.
    if (n == "R")
        return Picture{Kind::Back};
    if (n == "F0")
        return Picture{Kind::EmptyCell};
    // "R1" to "R5" give the design number from the digit, e.g. "R3" gives back = 3. Any other
    // second character after 'R' falls through and is tried as a face.
    if (n.size() == 2 && n[0] == 'R' && n[1] >= '1' && n[1] <= '5')
        return Picture{Kind::Back, 0, 0, false, n[1] - '0'};
    // Faces are a rank character and a suit character, optionally followed by one set character.
    if (n.size() != 2 && n.size() != 3)
        return std::nullopt;
    const int rank = rankValue(n[0]);
    const int suit = suitValue(n[1]);
    const bool joker = rank == 15 && suit == 5;
    // Only the numbers that rankValue and suitValue return are checked here: ordinary cards need
    // rank 2..14 and suit 1..4, and the joker must be exactly rank 15 with suit 5.
    if (!joker && (rank < 2 || rank > 14 || suit < 1 || suit > 4))
        return std::nullopt;
    bool wild = false;
    // The third character must be '0' or '2' for a plain picture, or '4' on a rank-2 card for a
    // wild deuce. A '4' on any other rank, for example a king, makes the whole name unknown.
    if (n.size() == 3) {
        const char set = n[2];
        wild = set == '4';
        if (set != '0' && set != '2' && !(wild && rank == 2))
            return std::nullopt;
    }
    return Picture{Kind::Face, rank, suit, wild};
}

// ---------------------------------------------------------------- colours

const QColor Red(0xc8, 0x10, 0x2e);
const QColor Black(0x16, 0x16, 0x1a);
const QColor Ink(0x2a, 0x26, 0x24);
const QColor Gold(0xe2, 0xb1, 0x3c);
const QColor DarkGold(0x8a, 0x65, 0x0b);
const QColor Skin(0xf6, 0xd5, 0xae);
const QColor Blue(0x1f, 0x4e, 0x9c);
const QColor Navy(0x24, 0x33, 0x4a);

// These two colours are used only in four-colour mode, by suitColor and by courtStyle's robe
// choice for suits 2 and 4.
const QColor FourBlue(0x15, 0x5f, 0xc8);
const QColor FourGreen(0x13, 0x83, 0x3c);

// The suit colours of the picture being drawn on this thread.
thread_local CardArt::SuitColours suitColours = CardArt::SuitColours::TwoColours;

// Reads the thread-local mode set by the colour-taking render. In four-colour mode suit 2 is blue,
// 3 black and 4 green, and every other value, suit 1 and the joker's 5 included, is red. In
// two-colour mode isRedSuit decides between red and black.
QColor suitColor(int suit)
{
    if (suitColours == CardArt::SuitColours::FourColours) {
        switch (suit) {
        case 2: return FourBlue;
        case 3: return Black;
        case 4: return FourGreen;
        default: return Red;
        }
    }
    return isRedSuit(suit) ? Red : Black;
}

// ------------------------------------------------------------------ suits

// Suit symbols in a unit box (0..1 both ways), point or stem downwards.
QPainterPath heartShape()
{
    // Every suit path is drawn in the unit box so that drawSuit can place it with one scale. The
    // heart starts and ends at its top notch and reaches its point at y 0.97.
    QPainterPath p;
    p.moveTo(0.5, 0.22);
    p.cubicTo(0.44, 0.07, 0.34, 0.03, 0.25, 0.03);
    p.cubicTo(0.10, 0.03, 0.0, 0.15, 0.0, 0.31);
    p.cubicTo(0.0, 0.56, 0.25, 0.72, 0.5, 0.97);
    p.cubicTo(0.75, 0.72, 1.0, 0.56, 1.0, 0.31);
    p.cubicTo(1.0, 0.15, 0.90, 0.03, 0.75, 0.03);
    p.cubicTo(0.66, 0.03, 0.56, 0.07, 0.5, 0.22);
    p.closeSubpath();
    return p;
}

QPainterPath diamondShape()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.63, 0.30, 0.88, 0.5);
    p.quadTo(0.63, 0.70, 0.5, 1.0);
    p.quadTo(0.37, 0.70, 0.12, 0.5);
    p.quadTo(0.37, 0.30, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath spadeShape()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.56, 0.12, 0.70, 0.22, 0.83, 0.33);
    p.cubicTo(0.95, 0.43, 1.0, 0.52, 1.0, 0.62);
    p.cubicTo(1.0, 0.77, 0.88, 0.86, 0.75, 0.86);
    p.cubicTo(0.65, 0.86, 0.57, 0.82, 0.53, 0.75);
    p.quadTo(0.55, 0.93, 0.70, 1.0);
    p.lineTo(0.30, 1.0);
    p.quadTo(0.45, 0.93, 0.47, 0.75);
    p.cubicTo(0.43, 0.82, 0.35, 0.86, 0.25, 0.86);
    p.cubicTo(0.12, 0.86, 0.0, 0.77, 0.0, 0.62);
    p.cubicTo(0.0, 0.52, 0.05, 0.43, 0.17, 0.33);
    p.cubicTo(0.30, 0.22, 0.44, 0.12, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath clubShape()
{
    // The club is built from three circles, a filling triangle and a stem. united merges them into
    // one outline, so the overlaps fill as a single shape with no doubled edges.
    const qreal r = 0.225;
    QPainterPath top, left, right, middle, stem;
    top.addEllipse(QPointF(0.5, 0.255), r, r);
    left.addEllipse(QPointF(0.245, 0.585), r, r);
    right.addEllipse(QPointF(0.755, 0.585), r, r);
    middle.addPolygon(QPolygonF({QPointF(0.5, 0.35), QPointF(0.33, 0.62), QPointF(0.67, 0.62)}));
    middle.closeSubpath();
    stem.moveTo(0.465, 0.58);
    stem.quadTo(0.45, 0.90, 0.30, 1.0);
    stem.lineTo(0.70, 1.0);
    stem.quadTo(0.55, 0.90, 0.535, 0.58);
    stem.closeSubpath();
    return top.united(left).united(right).united(middle).united(stem);
}

const QPainterPath& suitShape(int suit)
{
    // The four paths are built once, on the first call, as a function-local static, in the order
    // suits 1 to 4: heart, diamond, spade, club.
    static const std::array<QPainterPath, 4> shapes{heartShape(), diamondShape(), spadeShape(), clubShape()};
    // The suit is clamped before indexing, so no value can read outside the array. The joker's
    // suit 5 clamps to 4 and gets the club shape at index 3, and a 0 clamps to 1 and gets the
    // heart.
    return shapes[static_cast<size_t>(std::clamp(suit, 1, 4) - 1)];
}

// A suit symbol of the given size centred on `centre`, upside down when asked.
void drawSuit(QPainter& p, int suit, QPointF centre, qreal size, bool inverted = false,
              const QColor& color = QColor())
{
    // save and restore keep the caller's transform, pen and brush intact. The transforms apply in
    // reverse order: the unit box is moved so its centre is at the origin, then scaled to size,
    // then optionally turned half round about that centre, then moved onto centre.
    p.save();
    p.translate(centre);
    if (inverted)
        p.rotate(180);
    p.scale(size, size);
    p.translate(-0.5, -0.5);
    p.setPen(Qt::NoPen);
    // The default QColor() is invalid, which is what selects the suit's own colour here; the back
    // emblems pass an explicit colour instead.
    p.setBrush(color.isValid() ? color : suitColor(suit));
    p.drawPath(suitShape(suit));
    p.restore();
}

// Builds 2 × points vertices alternating between the outer and inner radius, starting straight up
// at −π/2. With 5 points the step is π/5, so 36°, and the outer tips fall every 72°.
QPainterPath starShape(QPointF c, qreal outer, qreal inner, int points = 5)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// ------------------------------------------------------------------- text

QFont indexFont(bool condensed)
{
    // The pixel size is only a reference: fittedText rescales the outline to the wanted cap
    // height. A large size keeps the glyph outlines fine before that scaling.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(100);
    if (condensed)
        f.setStretch(QFont::Condensed);
    return f;
}

// Text outlined as a path whose capital letters stand `capHeight` high,
// squeezed sideways if wider than `maxWidth`, centred on `centreX` with its
// baseline at `baseline`.
QPainterPath fittedText(const QString& text, qreal centreX, qreal baseline, qreal capHeight, qreal maxWidth,
                        bool condensed = false)
{
    // addText puts the baseline at y 0. Scaling about that origin and then translating therefore
    // puts the baseline exactly at the requested y.
    const QFont font = indexFont(condensed);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const qreal cap = QFontMetricsF(font).capHeight();
    const QRectF box = path.boundingRect();
    // An empty text or a font without a cap-height metric would divide by zero below, so an empty
    // path is returned and drawing it paints nothing.
    if (cap <= 0 || box.width() <= 0)
        return {};
    const qreal sy = capHeight / cap;
    // Width never grows beyond the height's scale and is squeezed only when the text would exceed
    // maxWidth. For example, a measured cap of 72 asked to stand 36 high gives sy 0.5. If the
    // outline is 120 wide against a maxWidth of 50, sx becomes min(0.5, 0.4167) = 0.4167.
    const qreal sx = std::min(sy, maxWidth / box.width());
    QTransform t;
    // Shifting by the scaled box centre lands the middle of the text on centreX whatever its left
    // bearing.
    t.translate(centreX - (box.center().x() * sx), baseline);
    t.scale(sx, sy);
    return t.map(path);
}

// ------------------------------------------------------------- card blank

qreal borderWidth(qreal w) { return std::max<qreal>(1.0, w / 90.0); }
// Corners are rounded by 7.5 % of the width. drawEmptyCell, the wild frame and the back panel
// derive their radii from this value.
qreal cornerRadius(qreal w) { return w * 0.075; }

QPainterPath cardOutline(qreal w, qreal h)
{
    // The rectangle is inset by half the pen width so the stroked border lies wholly inside the w
    // × h image instead of being half cut off. With w 90, pw is 1 and the outline runs from 0.5 to
    // 89.5.
    const qreal pw = borderWidth(w);
    QPainterPath p;
    p.addRoundedRect(QRectF(pw / 2, pw / 2, w - pw, h - pw), cornerRadius(w), cornerRadius(w));
    return p;
}

void drawPaper(QPainter& p, qreal w, qreal h)
{
    QLinearGradient paper(0, 0, w * 0.3, h);
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xf2, 0xf0, 0xea));
    p.setPen(QPen(QColor(0x4a, 0x4a, 0x4a), borderWidth(w)));
    p.setBrush(paper);
    p.drawPath(cardOutline(w, h));
}

// ---------------------------------------------------------------- indices

struct Layout {
    // Every measure is a fraction of the card's own width or height. Changing one of these moves
    // that part on every card size at once.
    qreal w, h;
    qreal indexX() const { return w * 0.095; }      // centre of the index column
    qreal indexTop() const { return h * 0.05; }
    qreal indexCap() const { return h * 0.115; }
    qreal indexWidth() const { return w * 0.14; }
    qreal indexSuit() const { return w * 0.115; }
    qreal pipSize() const { return w * 0.18; }
    qreal pipTop() const { return h * 0.185; }
    qreal pipBottom() const { return h * 0.815; }
};

// Ranks 2..9 fall to the numeric default. The joker's 15 never arrives here, because drawIndex
// handles it first.
QString rankText(int rank)
{
    switch (rank) {
    case 10: return QStringLiteral("10");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    case 14: return QStringLiteral("A");
    default: return QString::number(rank);
    }
}

// Draws the top-left index; the caller draws it again turned half round.
void drawIndex(QPainter& p, const Layout& L, int rank, int suit)
{
    p.setPen(Qt::NoPen);
    // The joker's index is the word stacked letter by letter, plus a star. With h 96, cap is 5.568
    // and step 7.35, so the baselines run from 10.37 down to 39.77 and the star centre sits near
    // 44.6.
    if (rank == 15) {
        // The joker: the word stacked letter by letter, and a star.
        const QString word = QStringLiteral("JOKER");
        const qreal cap = L.h * 0.058;
        const qreal step = cap * 1.32;
        p.setBrush(Red);
        for (int i = 0; i < word.size(); ++i)
            p.drawPath(fittedText(word.mid(i, 1), L.indexX(), L.indexTop() + cap + i * step, cap, L.indexWidth()));
        const qreal starY = L.indexTop() + word.size() * step + cap * 0.55;
        p.drawPath(starShape(QPointF(L.indexX(), starY), cap * 0.75, cap * 0.32));
        return;
    }
    const QString text = rankText(rank);
    p.setBrush(suitColor(suit));
    // Only the ten, the one two-character rank, asks for the condensed font so that it fits the
    // index column.
    p.drawPath(fittedText(text, L.indexX(), L.indexTop() + L.indexCap(), L.indexCap(), L.indexWidth(),
                          rank == 10));
    // The suit symbol goes below the rank text, with a gap of 2.2 % of the card height.
    const qreal suitTop = L.indexTop() + L.indexCap() + L.h * 0.022;
    drawSuit(p, suit, QPointF(L.indexX(), suitTop + L.indexSuit() / 2), L.indexSuit());
}

// translate(w, h) followed by a 180° turn maps (x, y) to (w − x, h − y). The same drawIndex call
// therefore lands in the bottom-right corner upside down.
void drawBothIndices(QPainter& p, const Layout& L, int rank, int suit)
{
    drawIndex(p, L, rank, suit);
    p.save();
    p.translate(L.w, L.h);
    p.rotate(180);
    drawIndex(p, L, rank, suit);
    p.restore();
}

// ------------------------------------------------------------------- pips

struct Pip {
    // column is multiplied by drawPips' column gap, and row is spread between Layout::pipTop and
    // pipBottom.
    qreal column;   // -1 left, 0 centre, 1 right
    qreal row;      // 0 top .. 1 bottom
};

// The traditional pip positions of the number cards.
std::vector<Pip> pipLayout(int rank)
{
    // Ranks 2 and 3 return their centre-column lists directly. The other number cards collect
    // left/right pairs in sides, then add any centre pips. Any rank outside 2..10 yields an empty
    // list, so nothing is drawn.
    const qreal third = 1.0 / 3, sixth = 1.0 / 6;
    std::vector<Pip> sides;
    auto pairs = [&](std::initializer_list<qreal> rows) {
        for (qreal r : rows) {
            sides.push_back({-1, r});
            sides.push_back({1, r});
        }
    };
    switch (rank) {
    case 2: return {{0, 0}, {0, 1}};
    case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
    case 4: pairs({0, 1}); break;
    case 5: pairs({0, 1}); sides.push_back({0, 0.5}); break;
    case 6: pairs({0, 0.5, 1}); break;
    case 7: pairs({0, 0.5, 1}); sides.push_back({0, 0.25}); break;
    case 8: pairs({0, 0.5, 1}); sides.push_back({0, 0.25}); sides.push_back({0, 0.75}); break;
    case 9: pairs({0, third, 2 * third, 1}); sides.push_back({0, 0.5}); break;
    // The ten's two centre pips sit one sixth in from the top and bottom rows, between the pairs
    // at 0 and one third.
    case 10: pairs({0, third, 2 * third, 1}); sides.push_back({0, sixth}); sides.push_back({0, 1 - sixth}); break;
    default: break;
    }
    return sides;
}

void drawPips(QPainter& p, const Layout& L, int rank, int suit)
{
    // Columns sit 18.5 % of the width either side of the middle.
    const qreal columnGap = L.w * 0.185;
    for (const Pip& pip : pipLayout(rank)) {
        const QPointF centre(L.w / 2 + pip.column * columnGap, L.pipTop() + pip.row * (L.pipBottom() - L.pipTop()));
        // Pips below the middle row are drawn upside down, as on printed cards. A pip at exactly
        // 0.5 stays upright, so the seven's extra pip at 0.25 is upright while the eight's pip at
        // 0.75 is turned.
        drawSuit(p, suit, centre, L.pipSize(), pip.row > 0.5);
    }
}

void drawAce(QPainter& p, const Layout& L, int suit)
{
    const QPointF centre(L.w / 2, L.h / 2);
    // Two fine rings around the big pip.
    QColor ring = suitColor(suit);
    // An alpha of 90 out of 255 keeps the rings faint beside the solid pip.
    ring.setAlpha(90);
    const qreal pen = std::max<qreal>(0.8, L.w / 120);
    p.setPen(QPen(ring, pen));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, L.w * 0.34, L.w * 0.34);
    // The inner ring sits 2.5 pen widths inside the outer one, so the spacing keeps pace with the
    // line weight at every size.
    p.drawEllipse(centre, L.w * 0.34 - pen * 2.5, L.w * 0.34 - pen * 2.5);
    drawSuit(p, suit, centre, L.w * 0.42);
}

// ------------------------------------------------------------------ court

enum class Court { Jack, Queen, King };

// The five colours one court picture uses: the frame line, the frame background, the robe, the
// accent for sleeves and ornaments, and the hair.
struct CourtStyle {
    QColor frame, field, robe, accent, hair;
};

// The court chooses the frame and field colours, and the suit's redness chooses the robe and
// accent. In four-colour mode suits 2 and 4 take darkened suit colours for the robe, while suits 1
// and 3 keep their two-colour choice. Kings always get the light hair and beard colour.
CourtStyle courtStyle(Court court, int suit)
{
    const bool red = isRedSuit(suit);
    CourtStyle s;
    switch (court) {
    case Court::King:  s.frame = QColor(0xb0, 0x80, 0x10); s.field = QColor(0xfc, 0xf3, 0xdc); break;
    case Court::Queen: s.frame = QColor(0x9c, 0x2f, 0x6b); s.field = QColor(0xfb, 0xed, 0xf3); break;
    case Court::Jack:  s.frame = QColor(0x2b, 0x76, 0x4a); s.field = QColor(0xec, 0xf6, 0xee); break;
    }
    s.robe = red ? Red : Navy;
    s.accent = red ? Blue : Red;
    if (suitColours == CardArt::SuitColours::FourColours) {
        // The robe in the suit's own colour, so a court card tells its suit
        // at a glance like its pips would.
        switch (suit) {
        case 2: s.robe = FourBlue.darker(115); s.accent = Red; break;
        case 4: s.robe = FourGreen.darker(115); s.accent = Gold.darker(125); break;
        default: break;
        }
    }
    s.hair = court == Court::King ? QColor(0xe8, 0xe2, 0xd4)
                                  : (red ? QColor(0xc8, 0x8a, 0x2c) : QColor(0x5a, 0x38, 0x1e));
    return s;
}

// One half of a court card: a bust in a unit square (0..1 both ways),
// the body running into the bottom edge, where the mirrored half joins.
void drawBust(QPainter& p, Court court, int suit, const CourtStyle& s)
{
    // Coordinates are in the unit square that drawCourt scales to the half frame, so the 0.018
    // line width scales with the card. axis is the x position shared by the held item and the
    // hand.
    const qreal line = 0.018;
    const QPen outline(Ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const qreal axis = 0.885;   // where the figure holds its sword, flower or halberd
    p.setPen(outline);

    // What the figure holds, behind the body.
    if (court == Court::King) {
        p.setBrush(QColor(0xd8, 0xdc, 0xe2));
        QPainterPath blade;
        blade.moveTo(axis, 0.05);
        blade.lineTo(axis + 0.03, 0.12);
        blade.lineTo(axis + 0.03, 0.70);
        blade.lineTo(axis - 0.03, 0.70);
        blade.lineTo(axis - 0.03, 0.12);
        blade.closeSubpath();
        p.drawPath(blade);
        // A thin lighter line down the blade's middle, after which the outline pen is restored for
        // the hilt.
        p.setPen(QPen(QColor(0x9a, 0xa0, 0xa8), line * 0.7));
        p.drawLine(QPointF(axis, 0.13), QPointF(axis, 0.66));
        p.setPen(outline);
        p.setBrush(Gold);
        p.drawRoundedRect(QRectF(axis - 0.085, 0.69, 0.17, 0.04), 0.02, 0.02);
        p.drawRect(QRectF(axis - 0.02, 0.73, 0.04, 0.18));
    } else if (court == Court::Queen) {
        p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.03, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(axis, 0.95), QPointF(axis - 0.01, 0.30));
        p.setPen(outline);
        p.setBrush(QColor(0x4c, 0xa0, 0x50));
        QPainterPath leaf;
        leaf.moveTo(axis - 0.005, 0.52);
        leaf.quadTo(axis - 0.13, 0.43, axis - 0.15, 0.49);
        leaf.quadTo(axis - 0.10, 0.57, axis - 0.005, 0.52);
        p.drawPath(leaf);
        p.setBrush(s.accent);
        // Five petals spaced 72° apart round the flower centre, starting straight up. The gold
        // centre is drawn afterwards so it covers their inner edges.
        for (int i = 0; i < 5; ++i) {
            const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(axis - 0.01 + 0.055 * std::cos(a), 0.22 + 0.055 * std::sin(a)), 0.045, 0.045);
        }
        p.setBrush(Gold);
        p.drawEllipse(QPointF(axis - 0.01, 0.22), 0.035, 0.035);
    } else {
        p.setBrush(QColor(0x8d, 0x5a, 0x2b));
        p.drawRect(QRectF(axis - 0.018, 0.15, 0.036, 0.85));
        p.setBrush(QColor(0xd8, 0xdc, 0xe2));
        QPainterPath head;
        head.moveTo(axis, 0.02);
        head.lineTo(axis + 0.03, 0.15);
        head.lineTo(axis - 0.03, 0.15);
        head.closeSubpath();
        QPainterPath axe;
        axe.moveTo(axis - 0.018, 0.19);
        axe.quadTo(axis - 0.15, 0.17, axis - 0.13, 0.33);
        axe.quadTo(axis - 0.08, 0.29, axis - 0.018, 0.30);
        axe.closeSubpath();
        p.drawPath(head);
        p.drawPath(axe);
    }

    // The body: shoulders, then straight sides down to the join.
    QPainterPath robe;
    // The robe and sleeves run to 1.02, past the bottom of the unit square. This lets the two
    // mirrored halves overlap at the join instead of leaving a hairline gap, and drawCourt's
    // middle line is drawn over the overlap afterwards.
    robe.moveTo(0.15, 1.02);
    robe.lineTo(0.15, 0.78);
    robe.cubicTo(0.15, 0.69, 0.26, 0.645, 0.38, 0.635);
    robe.lineTo(0.62, 0.635);
    robe.cubicTo(0.74, 0.645, 0.85, 0.69, 0.85, 0.78);
    robe.lineTo(0.85, 1.02);
    robe.closeSubpath();
    p.setBrush(s.robe);
    p.drawPath(robe);
    // Sleeves in the second colour, a broad band down the front.
    p.setBrush(s.accent);
    // Each sleeve is 0.10 wide, so the two run from 0.15 to 0.25 and from 0.75 to 0.85 and sit
    // flush on the robe's straight sides.
    for (const qreal x : {0.15, 0.75}) {
        QPainterPath sleeve;
        sleeve.moveTo(x, 1.02);
        sleeve.lineTo(x, 0.80);
        sleeve.quadTo(x + 0.05, 0.74, x + 0.10, 0.80);
        sleeve.lineTo(x + 0.10, 1.02);
        sleeve.closeSubpath();
        p.drawPath(sleeve);
    }
    QPainterPath band;
    band.moveTo(0.43, 0.66);
    band.lineTo(0.57, 0.66);
    band.lineTo(0.61, 1.02);
    band.lineTo(0.39, 1.02);
    band.closeSubpath();
    p.drawPath(band);
    p.setBrush(Gold);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(0.5, 0.77 + i * 0.08), 0.022, 0.022);
    // The gold trim is stroked, not filled, so the brush is cleared. The outline pen is restored
    // straight after for the hand.
    p.setPen(QPen(Gold, 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trim;
    trim.moveTo(0.27, 0.70);
    trim.lineTo(0.27, 1.0);
    trim.moveTo(0.73, 0.70);
    trim.lineTo(0.73, 1.0);
    p.drawPath(trim);
    p.setPen(outline);
    // The hand that holds the item.
    p.setBrush(Skin);
    p.drawEllipse(QPointF(axis, 0.84), 0.045, 0.04);

    // Head, neck and collar, drawn a little larger than they are laid out.
    p.save();
    // These three transforms enlarge the head group by 10 % about a point and move it. The layout
    // point (0.5, 0.47), the head centre, ends up at (0.5, 0.40): it goes to the origin, is
    // scaled, and is moved there.
    p.translate(0.5, 0.40);
    p.scale(1.1, 1.1);
    p.translate(-0.5, -0.47);

    // Hair that falls behind the shoulders.
    if (court == Court::Queen) {
        p.setBrush(s.hair);
        QPainterPath hair;
        hair.moveTo(0.5, 0.26);
        hair.cubicTo(0.29, 0.26, 0.27, 0.45, 0.29, 0.58);
        hair.cubicTo(0.30, 0.66, 0.32, 0.70, 0.35, 0.73);
        hair.lineTo(0.65, 0.73);
        hair.cubicTo(0.68, 0.70, 0.70, 0.66, 0.71, 0.58);
        hair.cubicTo(0.73, 0.45, 0.71, 0.26, 0.5, 0.26);
        p.drawPath(hair);
    }

    p.setBrush(Skin);
    p.drawRect(QRectF(0.45, 0.58, 0.10, 0.12));
    if (court == Court::King) {
        // Ermine collar: white with black tails.
        p.setBrush(Qt::white);
        QPainterPath collar;
        collar.moveTo(0.30, 0.71);
        collar.quadTo(0.5, 0.81, 0.70, 0.71);
        collar.lineTo(0.66, 0.665);
        collar.quadTo(0.5, 0.73, 0.34, 0.665);
        collar.closeSubpath();
        p.drawPath(collar);
        p.setBrush(Ink);
        p.setPen(Qt::NoPen);
        // Three ermine tails; the middle one sits 0.02 lower to follow the curve of the collar.
        for (qreal x : {0.38, 0.5, 0.62})
            p.drawEllipse(QPointF(x, 0.725 + (x == 0.5 ? 0.02 : 0.0)), 0.012, 0.018);
        p.setPen(outline);
    } else if (court == Court::Queen) {
        // A string of pearls.
        p.setBrush(Qt::white);
        // Seven pearls evenly spaced from x 0.40 to 0.60, dipping along a half sine to y 0.74 at
        // the middle one.
        for (int i = 0; i < 7; ++i) {
            const qreal t = i / 6.0;
            p.drawEllipse(QPointF(0.40 + 0.2 * t, 0.69 + 0.05 * std::sin(t * M_PI)), 0.017, 0.017);
        }
    } else {
        // A white ruff.
        p.setBrush(Qt::white);
        QPainterPath ruff;
        ruff.moveTo(0.34, 0.67);
        // Eight scallops, each 0.04 wide, take the ruff from x 0.34 to 0.66. The closing curve
        // returns along the top.
        for (int i = 0; i < 8; ++i) {
            const qreal x0 = 0.34 + i * 0.04;
            ruff.quadTo(x0 + 0.02, 0.77, x0 + 0.04, 0.67);
        }
        ruff.quadTo(0.5, 0.64, 0.34, 0.67);
        p.drawPath(ruff);
    }

    // Head.
    p.setBrush(Skin);
    p.drawEllipse(QPointF(0.5, 0.47), 0.125, 0.145);

    // Beard and hair in front.
    if (court == Court::King) {
        p.setBrush(s.hair);
        QPainterPath beard;
        beard.moveTo(0.378, 0.47);
        beard.cubicTo(0.38, 0.60, 0.44, 0.69, 0.5, 0.70);
        beard.cubicTo(0.56, 0.69, 0.62, 0.60, 0.622, 0.47);
        beard.cubicTo(0.60, 0.54, 0.56, 0.55, 0.5, 0.545);
        beard.cubicTo(0.44, 0.55, 0.40, 0.54, 0.378, 0.47);
        p.drawPath(beard);
        QPainterPath moustache;
        moustache.moveTo(0.5, 0.525);
        moustache.quadTo(0.45, 0.50, 0.42, 0.54);
        moustache.quadTo(0.46, 0.545, 0.5, 0.535);
        moustache.quadTo(0.54, 0.545, 0.58, 0.54);
        moustache.quadTo(0.55, 0.50, 0.5, 0.525);
        p.drawPath(moustache);
    } else {
        p.setBrush(s.hair);
        QPainterPath fringe;
        fringe.moveTo(0.375, 0.46);
        fringe.cubicTo(0.37, 0.33, 0.45, 0.31, 0.5, 0.31);
        fringe.cubicTo(0.57, 0.31, 0.63, 0.33, 0.625, 0.46);
        fringe.cubicTo(0.60, 0.39, 0.55, 0.38, 0.5, 0.385);
        fringe.cubicTo(0.45, 0.38, 0.40, 0.39, 0.375, 0.46);
        p.drawPath(fringe);
    }

    // Face.
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.455, 0.455), 0.014, 0.016);
    p.drawEllipse(QPointF(0.545, 0.455), 0.014, 0.016);
    p.setPen(QPen(Ink, line * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.43, 0.425), QPointF(0.475, 0.43));
    p.drawLine(QPointF(0.525, 0.43), QPointF(0.57, 0.425));
    QPainterPath nose;
    nose.moveTo(0.5, 0.46);
    nose.quadTo(0.49, 0.50, 0.505, 0.505);
    p.drawPath(nose);
    // Kings get no mouth or cheeks; the moustache drawn above stands in their place.
    if (court != Court::King) {
        p.setPen(QPen(court == Court::Queen ? Red : QColor(0xa0, 0x40, 0x30), line * 1.1, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath mouth;
        mouth.moveTo(0.475, 0.54);
        mouth.quadTo(0.5, 0.56, 0.525, 0.54);
        p.drawPath(mouth);
        // Rosy cheeks.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x7a, 0x7a, 90));
        p.drawEllipse(QPointF(0.43, 0.51), 0.025, 0.018);
        p.drawEllipse(QPointF(0.57, 0.51), 0.025, 0.018);
    }
    p.setPen(outline);

    // Headwear.
    if (court == Court::King) {
        p.setBrush(Gold);
        QPainterPath crown;
        crown.moveTo(0.36, 0.35);
        crown.lineTo(0.345, 0.17);
        crown.lineTo(0.42, 0.25);
        crown.lineTo(0.5, 0.13);
        crown.lineTo(0.58, 0.25);
        crown.lineTo(0.655, 0.17);
        crown.lineTo(0.64, 0.35);
        crown.closeSubpath();
        p.drawPath(crown);
        p.drawRect(QRectF(0.355, 0.31, 0.29, 0.055));
        for (const QPointF& tip : {QPointF(0.345, 0.17), QPointF(0.5, 0.13), QPointF(0.655, 0.17)})
            p.drawEllipse(tip, 0.022, 0.022);
        p.setBrush(s.accent);
        for (qreal x : {0.41, 0.5, 0.59})
            p.drawEllipse(QPointF(x, 0.3375), 0.018, 0.018);
    } else if (court == Court::Queen) {
        p.setBrush(Gold);
        QPainterPath tiara;
        tiara.moveTo(0.38, 0.34);
        tiara.quadTo(0.40, 0.24, 0.44, 0.27);
        tiara.quadTo(0.47, 0.18, 0.5, 0.19);
        tiara.quadTo(0.53, 0.18, 0.56, 0.27);
        tiara.quadTo(0.60, 0.24, 0.62, 0.34);
        tiara.closeSubpath();
        p.drawPath(tiara);
        p.setBrush(Qt::white);
        for (const QPointF& pearl : {QPointF(0.41, 0.255), QPointF(0.5, 0.175), QPointF(0.59, 0.255)})
            p.drawEllipse(pearl, 0.018, 0.018);
        p.setBrush(s.accent);
        p.drawEllipse(QPointF(0.5, 0.29), 0.022, 0.028);
    } else {
        // A cap with a feather.
        p.setBrush(s.accent);
        QPainterPath cap;
        cap.moveTo(0.33, 0.37);
        cap.cubicTo(0.30, 0.22, 0.62, 0.18, 0.69, 0.33);
        cap.quadTo(0.52, 0.31, 0.33, 0.37);
        p.drawPath(cap);
        p.setBrush(Gold);
        p.drawRect(QRectF(0.34, 0.335, 0.34, 0.035));
        p.setBrush(Qt::white);
        QPainterPath feather;
        feather.moveTo(0.62, 0.30);
        feather.cubicTo(0.70, 0.16, 0.78, 0.10, 0.80, 0.06);
        feather.cubicTo(0.80, 0.16, 0.74, 0.26, 0.62, 0.30);
        p.drawPath(feather);
    }

    // This ends the enlarged-head transform, so the corner suit symbol that follows is placed in
    // plain unit coordinates.
    p.restore();

    // The suit, in the upper corner opposite what the figure holds.
    drawSuit(p, suit, QPointF(0.14, 0.15), 0.17);
}

void drawCourt(QPainter& p, const Layout& L, int rank, int suit)
{
    // drawFace passes only ranks 11 to 13 here. 11 is the jack, 12 the queen, and anything else is
    // drawn as the king.
    const Court court = rank == 11 ? Court::Jack : rank == 12 ? Court::Queen : Court::King;
    const CourtStyle s = courtStyle(court, suit);
    const qreal frameLine = std::max<qreal>(1.0, L.w / 75);
    // The frame takes the middle 60 % of the width and 87 % of the height and is centred on the
    // card both ways. The half-turn below relies on that centring.
    const QRectF frame(L.w * 0.2, L.h * 0.065, L.w * 0.6, L.h * 0.87);

    p.setPen(Qt::NoPen);
    p.setBrush(s.field);
    p.drawRect(frame);

    // Two mirrored halves, as on a real double-headed court card.
    const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    // The bust's square is as large as the half frame allows. With a 71 × 96 card the frame is
    // 42.6 × 83.52, the half is 41.76 high, so unit is 41.76, placed 0.42 in from each side.
    const qreal unit = std::min(half.width(), half.height());
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        // The clip keeps whatever runs past the unit square, such as the robe at 1.02, inside the
        // frame rather than on the card's paper.
        p.setClipRect(frame);
        // The second pass turns the whole drawing half round about the card's centre. Because the
        // frame is centred, the bust drawn in the upper half lands upside down in the lower half.
        if (turn == 1) {
            p.translate(L.w / 2, L.h / 2);
            p.rotate(180);
            p.translate(-L.w / 2, -L.h / 2);
        }
        // The square's bottom edge is put on the frame's middle line, centred across the width.
        p.translate(half.left() + (half.width() - unit) / 2, half.bottom() - unit);
        p.scale(unit, unit);
        drawBust(p, court, suit, s);
        p.restore();
    }

    // Where the halves meet, and the frame around them.
    p.setPen(QPen(s.frame, frameLine * 0.8));
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    p.setPen(QPen(s.frame, frameLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

// ------------------------------------------------------------------ joker

void drawJester(QPainter& p, const Layout& L)
{
    // Drawn in a unit square that fills the middle of the card.
    const qreal unit = L.w * 0.7;
    p.save();
    p.translate(L.w / 2 - unit / 2, L.h * 0.45 - unit / 2);
    p.scale(unit, unit);
    const qreal line = 0.018;
    const QPen outline(Ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);

    // The three-pointed hat, each point a different colour, with bells.
    const QColor hatColors[3] = {Red, QColor(0x2e, 0x8b, 0x57), QColor(0x5b, 0x2a, 0x86)};
    const QPointF tips[3] = {QPointF(0.08, 0.30), QPointF(0.5, 0.02), QPointF(0.92, 0.30)};
    const QPointF bases[3][2] = {{QPointF(0.30, 0.50), QPointF(0.42, 0.34)},
                                 {QPointF(0.38, 0.36), QPointF(0.62, 0.36)},
                                 {QPointF(0.58, 0.34), QPointF(0.70, 0.50)}};
    for (int i = 0; i < 3; ++i) {
        QPainterPath point;
        point.moveTo(bases[i][0]);
        const QPointF mid = (bases[i][0] + bases[i][1]) / 2;
        // The control points bulge each hat point sideways. The middle point bends left then right
        // along x, while the two side points bend along y.
        point.quadTo((mid + tips[i]) / 2 + QPointF(i == 1 ? -0.08 : 0, i == 1 ? 0 : -0.08), tips[i]);
        point.quadTo((mid + tips[i]) / 2 + QPointF(i == 1 ? 0.08 : 0, i == 1 ? 0 : 0.08), bases[i][1]);
        point.closeSubpath();
        p.setBrush(hatColors[i]);
        p.drawPath(point);
    }
    // The bells go on after all three points so that each covers its tip.
    p.setBrush(Gold);
    for (const QPointF& t : tips)
        p.drawEllipse(t, 0.045, 0.045);
    // Hat band.
    p.setBrush(Gold);
    QPainterPath band;
    band.moveTo(0.28, 0.52);
    band.quadTo(0.5, 0.30, 0.72, 0.52);
    band.quadTo(0.5, 0.38, 0.28, 0.52);
    p.drawPath(band);

    // Ruff collar in alternating colours.
    for (int i = 0; i < 7; ++i) {
        // Seven flaps of 0.12π each cover angles 0.08π to 0.92π. Their sines are positive there,
        // so with y downwards the fan spreads beneath the face.
        const qreal a0 = M_PI * (0.08 + i * 0.12), a1 = a0 + M_PI * 0.12;
        QPainterPath flap;
        flap.moveTo(0.5, 0.78);
        flap.lineTo(0.5 + 0.30 * std::cos(a0), 0.80 + 0.14 * std::sin(a0));
        flap.quadTo(0.5 + 0.36 * std::cos((a0 + a1) / 2), 0.80 + 0.19 * std::sin((a0 + a1) / 2),
                    0.5 + 0.30 * std::cos(a1), 0.80 + 0.14 * std::sin(a1));
        flap.closeSubpath();
        // Odd flaps are gold. Even flaps 0, 2, 4 and 6 take hat colours 0, 1, 2 and 0.
        p.setBrush(i % 2 ? Gold : hatColors[(i / 2) % 3]);
        p.drawPath(flap);
    }

    // Face.
    p.setBrush(Skin);
    // The face is drawn after the ruff. Its ellipse reaches y 0.80, so it covers the shared corner
    // of the flaps at 0.78.
    p.drawEllipse(QPointF(0.5, 0.62), 0.17, 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x6a, 0x6a, 120));
    p.drawEllipse(QPointF(0.41, 0.67), 0.035, 0.025);
    p.drawEllipse(QPointF(0.59, 0.67), 0.035, 0.025);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(0.44, 0.59), 0.018, 0.024);
    p.drawEllipse(QPointF(0.56, 0.59), 0.018, 0.024);
    p.setBrush(Red);
    p.drawEllipse(QPointF(0.5, 0.645), 0.03, 0.03);   // a round red nose
    p.setPen(QPen(Ink, line, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(0.41, 0.69);
    smile.quadTo(0.5, 0.77, 0.59, 0.69);
    p.drawPath(smile);
    // Restoring before the word means the label is placed in card coordinates, under the scaled
    // picture.
    p.restore();

    // The word under the picture.
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawPath(fittedText(QStringLiteral("JOKER"), L.w / 2, L.h * 0.86, L.h * 0.07, L.w * 0.5));
}

// ------------------------------------------------------------- wild deuce

void drawWildMarks(QPainter& p, const Layout& L)
{
    // A gold frame just inside the edge.
    const qreal inset = L.w * 0.03;
    // The frame pen never drops below 1.2 pixels, so the gold edge stays visible on small cards.
    const qreal pen = std::max<qreal>(1.2, L.w * 0.022);
    p.setPen(QPen(Gold, pen));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(inset, inset, L.w - 2 * inset, L.h - 2 * inset), cornerRadius(L.w) * 0.7,
                      cornerRadius(L.w) * 0.7);

    // A gold ribbon across the middle with the word and two stars.
    const QRectF band(L.w * 0.06, L.h * 0.405, L.w * 0.88, L.h * 0.19);
    QLinearGradient shine(band.topLeft(), band.bottomLeft());
    shine.setColorAt(0, QColor(0xfb, 0xe3, 0x8a));
    shine.setColorAt(0.5, Gold);
    shine.setColorAt(1, QColor(0xc9, 0x92, 0x18));
    p.setPen(QPen(DarkGold, std::max<qreal>(1.0, L.w / 100)));
    p.setBrush(shine);
    p.drawRoundedRect(band, band.height() * 0.2, band.height() * 0.2);
    const qreal starR = band.height() * 0.30;
    p.setBrush(Qt::white);
    p.setPen(QPen(DarkGold, std::max<qreal>(0.8, L.w / 140)));
    p.drawPath(starShape(QPointF(band.left() + band.width() * 0.12, band.center().y()), starR, starR * 0.42));
    p.drawPath(starShape(QPointF(band.right() - band.width() * 0.12, band.center().y()), starR, starR * 0.42));
    // The word's capitals are half the ribbon's height, with the baseline a quarter of the height
    // below its centre, which centres the capitals vertically.
    const QPainterPath word = fittedText(QStringLiteral("WILD"), L.w / 2, band.center().y() + band.height() * 0.25,
                                         band.height() * 0.5, band.width() * 0.5);
    // The word is drawn twice. First a wide pale stroke forms a halo, then the dark fill goes on
    // top and covers the inner half of that stroke. Swapping the two would hide the letters under
    // the halo.
    p.setPen(QPen(QColor(0xff, 0xf6, 0xd8), std::max<qreal>(1.0, L.w / 80), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8b, 0x0a, 0x14));
    p.drawPath(word);
}

// Layers go paper, centre picture, wild overlay, then indices. The indices therefore stay readable
// over the wild frame. Rank 15 is the jester, 14 the ace, 11 to 13 the courts, and the rest, wild
// deuces included, are pips.
void drawFace(QPainter& p, qreal w, qreal h, const Picture& pic)
{
    const Layout L{w, h};
    drawPaper(p, w, h);
    if (pic.rank == 15)
        drawJester(p, L);
    else if (pic.rank == 14)
        drawAce(p, L, pic.suit);
    else if (pic.rank >= 11)
        drawCourt(p, L, pic.rank, pic.suit);
    else
        drawPips(p, L, pic.rank, pic.suit);
    if (pic.wild)
        drawWildMarks(p, L);
    drawBothIndices(p, L, pic.rank, pic.suit);
}

// ------------------------------------------------------------------ backs

struct BackStyle {
    QColor base, pattern, frame;
};

// Design 0, from the bare back name, and any number outside 1..5 take the default style.
BackStyle backStyle(int design)
{
    switch (design) {
    case 1: return {QColor(0x1b, 0x4f, 0x9c), QColor(0x86, 0xae, 0xe6), Qt::white};
    case 2: return {QColor(0x12, 0x6b, 0x3c), QColor(0xa6, 0xdc, 0xb8), Gold};
    case 3: return {QColor(0x5b, 0x2a, 0x86), QColor(0xc0, 0x9e, 0xe0), Qt::white};
    case 4: return {QColor(0x17, 0x17, 0x19), Gold, Gold};
    case 5: return {QColor(0x0e, 0x7a, 0x7a), QColor(0xf0, 0x8c, 0x2c), QColor(0xf0, 0x8c, 0x2c)};
    default: return {QColor(0xb3, 0x14, 0x2b), QColor(0xe2, 0x6a, 0x78), Qt::white};
    }
}

// The repeating pattern of a back, filling `area` (already clipped).
void drawBackPattern(QPainter& p, const QRectF& area, int design, const BackStyle& s, qreal w)
{
    // The line width never drops below 0.7 pixels, so the pattern stays visible on tiny cards such
    // as the cursor's shrunken back.
    const qreal thin = std::max<qreal>(0.7, w / 110);
    const QPointF c = area.center();
    switch (design) {
    case 1: {   // polka dots on blue, in offset rows
        const qreal step = w * 0.085;
        p.setPen(Qt::NoPen);
        p.setBrush(s.pattern);
        int row = 0;
        // The dot grid starts a whole number of steps above the centre, so a dot row always passes
        // through the centre and the pattern is symmetric. The grid runs a step past the edges,
        // and the clip trims it.
        for (qreal y = c.y() - std::ceil(area.height() / step) * step; y <= area.bottom() + step; y += step, ++row) {
            // Odd rows shift by half a step, which offsets the dots into a staggered lattice.
            const qreal shift = (row % 2) * step / 2;
            for (qreal x = c.x() - std::ceil(area.width() / step) * step + shift; x <= area.right() + step; x += step)
                p.drawEllipse(QPointF(x, y), step * 0.22, step * 0.22);
        }
        break;
    }
    case 2: {   // a rosette of thin ellipses on green
        p.setPen(QPen(s.pattern, thin));
        p.setBrush(Qt::NoBrush);
        // Thirty-six ellipses 5° apart cover 180°. Each ellipse looks the same turned by 180°, so
        // this fills the whole circle.
        for (int i = 0; i < 36; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 5.0);
            p.drawEllipse(QPointF(0, 0), area.width() * 0.62, area.height() * 0.2);
            p.restore();
        }
        break;
    }
    case 3: {   // zigzag bands on violet
        const qreal step = w * 0.11;
        p.setPen(QPen(s.pattern, thin * 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        for (qreal y = area.top() - step; y <= area.bottom() + step; y += step) {
            QPainterPath zig;
            bool up = true;
            zig.moveTo(area.left() - step, y);
            // Each half step the line alternates between the row's y and 0.4 step above it, which
            // forms the zigzag. It starts a step outside the area on both sides so no ends show.
            for (qreal x = area.left() - step / 2; x <= area.right() + step; x += step / 2, up = !up)
                zig.lineTo(x, y + (up ? -step * 0.4 : 0));
            p.drawPath(zig);
        }
        break;
    }
    case 4: {   // gold sunburst on black
        // The ray length is the area's diagonal, so rays from the centre always reach past every
        // corner.
        const qreal reach = std::hypot(area.width(), area.height());
        p.setPen(Qt::NoPen);
        QColor ray = s.pattern;
        ray.setAlpha(150);
        p.setBrush(ray);
        // Only every other one of 32 slices of π/16 is filled, giving 16 wedges with gaps of the
        // base colour between them.
        for (int i = 0; i < 32; i += 2) {
            QPainterPath wedge;
            wedge.moveTo(c);
            const qreal a0 = i * M_PI / 16, a1 = (i + 1) * M_PI / 16;
            wedge.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * reach);
            wedge.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * reach);
            wedge.closeSubpath();
            p.drawPath(wedge);
        }
        break;
    }
    case 5: {   // harlequin diamonds, two teals with orange seams
        const qreal dx = w * 0.15, dy = w * 0.2;
        p.setPen(QPen(s.pattern, thin));
        int row = 0;
        for (qreal y = c.y() - std::ceil(area.height() / dy + 1) * dy / 2 * 2; y <= area.bottom() + dy; y += dy / 2, ++row) {
            // Rows come every half diamond height. Odd rows shift by half a diamond width and are
            // darker, which interlocks the diamonds in two tones.
            const qreal shift = (row % 2) * dx / 2;
            int col = 0;
            for (qreal x = c.x() - std::ceil(area.width() / dx + 1) * dx + shift; x <= area.right() + dx; x += dx, ++col) {
                QPolygonF diamond({QPointF(x, y - dy / 2), QPointF(x + dx / 2, y), QPointF(x, y + dy / 2),
                                   QPointF(x - dx / 2, y)});
                p.setBrush(row % 2 ? s.base.darker(135) : s.base);
                p.drawPolygon(diamond);
            }
        }
        break;
    }
    default: {   // fine diagonal lattice on red, a dot at every crossing
        const qreal step = w * 0.1;
        p.setPen(QPen(s.pattern, thin));
        // Lines are drawn at ±45° across a span of width + height round the centre, which is
        // enough to cross the whole panel.
        const qreal reach = area.width() + area.height();
        for (qreal d = -reach; d <= reach; d += step) {
            p.drawLine(QPointF(c.x() + d - reach, c.y() - reach), QPointF(c.x() + d + reach, c.y() + reach));
            p.drawLine(QPointF(c.x() + d + reach, c.y() - reach), QPointF(c.x() + d - reach, c.y() + reach));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        // Dots go on the grid points round the centre whose column and row offsets, counted in
        // steps, add up to an even number. For example, offsets (1, 1) and (2, 0) get a dot and
        // (1, 0) does not. lround absorbs floating-point drift in those offsets.
        for (qreal y = c.y() - std::ceil(reach / step) * step; y <= c.y() + reach; y += step)
            for (qreal x = c.x() - std::ceil(reach / step) * step; x <= c.x() + reach; x += step)
                if (int(std::lround((x - c.x()) / step + (y - c.y()) / step)) % 2 == 0)
                    p.drawEllipse(QPointF(x, y), step * 0.12, step * 0.12);
        break;
    }
    }
}

// The centre ornament of a back.
void drawBackEmblem(QPainter& p, const QRectF& area, int design, const BackStyle& s, qreal w)
{
    // drawBack calls this after the pattern and the shading, so the emblem sits on top and is not
    // darkened.
    const QPointF c = area.center();
    const qreal pen = std::max<qreal>(1.0, w / 80);
    switch (design) {
    case 1: {   // white oval with a blue compass star
        p.setPen(QPen(s.frame, pen));
        p.setBrush(s.base);
        p.drawEllipse(c, w * 0.22, w * 0.28);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(starShape(c, w * 0.17, w * 0.05, 4));
        p.setBrush(s.pattern);
        p.drawPath(starShape(c, w * 0.09, w * 0.03, 4).united(QPainterPath()));
        break;
    }
    case 2: {   // gold ring
        p.setPen(QPen(Gold, pen * 1.5));
        p.setBrush(s.base);
        p.drawEllipse(c, w * 0.13, w * 0.13);
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawPath(starShape(c, w * 0.09, w * 0.04, 8));
        break;
    }
    case 3: {   // four suits in a white lozenge
        QPolygonF lozenge({c + QPointF(0, -w * 0.24), c + QPointF(w * 0.18, 0), c + QPointF(0, w * 0.24),
                           c + QPointF(-w * 0.18, 0)});
        p.setPen(QPen(s.pattern, pen));
        p.setBrush(Qt::white);
        p.drawPolygon(lozenge);
        const qreal s4 = w * 0.085;
        // Four suit shapes in the lozenge, each filled with the back's base colour: spade at the
        // top, heart right, club at the bottom and diamond left.
        drawSuit(p, 3, c + QPointF(0, -w * 0.09), s4, false, s.base);
        drawSuit(p, 1, c + QPointF(w * 0.07, 0), s4, false, s.base);
        drawSuit(p, 4, c + QPointF(0, w * 0.09), s4, false, s.base);
        drawSuit(p, 2, c + QPointF(-w * 0.07, 0), s4, false, s.base);
        break;
    }
    case 4: {   // gold diamond medallion
        QPolygonF diamond({c + QPointF(0, -w * 0.2), c + QPointF(w * 0.14, 0), c + QPointF(0, w * 0.2),
                           c + QPointF(-w * 0.14, 0)});
        p.setPen(QPen(Gold, pen * 1.5));
        p.setBrush(s.base);
        p.drawPolygon(diamond);
        // A single spade shape in gold fills the medallion.
        drawSuit(p, 3, c, w * 0.15, false, Gold);
        break;
    }
    case 5: {   // orange disc with the four suits
        p.setPen(QPen(Qt::white, pen));
        p.setBrush(s.pattern);
        p.drawEllipse(c, w * 0.2, w * 0.2);
        const qreal s4 = w * 0.09;
        drawSuit(p, 1, c + QPointF(-w * 0.065, -w * 0.065), s4, false, Qt::white);
        drawSuit(p, 3, c + QPointF(w * 0.065, -w * 0.065), s4, false, Qt::white);
        drawSuit(p, 4, c + QPointF(-w * 0.065, w * 0.065), s4, false, Qt::white);
        drawSuit(p, 2, c + QPointF(w * 0.065, w * 0.065), s4, false, Qt::white);
        break;
    }
    default: {   // white oval with a red heart
        p.setPen(QPen(s.base, pen));
        p.setBrush(Qt::white);
        p.drawEllipse(c, w * 0.16, w * 0.2);
        p.setPen(QPen(s.pattern, pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, w * 0.12, w * 0.16);
        drawSuit(p, 1, c, w * 0.14, false, s.base);
        break;
    }
    }
}

void drawBack(QPainter& p, qreal w, qreal h, int design)
{
    const BackStyle s = backStyle(design);
    drawPaper(p, w, h);
    const qreal margin = w * 0.065;
    const QRectF area(margin, margin, w - 2 * margin, h - 2 * margin);
    const qreal radius = cornerRadius(w) * 0.6;
    QPainterPath panel;
    panel.addRoundedRect(area, radius, radius);

    p.save();
    // The clip keeps the pattern, the light and the emblem inside the rounded panel, so nothing
    // spills into the white margin or past the rounded corners.
    p.setClipPath(panel);
    p.fillRect(area, s.base);
    drawBackPattern(p, area, design, s, w);
    // A soft light from the top left gives the panel some depth.
    QRadialGradient light(area.topLeft() + QPointF(area.width() * 0.3, area.height() * 0.25), area.height() * 0.9);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(0, 0, 0, 40));
    // The light is laid over the pattern but under the emblem, which is drawn afterwards.
    p.fillRect(area, light);
    drawBackEmblem(p, area, design, s, w);
    // The clip is lifted before the frame is stroked; otherwise the outer half of the panel edge's
    // pen would be cut off.
    p.restore();

    // Frame: the panel edge and an inner line.
    const qreal pen = std::max<qreal>(1.0, w / 85);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.base.darker(140), pen));
    p.drawPath(panel);
    const qreal inner = w * 0.04;
    p.setPen(QPen(s.frame, pen));
    p.drawRoundedRect(area.adjusted(inner, inner, -inner, -inner), radius * 0.7, radius * 0.7);
}

// ------------------------------------------------------------- empty cell

void drawEmptyCell(QPainter& p, qreal w, qreal h)
{
    // Uses the same half-pen inset as cardOutline, so an empty cell covers exactly the area a card
    // would.
    const qreal pw = borderWidth(w);
    const QRectF r(pw / 2, pw / 2, w - pw, h - pw);
    QLinearGradient felt(0, 0, 0, h);
    felt.setColorAt(0, QColor(0x0b, 0x5e, 0x33));
    felt.setColorAt(1, QColor(0x0e, 0x6c, 0x3b));
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    p.drawRoundedRect(r, cornerRadius(w), cornerRadius(w));
    // A pressed-in look: shadow along the top, light along the edge.
    p.setBrush(Qt::NoBrush);
    // A dark wide stroke one pen inside the edge and a light stroke on the edge itself give the
    // sunken look.
    p.setPen(QPen(QColor(0, 0, 0, 70), pw * 1.5));
    p.drawRoundedRect(r.adjusted(pw, pw, -pw, -pw), cornerRadius(w) * 0.9, cornerRadius(w) * 0.9);
    p.setPen(QPen(QColor(0xd8, 0xf0, 0xdc, 110), pw));
    p.drawRoundedRect(r, cornerRadius(w), cornerRadius(w));
}

void draw(QPainter& p, const Picture& pic, qreal w, qreal h)
{
    // Every painter here relies on antialiasing, because the curves are small fractions of a card
    // that may be only a few dozen pixels wide.
    p.setRenderHint(QPainter::Antialiasing);
    switch (pic.kind) {
    case Kind::Face: drawFace(p, w, h, pic); break;
    case Kind::Back: drawBack(p, w, h, pic.back); break;
    case Kind::EmptyCell: drawEmptyCell(p, w, h); break;
    }
}

// Rejects empty or negative sizes, device pixel ratios outside (0, 8], and any size whose pixel
// width or height after scaling would exceed CardArt::MaxSide. For example, 71 × 96 at ratio 2 is
// checked as 142 × 192.
bool sensible(QSize size, qreal ratio)
{
    return size.width() > 0 && size.height() > 0 && ratio > 0 && ratio <= 8 &&
           size.width() * ratio <= CardArt::MaxSide && size.height() * ratio <= CardArt::MaxSide;
}

qreal applicationRatio()
{
    // Without a QGuiApplication object, qGuiApp is null and a ratio of 1 is used.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// The budget is 96 × 1024 kilobytes. Each entry costs its image size in kilobytes: a 142 × 192
// ARGB32 picture is 109,056 bytes, or 106.
QCache<QString, QPixmap>& cache()
{
    // Cost in kilobytes: room for every picture at several sizes.
    static QCache<QString, QPixmap> pictures(96 * 1024);
    return pictures;
}

}  // namespace

// The thread-local is set only for this one drawing and put back afterwards, so later renders on
// the same thread keep their previous colour mode.
QImage CardArt::render(const QString& name, QSize size, qreal devicePixelRatio, SuitColours colours)
{
    const SuitColours before = suitColours;
    suitColours = colours;
    QImage image = render(name, size, devicePixelRatio);
    suitColours = before;
    return image;
}

QImage CardArt::render(const QString& name, QSize size, qreal devicePixelRatio)
{
    const std::optional<Picture> pic = parse(name);
    if (!pic || !sensible(size, devicePixelRatio))
        return {};
    // Pixel sizes are rounded up so the image fully covers the logical size. For example, 71 at
    // ratio 1.25 is 88.75 and becomes 89.
    const QSize pixels(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set on the image, the painter works in logical units, so draw() receives the
    // unscaled width and height.
    image.setDevicePixelRatio(devicePixelRatio);
    // The image starts transparent, so the area outside the rounded corners stays see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p, *pic, size.width(), size.height());
    return image;
}

QPixmap CardArt::picture(const QString& name, QSize size, qreal devicePixelRatio)
{
    // A ratio of zero or less means the application's own ratio is used. The key then holds the
    // ratio actually used.
    if (devicePixelRatio <= 0)
        devicePixelRatio = applicationRatio();
    // The key joins the name, the logical size and the ratio in hundredths. For example,
    // "R2|71x96|150"; ratios 1.249 and 1.251 both round to 125 and share one entry.
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(name).arg(size.width()).arg(size.height())
                            .arg(qRound(devicePixelRatio * 100));
    if (const QPixmap* cached = cache().object(key))
        return *cached;
    const QImage image = render(name, size, devicePixelRatio);
    // Failures are not cached, so an unknown name is parsed again on every call.
    if (image.isNull())
        return {};
    // The result is copied before insert, because QCache takes ownership of the pointer and may
    // delete it at once when the cost exceeds its budget.
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    const QPixmap result = *pixmap;
    cache().insert(key, pixmap, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return result;
}

bool CardArt::knows(const QString& name)
{
    return parse(name).has_value();
}

QPixmap CardArt::cursorPicture(int n)
{
    // Only the numbered back designs 1 to 5 can be cursors; anything else returns a null pixmap.
    if (n < 1 || n > 5)
        return {};
    const QString key = QStringLiteral("cursor|%1|%2").arg(n).arg(qRound(applicationRatio() * 100));
    if (const QPixmap* cached = cache().object(key))
        return *cached;

    const qreal ratio = applicationRatio();
    // The cursor image is CursorSize logical pixels square, scaled by the application's ratio, and
    // it is cached per ratio through the key above.
    QImage image(QSize(CursorSize, CursorSize) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The card, tilted as if held between the fingers, behind the arrow.
    // It is the 71 x 96 back shrunk as a whole, so its fine lines blend into
    // the colour the player knows rather than swamping it.
    const qreal cw = 71, ch = 96, shrink = 0.25;
    p.save();
    // The card's centre is placed at (20.5, 18.5) in cursor pixels and tilted 18°. Scaling by 0.25
    // makes the 71 × 96 back about 17.75 × 24 pixels on screen.
    p.translate(20.5, 18.5);
    p.rotate(18);
    p.scale(shrink, shrink);
    p.translate(-cw / 2, -ch / 2);
    // A soft shadow first.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is offset 5 card units, which is 1.25 cursor pixels after the shrink, down and
    // right of the card drawn over it.
    p.drawRoundedRect(QRectF(5, 5, cw, ch), cornerRadius(cw), cornerRadius(cw));
    drawBack(p, cw, ch, n);
    p.restore();

    // The arrow: its tip is the hot spot.
    QPainterPath arrow;
    // The arrow is drawn after the card so it stays on top. Its points sit on half pixels so the
    // 1-pixel black outline falls on whole pixels.
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 14);
    arrow.lineTo(4, 10.8);
    arrow.lineTo(6.6, 16.4);
    arrow.lineTo(9, 15.3);
    arrow.lineTo(6.4, 9.8);
    arrow.lineTo(11, 9.8);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    // Painting is ended before the image is turned into a pixmap.
    p.end();

    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    const QPixmap result = *pixmap;
    cache().insert(key, pixmap, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return result;
}

void CardArt::clearCache()
{
    // Empties the one shared cache, so both card pictures and cursors are drawn afresh on their
    // next request.
    cache().clear();
}

}  // namespace core
