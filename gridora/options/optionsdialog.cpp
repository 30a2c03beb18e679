/*
 * Builds the options dialog's four pages and moves an Options value in and out of its controls:
 * load writes a value into them and options reads one back. The click handlers keep the five game
 * boxes, the five back boxes and the two view boxes exclusive. The list of desktop decks is filled
 * only on the first visit to the Deck page, and until then the chosen deck id waits in deck_. The
 * deck loaded for the preview can be handed to the table through takeDeck.
 */
#include "optionsdialog.h"

#include "gridora/doubleup/coingame.h"
#include "gridora/round/dealing.h"
#include "gridora/round/grid.h"

#include "core/platform/svgdeck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace gridora {

namespace {

// A picture that selects its choice when clicked.
class PictureLabel : public QLabel {
public:
    PictureLabel(const QPixmap& pixmap, std::function<void()> onClick, QWidget* parent)
        : QLabel(parent), onClick_(std::move(onClick))
    {
        setPixmap(pixmap);
        setAlignment(Qt::AlignCenter);
        // Only pictures with an action show the hand; the view page's pictures pass none.
        if (onClick_)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acts on the release of the left button only, so other buttons do nothing.
        if (onClick_ && event->button() == Qt::LeftButton)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The two pictures of the view page: the game in a window on the desktop,
// and the game over the whole screen.
QPixmap screenPicture(bool fullScreen)
{
    // A small monitor drawn at 120 by 90 on a transparent background.
    QPixmap pixmap(120, 90);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 3));
    p.setBrush(QColor(70, 110, 170));
    p.drawRoundedRect(QRectF(4, 4, 112, 70), 4, 4);
    p.drawRect(QRectF(50, 74, 20, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 110, 60));
    // For full screen the green table fills the monitor's screen; in a window it is a smaller
    // rectangle in the middle.
    p.drawRect(fullScreen ? QRectF(8, 8, 104, 62) : QRectF(30, 22, 60, 40));
    return pixmap;
}

// Makes a check box with a Latin-1 caption and an object name, ticked as asked.
QCheckBox* box(const char* name, const char* caption, bool checked, QWidget* parent)
{
    auto* b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(checked);
    return b;
}

}  // namespace

Toptions::Toptions(const Options& start, const core::PictureSource& pictures, QWidget* parent)
    : ModalWindow(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Toptions"));
    setWindowTitle(QStringLiteral("Options"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(optionsPage(start), QStringLiteral("Options"));
    PageControl1->addTab(gamePage(pictures, start.AdditionalGame), QStringLiteral("Additional game"));
    PageControl1->addTab(viewPage(), QStringLiteral("View"));
    PageControl1->addTab(deckPage(pictures, start.BackDesign), QStringLiteral("Deck"));
    // The desktop's decks are looked for when the page is first shown, not
    // at every start of the game.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == deckPage_)
            listDecks();
    });
    // Runs after all four pages exist, because it sets controls on each of them and stores the
    // deck id in deck_.
    load(start);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Toptions::BitBtn1Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    setFixedSize(460, 380);
    // load gives the spinner the value it already has, so valueChanged does not fire and
    // RSp1Change never runs. The delay must therefore be set here once.
    dealDelay_ = dealDelayOfSpeed(RSp1->value());
}

QWidget* Toptions::optionsPage(const Options& start)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    glCheckBox1 = box("glCheckBox1", "  Sound On", start.SoundOn, page);
    glCheckBox2 = box("glCheckBox2", "  Hint show ", start.HintShow, page);
    glCheckBox4 = box("glCheckBox4", "  Striptease  show ", start.PictureShow, page);
    // Starts unticked; load then ticks it when AnimateForms is off.
    glCheckBox = box("glCheckBox", "  Disable animate forms", false, page);
    Volume = new QSlider(Qt::Horizontal, page);
    Volume->setObjectName(QStringLiteral("Volume"));
    Volume->setRange(0, 100);
    Volume->setPageStep(10);
    Volume->setValue(std::clamp(start.Volume, 0, 100));
    Volume->setFixedWidth(140);
    Volume->setToolTip(QStringLiteral("Volume"));
    Volume->setAccessibleName(QStringLiteral("Volume"));
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(glCheckBox1);
    soundRow->addWidget(Volume);
    soundRow->addStretch();
    layout->addLayout(soundRow);
    for (QCheckBox* b : {glCheckBox2, glCheckBox4, glCheckBox})
        layout->addWidget(b);
    auto* speedRow = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Deals speed "), page);
    caption->setObjectName(QStringLiteral("RxLabel1"));
    RSp1 = new QSpinBox(page);
    RSp1->setObjectName(QStringLiteral("RSp1"));
    RSp1->setRange(1, 10);
    RSp1->setSingleStep(1);
    // A DealSpeed outside 1..10 is held to that range by the spin box.
    RSp1->setValue(start.DealSpeed);
    // Every change of speed recomputes dealDelay_, which DealDelay returns.
    connect(RSp1, &QSpinBox::valueChanged, this, &Toptions::RSp1Change);
    caption->setBuddy(RSp1);
    RSp1->setAccessibleName(QStringLiteral("Deals speed"));
    speedRow->addWidget(caption);
    speedRow->addWidget(RSp1);
    speedRow->addStretch();
    layout->addLayout(speedRow);
    layout->addStretch();
    return page;
}

