/*
 * Builds every control of the play area into the table's scene and styles it. The constructor lays
 * the cloth first and then runs the build steps in a fixed order: paytable, hand, meters, buttons,
 * then the additional games' pieces. Every piece goes through place() with a layer, mostly by way
 * of the panel, label, ledBox and button helpers, and is kept in one of the Table's public
 * pointers for the round and the accessibility code to drive. The pieces of each additional game
 * are built as children of their own panel and start hidden, as do the HOLD marks, the win
 * caption, the Double Up question and the red flash.
 */
#include "table.h"

#include "core/rules/paytables.h"
#include "tablelayout.h"

#include "dealora/doubleup/ladderpanel.h"
#include "dealora/doubleup/redblackpanel.h"
#include "dealora/doubleup/roulettepanel.h"

#include <QPainter>

namespace dealora {

namespace {

// Colours shared by several pieces. FrameRed is also the marker rowFramedRed looks for, so it has
// to stay distinct from FrameGrey.
const QColor Gold(0xf2, 0xc8, 0x4b);
const QColor PaleGold(0xff, 0xe8, 0x8a);
const QColor RowYellow(0xff, 0xe2, 0x4a);
const QColor FrameGrey(0x8c, 0x90, 0x9c);
const QColor FrameRed(0xff, 0x1e, 0x1e);
const QColor LedRed(0xff, 0x3c, 0x28);

}  // namespace

using core::Layer;

// Creates a panel and hands it to place() on the given layer; the pointer returned is the placed
// item.
core::PanelItem* Table::panel(const QString& name, const QRectF& rect, Layer layer)
{
    return place(new core::PanelItem(name, rect), layer);
}

// Creates a text item, sets its font, colour and alignment before placing it, and returns it so
// the caller can add padding, shadow, fill or frame.
core::TextItem* Table::label(const QString& name, const QRectF& rect, const QString& text, const QFont& font,
                             const QColor& color, Qt::Alignment alignment, Layer layer)
{
    auto* item = new core::TextItem(name, rect, text);
    item->setFont(font);
    item->setColor(color);
    item->setAlignment(alignment);
    return place(item, layer);
}

// A black LED box with a small caption and large digits; the digits are
// the box's label.
core::TextItem* Table::ledBox(const QString& name, const QRectF& rect, const QString& caption, qreal digitSize,
                              const QColor& digits, core::TextItem** captionItem)
{
    // The LED box itself goes on the Box layer, but callers keep its number item, and some of them
    // move that item with setRect (the jackpot and bonus digits).
    auto* box = place(new core::LedBox(name, rect, caption, core::LedLook::Plate, digits, digitSize), Layer::Box);
    // Only the bonus box asks for its caption item; TableAccess later reads the last word of that
    // caption.
    if (captionItem)
        *captionItem = box->caption();
    return box->number();
}

// Every table button uses the Black weight at the given size and sits on the Control layer.
core::PictureButton* Table::button(const QString& name, const QRectF& rect, const QString& caption, qreal fontSize)
{
    auto* b = new core::PictureButton(name, rect, caption);
    b->setFont(core::tableFont(fontSize, QFont::Black));
    return place(b, Layer::Control);
}

// The scene already exists when the body runs, because fon is sized to its sceneRect.
Table::Table(const core::PictureSource* pictures)
{
    // The cloth covers the whole scene on the lowest layer and is made before anything else.
    fon = place(new core::BackgroundItem(QStringLiteral("fon"), scene.sceneRect()), Layer::Cloth);

    // buildPaytable has to run before any call to frameRows or rowFramedRed, because those use
    // rowCaption and rowValue without a null check.
    buildPaytable();
    buildHand(pictures);
    buildMeters();
    buildButtons();
    buildDoubleUpPieces(pictures);
}

void Table::buildPaytable()
{
    // The paytable panel takes a gradient, an outer gold border with a faint inner line, and
    // rounded corners.
    paytable = panel(QStringLiteral("paytable"), layout::Paytable, Layer::Table);
    paytable->setColors(QColor(0x12, 0x26, 0x86), QColor(0x06, 0x0e, 0x44));
    paytable->setBorder(QPen(Gold, 2.5), QPen(QColor(0xff, 0xf0, 0xb0, 90), 1));
    paytable->setRadius(10);

    // Object names exactly as listed, mixed case included. Code elsewhere finds controls by object
    // name (TableAccess maps object names to keys and inputs), so renaming a control changes what
    // it is bound to.
    static const char* captionNames[10] = {"l1", "l2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10"};
    // Both lists are read at indices 0..9, so each must hold at least ten entries.
    const auto& captions = core::designCaptions();
    const auto& values = core::designValues();
    // Row i + 1 gets a caption on the left and its value on the right, each with 8 pixels of
    // padding and a dark shadow, stored at index i.
    for (int i = 0; i < 10; ++i) {
        auto* c = label(QString::fromLatin1(captionNames[i]), layout::rowCaptionRect(i + 1),
                        QString::fromLatin1(captions[i]), core::tableFont(14, QFont::Bold), RowYellow,
                        Qt::AlignLeft | Qt::AlignVCenter, Layer::Label);
        c->setPadding(8);
        c->setShadow(true, QColor(0, 0, 0, 190), QPointF(1, 1));
        auto* v = label(QStringLiteral("Lv%1").arg(i + 1), layout::rowValueRect(i + 1),
                        QString::fromLatin1(values[i]), core::tableFont(14, QFont::Bold), RowYellow,
                        Qt::AlignRight | Qt::AlignVCenter, Layer::Label);
        v->setPadding(8);
        v->setShadow(true, QColor(0, 0, 0, 190), QPointF(1, 1));
        rowCaption[i] = c;
        rowValue[i] = v;
    }
    // At the start no row is red: row 0 matches none of 1..10.
    frameRows(0);
}

// Row numbers run from 1 and indices from 0. For redRow 3, only index 2 is red; for 0 or 11, every
// row is grey. Both items of every row are reset each call, so an earlier red row goes back to
// grey.
void Table::frameRows(int redRow)
{
    for (int i = 0; i < 10; ++i) {
        // Only the row whose 1-based number equals redRow is red.
        const bool red = i + 1 == redRow;
        for (core::TextItem* item : {rowCaption[i], rowValue[i]}) {
            // The red frame is wider (2.5) than the grey one (1), and the red fill is a
            // translucent red where the grey is a faint black.
            item->setFrame(red ? QPen(FrameRed, 2.5) : QPen(FrameGrey, 1));
            item->setFill(red ? QBrush(QColor(0xc0, 0x00, 0x00, 110)) : QBrush(QColor(0, 0, 0, 40)), 4);
        }
    }
}

// Rows outside 1..10 give false before any index is taken. A row counts as red only when both its
// caption and its value carry the FrameRed pen, which is what frameRows gives the red row.
bool Table::rowFramedRed(int row) const
{
    return row >= 1 && row <= 10 && rowCaption[row - 1]->frame().color() == FrameRed &&
           rowValue[row - 1]->frame().color() == FrameRed;
}

// For each of the five slots: a shade under the card, the card, and a HOLD mark over it.
void Table::buildHand(const core::PictureSource* pictures)
{
    for (int i = 0; i < 5; ++i) {
        // The shade sits on the Table layer, below the card on the Card layer, as a dark rounded
        // plate without border or shadow.
        auto* shade = panel(QStringLiteral("shade%1").arg(i + 1), layout::cardShade(i + 1), Layer::Table);
        shade->setColors(QColor(0, 0, 0, 110), QColor(0, 0, 0, 140));
        shade->setBorder(Qt::NoPen);
        shade->setShadow(false);
        shade->setRadius(7);

        // The card item has the CardSlot size, and its position comes from the layout apart from
        // its size.
        auto* card = new core::CardItem(QStringLiteral("Im%1").arg(i + 1), CardSlot, pictures);
        card->setPos(layout::cardPos(i + 1));
        // Clicks on the cards are what hold them.
        card->setClickable(true);
        Im[i] = place(card, Layer::Card);

        // The HOLD mark starts hidden; TableAccess reads a card as held only while this mark
        // shows.
        auto* hold = label(QStringLiteral("lb%1").arg(i + 1), layout::holdRect(i + 1), QStringLiteral("HOLD"),
                           core::tableFont(17, QFont::Black), QColor(0xff, 0xf4, 0x60), Qt::AlignCenter, Layer::Mark);
        hold->setGradient(QColor(0xff, 0xa0, 0x10));
        hold->setFill(QColor(0x9a, 0x06, 0x06), 6);
        hold->setFrame(QPen(Gold, 1.5));
        hold->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
        hold->hide();
        lb[i] = hold;
    }

    // The win caption starts empty and hidden, on the Mark layer above the cards.
    RxLabel24 = label(QStringLiteral("RxLabel24"), layout::WinCaption, QString(), core::tableFont(30, QFont::Black, true),
                      PaleGold, Qt::AlignCenter, Layer::Mark);
    RxLabel24->setGradient(QColor(0xd0, 0x80, 0x10));
    RxLabel24->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));
    RxLabel24->hide();

    // The Double Up question starts hidden.
    message1 = label(QStringLiteral("message1"), layout::DoubleUpQuestion, QStringLiteral("Double Up?"),
                     core::tableFont(28, QFont::Black, true), QColor(0xff, 0x70, 0x50), Qt::AlignCenter, Layer::Mark);
    // The font is copied back out of the item so that only italic changes.
    QFont mf = message1->font();
    mf.setItalic(true);
    message1->setFont(mf);
    message1->setGradient(QColor(0xc0, 0x10, 0x10));
    message1->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));
    message1->hide();
}

