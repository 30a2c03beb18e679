/*
 * Builds the twelve-lines table scene once, in the constructor. It adds the background, then the
 * 25-cell grid with its line markers, the line labels, the result table, the left and right
 * columns, the double-up pieces and finally the rules panel. Each builder creates items with fixed
 * object names, gives them a layer through place() or core::setLayer, and keeps pointers in the
 * table's members. The double-up panel, hands, pyramid, jackpot indicator and their labels start
 * hidden. lightBonusCaption and showLineResult change items after construction.
 */
#include "gridoratable.h"

#include "core/platform/picturesource.h"
#include "gridora/round/grid.h"
#include "tableart.h"
#include "tablelayout.h"

#include <QCursor>
#include <QLinearGradient>

namespace gridora {

namespace {

using core::Layer;


// Shared text colours: gold for headings and captions, parchment for neutral values.
const QColor GoldText(0xf6, 0xd7, 0x6a);
const QColor Parchment(0xf1, 0xe8, 0xd2);

// Creates a picture button in the bold table font at fontSize (14 unless given), sets it on the
// Control layer and adds it straight to the scene, which then owns it.
core::PictureButton* button(QGraphicsScene& scene, const QString& name, const QRectF& rect, const QString& caption,
                            qreal fontSize = 14)
{
    auto* b = new core::PictureButton(name, rect, caption);
    b->setFont(core::tableFont(fontSize, QFont::Bold));
    core::setLayer(b, Layer::Control);
    scene.addItem(b);
    return b;
}

// A vertical dark-red gradient over r, used as the fill of line labels 13 to 24.
QBrush maroon(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x8a, 0x10, 0x10));
    g.setColorAt(1, QColor(0x4a, 0x00, 0x00));
    return g;
}

// A vertical gold gradient sized to r, so each plaque is shaded over its own caption rect.
QBrush goldPlaque(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xe3, 0x8e));
    g.setColorAt(0.5, QColor(0xe8, 0xb8, 0x44));
    g.setColorAt(1, QColor(0xb9, 0x7f, 0x1c));
    return g;
}

}  // namespace

// When lit, a caption shows yellow on flat maroon; when unlit, black on its gold plaque. Both
// states use the same radius of 4, so switching between them never changes the shape. The right
// column creates captions unlit through this same call.
void lightBonusCaption(core::TextItem* caption, bool lit)
{
    caption->setColor(lit ? colors::Yellow : colors::Black);
    caption->setFill(lit ? QBrush(QColor(0x8a, 0x10, 0x10)) : goldPlaque(caption->rect()), 4);
}

GridoraTable::GridoraTable(const core::PictureSource* pictures)
{
    // The background covers the whole scene rect and is placed first, on the Cloth layer.
    Image1 = place(new BackgroundItem(QStringLiteral("Image1"), scene.sceneRect()), Layer::Cloth);
    buildGrid(pictures);
    buildLineLabels();
    buildResults();
    buildLeftColumn(pictures);
    buildRightColumn();
    buildLaterPieces(pictures);

    gamehint = place(new RulesPanel(layout::RulesSheet), Layer::Notice);
}

