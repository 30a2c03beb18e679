/*
 * Implements JackPotView on a frameless, fixed-size modal dialog. The constructor builds every
 * label, the three JackPotCard pictures and the "Yes!" button once, and the show calls only change
 * text, visibility and enabled state. The player's clicks and keys leave as signals for the
 * controller. mayClose_ lets a close through only after closeWindow, and yellow_ switches both
 * paintEvent and the label colours for the third find's flash.
 */
#include "jackpotwindow.h"

#include "dealora/spokennames.h"

#include "core/platform/picturesource.h"
#include "core/ui/countlabel.h"
#include "core/ui/tableitems.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace dealora {

// One of the three cards: a picture that takes clicks.
class JackPotCard : public QLabel {
public:
    JackPotCard(TAboutBox4* box, int index) : QLabel(box), box_(box), index_(index)
    {
        setObjectName(QStringLiteral("Image%1").arg(index + 1));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A click reports the card's index only while the card is enabled; setCardsEnabled switches
    // all three cards at once.
    void mousePressEvent(QMouseEvent*) override
    {
        if (isEnabled())
            box_->ImageClick(index_);
    }

private:
    TAboutBox4* box_;
    int index_;
};

namespace {

constexpr QSize CardSize{117, 157};
const QColor FlashText(0x3a, 0x1c, 0x00);   // the texts while the window flashes yellow

template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect, int px,
                 const QColor& color)
{
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(core::tableFont(px, QFont::Black));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    // The colour is kept as the "tone" property so that flash can turn the label dark and back
    // again.
    l->setProperty("tone", color);
    return l;
}

}  // namespace