// Lays the logo, the variant caption, the jackpot, credit, bet and bonus meters, the top prize
// plate and the trainer panel.
void Table::buildMeters()
{
    auto* logo = label(QStringLiteral("logo"), layout::Logo, QStringLiteral("Dealora"),
                       core::tableFont(30, QFont::Black, true), PaleGold, Qt::AlignLeft | Qt::AlignVCenter, Layer::Table);
    QFont lf = logo->font();
    lf.setItalic(true);
    logo->setFont(lf);
    logo->setGradient(QColor(0xc8, 0x78, 0x10));
    logo->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));

    variantCaption = label(QStringLiteral("variantCaption"), layout::VariantCaption, QStringLiteral("JOKER POKER"),
                           core::tableFont(15, QFont::Black), QColor(0xdd, 0xe6, 0xff), Qt::AlignLeft | Qt::AlignVCenter,
                           Layer::Table);
    QFont vf = variantCaption->font();
    // Letter spacing is set on a copy of the item's font and put back.
    vf.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    variantCaption->setFont(vf);
    variantCaption->setPadding(4);
    variantCaption->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));

    // The jackpot box's digits are moved to their own rect and start at 10000.
    RxLabel6 = ledBox(QStringLiteral("RxLabel6"), layout::JackpotBox, QStringLiteral("JACKPOT"), 38,
                      QColor(0xff, 0xd0, 0x30));
    RxLabel6->setRect(layout::JackpotDigits);
    RxLabel6->setValue(10000);
    // The note under the jackpot lies on the Label layer, right aligned.
    jackpotNote = label(QStringLiteral("jackpotNote"), layout::JackpotNote, QStringLiteral("5 OF A KIND \u00b7 ROYAL FLUSH"),
                        core::tableFont(10, QFont::Bold), QColor(0xb8, 0xc4, 0xe8), Qt::AlignRight | Qt::AlignVCenter,
                        Layer::Label);

    // The plate behind the top prize uses the paytable's colours with a thinner border.
    auto* topBox = panel(QStringLiteral("topPrizeBox"), layout::TopPrizePlate, Layer::Table);
    topBox->setColors(QColor(0x12, 0x26, 0x86), QColor(0x06, 0x0e, 0x44));
    topBox->setBorder(QPen(Gold, 1.5));
    topBox->setRadius(7);
    label(QStringLiteral("betHint"), layout::BetHint, QStringLiteral("BET 1 \u2013 100 \u00b7 HOLD AND DRAW"),
          core::tableFont(11, QFont::Bold), QColor(0xdd, 0xe6, 0xff), Qt::AlignCenter, Layer::Label);
    // The trainer panel starts hidden with no shadow; it shows only while the trainer is on.
    trainer = place(new TrainerPanel(layout::TrainerPlate), Layer::Label);
    trainer->setShadow(false);
    trainer->hide();

    // Credit and bet share the red LED colour; the bet starts at 1.
    RxLabel7 = ledBox(QStringLiteral("RxLabel7"), layout::CreditBox, QStringLiteral("CREDIT"), 34, LedRed);
    RxLabel8 = ledBox(QStringLiteral("RxLabel8"), layout::BetBox, QStringLiteral("BET"), 34, LedRed);
    RxLabel8->setValue(1);
    // The bonus box keeps its caption item in bonusCaption and moves its digits to their own rect.
    RxLabel5 = ledBox(QStringLiteral("RxLabel5"), layout::BonusBox, QStringLiteral("BONUS 100"), 28,
                      QColor(0x50, 0xff, 0x70), &bonusCaption);
    RxLabel5->setRect(layout::BonusDigits);
    // The bar is placed under the bonus digits after its colours are set.
    bonusBar = new core::MeterItem(QStringLiteral("bonusBar"), layout::BonusBar, 100);
    bonusBar->setColors(QColor(0x40, 0xe0, 0x60), QColor(0x10, 0x22, 0x12));
    place(bonusBar, Layer::Label);
}