void GridoraTable::buildGrid(const core::PictureSource* pictures)
{
    // Cells are numbered 1 to 25 and the member arrays are indexed k - 1. For example, cell 7 gets
    // the items "bed7", "i7" and "l7" at index 6.
    for (int k = 1; k <= 25; ++k) {
        const QRectF r = layout::cellRect(k);
        // The empty green slot lies under every cell; the cell's own picture
        // (face, back or nothing) lies on it.
        auto* bed = new core::CardItem(QStringLiteral("bed%1").arg(k), r.size(), pictures);
        bed->setPicture(QStringLiteral("F0"));
        bed->setPos(r.topLeft());
        place(bed, Layer::Table);

        auto* image = new core::CardItem(QStringLiteral("i%1").arg(k), r.size(), pictures);
        image->setPos(r.topLeft());
        image->setClickable(true);
        cellImage[k - 1] = place(image, Layer::Card);

        // The mark's shadow reaches 2 px beyond its rectangle; inset by as
        // much, the label covers its card exactly and the gaps between the
        // cards stay table (where the back of a deal by hand leaves the cell).
        auto* mark = new core::TextItem(QStringLiteral("l%1").arg(k), r.adjusted(2, 2, -2, -2));
        // The 58-point black mark is aligned to the top centre of its card.
        QFont f = core::tableFont(58, QFont::Black);
        mark->setFont(f);
        mark->setColor(colors::Lime);
        mark->setShadow(true, QColor(0, 0, 0, 230), QPointF(2, 2));
        mark->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        mark->setClickable(true);
        core::setPressesFor(mark, image->objectName());   // a click on the mark is a click on the card
        holdLabel[k - 1] = place(mark, Layer::Mark);
    }
    // Twelve markers, one per line, are created hidden and stored at index line - 1.
    for (int line = 1; line <= 12; ++line) {
        auto* marker = new core::LineMarker(QStringLiteral("line%1").arg(line), layout::markerLine(line),
                                            QPen(colors::Red, 2, Qt::SolidLine, Qt::RoundCap));
        marker->setVisible(false);
        lineMarker[line - 1] = place(marker, Layer::Marker);
    }
}

void GridoraTable::buildLineLabels()
{
    // There are 24 labels. Labels 1 to 12 show their number in lime with an arrow cursor. Labels
    // 13 to 24 start at "0" on a framed maroon fill with a pointing-hand cursor. All 24 are
    // clickable and sit on the Control layer.
    for (int k = 1; k <= 24; ++k) {
        const QRectF r = layout::labelRect(k);
        core::TextItem* label;
        if (k <= 12) {
            label = core::addLabel(scene, QStringLiteral("d%1").arg(k), r, QString::number(k), core::tableFont(15, QFont::Black),
                         colors::Lime);
            label->setShadow(true, QColor(0, 0, 0, 220), QPointF(1.5, 1.5));
            label->setToolTip(QStringLiteral("левая кнопка +1\nправая кнопка -1"));
            label->setCursor(Qt::ArrowCursor);
        } else {
            label = core::addLabel(scene, QStringLiteral("d%1").arg(k), r, QStringLiteral("0"), core::tableFont(14, QFont::Black),
                         QColor(0xff, 0x2a, 0x2a));
            label->setFill(maroon(r), 5);
            label->setFrame(QPen(QColor(0xd9, 0xa8, 0x3a), 1.2));
            label->setShadow(true, QColor(0, 0, 0, 255), QPointF(1, 1));
            label->setToolTip(QStringLiteral("Left click +1\nRight click -1"));
            label->setCursor(Qt::PointingHandCursor);
        }
        label->setClickable(true);
        core::setLayer(label, Layer::Control);
        lineLabel[k - 1] = label;
    }
}

