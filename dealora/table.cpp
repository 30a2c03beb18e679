#include "table.h"

#include "core/rules/paytables.h"

#include <QPainter>

namespace dealora {

namespace {

const QColor Gold(0xf2, 0xc8, 0x4b);
const QColor PaleGold(0xff, 0xe8, 0x8a);
const QColor RowYellow(0xff, 0xe2, 0x4a);
const QColor FrameGrey(0x8c, 0x90, 0x9c);
const QColor FrameRed(0xff, 0x1e, 0x1e);
const QColor LedRed(0xff, 0x3c, 0x28);

constexpr qreal CardTop = 259;
constexpr qreal CardLeft = 35;
constexpr qreal CardPitch = 153;

PanelItem* panel(QGraphicsScene& scene, const QString& name, const QRectF& rect)
{
    auto* item = new PanelItem(name, rect);
    scene.addItem(item);
    return item;
}

// A black LED box with a small caption and large digits.
core::TextItem* ledBox(QGraphicsScene& scene, const QString& name, const QRectF& rect, const QString& caption,
                       qreal digitSize, const QColor& digits, core::TextItem** captionItem = nullptr)
{
    auto* box = panel(scene, name + QStringLiteral("Box"), rect);
    box->setColors(QColor(0x1c, 0x1c, 0x22), QColor(0x02, 0x02, 0x04));
    box->setBorder(QPen(Gold, 2), QPen(QColor(0, 0, 0, 200), 1));
    box->setRadius(7);
    auto* cap = core::addLabel(scene, name + QStringLiteral("Caption"), QRectF(rect.left() + 8, rect.top() + 4, rect.width() - 16, 15),
                      caption, core::tableFont(11, QFont::Bold), Gold, Qt::AlignLeft | Qt::AlignVCenter);
    if (captionItem)
        *captionItem = cap;
    const QRectF valueRect(rect.left() + 8, rect.top() + 18, rect.width() - 16, rect.height() - 22);
    auto* value = core::addLabel(scene, name, valueRect, QStringLiteral("0"), core::tableFont(digitSize, QFont::Bold),
                        digits, Qt::AlignRight | Qt::AlignVCenter);
    QFont f = value->font();
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    value->setFont(f);
    value->setShadow(true, QColor(digits.red(), digits.green(), digits.blue(), 70), QPointF(0, 0));
    value->setPadding(4);
    box->setZValue(1);
    cap->setZValue(2);
    value->setZValue(2);
    return value;
}

core::PictureButton* button(QGraphicsScene& scene, const QString& name, const QRectF& rect, const QString& caption,
                            qreal fontSize)
{
    auto* b = new core::PictureButton(name, rect, caption);
    b->setFont(core::tableFont(fontSize, QFont::Black));
    b->setZValue(10);
    scene.addItem(b);
    return b;
}

core::PictureButton* iconButton(QGraphicsScene& scene, const QString& name, const QRectF& rect,
                                void (*face)(QPainter&, const QRectF&, bool, bool), const QString& hint)
{
    auto* b = new core::PictureButton(name, rect, QString());
    b->setFacePainter(face);
    b->setToolTip(hint);
    b->setZValue(20);
    scene.addItem(b);
    return b;
}

}  // namespace

Table::Table(QGraphicsScene& scene, const core::PictureSource* pictures)
{
    fon = new ClothItem(QRectF(0, 0, 800, 600));
    fon->setObjectName(QStringLiteral("fon"));
    fon->setZValue(-100);
    scene.addItem(fon);

    buildPaytable(scene);
    buildHand(scene, pictures);
    buildMeters(scene);
    buildButtons(scene);
    buildDoubleUpPieces(scene, pictures);
}

void Table::buildPaytable(QGraphicsScene& scene)
{
    paytable = panel(scene, QStringLiteral("paytable"), QRectF(14, 12, 526, 200));
    paytable->setColors(QColor(0x12, 0x26, 0x86), QColor(0x06, 0x0e, 0x44));
    paytable->setBorder(QPen(Gold, 2.5), QPen(QColor(0xff, 0xf0, 0xb0, 90), 1));
    paytable->setRadius(10);

    static const char* captionNames[10] = {"l1", "l2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"};
    const auto& captions = core::designCaptions();
    const auto& values = core::designValues();
    for (int i = 0; i < 10; ++i) {
        const qreal y = 19 + i * 19;
        auto* c = core::addLabel(scene, QString::fromLatin1(captionNames[i]), QRectF(24, y, 372, 18),
                        QString::fromLatin1(captions[i]), core::tableFont(14, QFont::Bold), RowYellow,
                        Qt::AlignLeft | Qt::AlignVCenter);
        c->setPadding(8);
        c->setShadow(true, QColor(0, 0, 0, 190), QPointF(1, 1));
        auto* v = core::addLabel(scene, QStringLiteral("Lv%1").arg(i + 1), QRectF(402, y, 128, 18),
                        QString::fromLatin1(values[i]), core::tableFont(14, QFont::Bold), RowYellow,
                        Qt::AlignRight | Qt::AlignVCenter);
        v->setPadding(8);
        v->setShadow(true, QColor(0, 0, 0, 190), QPointF(1, 1));
        c->setZValue(2);
        v->setZValue(2);
        rowCaption[i] = c;
        rowValue[i] = v;
    }
    frameRows(0);
}

void Table::frameRows(int redRow)
{
    for (int i = 0; i < 10; ++i) {
        const bool red = i + 1 == redRow;
        for (core::TextItem* item : {rowCaption[i], rowValue[i]}) {
            item->setFrame(red ? QPen(FrameRed, 2.5) : QPen(FrameGrey, 1));
            item->setFill(red ? QBrush(QColor(0xc0, 0x00, 0x00, 110)) : QBrush(QColor(0, 0, 0, 40)), 4);
        }
    }
}

bool Table::rowFramedRed(int row) const
{
    return row >= 1 && row <= 10 && rowCaption[row - 1]->frame().color() == FrameRed &&
           rowValue[row - 1]->frame().color() == FrameRed;
}

void Table::buildHand(QGraphicsScene& scene, const core::PictureSource* pictures)
{
    for (int i = 0; i < 5; ++i) {
        const qreal x = CardLeft + i * CardPitch;
        auto* shade = panel(scene, QStringLiteral("shade%1").arg(i + 1), QRectF(x, CardTop, 117, 157).translated(3, 4));
        shade->setColors(QColor(0, 0, 0, 110), QColor(0, 0, 0, 140));
        shade->setBorder(Qt::NoPen);
        shade->setShadow(false);
        shade->setRadius(7);

        auto* card = new core::CardItem(QStringLiteral("Im%1").arg(i + 1), CardSlot, pictures);
        card->setPos(x, CardTop);
        card->setClickable(true);
        card->setZValue(5);
        scene.addItem(card);
        Im[i] = card;

        auto* hold = core::addLabel(scene, QStringLiteral("lb%1").arg(i + 1), QRectF(x + 12, CardTop + 162, 93, 25),
                           QStringLiteral("HOLD"), core::tableFont(17, QFont::Black), QColor(0xff, 0xf4, 0x60),
                           Qt::AlignCenter);
        hold->setGradient(QColor(0xff, 0xa0, 0x10));
        hold->setFill(QColor(0x9a, 0x06, 0x06), 6);
        hold->setFrame(QPen(Gold, 1.5));
        hold->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
        hold->setZValue(6);
        hold->hide();
        lb[i] = hold;
    }

    RxLabel24 = core::addLabel(scene, QStringLiteral("RxLabel24"), QRectF(24, 215, 450, 40), QString(),
                      core::tableFont(30, QFont::Black, true), PaleGold);
    RxLabel24->setGradient(QColor(0xd0, 0x80, 0x10));
    RxLabel24->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));
    RxLabel24->setZValue(6);
    RxLabel24->hide();

    message1 = core::addLabel(scene, QStringLiteral("message1"), QRectF(484, 215, 300, 40), QStringLiteral("Double Up?"),
                     core::tableFont(28, QFont::Black, true), QColor(0xff, 0x70, 0x50));
    QFont mf = message1->font();
    mf.setItalic(true);
    message1->setFont(mf);
    message1->setGradient(QColor(0xc0, 0x10, 0x10));
    message1->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));
    message1->setZValue(6);
    message1->hide();
}