// Places the two rows of small buttons, the bet, Deal and Pay buttons, the Insert Credit plate
// over Deal, the pay arrows and the three window buttons.
void Table::buildButtons()
{
    // smallButton takes a row and a column: HELP, ABOUT and TOTALS in row 1, OPTIONS, MINIMIZE and
    // EXIT in row 2.
    btnhelp = button(QStringLiteral("btnhelp"), layout::smallButton(1, 1), QStringLiteral("HELP"), 11);
    btnabout = button(QStringLiteral("btnabout"), layout::smallButton(1, 2), QStringLiteral("ABOUT"), 11);
    btntotal = button(QStringLiteral("btntotal"), layout::smallButton(1, 3), QStringLiteral("TOTALS"), 11);
    btnoptions = button(QStringLiteral("btnoptions"), layout::smallButton(2, 1), QStringLiteral("OPTIONS"), 11);
    btnminimize = button(QStringLiteral("btnminimize"), layout::smallButton(2, 2), QStringLiteral("MINIMIZE"), 11);
    btnminimize->setToolTip(QStringLiteral("Minimize"));
    btnexit = button(QStringLiteral("btnexit"), layout::smallButton(2, 3), QStringLiteral("EXIT"), 11);

    // The captions take two lines: the word, and an arrow under it.
    btnbet1 = button(QStringLiteral("btnbet1"), layout::BetDown, QStringLiteral("BET\n\u25bc"), 15);
    btnbet2 = button(QStringLiteral("btnbet2"), layout::BetUp, QStringLiteral("BET\n\u25b2"), 15);
    Deal = button(QStringLiteral("Deal"), layout::Deal, QStringLiteral("DEAL"), 24);
    btnpay = button(QStringLiteral("btnpay"), layout::Pay, QStringLiteral("PAY\n100"), 16);
    // Pay gets the green colours that the TAKE buttons of the additional games use too.
    btnpay->setColors(QColor(0x7c, 0xe0, 0x6a), QColor(0x1a, 0x7a, 0x22), QColor(0x04, 0x24, 0x06));

    // The plate shares Deal's rect and lies on the Hint layer, above the Control layer that Deal
    // is on.
    dealx = label(QStringLiteral("dealx"), layout::Deal, QStringLiteral("INSERT\nCREDIT"), core::tableFont(14, QFont::Black),
                  QColor(0xff, 0xe8, 0xa0), Qt::AlignLeft | Qt::AlignVCenter, Layer::Hint);
    dealx->setPadding(16);
    dealx->setFill(QColor(0x3a, 0x08, 0x08), 12);
    dealx->setFrame(QPen(Gold, 2));
    dealx->setClickable(true);   // lies over Deal and takes its clicks: it inserts credit
    dealx->setCursor(Qt::PointingHandCursor);
    dealx->setToolTip(QStringLiteral("Insert credit, as PAY does (Enter)"));

    // The arrows are a frame animation on the Pointer layer, drawn by paintPayArrows.
    payment = place(new core::FrameAnimation(QStringLiteral("payment"), layout::PayArrows, 6, 110, paintPayArrows),
                    Layer::Pointer);

    // All three window buttons use the round look and carry a tooltip.
    const auto look = core::WindowButtonLook::Round;
    Imminim = place(new core::WindowButton(QStringLiteral("Imminim"), layout::MinimiseButton, core::WindowAction::Minimise,
                                           look, QStringLiteral("Minimize")),
                    Layer::Control);
    Imwind = place(new core::WindowButton(QStringLiteral("Imwind"), layout::ModeButton, core::WindowAction::Mode, look,
                                          QStringLiteral("Full screen / In Window")),
                   Layer::Control);
    btnClose = place(new core::WindowButton(QStringLiteral("btnClose"), layout::CloseButton, core::WindowAction::Close,
                                            look, QStringLiteral("Close")),
                     Layer::Control);
}