TAboutBox4::TAboutBox4(const core::PictureSource& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), pictures_(pictures)
{
    setObjectName(QStringLiteral("TAboutBox4"));
    setWindowTitle(QStringLiteral("Jack Pot"));
    setModal(true);
    setFixedSize(471, 455);
    const QColor gold(0xf2, 0xc8, 0x4b);
    makeLabel(this, QStringLiteral("RxLabel3"), QStringLiteral("Jack Pot:"), QRect(20, 40, 180, 44), 28, gold);
    RxLabel1 = makeLabel<core::CountLabel>(this, QStringLiteral("RxLabel1"), QStringLiteral("0"), QRect(200, 34, 250, 56), 40,
                         QColor(0xff, 0xe2, 0x4a));
    RxLabel2 = makeLabel(this, QStringLiteral("RxLabel2"), QStringLiteral("Find the Jocker"), QRect(20, 96, 431, 34),
                         24, QColor(0xff, 0x70, 0x50));
    // Label1 shares RxLabel2's rectangle, so the two are shown in turn: showOpening shows Label1
    // and hides RxLabel2, and showCounted hides Label1.
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Press any key"), QRect(20, 96, 431, 34), 18,
                       QColor(0xdd, 0xe6, 0xff));
    // Cards sit every 141 px from x 38 (38, 179, 320) and are 117 px wide, so they stand 24 px
    // apart; each "Yes?" label has its card's x and width at y 132, just above the card at y 160.
    for (int k = 0; k < 3; ++k) {
        yes[k] = makeLabel(this, QStringLiteral("RxLabel%1").arg(4 + k), QStringLiteral("Yes?"),
                           QRect(38 + k * 141, 132, 117, 24), 18, QColor(0x60, 0xff, 0x70));
        yes[k]->hide();
        Image[k] = new JackPotCard(this, k);
        Image[k]->setGeometry(38 + k * 141, 160, CardSize.width(), CardSize.height());
        Image[k]->setToolTip(QStringLiteral("Choose this card (%1)").arg(k + 1));
    }
    BitBtn1 = new QPushButton(QStringLiteral("Yes!"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(170, 332, 131, 40);
    BitBtn1->setFont(core::tableFont(20, QFont::Black));
    BitBtn1->setStyleSheet(QStringLiteral(
        "QPushButton { color: #2b1400; background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #f2c14e, stop:1 #b06d0f);"
        " border: 2px solid #fff0b0; border-radius: 10px; } QPushButton:disabled { color: #6a5020; }"));
    BitBtn1->setToolTip(QStringLiteral("Yes! (Enter)"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    RxLabel7 = makeLabel(this, QStringLiteral("RxLabel7"), QStringLiteral("WINNER"), QRect(20, 382, 200, 50), 30,
                         QColor(0xff, 0x50, 0x40));
    RxLabel8 = makeLabel<core::CountLabel>(this, QStringLiteral("RxLabel8"), QStringLiteral("0"), QRect(220, 382, 230, 50), 34,
                         QColor(0xff, 0xe2, 0x4a));
}

void TAboutBox4::ImageClick(int k) { emit cardPressed(k); }

void TAboutBox4::BitBtn1Click() { emit confirmPressed(); }

void TAboutBox4::openModal()
{
    // Clearing mayClose_ makes closeEvent refuse any close until closeWindow. The zero-delay timer
    // makes opened fire only once exec has started its event loop.
    mayClose_ = false;
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    QTimer::singleShot(0, this, [this] { emit opened(); });
    exec();
}

void TAboutBox4::closeWindow()
{
    // The flag is set before accept, so a close arriving from here on is no longer ignored.
    mayClose_ = true;
    accept();
}

void TAboutBox4::showOpening()
{
    yellow_ = false;
    RxLabel1->setText(QStringLiteral("0"));
    RxLabel8->setText(QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(RxLabel7), static_cast<QWidget*>(RxLabel8),
                       static_cast<QWidget*>(RxLabel2), static_cast<QWidget*>(BitBtn1)})
        w->hide();
    for (QLabel* l : yes)
        l->hide();
    // The button starts hidden and disabled; showConfirm and enableConfirm are separate, so the
    // controller can show it before it takes presses.
    BitBtn1->setEnabled(false);
    Label1->show();
    setCardsEnabled(true);
}

void TAboutBox4::showCards(const std::array<QString, 3>& names)
{
    for (int k = 0; k < 3; ++k) {
        // Only a card whose picture changes is drawn again.
        const QPixmap picture = pictures_.picture(names[k], CardSize);
        if (Image[k]->pixmap().cacheKey() != picture.cacheKey())
            Image[k]->setPixmap(picture);
        Image[k]->setProperty("picture", names[k]);
        Image[k]->setAccessibleName(QStringLiteral("Card %1, %2").arg(k + 1).arg(spokenCard(names[k])));
        Image[k]->show();
    }
}

// The running count goes through CountLabel::setCount. The final total in showCounted uses plain
// setText, which also hides "Press any key".
void TAboutBox4::showCount(int counted) { static_cast<core::CountLabel*>(RxLabel1)->setCount(QString::number(counted)); }

void TAboutBox4::showCounted(int total)
{
    Label1->hide();
    RxLabel1->setText(QString::number(total));
}

void TAboutBox4::showPrompt(bool shown) { RxLabel2->setVisible(shown); }

void TAboutBox4::showConfirm(bool shown) { BitBtn1->setVisible(shown); }

void TAboutBox4::enableConfirm(bool on) { BitBtn1->setEnabled(on); }

void TAboutBox4::showChosen(int card)
{
    // Any value outside 0..2, such as -1, hides all three labels.
    for (int i = 0; i < 3; ++i)
        yes[i]->setVisible(i == card);
}

void TAboutBox4::setCardsEnabled(bool on)
{
    for (JackPotCard* c : Image)
        c->setEnabled(on);
}

void TAboutBox4::showWinner()
{
    RxLabel7->show();
    RxLabel8->show();
}

void TAboutBox4::showWonCount(int won) { static_cast<core::CountLabel*>(RxLabel8)->setCount(QString::number(won)); }

void TAboutBox4::showWon(int won) { RxLabel8->setText(QString::number(won)); }

void TAboutBox4::keyPressEvent(QKeyEvent* event)
{
    // Alt+F4 is swallowed with a beep and Esc silently. Every other key, F4 without Alt included,
    // goes to the controller as keyPressed.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        QApplication::beep();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;   // no way out by the keyboard
    emit keyPressed(event->key());
}

void TAboutBox4::closeEvent(QCloseEvent* event)
{
    // Only the game closes the window: a miss or the third find.
    if (!mayClose_)
        event->ignore();
}

// The flash of the third find: the window turns yellow for a moment, and
// its texts, mostly yellow and gold, turn dark meanwhile, so that the amount
// won stays readable.
void TAboutBox4::flash(bool on)
{
    yellow_ = on;
    for (QLabel* label : findChildren<QLabel*>()) {
        // Only labels made by makeLabel carry a tone, so the cards, which have none, keep their
        // look.
        const QVariant tone = label->property("tone");
        if (!tone.isValid())
            continue;
        const QColor colour = on ? FlashText : tone.value<QColor>();
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    }
    // The two count labels also get a ground that matches the window: yellow in the flash, black
    // otherwise.
    for (QLabel* count : {RxLabel1, RxLabel8})
        static_cast<core::CountLabel*>(count)->setGround(on ? QColor(Qt::yellow) : QColor(Qt::black));
    update();
}

void TAboutBox4::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole window is filled first, then a gold border is drawn 2 px inside the edge with 10
    // px corners, then the upper-cased title in the top band, dark during the flash.
    p.fillRect(rect(), yellow_ ? QColor(Qt::yellow) : QColor(Qt::black));
    p.setPen(QPen(QColor(0xf2, 0xc8, 0x4b), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    p.setPen(yellow_ ? FlashText : QColor(0xf2, 0xc8, 0x4b));
    p.setFont(core::tableFont(14, QFont::Black));
    p.drawText(QRect(0, 8, width(), 24), Qt::AlignCenter, windowTitle().toUpper());
}

}  // namespace dealora
