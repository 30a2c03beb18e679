/*
 * Builds the about box. A painted background widget fills the whole dialog. A label over its
 * framed spot shows a hidden card picture, and two link labels below pass their targets to the
 * openUrl callback. A click on the background, or any key but Y, ends the dialog with reject. Y
 * steps counter_ through 0, 1, 2 and back to 0, and showCounterPicture turns the counter into the
 * picture name stored on Image2 and its pixmap. done resets the counter before the dialog closes,
 * so each opening starts with no picture shown.
 */
#include "aboutwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace gridora {

const char* const Tabout::WebSite = "https://gridora.example.org/";
const char* const Tabout::Mail = "mailto:games@gridora.example.org";

namespace {

// The hidden pictures Image3 and Image4: two of our card pictures.
const char* const Image3Picture = "PP";
const char* const Image4Picture = "AH";

const char* const Blurb = "Twelve lines poker on a grid of five by five cards, with the coin in hand, "
                          "Big - Small and Red - Black and the find-the-joker jackpot.";

// Image1: the box's background; a click closes the box.
class AboutBackground : public QWidget {
public:
    AboutBackground(Tabout* box) : QWidget(box), box_(box)
    {
        setObjectName(QStringLiteral("Image1"));
        // The box's first focus: any key but Y closes it, Tab reaches the links.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("About Gridora"));
        setAccessibleDescription(QString::fromLatin1(Blurb));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(12, 70, 40));
        sky.setColorAt(1, QColor(3, 25, 14));
        p.fillRect(rect(), sky);
        p.setPen(QPen(QColor(220, 180, 60), 4));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        QFont title(QStringLiteral("Serif"), 34, QFont::Bold);
        p.setFont(title);
        p.setPen(QColor(255, 215, 90));
        p.drawText(QRect(0, 24, width(), 60), Qt::AlignCenter, QStringLiteral("Gridora"));
        p.setFont(QFont(QStringLiteral("Sans"), 12));
        p.setPen(QColor(235, 235, 235));
        p.drawText(QRect(30, 90, width() - 60, 90), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromLatin1(Blurb));
        p.setPen(QPen(QColor(255, 215, 90, 90), 1));
        // A faint frame at exactly Image2's geometry (133, 190, 200 x 170), so the spot stays
        // outlined while the label is empty.
        p.drawRect(QRect(133, 190, 200, 170));
    }
    // Accepting the press makes this widget receive the matching release, which is where the close
    // happens.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            box_->Image1Click();
    }

private:
    Tabout* box_;
};

}  // namespace

Tabout::Tabout(std::function<void(const QUrl&)> openUrl, QWidget* parent)
    : ModalWindow(parent), openUrl_(std::move(openUrl))
{
    setObjectName(QStringLiteral("Tabout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(466, 448);
    auto* background = new AboutBackground(this);
    // Covers the whole fixed 466 x 448 area, so a click anywhere that is not on a link reaches the
    // background.
    background->setGeometry(rect());

    // Image2 and the links are created after the background, so they stack above it.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(133, 190, 200, 170);
    Image2->setAlignment(Qt::AlignCenter);
    // Clicks pass through the picture to the background below it, so clicking the picture also
    // closes the box.
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto link = [this](const QString& name, const QString& target, const QString& text, int y) {
        auto* label = new QLabel(QStringLiteral("<a style=\"color:#ffd75a\" href=\"%1\">%2</a>").arg(target, text), this);
        label->setObjectName(name);
        label->setGeometry(0, y, width(), 24);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setAccessibleName(text);
        // The label does not open links itself; linkActivated hands the href string to openLink.
        connect(label, &QLabel::linkActivated, this, &Tabout::openLink);
    };
    link(QStringLiteral("site"), QString::fromLatin1(WebSite), QStringLiteral("gridora.example.org"), 376);
    link(QStringLiteral("mail"), QString::fromLatin1(Mail), QStringLiteral("games@gridora.example.org"), 404);
    // Called after setFixedSize, so the centring uses the final 466 x 448 size.
    centreOnScreen();
}

// Empty while counter_ is 0, because showCounterPicture stores an empty QString then.
QString Tabout::shownPicture() const { return Image2->property("picture").toString(); }

void Tabout::Image1Click() { reject(); }

void Tabout::openLink(const QString& link)
{
    // If no callback was given, activating a link does nothing.
    if (openUrl_)
        openUrl_(QUrl(link));
}

void Tabout::showCounterPicture()
{
    // counter_ 1 picks Image4Picture, 2 picks Image3Picture, and any other value gives no picture.
    // The property is set before the branch, so shownPicture matches the label in every case.
    const char* name = counter_ == 1 ? Image4Picture : counter_ == 2 ? Image3Picture : nullptr;
    Image2->setProperty("picture", name ? QString::fromLatin1(name) : QString());
    if (!name) {
        Image2->clear();
        return;
    }
    Image2->setPixmap(pictures_.picture(QString::fromLatin1(name), QSize(110, 160)));
}

void Tabout::keyPressEvent(QKeyEvent* event)
{
    // Every key is accepted here, so no key press reaches the parent widget.
    event->accept();
    if (event->key() == Qt::Key_Y) {
        // Cycles 0 to 1 to 2 and back to 0, so three presses of Y return to the empty picture.
        counter_ = (counter_ + 1) % 3;
        showCounterPicture();
        return;
    }
    reject();
}

void Tabout::done(int result)
{
    // Runs for accept and reject alike, so a closed box never keeps a hidden picture for its next
    // showing.
    counter_ = 0;
    showCounterPicture();
    ModalWindow::done(result);
}

}  // namespace gridora