void Table::buildMeters(QGraphicsScene& scene)
{
    auto* logo = core::addLabel(scene, QStringLiteral("logo"), QRectF(552, 10, 150, 38), QStringLiteral("Dealora"),
                       core::tableFont(30, QFont::Black, true), PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    QFont lf = logo->font();
    lf.setItalic(true);
    logo->setFont(lf);
    logo->setGradient(QColor(0xc8, 0x78, 0x10));
    logo->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));

    variantCaption = core::addLabel(scene, QStringLiteral("variantCaption"), QRectF(552, 50, 234, 22),
                           QStringLiteral("JOKER POKER"), core::tableFont(15, QFont::Black), QColor(0xdd, 0xe6, 0xff),
                           Qt::AlignLeft | Qt::AlignVCenter);
    QFont vf = variantCaption->font();
    vf.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    variantCaption->setFont(vf);
    variantCaption->setPadding(4);
    variantCaption->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));

    RxLabel6 = ledBox(scene, QStringLiteral("RxLabel6"), QRectF(552, 78, 234, 92), QStringLiteral("JACKPOT"), 38,
                      QColor(0xff, 0xd0, 0x30));
    RxLabel6->setRect(QRectF(560, 94, 218, 54));
    RxLabel6->setValue(10000);
    jackpotNote = core::addLabel(scene, QStringLiteral("jackpotNote"), QRectF(560, 148, 218, 18),
                        QStringLiteral("5 OF A KIND \u00b7 ROYAL FLUSH"), core::tableFont(10, QFont::Bold),
                        QColor(0xb8, 0xc4, 0xe8), Qt::AlignRight | Qt::AlignVCenter);
    jackpotNote->setZValue(2);

    auto* topBox = panel(scene, QStringLiteral("topPrizeBox"), QRectF(552, 176, 234, 36));
    topBox->setColors(QColor(0x12, 0x26, 0x86), QColor(0x06, 0x0e, 0x44));
    topBox->setBorder(QPen(Gold, 1.5));
    topBox->setRadius(7);
    auto* hint = core::addLabel(scene, QStringLiteral("betHint"), QRectF(556, 178, 226, 32),
                       QStringLiteral("BET 1 \u2013 100 \u00b7 HOLD AND DRAW"), core::tableFont(11, QFont::Bold),
                       QColor(0xdd, 0xe6, 0xff));
    hint->setZValue(2);

    RxLabel7 = ledBox(scene, QStringLiteral("RxLabel7"), QRectF(20, 454, 270, 64), QStringLiteral("CREDIT"), 34, LedRed);
    RxLabel8 = ledBox(scene, QStringLiteral("RxLabel8"), QRectF(302, 454, 130, 64), QStringLiteral("BET"), 34, LedRed);
    RxLabel8->setValue(1);
    RxLabel5 = ledBox(scene, QStringLiteral("RxLabel5"), QRectF(444, 454, 336, 64), QStringLiteral("BONUS 100"), 28,
                      QColor(0x50, 0xff, 0x70), &bonusCaption);
    RxLabel5->setRect(QRectF(452, 470, 320, 32));
    bonusBar = new core::MeterItem(QStringLiteral("bonusBar"), QRectF(454, 504, 316, 8), 100);
    bonusBar->setColors(QColor(0x40, 0xe0, 0x60), QColor(0x10, 0x22, 0x12));
    bonusBar->setZValue(2);
    scene.addItem(bonusBar);
}