void GridoraTable::buildResults()
{
    // Heads and texts pair up by index. Column 2, the combination, is left-aligned because it
    // holds text.
    static const char* heads[] = {"RxLabel12", "RxLabel13", "RxLabel26", "RxLabel27"};
    static const char* headTexts[] = {"Lin", "Bet", "Combination", "Win"};
    for (int c = 0; c < 4; ++c) {
        tableHead[c] = core::addLabel(scene, QString::fromLatin1(heads[c]), layout::tableCell(0, c),
                            QString::fromLatin1(headTexts[c]), core::tableFont(11, QFont::Bold), GoldText,
                            c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    const QFont cellFont = core::tableFont(11, QFont::Bold);
    for (int line = 1; line <= 12; ++line) {
        const QString numberName = line == 1 ? QStringLiteral("PxLabel0") : QStringLiteral("RxLabel%1").arg(line - 1);
        lineNumber[line - 1] = core::addLabel(scene, numberName, layout::tableCell(line, 0), QString::number(line), cellFont,
                                    colors::Lime);
        // Per line, the bet, combination and win cells start at "0", "-" and "0". The win cell is
        // right-aligned and the combination cell left-aligned.
        be[line - 1] = core::addLabel(scene, QStringLiteral("be%1").arg(line), layout::tableCell(line, 1), QStringLiteral("0"),
                            cellFont, Parchment);
        han[line - 1] = core::addLabel(scene, QStringLiteral("han%1").arg(line), layout::tableCell(line, 2), QStringLiteral("-"),
                             cellFont, Parchment, Qt::AlignLeft | Qt::AlignVCenter);
        odd[line - 1] = core::addLabel(scene, QStringLiteral("odd%1").arg(line), layout::tableCell(line, 3), QStringLiteral("0"),
                             cellFont, Parchment, Qt::AlignRight | Qt::AlignVCenter);
    }
    const QRectF row = layout::resultRow();
    // "res" spans row.left() + 4 to + 94 and "resul" starts at + 92, ending 2 before the row's
    // right edge, so the caption and the sum share 2 px.
    res = core::addLabel(scene, QStringLiteral("res"), QRectF(row.left() + 4, row.top(), 90, row.height()),
               QStringLiteral("You win"), core::tableFont(16, QFont::Bold, true), GoldText,
               Qt::AlignLeft | Qt::AlignVCenter);
    res->setShadow(true);
    resul = core::addLabel(scene, QStringLiteral("resul"), QRectF(row.left() + 92, row.top(), row.width() - 94, row.height()),
                 QStringLiteral("0"), core::tableFont(20, QFont::Black), QColor(0xff, 0xe0, 0x40),
                 Qt::AlignRight | Qt::AlignVCenter);
    resul->setShadow(true);
}

// line is 1-based and is used unchecked as an index, so it must be 1 to 12. A positive win turns
// both cells yellow; zero or less leaves them parchment.
void GridoraTable::showLineResult(int line, const QString& caption, int win)
{
    const QColor color = win > 0 ? QColor(0xff, 0xe0, 0x40) : Parchment;
    han[line - 1]->setText(caption);
    han[line - 1]->setColor(color);
    odd[line - 1]->setValue(win);
    odd[line - 1]->setColor(color);
}

void GridoraTable::buildLeftColumn(const core::PictureSource* pictures)
{
    // The logo button has no caption; its face is painted by logoFace().
    tarvel = button(scene, QStringLiteral("tarvel"), layout::LogoRect, QString());
    tarvel->setFacePainter(logoFace());

    // The deck starts disabled, showing "R1".
    deck = new core::CardItem(QStringLiteral("deck"), layout::DeckRect.size(), pictures);
    deck->setPos(layout::DeckRect.topLeft());
    deck->setPicture(QStringLiteral("R1"));
    deck->setClickable(true);
    deck->setCursor(Qt::PointingHandCursor);
    deck->setEnabled(false);
    place(deck, Layer::Card);

    // The red X extends 10 px beyond the deck on each side and 4 px above and below. It sits on
    // the Cover layer.
    labelDeal = core::addLabel(scene, QStringLiteral("labelDeal"), layout::DeckRect.adjusted(-10, -4, 10, 4), QStringLiteral("X"),
                     core::tableFont(100, QFont::Black), colors::Red);
    labelDeal->setShadow(true, QColor(0, 0, 0, 200), QPointF(3, 3));
    labelDeal->setToolTip(QStringLiteral("надо зарядить\nи сделать ставку"));
    labelDeal->setClickable(true);   // it lies over the deck and takes its clicks
    core::setLayer(labelDeal, Layer::Cover);

    // The shield over the lock area starts hidden.
    Imblock = place(new core::ShieldItem(QStringLiteral("Imblock"), layout::LockArea), Layer::Shield);
    Imblock->setVisible(false);

    static const char* captions[] = {" deal automatic", " their deal", " on order", " random"};
    const QRectF plate = layout::DealOptionsPlate;
    for (int i = 0; i < 4; ++i) {
        // Rows are 22 apart, and an extra 6 before the third row splits them into two pairs:
        // offsets 7, 29, 57 and 79 from the plate's top.
        const qreal top = plate.top() + 7 + i * 22 + (i >= 2 ? 6 : 0);
        CB[i] = new CheckBoxItem(QStringLiteral("CB%1").arg(i + 1), QRectF(plate.left() + 6, top, plate.width() - 10, 20),
                                 QString::fromLatin1(captions[i]));
        place(CB[i], Layer::Control);
    }

    // A 2 x 2 grid with 6 px gaps. For example, an inner width of 200 gives w = 97, and the second
    // column starts at left + 103.
    const QRectF b = layout::OptionButtonsPlate.adjusted(6, 6, -6, -6);
    const qreal w = (b.width() - 6) / 2, h = (b.height() - 6) / 2;
    BtnOptio = button(scene, QStringLiteral("BtnOptio"), QRectF(b.left(), b.top(), w, h), QStringLiteral("Options"), 11);
    BtnTotal = button(scene, QStringLiteral("BtnTotal"), QRectF(b.left() + w + 6, b.top(), w, h), QStringLiteral("Totals"), 11);
    BtnHelp = button(scene, QStringLiteral("BtnHelp"), QRectF(b.left(), b.top() + h + 6, w, h), QStringLiteral("Help"), 11);
    BtnExit = button(scene, QStringLiteral("BtnExit"), QRectF(b.left() + w + 6, b.top() + h + 6, w, h), QStringLiteral("Exit"), 11);
}

void GridoraTable::buildRightColumn()
{
    // The three window buttons take slots 1 to 3 and share the square look.
    const auto look = core::WindowButtonLook::Square;
    Image2 = place(new core::WindowButton(QStringLiteral("Image2"), layout::windowButton(1), core::WindowAction::Minimise,
                                          look, QStringLiteral("Minimize")),
                   Layer::Control);
    imwind = place(new core::WindowButton(QStringLiteral("imwind"), layout::windowButton(2), core::WindowAction::Mode,
                                          look, QStringLiteral("In window / Full screen")),
                   Layer::Control);
    clos = place(new core::WindowButton(QStringLiteral("clos"), layout::windowButton(3), core::WindowAction::Close, look,
                                        QStringLiteral("Exit")),
                 Layer::Control);

    // Bonus meters and the jackpot: black captions on gold plaques.
    const QRectF p = layout::BonusPlate.adjusted(8, 8, -8, -8);
    // Each caption is 18 high with the given width, and starts unlit on its gold plaque.
    auto caption = [&](const char* name, const char* words, qreal top, qreal width) {
        const QRectF r(p.left(), top, width, 18);
        core::TextItem* t = core::addLabel(scene, QString::fromLatin1(name), r, QString::fromLatin1(words),
                                 core::tableFont(11.5, QFont::Black, true), colors::Black);
        lightBonusCaption(t, false);
        return t;
    };
    // Each amount fills the space to the right of the 112-wide caption, from left + 116 to the
    // plate's edge, right-aligned.
    auto amount = [&](const char* name, qreal top) {
        return core::addLabel(scene, QString::fromLatin1(name), QRectF(p.left() + 116, top, p.width() - 116, 18),
                    QStringLiteral("0"), core::tableFont(14, QFont::Black), Parchment, Qt::AlignRight | Qt::AlignVCenter);
    };
    RxLabel16 = caption("RxLabel16", "Jacks or Better", p.top(), 112);
    bonusJB = amount("bonusJB", p.top());
    // Each meter is a 7 px strip spanning the plate, placed just under its caption and amount.
    RzMeter1 = new core::MeterItem(QStringLiteral("RzMeter1"), QRectF(p.left(), p.top() + 21, p.width(), 7), 110);
    RzMeter1->setColors(QColor(0xff, 0xc8, 0x30), QColor(0x12, 0x12, 0x12));
    scene.addItem(RzMeter1);
    RxLabel15 = caption("RxLabel15", "4 of a kind", p.top() + 34, 112);
    bonusK = amount("bonusK", p.top() + 34);
    RzMeter2 = new core::MeterItem(QStringLiteral("RzMeter2"), QRectF(p.left(), p.top() + 55, p.width(), 7), 110);
    RzMeter2->setColors(QColor(0xff, 0x6a, 0x30), QColor(0x12, 0x12, 0x12));
    scene.addItem(RzMeter2);
    RxLabel17 = caption("RxLabel17", "5 of a kind", p.top() + 70, 112);
    // The "JACKPOT" caption is not stored in a member. It shares its row with "5 of a kind".
    core::addLabel(scene, QStringLiteral("jackpotCaption"), QRectF(p.left() + 116, p.top() + 70, p.width() - 116, 18),
         QStringLiteral("JACKPOT"), core::tableFont(11, QFont::Black, true), GoldText, Qt::AlignRight | Qt::AlignVCenter);
    const QRectF jp(p.left(), p.top() + 90, p.width(), 22);
    // The jackpot sum starts at "10000", in green with a lime shadow.
    RxLabel20 = core::addLabel(scene, QStringLiteral("RxLabel20"), jp, QStringLiteral("10000"), core::tableFont(21, QFont::Black),
                     colors::Green);
    RxLabel20->setShadow(true, colors::Lime, QPointF(1, 1));
    // While a bonus pays, its badge lies over "You win": the sum beside it
    // is what the bonus is counted into.
    const QRectF win = layout::resultRow();
    // The badge is 48 high and centred vertically on the result row, starting 2 px left of it. It
    // is created hidden on the Hint layer.
    bonusa = new BonusBadge(QStringLiteral("bonusa"), QRectF(win.left() - 2, win.center().y() - 24, 100, 48));
    bonusa->setVisible(false);
    place(bonusa, Layer::Hint);

    // Credit and bet.
    const QRectF m = layout::MoneyPlate.adjusted(11, 12, -11, -10);
    // place() returns the LED box. The member keeps the box's number display, not the box.
    auto led = [&](const char* name, const QRectF& r, const char* caption) {
        auto* box = new core::LedBox(QString::fromLatin1(name), r, QString::fromLatin1(caption), core::LedLook::Glass,
                                     colors::Lime);
        return place(box, Layer::Box)->number();
    };
    LabelKred = led("LabelKred", QRectF(m.left(), m.top(), m.width(), 36), "CREDIT");
    LabelBet = led("LabelBet", QRectF(m.left(), m.top() + 46, m.width(), 36), "TOTAL BET");
    // The two 36-high LEDs sit at top and top + 46, so the buttons start at top + 92 and fill the
    // rest of the plate. bw leaves two 6 px gaps. For example, width 150 gives buttons at left,
    // left + 52 and left + 104, each 46 wide.
    const qreal bw = (m.width() - 12) / 3, by = m.top() + 92, bh = m.bottom() - by;
    BtnKred = button(scene, QStringLiteral("BtnKred"), QRectF(m.left(), by, bw, bh), QStringLiteral("Credit"), 13);
    BtnKred->setToolTip(QStringLiteral("Left click +100\nRight click +1000"));
    BtnBet = button(scene, QStringLiteral("BtnBet"), QRectF(m.left() + bw + 6, by, bw, bh), QStringLiteral("Bet +"), 13);
    BtnBet->setToolTip(QStringLiteral("Left click +1\nRight click +10"));
    BtnBet2 = button(scene, QStringLiteral("BtnBet2"), QRectF(m.left() + 2 * (bw + 6), by, bw, bh), QStringLiteral("Bet -"), 13);
    BtnBet2->setToolTip(QStringLiteral("Left click -1\nRight click -10"));

    // The "royal" shield covers the showcase spot on the Control layer.
    royal = place(new core::ShieldItem(QStringLiteral("royal"), layout::ShowcaseSpot), Layer::Control);
}

void GridoraTable::buildLaterPieces(const core::PictureSource* pictures)
{
    // The picture card fills the picture area and has no initial picture.
    gerl = new core::CardItem(QStringLiteral("gerl"), layout::PictureArea.size(), pictures);
    gerl->setPos(layout::PictureArea.topLeft());
    place(gerl, Layer::Card);

    const QRectF dp = layout::DoubleUpPanel;
    Panel2 = new core::PanelItem(QStringLiteral("Panel2"), dp);
    Panel2->setFill(QColor(0x20, 0x08, 0x04, 230));
    Panel2->setBorder(QPen(QColor(0xd9, 0xa8, 0x3a), 1.4));
    Panel2->setRadius(8);
    Panel2->setShadow(false);
    Panel2->setVisible(false);
    // The lock of the deck area lies over the panel's place; the panel lies
    // over the lock, and its own shield imDublBlock over its buttons.
    Panel2->setTakesPresses(true);
    place(Panel2, Layer::Window);
    // Two buttons with 6 px margins and a 6 px gap between them. For example, a panel 218 wide
    // gives bw = 100, with Double Up at 6 to 106 and Take at 112 to 212. Both are children of
    // Panel2, so they are shown and hidden with it.
    const qreal bw = (dp.width() - 18) / 2;
    ButDubl = new core::PictureButton(QStringLiteral("ButDubl"), QRectF(dp.left() + 6, dp.top() + 6, bw, dp.height() - 12),
                                      QStringLiteral("Double Up"), Panel2);
    ButDubl->setFont(core::tableFont(11, QFont::Bold));
    ButTake = new core::PictureButton(QStringLiteral("ButTake"), QRectF(dp.left() + 12 + bw, dp.top() + 6, bw, dp.height() - 12),
                                      QStringLiteral("Take"), Panel2);
    ButTake->setFont(core::tableFont(13, QFont::Bold));
    // imDublBlock covers the whole panel and is also a child, so it can shut the panel's buttons
    // while the panel stays visible.
    imDublBlock = new core::ShieldItem(QStringLiteral("imDublBlock"), dp, Panel2);
    imDublBlock->setVisible(false);

    // The hands lie over the fourth row, the left one on the left.
    HandRK = new core::CardItem(QStringLiteral("HandRK"), layout::HandSize, pictures);
    HandLK = new core::CardItem(QStringLiteral("HandLK"), layout::HandSize, pictures);
    HandLK->setPos(layout::LeftHand);
    HandRK->setPos(layout::RightHand);
    for (auto* hand : {HandRK, HandLK}) {
        hand->setVisible(false);
        hand->setClickable(true);
        hand->setCursor(Qt::PointingHandCursor);
        place(hand, Layer::Panel);
    }
    // The pyramid starts hidden on the Panel layer with the hands.
    Piramid = new PyramidView(QStringLiteral("Piramid"), layout::PyramidRect);
    Piramid->setVisible(false);
    place(Piramid, Layer::Panel);
    Label18 = core::addLabel(scene, QStringLiteral("Label18"), layout::TopPrizeRect, QStringLiteral("X 50"),
                   core::tableFont(20, QFont::Black), GoldText);
    Label18->setFill(QBrush(QColor(0x20, 0x08, 0x04, 220)), 6);
    Label18->setFrame(QPen(QColor(0xd9, 0xa8, 0x3a), 1.2));
    Label18->setShadow(true);
    // "jpota" is the name GridoraPictures paints as the jackpot indicator.
    jpota = new core::CardItem(QStringLiteral("jpota"), layout::JackpotIndicator.size(), pictures);
    jpota->setPos(layout::JackpotIndicator.topLeft());
    jpota->setPicture(QStringLiteral("jpota"));
    jpota->setVisible(false);
    place(jpota, Layer::Panel);
    Label19 = core::addLabel(scene, QStringLiteral("Label19"), layout::TakeReminderLine, QStringLiteral("You can take a win. Press \"Take\""),
                   core::tableFont(12, QFont::Bold), Parchment);
    Label20 = core::addLabel(scene, QStringLiteral("Label20"), layout::InstructionLine, QStringLiteral("In which hand a coin?"),
                   core::tableFont(15, QFont::Bold), colors::Yellow);
    Label19->setShadow(true);
    Label20->setShadow(true);
    // All three double-up labels move to the Panel layer and start hidden.
    for (auto* label : {Label18, Label19, Label20}) {
        core::setLayer(label, Layer::Panel);
        label->setVisible(false);
    }
}

}  // namespace gridora
