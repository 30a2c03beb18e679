/*
 * Builds the "Advanced options" page and keeps its labels in step with its controls. Each of four
 * vertical sliders feeds RxSliderChange. It recolours and retitles that slider's percent and word
 * labels. It also recomputes the statistics flag, the indicator and the warning from all four
 * sliders. load copies an Options value into the controls and then forces that refresh, and store
 * copies the controls back. hideLuckForRun swaps most of the page for a note once the dialog's Ok
 * has seen CheckBox2 ticked, and a private clock widget repaints once a second while it is
 * visible.
 */
#include "advancedpanel.h"

#include "optionsrules.h"
#include "picturepanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace dealora {

namespace {

// Captions of the four luck columns, indexed like RxSlider: deal, red-black, big-small, jack pot;
// the embedded newlines break them to fit the 96-pixel-wide caption.
const char* const LuckCaptions[4] = {"probability of \ndeal containing \nthe winning \ncombination",
                                     "probability of \nvictory on \nred-black", "probability of \nvictory on \nbig-small",
                                     "probability of \nvictory on \nJack Pot"};
// Object names of the percent labels in column order; they are not numbered in order, so column 0
// gets RxLabel4 and column 1 gets RxLabel3.
const char* const PercentNames[4] = {"RxLabel4", "RxLabel3", "RxLabel5", "RxLabel6"};

// A small analog clock: display only. It ticks while the page shows.
class AnalogClock : public QWidget {
public:
    // The timer is only configured here; showEvent and hideEvent start and stop it, so a hidden
    // page causes no repaints, and each timeout just schedules a repaint that reads the time anew.
    explicit AnalogClock(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("RxClock1"));
        setAccessibleName(QStringLiteral("Clock"));
        setFixedSize(92, 92);
        timer_.setInterval(1000);
        connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    }

protected:
    void showEvent(QShowEvent*) override { timer_.start(); }
    void hideEvent(QHideEvent*) override { timer_.stop(); }
    // Draws in coordinates centred on the widget, with 0 degrees pointing up and angles growing
    // clockwise as QPainter::rotate does; at the fixed 92x92 size the face is 88 pixels across.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(width(), height()) - 4;
        p.translate(width() / 2.0, height() / 2.0);
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.setBrush(QColor(252, 246, 222));
        p.drawEllipse(QPointF(0, 0), side / 2, side / 2);
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.rotate(30.0 * i);
            // Every third mark (i = 0, 3, 6, 9, that is twelve, three, six and nine o'clock) runs
            // 8 pixels inward instead of 4.
            p.drawLine(QPointF(0, -side / 2 + 3), QPointF(0, -side / 2 + (i % 3 ? 7 : 11)));
            p.restore();
        }
        const QTime now = QTime::currentTime();
        // Each hand starts 4 pixels past the centre on the opposite side; the save/restore pair
        // keeps one hand's rotation and pen from leaking into the next.
        auto hand = [&](qreal degrees, qreal length, qreal width, const QColor& colour) {
            p.save();
            p.rotate(degrees);
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, 4), QPointF(0, -length));
            p.restore();
        };
        // The hour hand also moves half a degree per minute: at 3:30 it points at 30*3 + 30/2 =
        // 105 degrees, halfway between three and four.
        hand(30.0 * (now.hour() % 12) + now.minute() / 2.0, side * 0.25, 3.5, QColor(40, 30, 20));
        hand(6.0 * now.minute(), side * 0.36, 2.5, QColor(40, 30, 20));
        hand(6.0 * now.second(), side * 0.4, 1, QColor(170, 20, 20));
    }

private:
    QTimer timer_;
};

}  // namespace