QWidget* Toptions::gamePage(const core::PictureSource& pictures, int game)
{
    static const char* const names[] = {"CBMon", "CBbs", "CBrb", "CBrand", "CBno"};
    static const char* const captions[] = {"  Coin", "  Big - Small", "  Red - Black", "  Random choose",
                                           "  No add. game"};
    const QString pictureNames[] = {QString::fromLatin1(closedHandPicture(Hand::Right)), QStringLiteral("KH"),
                                    QStringLiteral("QV"), QStringLiteral("PP"), QStringLiteral("R1")};
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    for (int k = 0; k < 5; ++k) {
        // The value k + 1 follows the numbering of AdditionalGameChoice, from CoinGame = 1 to
        // NoGame = 5.
        const int value = k + 1;
        auto* picture = new PictureLabel(pictures.picture(pictureNames[k], QSize(56, 80)),
                                         [this, value] { additionalGameClick(value); }, page);
        picture->setAccessibleName(QString::fromLatin1(captions[k]).trimmed());
        gameBox_[k] = box(names[k], captions[k], value == game, page);
        connect(gameBox_[k], &QCheckBox::clicked, this, [this, value] { additionalGameClick(value); });
        // Three choices to a row, each picture above its box. For example, k = 4 goes to row 2,
        // column 1, with its box in row 3.
        layout->addWidget(picture, (k / 3) * 2, k % 3);
        layout->addWidget(gameBox_[k], (k / 3) * 2 + 1, k % 3);
    }
    return page;
}

QWidget* Toptions::viewPage()
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("View"), page);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* layout = new QGridLayout(group);
    for (bool fullScreen : {false, true}) {
        auto* picture = new PictureLabel(screenPicture(fullScreen), nullptr, group);
        picture->setAccessibleName(fullScreen ? QStringLiteral("Full screen") : QStringLiteral("In window"));
        layout->addWidget(picture, 0, fullScreen ? 1 : 0);
    }
    // Full screen starts ticked; showScreenMode later sets both boxes from the mode.
    glCheckBox3 = box("glCheckBox3", "In window", false, group);
    glCheckBox5 = box("glCheckBox5", "Full screen", true, group);
    connect(glCheckBox3, &QCheckBox::clicked, this, &Toptions::glCheckBox3Click);
    connect(glCheckBox5, &QCheckBox::clicked, this, &Toptions::glCheckBox5Click);
    layout->addWidget(glCheckBox3, 1, 0, Qt::AlignHCenter);
    layout->addWidget(glCheckBox5, 1, 1, Qt::AlignHCenter);
    auto* note = new QLabel(QStringLiteral("Required screen resolution > 800x600"), group);
    note->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(note, 2, 0, 1, 2, Qt::AlignHCenter);
    CheckBox1 = box("CheckBox1", "Store view options", true, group);
    layout->addWidget(CheckBox1, 3, 0, 1, 2);
    outer->addWidget(group);
    outer->addStretch();
    return page;
}