// Builds the card table, the roulette table, the two button bars, the ladder and the red flash.
// Each starts hidden and shows only while its game runs.
void Table::buildDoubleUpPieces(const core::PictureSource* pictures)
{
    // The card table of Red-Black and Big-Small lies over the paytable.
    RdBl = panel(QStringLiteral("RdBl"), layout::Paytable, Layer::Overlay);
    // The card table is green, where the paytable under it is blue.
    RdBl->setColors(QColor(0x0c, 0x5a, 0x2c), QColor(0x04, 0x2c, 0x14));
    RdBl->setBorder(QPen(Gold, 2.5), QPen(QColor(0xff, 0xf0, 0xb0, 90), 1));
    RdBl->setRadius(10);
    RdBl->hide();
    // The felt, the hot spot, the deck and its shade, the seven small cards and the two win labels
    // are children of RdBl, so hiding RdBl hides them all.
    auto* felt = new CardTableFelt(layout::Paytable, RdBl);
    felt->setObjectName(QStringLiteral("Image5"));
    Image6 = new core::ShieldItem(QStringLiteral("Image6"), layout::ShowcaseSpot, RdBl);
    cards1 = new core::PanelItem(QStringLiteral("cards1"), layout::deckShade(), RdBl);
    cards1->setColors(QColor(0, 0, 0, 110), QColor(0, 0, 0, 110));
    cards1->setBorder(Qt::NoPen);
    cards = new core::CardItem(QStringLiteral("cards"), layout::SmallCard, pictures, RdBl);
    cards->setPos(layout::DeckPos);
    // Seven small card places, each a bordered shade with a card on it; both start hidden even
    // while RdBl shows.
    for (int k = 0; k < 7; ++k) {
        cr[k] = new core::PanelItem(QStringLiteral("cr%1").arg(k + 1), layout::smallCardShade(k + 1), RdBl);
        cr[k]->setColors(QColor(0, 0, 0, 110), QColor(0, 0, 0, 110));
        cr[k]->setBorder(QPen(QColor(0xf2, 0xc8, 0x4b, 150), 1));
        cr[k]->setRadius(6);
        cr[k]->hide();
        crd[k] = new core::CardItem(QStringLiteral("crd%1").arg(k + 1), layout::SmallCard, pictures, RdBl);
        crd[k]->setPos(layout::smallCardPos(k + 1));
        crd[k]->hide();
    }
    // The win caption is right aligned and the amount left aligned, so the two read as one line.
    Rxlabel28 = new core::TextItem(QStringLiteral("Rxlabel28"), layout::DoubleUpWinCaption, QStringLiteral("You win"), RdBl);
    Rxlabel28->setFont(core::tableFont(18, QFont::Black, true));
    Rxlabel28->setColor(PaleGold);
    Rxlabel28->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Rxlabel28->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
    RxLabel23 = new core::TextItem(QStringLiteral("RxLabel23"), layout::DoubleUpWin, QStringLiteral("0"), RdBl);
    RxLabel23->setFont(core::tableFont(24, QFont::Black));
    RxLabel23->setColor(QColor(0xff, 0xe2, 0x4a));
    RxLabel23->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RxLabel23->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));

    // The roulette table at the same place.
    RusRul = panel(QStringLiteral("RusRul"), layout::Paytable, Layer::Overlay);
    // The roulette panel is dark red and has the same rect and layer as the card table.
    RusRul->setColors(QColor(0x4a, 0x0a, 0x0a), QColor(0x14, 0x02, 0x02));
    RusRul->setBorder(QPen(Gold, 2.5), QPen(QColor(0xff, 0xf0, 0xb0, 90), 1));
    RusRul->setRadius(10);
    RusRul->hide();
    auto* baize = new RouletteBaize(layout::Paytable, RusRul);
    baize->setObjectName(QStringLiteral("Image1"));
    // The revolver and the drum are frame animations owned by RusRul, each drawn by its own paint
    // function.
    pist = new core::FrameAnimation(QStringLiteral("pist"), layout::Revolver, 7, 100, paintRevolver, RusRul);
    colt = new core::FrameAnimation(QStringLiteral("colt"), layout::Drum, 12, 80, paintDrum, RusRul);
    // The roulette's win caption and amount are children of RusRul as well.
    RxLabel26 = new core::TextItem(QStringLiteral("RxLabel26"), layout::RouletteCaption, QStringLiteral("You win"), RusRul);
    RxLabel26->setFont(core::tableFont(20, QFont::Black, true));
    RxLabel26->setColor(PaleGold);
    RxLabel26->setShadow(true, QColor(0, 0, 0, 200), QPointF(1, 1));
    RxLabel27 = new core::TextItem(QStringLiteral("RxLabel27"), layout::RouletteAmount, QStringLiteral("0"), RusRul);
    RxLabel27->setFont(core::tableFont(34, QFont::Black));
    RxLabel27->setColor(QColor(0xff, 0xe2, 0x4a));
    RxLabel27->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));

    // The button bars of the additional games lie over the round's buttons.
    Panel3 = panel(QStringLiteral("Panel3"), layout::GameButtonBar, Layer::Window);
    // Panel3 is the Red-Black bar: RED, ?, BLACK, HALF and TAKE, plus the cash-out arrows.
    Panel3->setColors(QColor(0x20, 0x10, 0x04), QColor(0x08, 0x04, 0x00));
    Panel3->setBorder(QPen(Gold, 1.5));
    Panel3->setTakesPresses(true);   // a window of its own: nothing below takes a press through it
    Panel3->hide();
    BtnRed = new core::PictureButton(QStringLiteral("BtnRed"), layout::RedButton, QStringLiteral("RED"), Panel3);
    BtnRed->setColors(QColor(0xff, 0x60, 0x50), QColor(0x9a, 0x08, 0x08), Qt::white);
    BtnNo = new core::PictureButton(QStringLiteral("BtnNo"), layout::AnyButton, QStringLiteral("?"), Panel3);
    BtnBlack = new core::PictureButton(QStringLiteral("BtnBlack"), layout::BlackButton, QStringLiteral("BLACK"), Panel3);
    BtnBlack->setColors(QColor(0x60, 0x64, 0x70), QColor(0x08, 0x08, 0x0c), Qt::white);
    Btn12 = new core::PictureButton(QStringLiteral("Btn12"), layout::HalfButton, QStringLiteral("HALF"), Panel3);
    CashOut = new core::FrameAnimation(QStringLiteral("CashOut"), layout::CashOutArrows, 6, 110, paintPayArrows, Panel3);
    BtnCash = new core::PictureButton(QStringLiteral("BtnCash"), layout::TakeButton, QStringLiteral("TAKE"), Panel3);
    BtnCash->setColors(QColor(0x7c, 0xe0, 0x6a), QColor(0x1a, 0x7a, 0x22), QColor(0x04, 0x24, 0x06));
    // The ? button gets the larger font (22); the others get 16.
    for (core::PictureButton* b : {BtnRed, BtnNo, BtnBlack, Btn12, BtnCash})
        b->setFont(core::tableFont(b == BtnNo ? 22 : 16, QFont::Black));

    // Panel4 shares Panel3's rect and also takes presses itself. It holds DOUBLE, HALF and TAKE
    // with their own arrows.
    Panel4 = panel(QStringLiteral("Panel4"), layout::GameButtonBar, Layer::Window);
    Panel4->setColors(QColor(0x20, 0x10, 0x04), QColor(0x08, 0x04, 0x00));
    Panel4->setBorder(QPen(Gold, 1.5));
    Panel4->setTakesPresses(true);
    Panel4->hide();
    BtnYes1 = new core::PictureButton(QStringLiteral("BtnYes1"), layout::DoubleButton, QStringLiteral("DOUBLE"), Panel4);
    BtnHalf1 = new core::PictureButton(QStringLiteral("BtnHalf1"), layout::HalfButton, QStringLiteral("HALF"), Panel4);
    CashOut1 = new core::FrameAnimation(QStringLiteral("CashOut1"), layout::CashOutArrows, 6, 110, paintPayArrows, Panel4);
    BtnCash1 = new core::PictureButton(QStringLiteral("BtnCash1"), layout::TakeButton, QStringLiteral("TAKE"), Panel4);
    BtnCash1->setColors(QColor(0x7c, 0xe0, 0x6a), QColor(0x1a, 0x7a, 0x22), QColor(0x04, 0x24, 0x06));
    for (core::PictureButton* b : {BtnYes1, BtnHalf1, BtnCash1})
        b->setFont(core::tableFont(16, QFont::Black));

    // The ladder over the bonus box, with the top prize on it.
    Duble = place(new core::FrameAnimation(QStringLiteral("Duble"), layout::BonusBox, 8, 300, paintLadder), Layer::Overlay);
    Duble->hide();
    RxLabel25 = label(QStringLiteral("RxLabel25"), layout::TopPrizeOnLadder, QStringLiteral("300"),
                      core::tableFont(24, QFont::Black), PaleGold, Qt::AlignRight | Qt::AlignVCenter,
                      Layer::OverlayLabel);
    RxLabel25->setShadow(true, QColor(0, 0, 0, 220), QPointF(2, 2));
    RxLabel25->hide();

    // A shot: the whole window red for a moment.
    blood = place(new core::PanelItem(QStringLiteral("blood"), scene.sceneRect()), Layer::Cover);
    blood->setColors(QColor(0xd0, 0x00, 0x00), QColor(0x90, 0x00, 0x00));
    blood->setBorder(Qt::NoPen);
    blood->setRadius(0);
    blood->setShadow(false);
    blood->hide();
}

}  // namespace dealora
