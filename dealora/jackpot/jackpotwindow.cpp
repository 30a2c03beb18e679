#include "jackpotwindow.h"

#include "dealora/round/cues.h"

#include "core/platform/pause.h"
#include "core/platform/termination.h"
#include "core/rules/money.h"
#include "core/platform/picturesource.h"
#include "core/rules/cards.h"
#include "core/ui/countlabel.h"
#include "core/ui/tableitems.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace dealora {

using Phase = RoundController::Phase;
using Input = RoundController::Input;

// One of the three cards: a picture that takes clicks.
class JackPotCard : public QLabel {
public:
    JackPotCard(TAboutBox4* box, int index) : QLabel(box), box_(box), index_(index)
    {
        setObjectName(QStringLiteral("Image%1").arg(index + 1));
        setCursor(Qt::PointingHandCursor);
    }

protected:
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
    l->setProperty("tone", color);
    return l;
}

}  // namespace

TAboutBox4::TAboutBox4(RoundController& round, core::Random& random, core::SoundPlayer& sound,
                       const core::PictureSource& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), round_(round), random_(random), sound_(sound),
      pictures_(pictures)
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
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Press any key"), QRect(20, 96, 431, 34), 18,
                       QColor(0xdd, 0xe6, 0xff));
    for (int k = 0; k < 3; ++k) {
        yes[k] = makeLabel(this, QStringLiteral("RxLabel%1").arg(4 + k), QStringLiteral("Yes?"),
                           QRect(38 + k * 141, 132, 117, 24), 18, QColor(0x60, 0xff, 0x70));
        yes[k]->hide();
        Image[k] = new JackPotCard(this, k);
        Image[k]->setGeometry(38 + k * 141, 160, CardSize.width(), CardSize.height());
    }
    BitBtn1 = new QPushButton(QStringLiteral("Yes!"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(170, 332, 131, 40);
    BitBtn1->setFont(core::tableFont(20, QFont::Black));
    BitBtn1->setStyleSheet(QStringLiteral(
        "QPushButton { color: #2b1400; background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #f2c14e, stop:1 #b06d0f);"
        " border: 2px solid #fff0b0; border-radius: 10px; } QPushButton:disabled { color: #6a5020; }"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    RxLabel7 = makeLabel(this, QStringLiteral("RxLabel7"), QStringLiteral("WINNER"), QRect(20, 382, 200, 50), 30,
                         QColor(0xff, 0x50, 0x40));
    RxLabel8 = makeLabel<core::CountLabel>(this, QStringLiteral("RxLabel8"), QStringLiteral("0"), QRect(220, 382, 230, 50), 34,
                         QColor(0xff, 0xe2, 0x4a));
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

int TAboutBox4::scaled(int ms) const
{
    return static_cast<int>(std::lround(ms * core::Pause::timeScale()));
}

void TAboutBox4::run(int meter)
{
    closing_ = false;
    yellow_ = false;
    game_.open(meter);
    if (core::terminationRequested()) {
        // The game was told to end during the step that brought the Jack
        // Pot (the Take's last second, say): nobody will play it, and its
        // count would run for minutes. It does not open; the jackpot stays
        // on the meter.
        finish();
        return;
    }
    ShufflePhase = 1;
    JokerPlace = 0;
    showCards(2, false);
    RxLabel1->setText(QStringLiteral("0"));
    RxLabel8->setText(QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(RxLabel7), static_cast<QWidget*>(RxLabel8),
                       static_cast<QWidget*>(RxLabel2), static_cast<QWidget*>(BitBtn1)})
        w->hide();
    for (QLabel* l : yes)
        l->hide();
    chosenCard_ = -1;
    BitBtn1->setEnabled(false);
    Label1->show();
    for (JackPotCard* c : Image)
        c->setEnabled(true);
    round_.setJackPotPhase(Phase::JackPotCounting);
    Timer1.start(scaled(300));
    Timer2.start(scaled(20));
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    QTimer::singleShot(0, this, [this] { emit opened(); });
    exec();
}

void TAboutBox4::showCards(int jokerAt, bool faceDown)
{
    const core::CardPictureTable& names = round_.pictureNames();
    for (int k = 0; k < 3; ++k) {
        QString name;
        if (faceDown)
            name = QString::fromStdString(names.name(round_.state().BackIndex));
        else
            name = QString::fromStdString(names.name(k == jokerAt ? core::JokerCode : 14));
        // Only a card whose picture changes is drawn again.
        const QPixmap picture = pictures_.picture(name, CardSize);
        if (Image[k]->pixmap().cacheKey() != picture.cacheKey())
            Image[k]->setPixmap(picture);
        Image[k]->setProperty("picture", name);
        Image[k]->show();
    }
}

void TAboutBox4::Timer1Timer()
{
    if (ShufflePhase > 3)
        ShufflePhase = 1;
    showCards(ShufflePhase - 1, false);
    playCue(sound_, Cue::Card);
    ++ShufflePhase;
}

void TAboutBox4::Timer2Timer()
{
    if (game_.tick()) {
        static_cast<core::CountLabel*>(RxLabel1)->setCount(QString::number(game_.JackpotCounted));
        round_.showJackpotMeter(game_.JackpotRemaining);
        return;
    }
    endCount();
}

void TAboutBox4::endCount()
{
    game_.skipCount();
    Timer1.stop();
    Timer2.stop();
    Label1->hide();
    RxLabel1->setText(QString::number(game_.JackpotAtStart));
    round_.showJackpotMeter(0);
    dealFaceDown();
}

void TAboutBox4::endNow()
{
    if (!isVisible() || closing_)
        return;
    switch (round_.phase()) {
    case Phase::JackPotCounting:
        game_.skipCount();
        round_.showJackpotMeter(0);
        finish();
        break;
    case Phase::JackPotChoosing: finish(); break;
    default: break;   // a find or a miss being shown closes the window itself
    }
}

void TAboutBox4::dealFaceDown()
{
    Timer1.stop();
    Timer2.stop();
    if (core::terminationRequested()) {
        finish();
        return;
    }
    showCards(-1, true);
    RxLabel2->show();
    BitBtn1->show();
    playCue(sound_, Cue::Serdze);
    round_.setJackPotPhase(Phase::JackPotChoosing);
}

void TAboutBox4::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        QApplication::beep();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;   // no way out by the keyboard
    if (!round_.admit(Input::JackPotKey))
        return;
    if (event->key() != Qt::Key_F12 && round_.phase() == Phase::JackPotCounting)
        endCount();
}

void TAboutBox4::ImageClick(int k)
{
    if (k < 0 || k > 2 || !round_.admit(Input::JackPotCard))
        return;
    JokerPlace = k;
    if (Timer1.isActive())
        return;
    BitBtn1->setEnabled(true);
    chosenCard_ = k;
    for (int i = 0; i < 3; ++i)
        yes[i]->setVisible(i == k);
}

void TAboutBox4::BitBtn1Click()
{
    if (!round_.admit(Input::JackPotConfirm) || !BitBtn1->isEnabled())
        return;
    const bool chosen = chosenCard_ == JokerPlace;
    const int chosenPlace = JokerPlace;
    JokerPlace = JackPotGame::reveal(JokerPlace, round_.options().LuckJackPot, random_);
    BitBtn1->hide();
    showCards(JokerPlace, false);
    if (chosen && JokerPlace == chosenPlace) {
        round_.setJackPotPhase(Phase::JackPotPaying);
        playCue(sound_, Cue::Yes);
        RxLabel2->hide();
        BitBtn1->hide();
        for (QLabel* l : yes)
            l->hide();
        chosenCard_ = -1;
        core::Pause::processEvents();
        core::Pause::sleep(2000);
        Timer1.start(scaled(300));
        payFind();
    } else {
        round_.setJackPotPhase(Phase::JackPotPaying);
        playCue(sound_, Cue::No);
        core::Pause::processEvents();
        core::Pause::sleep(2000);
        finish();
        for (QLabel* l : yes)
            l->hide();
        chosenCard_ = -1;
    }
}

void TAboutBox4::payFind()
{
    for (JackPotCard* c : Image)
        c->setEnabled(false);
    BitBtn1->setEnabled(false);
    RxLabel7->show();
    RxLabel8->show();
    const int target = game_.payTarget();
    const bool atOnce = core::countsAtOnce(static_cast<long long>(target) - game_.JackpotWon);
    // A long count, or one the game's end interrupts, finishes at once.
    while (game_.payUnit(target)) {
        if (atOnce || core::terminationRequested()) {
            game_.JackpotWon = target;
            break;
        }
        static_cast<core::CountLabel*>(RxLabel8)->setCount(QString::number(game_.JackpotWon));
        core::Pause::processEvents();
    }
    RxLabel8->setText(QString::number(game_.JackpotWon));
    const bool third = game_.FindCount == 2;
    game_.findPaid();
    for (JackPotCard* c : Image)
        c->setEnabled(true);
    if (!third) {
        dealFaceDown();
        return;
    }
    Timer1.stop();
    flashYellow(true);
    core::Pause::processEvents();
    core::Pause::sleep(300);
    flashYellow(false);
    finish();
}

// FormClose: what was not won goes back to the meter, never below 10000;
// the finds go to the credit.
void TAboutBox4::finish()
{
    Timer1.stop();
    Timer2.stop();
    round_.jackPotClosed(game_.meterAfter(), game_.JackpotWon);
    game_.JackpotWon = 0;
    closing_ = true;
    accept();
}

void TAboutBox4::closeEvent(QCloseEvent* event)
{
    // Only a miss or the third find closes the window.
    if (!closing_)
        event->ignore();
}

// The flash of the third find: the window turns yellow for a moment, and
// its texts, mostly yellow and gold, turn dark meanwhile, so that the amount
// won stays readable.
void TAboutBox4::flashYellow(bool on)
{
    yellow_ = on;
    for (QLabel* label : findChildren<QLabel*>()) {
        const QVariant tone = label->property("tone");
        if (!tone.isValid())
            continue;
        const QColor colour = on ? FlashText : tone.value<QColor>();
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    }
    for (QLabel* count : {RxLabel1, RxLabel8})
        static_cast<core::CountLabel*>(count)->setGround(on ? QColor(Qt::yellow) : QColor(Qt::black));
    update();
}

void TAboutBox4::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), yellow_ ? QColor(Qt::yellow) : QColor(Qt::black));
    p.setPen(QPen(QColor(0xf2, 0xc8, 0x4b), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    p.setPen(yellow_ ? FlashText : QColor(0xf2, 0xc8, 0x4b));
    p.setFont(core::tableFont(14, QFont::Black));
    p.drawText(QRect(0, 8, width(), 24), Qt::AlignCenter, windowTitle().toUpper());
}

}  // namespace dealora