QWidget* Toptions::deckPage(const core::PictureSource& pictures, char back)
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    for (int k = 0; k < 5; ++k) {
        const int choice = k + 1;
        // Choice 1 is design '5' and choice 5 is design '9'.
        const char design = static_cast<char>('5' + k);
        auto* picture = new PictureLabel(pictures.picture(QString::fromLatin1(backPicture(design)), QSize(64, 92)),
                                         [this, choice] { backClick(choice); }, page);
        picture->setObjectName(QStringLiteral("Image%1").arg(3 + k));
        picture->setAccessibleName(QStringLiteral("Card back %1").arg(choice));
        // The object names are cd1 to cd5. The temporary Latin-1 bytes last until the end of the
        // full expression, which covers the call to box.
        cd_[k] = box(QStringLiteral("cd%1").arg(choice).toLatin1().constData(), "", design == back, page);
        cd_[k]->setAccessibleName(QStringLiteral("Card back %1").arg(choice));
        connect(cd_[k], &QCheckBox::clicked, this, [this, choice] { backClick(choice); });
        layout->addWidget(picture, 0, k);
        layout->addWidget(cd_[k], 1, k, Qt::AlignHCenter);
    }
    auto* caption = new QLabel(QStringLiteral("Cards "), page);
    caption->setObjectName(QStringLiteral("CardsLabel"));
    Cards = new QComboBox(page);
    Cards->setObjectName(QStringLiteral("Cards"));
    Cards->setToolTip(QStringLiteral("The card faces: ours, or a deck of the desktop's card games"));
    Cards->setAccessibleName(QStringLiteral("Cards"));
    // The first entry's id is empty, and an empty id means our own cards throughout this dialog.
    Cards->addItem(QStringLiteral("Our own cards"), QString());
    caption->setBuddy(Cards);
    cardsPreview_ = new QLabel(page);
    cardsPreview_->setObjectName(QStringLiteral("CardsPreview"));
    cardsPreview_->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption, 2, 0);
    layout->addWidget(Cards, 2, 1, 1, 4);
    layout->addWidget(cardsPreview_, 3, 0, 1, 5);
    layout->setRowStretch(4, 1);
    // Kept so that the tab handler can tell when the Deck page becomes current.
    deckPage_ = page;
    return page;
}

Toptions::~Toptions() = default;

void Toptions::listDecks()
{
    // The desktop is searched once per dialog; later visits to the page keep the list as it is.
    if (decksListed_)
        return;
    decksListed_ = true;
    // Signals stay blocked while entries are added and the current one is chosen.
    QSignalBlocker quiet(Cards);
    for (const core::DeckInfo& info : core::SvgDeck::find())
        Cards->addItem(info.name, info.id);
    const int chosen = Cards->findData(QString::fromStdString(deck_));
    // findData gives -1 for a deck that is not installed, so the list falls back to our own cards.
    Cards->setCurrentIndex(std::max(0, chosen));
    connect(Cards, &QComboBox::currentIndexChanged, this, &Toptions::showDeck);
    // The index was set with signals blocked and the connect comes after it, so the first preview
    // is drawn here.
    showDeck(Cards->currentIndex());
}

// Two faces of the deck the list shows. A deck that cannot be drawn is
// taken off the list, and our own cards are shown.
void Toptions::showDeck(int entry)
{
    // For entry 0 the id is empty: no deck is loaded and the preview draws our own faces.
    const QString id = Cards->itemData(entry).toString();
    previewDeck_.reset();
    if (!id.isEmpty()) {
        previewDeck_ = core::SvgDeck::load(core::SvgDeck::findById(id));
        if (!previewDeck_) {
            QSignalBlocker quiet(Cards);
            // The deck that failed to load is removed, and entry 0 is chosen without a new signal.
            // previewDeck_ stays null, so the preview below draws our own faces.
            Cards->removeItem(entry);
            Cards->setCurrentIndex(0);
        } else {
            previewDeck_->setMsPerMegapixel(0);   // the preview waits for its two cards
        }
    }
    const QSize card(64, 92);
    // Two cards side by side with 8 pixels between them make a picture of 136 by 92.
    QPixmap pair(2 * card.width() + 8, card.height());
    pair.fill(Qt::transparent);
    QPainter p(&pair);
    const core::OwnPictures own;
    const char* const faces[] = {"AH", "KV"};
    for (int k = 0; k < 2; ++k) {
        const QString name = QString::fromLatin1(faces[k]);
        const QPixmap face = previewDeck_ ? previewDeck_->picture(name, card) : own.picture(name, card);
        p.drawPixmap(k * (card.width() + 8), 0, face);
    }
    // The painter is ended before the pixmap it drew on is handed to the label.
    p.end();
    cardsPreview_->setPixmap(pair);
}