void Table::buildButtons(QGraphicsScene& scene)
{
    const qreal row1 = 531, row2 = 563, small = 26;
    btnhelp = button(scene, QStringLiteral("btnhelp"), QRectF(18, row1, 80, small), QStringLiteral("HELP"), 11);
    btnabout = button(scene, QStringLiteral("btnabout"), QRectF(104, row1, 80, small), QStringLiteral("ABOUT"), 11);
    btntotal = button(scene, QStringLiteral("btntotal"), QRectF(190, row1, 80, small), QStringLiteral("TOTALS"), 11);
    btnoptions = button(scene, QStringLiteral("btnoptions"), QRectF(18, row2, 80, small), QStringLiteral("OPTIONS"), 11);
    btnminimize = button(scene, QStringLiteral("btnminimize"), QRectF(104, row2, 80, small), QStringLiteral("MINIMIZE"), 11);
    btnminimize->setToolTip(QStringLiteral("Minimize"));
    btnexit = button(scene, QStringLiteral("btnexit"), QRectF(190, row2, 80, small), QStringLiteral("EXIT"), 11);

    const qreal top = 532, height = 56;
    btnbet1 = button(scene, QStringLiteral("btnbet1"), QRectF(288, top, 78, height), QStringLiteral("BET\n\u25bc"), 15);
    btnbet2 = button(scene, QStringLiteral("btnbet2"), QRectF(374, top, 78, height), QStringLiteral("BET\n\u25b2"), 15);
    Deal = button(scene, QStringLiteral("Deal"), QRectF(470, top, 180, height), QStringLiteral("DEAL"), 24);
    btnpay = button(scene, QStringLiteral("btnpay"), QRectF(668, top, 116, height), QStringLiteral("PAY\n100"), 16);
    btnpay->setColors(QColor(0x7c, 0xe0, 0x6a), QColor(0x1a, 0x7a, 0x22), QColor(0x04, 0x24, 0x06));

    dealx = core::addLabel(scene, QStringLiteral("dealx"), QRectF(470, top, 180, height), QStringLiteral("INSERT\nCREDIT"),
                  core::tableFont(14, QFont::Black), QColor(0xff, 0xe8, 0xa0), Qt::AlignLeft | Qt::AlignVCenter);
    dealx->setPadding(16);
    dealx->setFill(QColor(0x3a, 0x08, 0x08), 12);
    dealx->setFrame(QPen(Gold, 2));
    dealx->setClickable(true);   // lies over Deal and takes its clicks
    dealx->setZValue(30);

    payment = new core::FrameAnimation(QStringLiteral("payment"), QRectF(596, top + 12, 68, 32), 6, 110, paintPayArrows);
    payment->setZValue(31);
    scene.addItem(payment);

    Imminim = iconButton(scene, QStringLiteral("Imminim"), QRectF(706, 12, 24, 24), paintMinimiseIcon,
                         QStringLiteral("Minimize"));
    Imwind = iconButton(scene, QStringLiteral("Imwind"), QRectF(734, 12, 24, 24), paintWindowIcon,
                        QStringLiteral("Full screen / In Window"));
    btnClose = iconButton(scene, QStringLiteral("btnClose"), QRectF(762, 12, 24, 24), paintCloseIcon,
                          QStringLiteral("Close"));
}

