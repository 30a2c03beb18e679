/*
 * Builds a frameless, fixed-size about dialog that paints its own maroon plate, carries two
 * rich-text links into the help document and keeps two hidden picture labels. Pressing Y steps
 * counter_ through 0, 1, 2 and back to 0, and showPictures shows Image4 at 1, Image5 at 2 and
 * neither at 0. Showing or hiding the dialog resets the count to 0. A link click is handed to the
 * openAddress callback given at construction, while a mouse press or any key other than Y accepts
 * the dialog.
 */
#include "aboutwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace dealora {

namespace {

// Makes a hidden, centred, word-wrapped label in the same 300 by 110 box at (83, 230), so both
// pictures overlap and only their visibility tells them apart; colour sets only the background.
QLabel* picture(const QString& name, const QString& text, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("background: %1; color: white; border: 3px solid #d6aa3c; border-radius: 12px;"
                                        "font: bold 16pt 'Serif';")
                             .arg(colour.name()));
    label->setGeometry(83, 230, 300, 110);
    label->hide();
    return label;
}

}  // namespace

// The page is the help document's path with an anchor appended, e.g. "help.html" gives
// "help.html#dealora"; an empty path yields just the anchor.
QString Tabout::gamePage(const QString& helpDocument) { return helpDocument + QStringLiteral("#dealora"); }
QString Tabout::packsPage(const QString& helpDocument) { return helpDocument + QStringLiteral("#dealora-packs"); }

Tabout::Tabout(std::function<void(const QString&)> openAddress, const QString& helpDocument, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tabout"));
    setFixedSize(466, 448);
    setAccessibleName(QStringLiteral("About Dealora"));
    setAccessibleDescription(QStringLiteral("Five-card draw video poker: Joker Poker, Jack or Better, Deuces Wild. "
                                            "Play for fun: no money changes hands."));
    setCursor(Qt::PointingHandCursor);
    // Each link spans the full dialog width at vertical position top. The address is HTML-escaped
    // before it goes into href, so quotes or ampersands in the path keep the markup intact; the
    // visible text is inserted as it is.
    auto link = [this, openAddress](const QString& name, const QString& text, const QString& address, int top) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setText(QStringLiteral("<a style='color:#ffe082' href='%1'>%2</a>").arg(address.toHtmlEscaped(), text));
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, top, width(), 28);
        label->setStyleSheet(QStringLiteral("font: bold 12pt 'Sans';"));
        // linkActivated delivers the href; an empty std::function is skipped rather than called.
        connect(label, &QLabel::linkActivated, this, [openAddress](const QString& a) {
            if (openAddress)
                openAddress(a);
        });
        return label;
    };
    abcMouseLabel1 = link(QStringLiteral("abcMouseLabel1"), QStringLiteral("About the game"), gamePage(helpDocument), 360);
    abcMouseLabel2 = link(QStringLiteral("abcMouseLabel2"), QStringLiteral("About card packs"), packsPage(helpDocument), 392);
    Image4 = picture(QStringLiteral("Image4"), QStringLiteral("Thank you for playing!"), QColor(20, 90, 50), this);
    Image5 = picture(QStringLiteral("Image5"), QStringLiteral("Good luck at the tables!"), QColor(20, 40, 110), this);
}

void Tabout::showEvent(QShowEvent* event)
{
    // Each showing starts with no picture visible, whatever earlier Y presses left behind.
    counter_ = 0;
    showPictures();
    QDialog::showEvent(event);
}

void Tabout::hideEvent(QHideEvent* event)
{
    // Resetting on hide as well means counter() reads 0 once the dialog is closed.
    counter_ = 0;
    showPictures();
    QDialog::hideEvent(event);
}

void Tabout::showPictures()
{
    Image4->setVisible(counter_ == 1);
    Image5->setVisible(counter_ == 2);
}

// Image1: the maroon plate with the game's name.
void Tabout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0, QColor(128, 0, 0));
    back.setColorAt(1, QColor(64, 0, 0));
    p.fillRect(rect(), back);
    p.setPen(QPen(QColor(214, 170, 60), 4));
    p.setBrush(Qt::NoBrush);
    // The gold border is inset 8 pixels on every side, so the 4-pixel pen is not clipped at the
    // dialog's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 14, 14);
    p.setPen(QColor(255, 226, 130));
    p.setFont(QFont(QStringLiteral("Serif"), 40, QFont::Black));
    p.drawText(QRectF(0, 40, width(), 70), Qt::AlignCenter, QStringLiteral("DEALORA"));
    p.setPen(QColor(245, 235, 215));
    p.setFont(QFont(QStringLiteral("Sans"), 13, QFont::Bold));
    p.drawText(QRectF(30, 120, width() - 60, 100), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Five-card draw video poker\nJoker Poker \u00b7 Jack or Better \u00b7 Deuces Wild"));
    p.setFont(QFont(QStringLiteral("Sans"), 10));
    p.drawText(QRectF(30, 310, width() - 60, 40), Qt::AlignCenter, QStringLiteral("Play for fun: no money changes hands."));
}

void Tabout::mousePressEvent(QMouseEvent*) { accept(); }

void Tabout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Y) {
        accept();
        return;
    }
    // Y cycles 0, 1, 2, 0 without closing: the first press shows Image4, the second Image5, and
    // the third hides both.
    counter_ = (counter_ + 1) % 3;
    showPictures();
}

}  // namespace dealora
