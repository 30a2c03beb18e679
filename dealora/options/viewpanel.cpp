/*
 * Builds the "View" options page: two drawn monitor pictures over two radio buttons for window or
 * full-screen play, a resolution note, and a box that keeps the choice for the next run. The main
 * form sets the buttons with showScreenMode and reads them back with screenMode, while load and
 * store carry only the keep-choice box to and from Options. Choosing "In Window", by its button or
 * its picture, runs RadioButton5Click. When setSmallScreen has flagged the screen as small, that
 * handler emits screenTooSmall and puts the choice back on full screen.
 */
#include "viewpanel.h"

#include "picturepanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dealora {

namespace {

// A monitor with the game in a window on the desktop, or over all of it.
QPixmap screenPicture(bool fullScreen)
{
    // A 150x112 transparent pixmap; the rounded rectangle is the monitor face, and the small
    // rectangle and line below it are its stand and foot.
    QPixmap pixmap(150, 112);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 3));
    p.setBrush(QColor(70, 110, 170));
    p.drawRoundedRect(QRectF(4, 4, 142, 88), 5, 5);
    p.drawRect(QRectF(62, 92, 26, 12));
    p.drawLine(QPointF(50, 106), QPointF(100, 106));
    p.setPen(QPen(QColor(90, 10, 10), 2));
    p.setBrush(QColor(18, 96, 52));
    // Full screen fills the face almost to its edge; the window is a smaller green rectangle in
    // its middle.
    const QRectF game = fullScreen ? QRectF(10, 10, 130, 76) : QRectF(38, 24, 74, 52);
    p.drawRect(game);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Five cards of width w, each 1.4w apart from 0.6w in; full screen gives w = 130/8 = 16.25, so
    // the cards span x 19.75 to 127 inside the game's right edge at 140.
    const qreal w = game.width() / 8;
    for (int i = 0; i < 5; ++i)
        p.drawRoundedRect(QRectF(game.left() + w * (0.6 + 1.4 * i), game.center().y() - w * 0.2, w, w * 1.35), 1.5, 1.5);
    return pixmap;
}

}  // namespace

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("View"));
    GroupBox4 = new QGroupBox(QStringLiteral("View"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* window = new PicturePanel(QStringLiteral("Image4"), screenPicture(false), GroupBox4);
    auto* full = new PicturePanel(QStringLiteral("Image5"), screenPicture(true), GroupBox4);
    window->setAccessibleName(QStringLiteral("In Window"));
    full->setAccessibleName(QStringLiteral("Full Screen"));
    RadioButton5 = new QRadioButton(QStringLiteral("In Window"), GroupBox4);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    RadioButton6 = new QRadioButton(QStringLiteral("Full Screen"), GroupBox4);
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    // Full screen stands until showScreenMode sets the mode read from the store.
    RadioButton6->setChecked(true);
    Label81 = new QLabel(QStringLiteral("Required Screen resolution >800x600"), GroupBox4);
    Label81->setObjectName(QStringLiteral("Label81"));
    Label81->setStyleSheet(QStringLiteral("color: #606060;"));
    auto* grid = new QGridLayout(GroupBox4);
    grid->addWidget(window, 0, 0, Qt::AlignCenter);
    grid->addWidget(full, 0, 1, Qt::AlignCenter);
    grid->addWidget(RadioButton5, 1, 0, Qt::AlignCenter);
    grid->addWidget(RadioButton6, 1, 1, Qt::AlignCenter);
    grid->addWidget(Label81, 2, 0, Qt::AlignCenter);
    CheckBox3 = new QCheckBox(QStringLiteral("Store view options"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox4);
    layout->addWidget(CheckBox3);
    layout->addStretch(1);

    // Only "In Window" needs the check, so only it and its picture reach RadioButton5Click; full
    // screen is always allowed.
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { RadioButton5Click(); });
    // The button is checked first so the handler can undo it if the screen is too small.
    connect(window, &PicturePanel::clicked, this, [this] {
        RadioButton5->setChecked(true);
        RadioButton5Click();
    });
    connect(full, &PicturePanel::clicked, this, [this] { RadioButton6->setChecked(true); });
}

void ViewPanel::load(const Options& o) { CheckBox3->setChecked(o.StoreViewOptions); }

void ViewPanel::store(Options& o) const { o.StoreViewOptions = CheckBox3->isChecked(); }

// Any mode other than 1 shows "In Window".
void ViewPanel::showScreenMode(int screenMode)
{
    (screenMode == 1 ? RadioButton6 : RadioButton5)->setChecked(true);
}

int ViewPanel::screenMode() const { return RadioButton6->isChecked() ? 1 : 0; }

void ViewPanel::RadioButton5Click()
{
    // smallScreen_ is false until setSmallScreen says otherwise, so by default the choice stands.
    if (!smallScreen_)
        return;
    emit screenTooSmall();
    // Both radio buttons share GroupBox4 as parent, so checking "Full Screen" unchecks "In
    // Window".
    RadioButton6->setChecked(true);
}

}  // namespace dealora