std::unique_ptr<core::SvgDeck> Toptions::takeDeck(const std::string& id)
{
    // The deck is given only when the preview holds exactly the id asked for; otherwise the result
    // is null and the dialog keeps its deck.
    if (!previewDeck_ || previewDeck_->info().id.toStdString() != id)
        return nullptr;
    previewDeck_->setMsPerMegapixel(-1);
    // After the move previewDeck_ is empty, so a second call returns null.
    return std::move(previewDeck_);
}

void Toptions::load(const Options& o)
{
    glCheckBox1->setChecked(o.SoundOn);
    Volume->setValue(std::clamp(o.Volume, 0, 100));
    glCheckBox2->setChecked(o.HintShow);
    glCheckBox4->setChecked(o.PictureShow);
    // The box says "Disable", so it holds the opposite of AnimateForms.
    glCheckBox->setChecked(!o.AnimateForms);
    RSp1->setValue(o.DealSpeed);
    // The click handlers are reused so that exactly the matching box is ticked.
    additionalGameClick(o.AdditionalGame);
    // Turns '5'..'9' into 1..5; for example, '7' ticks box 3. A design outside that range ticks
    // none, and options() then reads '5'.
    backClick(o.BackDesign - '5' + 1);
    CheckBox1->setChecked(o.StoreViewOptions);
    deck_ = o.Deck;
    // Until the list exists only deck_ is kept; once it exists, the combo box follows the value.
    if (decksListed_) {
        const int chosen = Cards->findData(QString::fromStdString(deck_));
        Cards->setCurrentIndex(std::max(0, chosen));
    }
}

void Toptions::showScreenMode(int screenMode)
{
    // Mode 0 is a window, and every other value is full screen.
    glCheckBox3->setChecked(screenMode == 0);
    glCheckBox5->setChecked(screenMode != 0);
}

Options Toptions::options() const
{
    Options o;
    o.SoundOn = glCheckBox1->isChecked();
    o.Volume = Volume->value();
    o.HintShow = glCheckBox2->isChecked();
    o.PictureShow = glCheckBox4->isChecked();
    o.AnimateForms = !glCheckBox->isChecked();
    o.DealSpeed = RSp1->value();
    // CoinGame is used if no box is ticked; if several are ticked, the last one ticked wins.
    o.AdditionalGame = CoinGame;
    for (int k = 0; k < 5; ++k)
        if (gameBox_[k]->isChecked())
            o.AdditionalGame = static_cast<AdditionalGameChoice>(k + 1);
    o.BackDesign = '5';
    for (int k = 0; k < 5; ++k)
        if (cd_[k]->isChecked())
            o.BackDesign = static_cast<char>('5' + k);
    o.StoreViewOptions = CheckBox1->isChecked();
    // If the Deck page was never shown, the id given to load comes back unchanged.
    o.Deck = decksListed_ ? Cards->currentData().toString().toStdString() : deck_;
    return o;
}

// Reads only the Full screen box, which glCheckBox3Click and glCheckBox5Click keep opposite to In
// window.
int Toptions::screenMode() const { return glCheckBox5->isChecked() ? 1 : 0; }

int Toptions::DealDelay() const { return dealDelay_; }

// The same mapping as in the constructor, dealDelayOfSpeed, applied to each new speed.
void Toptions::RSp1Change(int speed) { dealDelay_ = dealDelayOfSpeed(speed); }

void Toptions::additionalGameClick(int game)
{
    // One of five: the clicked box stays ticked even when the click unticked it.
    for (int k = 0; k < 5; ++k)
        gameBox_[k]->setChecked(k + 1 == game);
}

// Unticking either view box ticks the other, so exactly one of the two stays ticked.
void Toptions::glCheckBox3Click() { glCheckBox5->setChecked(!glCheckBox3->isChecked()); }

void Toptions::glCheckBox5Click() { glCheckBox3->setChecked(!glCheckBox5->isChecked()); }

void Toptions::backClick(int k)
{
    // As with the games, clicking the back that is already chosen leaves it ticked.
    for (int i = 0; i < 5; ++i)
        cd_[i]->setChecked(i + 1 == k);
}

// Closes the dialog with the accepted result.
void Toptions::BitBtn1Click() { accept(); }

}  // namespace gridora