void Table::buildDoubleUpPieces(QGraphicsScene& scene, const core::PictureSource* pictures)
{
    // The card table of Red-Black and Big-Small lies over the paytable.
    RdBl = panel(scene, QStringLiteral("RdBl"), QRectF(14, 12, 526, 200));
    RdBl->setColors(QColor(0x0c, 0x5a, 0x2c), QColor(0x04, 0x2c, 0x14));
    RdBl->setZValue(40);
    RdBl->hide();
    Image6 = new core::TextItem(QStringLiteral("Image6"), QRectF(534, 15, 3, 3), QString(), RdBl);
    Image6->setClickable(true);
    for (int k = 0; k < 7; ++k) {
        cr[k] = new PanelItem(QStringLiteral("cr%1").arg(k + 1), QRectF(120 + k * 58, 40, 82, 112), RdBl);
        cr[k]->setColors(QColor(0, 0, 0, 90), QColor(0, 0, 0, 90));
        cr[k]->setBorder(Qt::NoPen);
        cr[k]->hide();
        crd[k] = new core::CardItem(QStringLiteral("crd%1").arg(k + 1), QSizeF(78, 106), pictures, RdBl);
        crd[k]->setPos(118 + k * 58, 38);
        crd[k]->hide();
    }
    RxLabel23 = new core::TextItem(QStringLiteral("RxLabel23"), QRectF(20, 170, 200, 30), QStringLiteral("0"), RdBl);
    RxLabel23->setFont(core::tableFont(22));

    RusRul = panel(scene, QStringLiteral("RusRul"), QRectF(14, 12, 526, 200));
    RusRul->setColors(QColor(0x40, 0x08, 0x08), QColor(0x18, 0x02, 0x02));
    RusRul->setZValue(40);
    RusRul->hide();
    pist = new core::FrameAnimation(QStringLiteral("pist"), QRectF(360, 40, 140, 140), 7, 100, paintPistol, RusRul);

    // The button bars of the additional games lie over the round's buttons.
    Panel3 = panel(scene, QStringLiteral("Panel3"), QRectF(284, 528, 502, 64));
    Panel3->setColors(QColor(0x20, 0x10, 0x04), QColor(0x08, 0x04, 0x00));
    Panel3->setZValue(45);
    Panel3->hide();
    BtnCash = new core::PictureButton(QStringLiteral("BtnCash"), QRectF(668, 532, 116, 56), QStringLiteral("TAKE"), Panel3);
    Btn12 = new core::PictureButton(QStringLiteral("Btn12"), QRectF(560, 532, 100, 56), QStringLiteral("HALF"), Panel3);

    Panel4 = panel(scene, QStringLiteral("Panel4"), QRectF(284, 528, 502, 64));
    Panel4->setColors(QColor(0x20, 0x10, 0x04), QColor(0x08, 0x04, 0x00));
    Panel4->setZValue(45);
    Panel4->hide();
    BtnYes1 = new core::PictureButton(QStringLiteral("BtnYes1"), QRectF(300, 532, 150, 56), QStringLiteral("DOUBLE"), Panel4);
    BtnHalf1 = new core::PictureButton(QStringLiteral("BtnHalf1"), QRectF(560, 532, 100, 56), QStringLiteral("HALF"), Panel4);
    BtnCash1 = new core::PictureButton(QStringLiteral("BtnCash1"), QRectF(668, 532, 116, 56), QStringLiteral("TAKE"), Panel4);

    // The ladder over the credit area, with the top prize on it.
    Duble = new core::FrameAnimation(QStringLiteral("Duble"), QRectF(444, 454, 336, 64), 8, 300, paintLadder);
    Duble->setZValue(42);
    Duble->hide();
    scene.addItem(Duble);
    RxLabel25 = core::addLabel(scene, QStringLiteral("RxLabel25"), QRectF(444, 454, 336, 64), QStringLiteral("300"),
                      core::tableFont(26), PaleGold);
    RxLabel25->setZValue(43);
    RxLabel25->hide();
}

}  // namespace dealora