// Every widget is parented to the page or one of its group boxes, so Qt deletes them with the
// page; the member pointers only refer to them.
AdvancedPanel::AdvancedPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Advanced options"));

    GroupBox6 = new QGroupBox(QStringLiteral("Luck settings"), this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto* sliders = new QHBoxLayout;
    // One column per luck setting; its group, slider and labels are stored at the same index in
    // the member arrays, which RxSliderChange, load and store rely on.
    for (int i = 0; i < 4; ++i) {
        auto* group = new QGroupBox(GroupBox6);
        group->setObjectName(QStringLiteral("GroupBox%1").arg(7 + i));
        auto* caption = new QLabel(QString::fromLatin1(LuckCaptions[i]), group);
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("font-size: 10px;"));
        caption->setMinimumWidth(96);
        auto* slider = new QSlider(Qt::Vertical, group);
        slider->setObjectName(QStringLiteral("RxSlider%1").arg(i + 1));
        // The range matches the clamp in load and the -100..100 rule of Options; ticks every 50
        // give five marks: -100, -50, 0, 50 and 100.
        slider->setRange(-100, 100);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setValue(0);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setTickInterval(50);
        slider->setMinimumHeight(110);
        auto* percent = new QLabel(QStringLiteral("0%"), group);
        percent->setObjectName(QString::fromLatin1(PercentNames[i]));
        percent->setAlignment(Qt::AlignCenter);
        auto* word = new QLabel(QStringLiteral("Normal"), group);
        word->setObjectName(QStringLiteral("Label%1").arg(4 + i));
        word->setAlignment(Qt::AlignCenter);
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(4, 4, 4, 4);
        column->addWidget(caption);
        column->addWidget(slider, 1, Qt::AlignHCenter);
        column->addWidget(percent);
        column->addWidget(word);
        luckGroups[i] = group;
        RxSlider[i] = slider;
        percentLabel[i] = percent;
        wordLabel[i] = word;
        sliders->addWidget(group);
        // The handler takes a 1-based number, hence i + 1; capturing i by value gives each lambda
        // its own column.
        connect(slider, &QSlider::valueChanged, this, [this, i] { RxSliderChange(i + 1); });
    }
    // Starts in the all-zero state, agreeing with statisticsEnabled_ = true and the sliders'
    // initial 0 until load runs its refresh.
    RxLabel7 = new QLabel(QString::fromLatin1(statisticsCaption(true)), GroupBox6);
    RxLabel7->setObjectName(QStringLiteral("RxLabel7"));
    RxLabel7->setStyleSheet(QStringLiteral("color: green; font-weight: bold; font-size: 14px;"));
    Label71 = new QLabel(QStringLiteral("Attention! Winning or losing  is not taken into account and statistics is disabled."),
                         GroupBox6);
    Label71->setObjectName(QStringLiteral("Label71"));
    Label71->setWordWrap(true);
    Label71->setStyleSheet(QStringLiteral("color: red;"));
    // Shown only by RxSliderChange, while some slider is away from 0.
    Label71->hide();
    Button2 = new QPushButton(QStringLiteral("zero"), GroupBox6);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* status = new QHBoxLayout;
    status->addWidget(RxLabel7);
    status->addStretch(1);
    status->addWidget(Button2);
    auto* luck = new QVBoxLayout(GroupBox6);
    luck->addLayout(sliders, 1);
    luck->addLayout(status);
    luck->addWidget(Label71);

    // Hiding the luck settings, and the limit for a play time.
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    abcMultilineLabel5 = new QLabel(QStringLiteral("Save \"Luck settings\"\nand hide\n\"Advanced options\""), this);
    abcMultilineLabel5->setObjectName(QStringLiteral("abcMultilineLabel5"));
    abcMultilineLabel6 = new QLabel(QStringLiteral("(for cancelling needed \na rerun of play)"), this);
    abcMultilineLabel6->setObjectName(QStringLiteral("abcMultilineLabel6"));
    abcMultilineLabel6->setStyleSheet(QStringLiteral("color: #606060; font-size: 11px;"));
    CheckBox5 = new QCheckBox(QStringLiteral("the limit for a play time "), this);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    Label2 = new QLabel(QStringLiteral("Play finish through:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SEd2 = new QSpinBox(this);
    SEd2->setObjectName(QStringLiteral("SEd2"));
    SEd2->setRange(0, 900);
    SEd2->setValue(0);
    // Disabled until CheckBox5 is ticked; CheckBox5Click and load keep the enabled state in step
    // with the box.
    SEd2->setEnabled(false);
    Label3 = new QLabel(QStringLiteral("minutes"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    RxClock1 = new AnalogClock(this);
    luckHiddenNote = new QLabel(QStringLiteral("\"Luck settings\" are saved\nand hidden until the game\nis started again."), this);
    luckHiddenNote->setObjectName(QStringLiteral("luckHiddenNote"));
    luckHiddenNote->setAlignment(Qt::AlignCenter);
    luckHiddenNote->setStyleSheet(QStringLiteral("color: #404060; font-size: 15px; font-weight: bold;"));
    // Stays hidden until hideLuckForRun shows it in place of the luck widgets.
    luckHiddenNote->hide();

    glCheckBox7 = new QCheckBox(this);
    glCheckBox7->setObjectName(QStringLiteral("glCheckBox7"));
    auto* label82 = new PicturePanel(QStringLiteral("Label82"), QStringLiteral("When leaving \nthe game, offer \nto play again"), this);
    Label82 = label82;
    auto* panel1 = new QGroupBox(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* offer = new QHBoxLayout(panel1);
    offer->addWidget(glCheckBox7);
    offer->addWidget(Label82, 1);

    auto* hide = new QHBoxLayout;
    hide->addWidget(CheckBox2, 0, Qt::AlignTop);
    hide->addWidget(abcMultilineLabel5);
    hide->addStretch(1);
    auto* limit = new QGridLayout;
    limit->addWidget(CheckBox5, 0, 0, 1, 3);
    limit->addWidget(Label2, 1, 0);
    limit->addWidget(SEd2, 1, 1);
    limit->addWidget(Label3, 1, 2);
    auto* side = new QVBoxLayout;
    side->addLayout(hide);
    side->addWidget(abcMultilineLabel6);
    side->addSpacing(8);
    side->addLayout(limit);
    side->addSpacing(8);
    side->addWidget(RxClock1, 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(luckHiddenNote);
    side->addStretch(1);
    side->addWidget(panel1);

    // The luck group takes three quarters of the width and the side column the rest, by the
    // stretch factors 3 and 1.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox6, 3);
    layout->addLayout(side, 1);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // clicked fires only on user interaction, not on the setChecked in load, so load sets the spin
    // box state itself.
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(label82, &PicturePanel::clicked, this, [this] { Label82Click(); });
}

// Luck values outside -100..100 are clamped rather than rejected, so 150 becomes 100.
void AdvancedPanel::load(const Options& o)
{
    const int luck[4] = {o.LuckDeal, o.LuckRedBlack, o.LuckBigSmall, o.LuckJackPot};
    for (int i = 0; i < 4; ++i)
        RxSlider[i]->setValue(std::clamp(luck[i], -100, 100));
    // Refreshes every column explicitly, because QSlider emits valueChanged only when the value
    // actually changes; a slider already at the loaded value would otherwise keep stale labels.
    for (int i = 1; i <= 4; ++i)
        RxSliderChange(i);
    CheckBox5->setChecked(o.PlayTimeLimit);
    // With the limit off the minutes are forced to 0, whatever the options held; with it on they
    // are clamped to the spin box range 0..900.
    SEd2->setValue(o.PlayTimeLimit ? std::clamp(o.PlayTimeMinutes, 0, 900) : 0);
    SEd2->setEnabled(o.PlayTimeLimit);
    glCheckBox7->setChecked(o.OfferAnotherGame);
}

void AdvancedPanel::store(Options& o) const
{
    o.LuckDeal = RxSlider[0]->value();
    o.LuckRedBlack = RxSlider[1]->value();
    o.LuckBigSmall = RxSlider[2]->value();
    o.LuckJackPot = RxSlider[3]->value();
    o.PlayTimeLimit = CheckBox5->isChecked();
    // Minutes are written as 0 whenever the limit box is clear, even if the spin box still shows a
    // number.
    o.PlayTimeMinutes = o.PlayTimeLimit ? SEd2->value() : 0;
    o.OfferAnotherGame = glCheckBox7->isChecked();
}

// A number outside 1..4 is clamped to the nearest column, so 0 refreshes column 1 and 7 refreshes
// column 4. Only this column's labels change, but the statistics state is recomputed over all four
// sliders. Setting slider 2 to 15 shows "15%", sets statisticsEnabled_ false, turns RxLabel7 red
// and shows Label71. The indicator turns green only when the last nonzero slider is back at 0.
void AdvancedPanel::RxSliderChange(int slider)
{
    const int i = std::clamp(slider, 1, 4) - 1;
    const int value = RxSlider[i]->value();
    // The word and tone come from luckLook; the tone becomes one colour shared by the percent and
    // word labels.
    const LuckLook look = luckLook(value);
    const QString colour = toneColour(static_cast<int>(look.tone));
    setTextColour(percentLabel[i], colour);
    setTextColour(wordLabel[i], colour);
    wordLabel[i]->setText(QString::fromLatin1(look.word));
    percentLabel[i]->setText(QStringLiteral("%1%").arg(value));
    bool allZero = true;
    for (QSlider* s : RxSlider)
        allZero = allZero && s->value() == 0;
    statisticsEnabled_ = allZero;
    RxLabel7->setText(QString::fromLatin1(statisticsCaption(allZero)));
    RxLabel7->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 14px;")
                                .arg(allZero ? QStringLiteral("green") : QStringLiteral("red")));
    Label71->setVisible(!allZero);
}

// Setting a slider to 0 already triggers RxSliderChange when the value moves; the explicit pass
// also covers sliders already at 0, so the indicator always ends green.
void AdvancedPanel::Button2Click()
{
    for (QSlider* s : RxSlider)
        s->setValue(0);
    for (int i = 1; i <= 4; ++i)
        RxSliderChange(i);
}

// Unticking resets the minutes to 0; ticking only re-enables the box, which then starts from that
// 0.
void AdvancedPanel::CheckBox5Click()
{
    if (!CheckBox5->isChecked())
        SEd2->setValue(0);
    SEd2->setEnabled(CheckBox5->isChecked());
}

// Clicking the picture caption toggles the offer box, so the caption acts as part of the checkbox.
void AdvancedPanel::Label82Click() { glCheckBox7->setChecked(!glCheckBox7->isChecked()); }

// Only hides widgets: the sliders keep their values, so store still writes the luck settings and
// StatisticsEnabled still reflects them. The offer panel stays visible.
void AdvancedPanel::hideLuckForRun()
{
    luckHidden_ = true;
    // The clock goes too: alone on the page it would only look forgotten. A
    // note says why the page is almost empty.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox6, CheckBox2, abcMultilineLabel5, abcMultilineLabel6,
                                                      CheckBox5, Label2, Label3, SEd2, RxClock1})
        w->hide();
    luckHiddenNote->show();
}

}  // namespace dealora
