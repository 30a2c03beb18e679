/*
 * Builds the "Cards" page: a choice between the program's own pack and an entry of ComboBox2, plus
 * five card backs. Pack names sit in the combo without item data, ahead of the desktop decks,
 * which carry their id as data, so an empty currentData means a pack. Changing the entry either
 * asks the owner for a pack preview through packShown, or loads the deck into previewDeck_ and
 * draws two of its faces. takeDeck then hands that loaded deck over, and keptDeck_ carries the
 * loaded options' deck until addDecks can list and select it.
 */
#include "cardspanel.h"

#include "picturepanel.h"

#include "core/platform/picturesource.h"
#include "core/platform/svgdeck.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dealora {

CardsPanel::CardsPanel(const core::PictureSource& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures)
{
    setObjectName(QStringLiteral("Cards"));
    // Draws faces from the shared picture source; showDeckPreview substitutes its own lambda that
    // draws from the deck.
    auto face = [&pictures](const QString& name, QSize size) { return pictures.picture(name, size); };
    // One button group for p2 and p3, since they live in different group boxes and Qt's automatic
    // exclusivity works only among siblings.
    auto* packs = new QButtonGroup(this);

    GroupBox5 = new QGroupBox(QStringLiteral("Pack"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto* image10 = new PicturePanel(QStringLiteral("Image10"),
                                     cardPairPicture(QStringLiteral("AV2"), QStringLiteral("KH2"), face), GroupBox5);
    Image10 = image10;
    image10->setAccessibleName(QStringLiteral("Internal Pack"));
    p2 = new QRadioButton(QStringLiteral("Internal Pack"), GroupBox5);
    p2->setObjectName(QStringLiteral("p2"));
    // The internal pack is the starting choice; load may switch to p3 once the saved deck is
    // listed.
    p2->setChecked(true);
    auto* internal = new QVBoxLayout(GroupBox5);
    internal->addWidget(Image10, 0, Qt::AlignCenter);
    internal->addWidget(p2, 0, Qt::AlignCenter);

    GroupBox15 = new QGroupBox(QStringLiteral("Other Pack"), this);
    GroupBox15->setObjectName(QStringLiteral("GroupBox15"));
    auto* image9 = new PicturePanel(QStringLiteral("Image9"),
                                    cardPairPicture(QStringLiteral("QB0"), QStringLiteral("JK0"), face), GroupBox15);
    Image9 = image9;
    image9->setAccessibleName(QStringLiteral("Other Pack"));
    p3 = new QRadioButton(QStringLiteral("Other Pack"), GroupBox15);
    p3->setObjectName(QStringLiteral("p3"));
    ComboBox2 = new QComboBox(GroupBox15);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(260);
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    RxSpeedButton1 = new QPushButton(QStringLiteral("Download new Pack"), GroupBox15);
    RxSpeedButton1->setObjectName(QStringLiteral("RxSpeedButton1"));
    auto* other = new QGridLayout(GroupBox15);
    other->addWidget(Image9, 0, 0, 2, 1, Qt::AlignCenter);
    other->addWidget(ComboBox2, 0, 1);
    other->addWidget(RxSpeedButton1, 1, 1, Qt::AlignLeft);
    other->addWidget(p3, 2, 0, Qt::AlignCenter);
    other->setColumnStretch(1, 1);
    packs->addButton(p2);
    packs->addButton(p3);

    GroupBox1 = new QGroupBox(QStringLiteral("Deck"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* backs = new QGridLayout(GroupBox1);
    auto* backGroup = new QButtonGroup(this);
    const char* const backNames[5] = {"R", "R1", "R2", "R3", "R4"};
    for (int k = 0; k < 5; ++k) {
        // Picture names i1, I2..I5 and button names RBD1..RBD5 follow k + 1; the picture and the
        // button both route to backClick, so clicking a card selects its button.
        auto* picture = new PicturePanel(k == 0 ? QStringLiteral("i1") : QStringLiteral("I%1").arg(k + 1),
                                         pictures.picture(QString::fromLatin1(backNames[k]), QSize(70, 94)), GroupBox1);
        auto* button = new QRadioButton(GroupBox1);
        button->setObjectName(QStringLiteral("RBD%1").arg(k + 1));
        button->setAccessibleName(QStringLiteral("Card back %1").arg(k + 1));
        picture->setAccessibleName(QStringLiteral("Card back %1").arg(k + 1));
        backGroup->addButton(button);
        backs->addWidget(picture, 0, k, Qt::AlignCenter);
        backs->addWidget(button, 1, k, Qt::AlignCenter);
        backPicture[k] = picture;
        RBD[k] = button;
        connect(picture, &PicturePanel::clicked, this, [this, k] { backClick(k + 1); });
        connect(button, &QRadioButton::clicked, this, [this, k] { backClick(k + 1); });
    }
    RBD[0]->setChecked(true);

    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox5, 1);
    top->addWidget(GroupBox15, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);

    connect(p3, &QRadioButton::clicked, this, [this] { p3Click(); });
    connect(p2, &QRadioButton::clicked, this, [this] { Image10Click(); });
    connect(image9, &PicturePanel::clicked, this, [this] { Image9Click(); });
    connect(image10, &PicturePanel::clicked, this, [this] { Image10Click(); });
    connect(RxSpeedButton1, &QPushButton::clicked, this, [this] { emit downloadRequested(); });
    // An entry without data is a pack: the owner gets its text and supplies the preview through
    // showPackPreview. An entry with data is a deck id and is previewed here.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] {
        const QString deck = shownDeck();
        if (deck.isEmpty())
            emit packShown(ComboBox2->currentText());
        else
            showDeckPreview(deck);
    });
}

CardsPanel::~CardsPanel() = default;

// A saved deck that is not yet listed stays in keptDeck_ for addDecks to select later; choosing
// the internal pack clears keptDeck_. A card back outside 1..5 is clamped, so 0 selects RBD1.
void CardsPanel::load(const Options& o)
{
    if (o.InternalPack)
        p2->setChecked(true);
    keptDeck_ = o.InternalPack ? std::string() : o.Deck;
    if (const int entry = ComboBox2->findData(QString::fromStdString(keptDeck_)); !keptDeck_.empty() && entry >= 0) {
        ComboBox2->setCurrentIndex(entry);
        p3->setChecked(true);
    }
    RBD[std::clamp(o.CardBack, 1, 5) - 1]->setChecked(true);
}

void CardsPanel::store(Options& o) const
{
    o.InternalPack = p2->isChecked();
    // A pack entry has no id, so choosing a pack stores an empty Deck, just as the internal pack
    // does.
    o.Deck = o.InternalPack ? std::string() : shownDeck().toStdString();
    o.CardBack = CardBack();
}

// Each new name goes after the packs already listed and before the first deck: with [PackA,
// DeckX], PackB is inserted at index 1, giving [PackA, PackB, DeckX]. A name already listed or
// shown now is skipped.
void CardsPanel::addPacks(const QStringList& names)
{
    for (const QString& name : names)
        if (name != ComboBox2->currentText() && ComboBox2->findText(name, Qt::MatchExactly) < 0) {
            // Before the first deck: the packs come first.
            int at = 0;
            while (at < ComboBox2->count() && ComboBox2->itemData(at).toString().isEmpty())
                ++at;
            ComboBox2->insertItem(at, name);
        }
}

// Decks are matched by id, not by name, so two decks with the same name both appear.
void CardsPanel::addDecks(const QList<core::DeckInfo>& decks)
{
    for (const core::DeckInfo& deck : decks)
        if (ComboBox2->findData(deck.id) < 0)
            ComboBox2->addItem(deck.name, deck.id);
    // Repeats load's selection now that the saved deck may be listed; with no kept deck nothing is
    // selected.
    if (const int entry = ComboBox2->findData(QString::fromStdString(keptDeck_)); !keptDeck_.empty() && entry >= 0) {
        ComboBox2->setCurrentIndex(entry);
        p3->setChecked(true);
    }
}

QString CardsPanel::shownDeck() const { return ComboBox2->currentData().toString(); }

// Two faces of the deck, drawn by it (ours where it has none); a deck that
// cannot be drawn shows ours and is not taken.
void CardsPanel::showDeckPreview(const QString& id)
{
    // Each call replaces the previous preview deck and releases it.
    previewDeck_ = core::SvgDeck::load(core::SvgDeck::findById(id));
    if (previewDeck_)
        previewDeck_->setMsPerMegapixel(0);   // the preview waits for its two cards
    auto face = [this](const QString& name, QSize size) {
        const QPixmap drawn = previewDeck_ ? previewDeck_->picture(name, size) : QPixmap();
        // The fallback swaps the third character of the face name for 2, so QB0 is drawn from our
        // QB2 and JK0 from our JK2.
        return drawn.isNull() ? pictures_.picture(QString(name).replace(2, 1, u'2'), size) : drawn;
    };
    showPackPreview(cardPairPicture(QStringLiteral("QB0"), QStringLiteral("JK0"), face));
}

// Ownership moves to the caller and previewDeck_ is left empty, so a second call for the same id
// returns null until the entry is previewed again.
std::unique_ptr<core::SvgDeck> CardsPanel::takeDeck(const QString& id)
{
    if (!previewDeck_ || previewDeck_->info().id != id)
        return nullptr;
    previewDeck_->setMsPerMegapixel(-1);   // the table's cards: learn the deck's pace
    return std::move(previewDeck_);
}

bool CardsPanel::otherPack() const { return p3->isChecked(); }

void CardsPanel::selectInternalPack() { p2->setChecked(true); }

// Returns the first checked back as 1..5, or 1 when none is checked.
int CardsPanel::CardBack() const
{
    for (int k = 0; k < 5; ++k)
        if (RBD[k]->isChecked())
            return k + 1;
    return 1;
}

// Choosing Other Pack while the list text is empty is undone at once: the owner is notified and
// the internal pack is checked again.
void CardsPanel::p3Click()
{
    if (!ComboBox2->currentText().isEmpty())
        return;
    emit noPackSelected();
    p2->setChecked(true);
}

// Clicking the picture acts like clicking p3, including the fallback when the list is empty.
void CardsPanel::Image9Click()
{
    p3->setChecked(true);
    p3Click();
}

void CardsPanel::Image10Click() { p2->setChecked(true); }

void CardsPanel::showPackPreview(const QPixmap& picture) { Image9->setPixmap(picture); }

// Clamped like load, so 9 selects RBD5.
void CardsPanel::backClick(int back) { RBD[std::clamp(back, 1, 5) - 1]->setChecked(true); }

}  // namespace dealora
