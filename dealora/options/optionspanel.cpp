/*
 * Builds the options page as child widgets of one panel and keeps them in step with an Options
 * value. load copies options into the controls, store reads them back, and GameVariant and
 * additionalGame answer from the controls alone. Each of the five additional games can be selected
 * by its button, its picture or its words; a handler checks the button and colourCaptions marks
 * the chosen caption. The constructor connects every signal only after building, so filling the
 * controls fires no handler. Sound, volume, animation and the log button pass on at once as
 * signals, while return figures come in through showReturn and showReturnPending.
 */
#include "optionspanel.h"

#include "picturepanel.h"

#include "dealora/doubleup/roulettepanel.h"

#include "core/platform/picturesource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dealora {

namespace {

// The combo box items follow this order, so an item's index is the variant number that GameVariant
// and load use; three entries are why both clamp to 0..2.
const char* const VariantNames[] = {"Joker Poker", "Jack or Better", "Deuces Wild"};

// Draws on a transparent 96 by 72 pixmap, the size cardPairPicture uses, so the three game
// pictures fill the picture column alike.
QPixmap revolverPicture()
{
    QPixmap pixmap(96, 72);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintRevolver(p, QRectF(2, 4, 92, 64), 0);
    return pixmap;
}

QRadioButton* radio(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* check(const QString& name, const QString& text, bool on, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

// "Choose amount of cards to quess" with its two choices.
QGroupBox* cardsToGuess(const QString& name, QRadioButton*& fewer, const QString& fewerName, QRadioButton*& seven,
                        const QString& sevenName, QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("Choose amount of cards to quess"), parent);
    group->setObjectName(name);
    // Both buttons are children of the group box, so Qt's automatic exclusivity pairs them with
    // each other only, not with the game buttons.
    fewer = radio(fewerName, QStringLiteral("from seven and less"), group);
    seven = radio(sevenName, QStringLiteral("always seven"), group);
    fewer->setChecked(true);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(fewer);
    layout->addWidget(seven);
    return group;
}

}  // namespace

OptionsPanel::OptionsPanel(const core::PictureSource& pictures, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Options"));
    // Adapts the picture source to the callable cardPairPicture asks for faces; it holds pictures
    // by reference and is used only while the constructor runs.
    auto face = [&pictures](const QString& name, QSize size) { return pictures.picture(name, size); };

    // The variant.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* name : VariantNames)
        ComboBox1->addItem(QString::fromLatin1(name));
    Label75 = new QLabel(QStringLiteral("play in"), this);
    Label75->setObjectName(QStringLiteral("Label75"));
    // Starts with the first name because the combo box's first addItem happens before its change
    // signal is connected; ComboBox1Change keeps it in step afterwards.
    glLabel1 = new QLabel(QString::fromLatin1(VariantNames[0]), this);
    glLabel1->setObjectName(QStringLiteral("glLabel1"));
    glLabel1->setStyleSheet(QStringLiteral("color: #8a1010; font-size: 20px; font-weight: bold;"));
    auto* variantRow = new QHBoxLayout;
    variantRow->addWidget(Label75);
    variantRow->addWidget(ComboBox1);
    variantRow->addSpacing(16);
    variantRow->addWidget(glLabel1, 1);

    // The additional games: a picture and a button each, with their settings.
    games_ = new QButtonGroup(this);
    RB1 = radio(QStringLiteral("RB1"), QStringLiteral("Red - Black"), this);
    RB2 = radio(QStringLiteral("RB2"), QStringLiteral("Big - Small"), this);
    RB3 = radio(QStringLiteral("RB3"), QStringLiteral("Russian roulette"), this);
    // RB5 and RB6 carry no text; the word stacks built below act as their captions and take their
    // colour in colourCaptions.
    RB5 = radio(QStringLiteral("RB5"), QString(), this);
    RB6 = radio(QStringLiteral("RB6"), QString(), this);   // its caption is glLabel4 beside it
    // The group keeps the five game buttons exclusive, whether checked by a click or by
    // setChecked, which additionalGame relies on.
    for (QRadioButton* b : {RB1, RB2, RB3, RB5, RB6})
        games_->addButton(b);
    auto* image8 = new PicturePanel(QStringLiteral("Image8"), cardPairPicture(QStringLiteral("QH2"), QStringLiteral("JV2"), face), this);
    auto* image7 = new PicturePanel(QStringLiteral("Image7"), cardPairPicture(QStringLiteral("3K2"), QStringLiteral("KB2"), face), this);
    auto* image6 = new PicturePanel(QStringLiteral("Image6"), revolverPicture(), this);
    // The members are typed QLabel, so the local PicturePanel pointers are kept for connecting the
    // clicked signal at the end.
    Image8 = image8;
    Image7 = image7;
    Image6 = image6;
    // The pictures and the buttons without a caption of their own are read
    // by what they stand for.
    image8->setAccessibleName(QStringLiteral("Red - Black"));
    image7->setAccessibleName(QStringLiteral("Big - Small"));
    image6->setAccessibleName(QStringLiteral("Russian roulette"));
    RB5->setAccessibleName(QStringLiteral("Random additional game"));
    RB6->setAccessibleName(QStringLiteral("No additional game"));

    // CB2 and group2 belong to Red - Black, CB1, SEd1 and group3 to Big - Small, and CheckBox1 to
    // the roulette, as gameRow places them.
    CB2 = check(QStringLiteral("CB2"), QStringLiteral(" Take money and see the next card"), false, this);
    auto* group2 = cardsToGuess(QStringLiteral("GroupBox2"), RadioButton1, QStringLiteral("RadioButton1"), RadioButton2,
                                QStringLiteral("RadioButton2"), this);
    CB1 = check(QStringLiteral("CB1"), QStringLiteral(" Show the cards after loss.              Delay:"), true, this);
    SEd1 = new QSpinBox(this);
    SEd1->setObjectName(QStringLiteral("SEd1"));
    SEd1->setRange(1, 10);
    SEd1->setValue(1);
    auto* group3 = cardsToGuess(QStringLiteral("GroupBox3"), RadioButton3, QStringLiteral("RadioButton3"), RadioButton4,
                                QStringLiteral("RadioButton4"), this);
    CheckBox1 = check(QStringLiteral("CheckBox1"), QStringLiteral(" Disable blood"), false, this);

    auto* label74 = new PicturePanel(QStringLiteral("Label74"), QStringLiteral("Random"), this);
    auto* label72 = new PicturePanel(QStringLiteral("Label72"), QStringLiteral("choose"), this);
    auto* label73 = new PicturePanel(QStringLiteral("Label73"), QStringLiteral("additional game"), this);
    auto* glLabel4p = new PicturePanel(QStringLiteral("glLabel4"), QStringLiteral(" No additional game"), this);
    auto* label76 = new PicturePanel(QStringLiteral("Label76"), QStringLiteral("(no interesting...)"), this);
    Label74 = label74;
    Label72 = label72;
    Label73 = label73;
    glLabel4 = glLabel4p;
    Label76 = label76;

    auto* games = new QGridLayout;
    games->setHorizontalSpacing(10);
    games->setVerticalSpacing(4);
    // Each game takes two grid rows: picture and button span both in columns 0 and 1, a goes in
    // the first row of column 2 and b in the second; row 2 puts Image7 and RB2 over rows 2 and 3,
    // the CB1 box in row 2 and group3 in row 3.
    auto gameRow = [games](int row, QRadioButton* button, QLabel* picture, QWidget* a, QWidget* b) {
        games->addWidget(picture, row, 0, 2, 1);
        games->addWidget(button, row, 1, 2, 1);
        if (a)
            games->addWidget(a, row, 2);
        if (b)
            games->addWidget(b, row + 1, 2);
    };
    gameRow(0, RB1, Image8, CB2, group2);
    auto* bigSmall = new QHBoxLayout;
    bigSmall->setContentsMargins(0, 0, 0, 0);
    bigSmall->addWidget(CB1);
    bigSmall->addWidget(SEd1);
    bigSmall->addStretch(1);
    // CB1 and its delay share one grid cell, so they are wrapped in a plain widget that gameRow
    // takes as a.
    auto* bigSmallBox = new QWidget(this);
    bigSmallBox->setLayout(bigSmall);
    gameRow(2, RB2, Image7, bigSmallBox, group3);
    gameRow(4, RB3, Image6, CheckBox1, nullptr);
    // Random and none have words where the others have pictures.
    auto* random = new QVBoxLayout;
    random->setSpacing(0);
    auto* none = new QVBoxLayout;
    none->setSpacing(0);
    for (QLabel* l : {Label74, Label72, Label73}) {
        l->setAlignment(Qt::AlignCenter);
        random->addWidget(l);
    }
    for (QLabel* l : {glLabel4, Label76}) {
        l->setAlignment(Qt::AlignCenter);
        none->addWidget(l);
    }
    // Random and none each use a single row, 6 and 7, after the roulette's rows 4 and 5.
    games->addLayout(random, 6, 0);
    games->addWidget(RB5, 6, 1);
    games->addWidget(new QLabel(QStringLiteral("a new game after each win"), this), 6, 2);
    games->addLayout(none, 7, 0);
    games->addWidget(RB6, 7, 1);
    games->setColumnStretch(2, 1);

    // Sound, animation, the log, the trainer.
    glCheckBox5 = check(QStringLiteral("glCheckBox5"), QStringLiteral(" Sound On"), true, this);
    Volume = new QSlider(Qt::Horizontal, this);
    Volume->setObjectName(QStringLiteral("Volume"));
    // Range 0..100 matches the percent carried by volumeChanged; load clamps stored volume into
    // it.
    Volume->setRange(0, 100);
    Volume->setValue(100);
    Volume->setPageStep(10);
    Volume->setFixedWidth(110);
    Volume->setToolTip(QStringLiteral("Volume"));
    Volume->setAccessibleName(QStringLiteral("Volume"));
    glCheckBox6 = check(QStringLiteral("glCheckBox6"), QStringLiteral(" Animate forms effect. "), true, this);
    Button1 = new QPushButton(QStringLiteral("see the log file"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Trainer = check(QStringLiteral("Trainer"), QStringLiteral("Trainer"), false, this);
    Trainer->setToolTip(QStringLiteral("After each deal, show the value of the best hold and of yours"));
    ReturnLabel = new QLabel(this);
    ReturnLabel->setObjectName(QStringLiteral("ReturnLabel"));
    ReturnLabel->setStyleSheet(QStringLiteral("color: #204060;"));
    auto* bottom = new QGridLayout;
    auto* sound = new QHBoxLayout;
    sound->addWidget(glCheckBox5);
    sound->addWidget(Volume);
    sound->addStretch(1);
    bottom->addLayout(sound, 0, 0);
    bottom->addWidget(glCheckBox6, 1, 0);
    bottom->addWidget(Trainer, 0, 1);
    bottom->addWidget(ReturnLabel, 1, 1);
    bottom->addWidget(Button1, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    bottom->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(variantRow);
    layout->addSpacing(4);
    layout->addLayout(games);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // Runs for every index change, also when load sets a different index, so loading can emit
    // variantChanged.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(RB1, &QRadioButton::clicked, this, [this] { Image8Click(); });
    connect(image8, &PicturePanel::clicked, this, [this] { Image8Click(); });
    connect(RB2, &QRadioButton::clicked, this, [this] { Image7Click(); });
    connect(image7, &PicturePanel::clicked, this, [this] { Image7Click(); });
    connect(RB3, &QRadioButton::clicked, this, [this] { Image6Click(); });
    connect(image6, &PicturePanel::clicked, this, [this] { Image6Click(); });
    connect(RB5, &QRadioButton::clicked, this, [this] { RB5Click(); });
    // A label click cannot fire RB5's own clicked signal, so the lambda checks RB5 itself before
    // recolouring.
    for (PicturePanel* l : {label72, label73, label74})
        connect(l, &PicturePanel::clicked, this, [this] {
            RB5->setChecked(true);
            RB5Click();
        });
    connect(RB6, &QRadioButton::clicked, this, [this] { Label76Click(); });
    connect(glLabel4p, &PicturePanel::clicked, this, [this] { Label76Click(); });
    connect(label76, &PicturePanel::clicked, this, [this] { Label76Click(); });
    // RadioButton1 and RadioButton3 mean "from seven and less", RadioButton2 and RadioButton4
    // "always seven"; a click in either group sets both groups alike.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { alwaysSevenClick(false); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { alwaysSevenClick(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { alwaysSevenClick(true); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { alwaysSevenClick(true); });
    connect(glCheckBox5, &QCheckBox::clicked, this, [this](bool on) { emit soundClicked(on); });
    connect(Volume, &QSlider::valueChanged, this, [this](int percent) { emit volumeChanged(percent); });
    connect(glCheckBox6, &QCheckBox::clicked, this, [this](bool on) { emit animateClicked(on); });
    connect(Button1, &QPushButton::clicked, this, [this] { emit logRequested(); });
    // No game button is checked yet, so every caption starts in the other colour until load or a
    // click selects one.
    colourCaptions();
}

void OptionsPanel::load(const Options& o)
{
    // An out-of-range stored variant is pulled to the nearest end: 5 gives 2, -1 gives 0.
    ComboBox1->setCurrentIndex(std::clamp(o.GameVariant, 0, 2));
    switch (o.DoubleUp) {
    case DoubleUpChoice::RedBlack: RB1->setChecked(true); break;
    case DoubleUpChoice::BigSmall: RB2->setChecked(true); break;
    case DoubleUpChoice::RussianRoulette: RB3->setChecked(true); break;
    case DoubleUpChoice::Random: RB5->setChecked(true); break;
    case DoubleUpChoice::None: RB6->setChecked(true); break;
    }
    CB2->setChecked(o.SeeNextCard);
    // One flag sets both card-count groups, so store can read RadioButton2 alone.
    alwaysSevenClick(o.AlwaysSeven);
    CB1->setChecked(o.ShowCardsAfterLoss);
    SEd1->setValue(std::clamp(o.ShowCardsDelay, 1, 10));
    CheckBox1->setChecked(o.DisableBlood);
    glCheckBox5->setChecked(o.SoundOn);
    Volume->setValue(std::clamp(o.Volume, 0, 100));
    glCheckBox6->setChecked(o.AnimateForms);
    Trainer->setChecked(o.Trainer);
    // setChecked emits no clicked signal, so no recolouring handler ran during load and the
    // captions are recoloured here.
    colourCaptions();
}

void OptionsPanel::store(Options& o) const
{
    o.GameVariant = GameVariant();
    o.DoubleUp = additionalGame();
    o.SeeNextCard = CB2->isChecked();
    o.AlwaysSeven = RadioButton2->isChecked();
    o.ShowCardsAfterLoss = CB1->isChecked();
    o.ShowCardsDelay = SEd1->value();
    o.DisableBlood = CheckBox1->isChecked();
    o.SoundOn = glCheckBox5->isChecked();
    o.Volume = Volume->value();
    o.AnimateForms = glCheckBox6->isChecked();
    o.Trainer = Trainer->isChecked();
}

// currentIndex is -1 when nothing is chosen; the clamp turns that into 0, so callers always get a
// variant 0..2.
int OptionsPanel::GameVariant() const { return std::clamp(ComboBox1->currentIndex(), 0, 2); }

DoubleUpChoice OptionsPanel::additionalGame() const
{
    // Buttons are tested in this order and Red-Black is the fallback, which also answers when no
    // game button is checked.
    if (RB2->isChecked())
        return DoubleUpChoice::BigSmall;
    if (RB3->isChecked())
        return DoubleUpChoice::RussianRoulette;
    if (RB5->isChecked())
        return DoubleUpChoice::Random;
    if (RB6->isChecked())
        return DoubleUpChoice::None;
    return DoubleUpChoice::RedBlack;
}

void OptionsPanel::selectStoredGame(int stored)
{
    QRadioButton* chosen = nullptr;
    // Stored 0 and 1 both select Red-Black and 4 selects RB5; any other value leaves the game
    // buttons as they are and only recolours.
    switch (stored) {
    case 0:
    case 1: chosen = RB1; break;
    case 2: chosen = RB2; break;
    case 3: chosen = RB3; break;
    case 4: chosen = RB5; break;
    default: break;
    }
    if (chosen)
        chosen->setChecked(true);
    colourCaptions();
}

void OptionsPanel::ComboBox1Change()
{
    glLabel1->setText(ComboBox1->currentText());
    emit variantChanged(GameVariant());
}

void OptionsPanel::Image8Click()
{
    RB1->setChecked(true);
    colourCaptions();
}

void OptionsPanel::Image7Click()
{
    RB2->setChecked(true);
    colourCaptions();
}

void OptionsPanel::Image6Click()
{
    RB3->setChecked(true);
    colourCaptions();
}

// RB5 is already checked by its own click or by the word-label lambda, so only the colours change.
void OptionsPanel::RB5Click() { colourCaptions(); }

void OptionsPanel::Label76Click()
{
    RB6->setChecked(true);
    colourCaptions();
}

// With always false, RadioButton1 and RadioButton3 end checked and the other two unchecked; in
// each auto-exclusive pair it is the setChecked(true) call that switches, as Qt then unchecks the
// partner.
void OptionsPanel::alwaysSevenClick(bool always)
{
    RadioButton1->setChecked(!always);
    RadioButton3->setChecked(!always);
    RadioButton2->setChecked(always);
    RadioButton4->setChecked(always);
}

// The chosen game's caption is blue, the others navy.
void OptionsPanel::colourCaptions()
{
    const auto colour = [](bool chosen) { return QString::fromLatin1(chosen ? ChosenColour : OtherColour); };
    // RB1..RB3 show their own text, so their stylesheet takes ChosenColour when checked and
    // OtherColour otherwise.
    for (QRadioButton* b : {RB1, RB2, RB3})
        b->setStyleSheet(QStringLiteral("color: %1;").arg(colour(b->isChecked())));
    for (QLabel* l : {Label72, Label73, Label74})
        setTextColour(l, colour(RB5->isChecked()));
    setTextColour(glLabel4, colour(RB6->isChecked()));
    setTextColour(Label76, colour(RB6->isChecked()));
}

void OptionsPanel::showReturn(int variant, double tableReturn, double freeDrawReturn)
{
    // A result for a variant that is no longer chosen is dropped, so a late answer cannot
    // overwrite the current one.
    if (variant != GameVariant())
        return;
    // Returns arrive as fractions and show as percent with two decimals: 0.9854 and 1.0012 read
    // "98.54 % (100.12 % with a free draw)".
    ReturnLabel->setText(QStringLiteral("Return with the best play: %1 % (%2 % with a free draw)")
                             .arg(tableReturn * 100.0, 0, 'f', 2)
                             .arg(freeDrawReturn * 100.0, 0, 'f', 2));
}

// Stays until a showReturn for the chosen variant replaces it.
void OptionsPanel::showReturnPending() { ReturnLabel->setText(QStringLiteral("Return with the best play: computing...")); }

}  // namespace dealora
