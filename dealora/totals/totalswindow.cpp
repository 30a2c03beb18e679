/*
 * Builds the frameless totals dialog: seven right-aligned number labels in rows 48 pixels apart,
 * with the captions and the paper plate painted behind them rather than held in widgets.
 * FormActivate fills the first four rows from runTotals, and the run number is written once at
 * construction. showTrainer reveals or hides the last two rows and resizes both the dialog and the
 * painted plate to match. After every text change, nameRows rebuilds each label's accessible name
 * from its caption and value.
 */
#include "totalswindow.h"

#include "totals.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace dealora {

namespace {
// Row i's label and caption sit at y = RowTop + RowStep * i: row 0 at 70, row 4 at 262, row 6 at
// 358.
constexpr int RowTop = 70;
constexpr int RowStep = 48;
// Captions in row order; index i must match Label(i+1), because both nameRows and paintEvent look
// them up by index.
const char* const RowCaptions[] = {"Set on stake", "Taken off", "Advantage", "Loss", "Game's number",
                                   "Trainer mistakes", "Their cost"};
constexpr int PlainRows = 5;
constexpr int TrainerRows = 7;
// Fits the five plain rows; the trainer rows add (7 - 5) * 48 = 96 pixels, giving 415.
constexpr int PlainHeight = 319;
}  // namespace

TForm4::TForm4(int runNumber, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), runNumber_(runNumber)
{
    setObjectName(QStringLiteral("TForm4"));
    setFixedSize(378, PlainHeight);
    setCursor(Qt::PointingHandCursor);
    // Pointers to the member pointers, so the loop can assign Label1..Label7 by index.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    QFont font(QStringLiteral("Sans"), 14, QFont::Bold);
    for (int i = 0; i < TrainerRows; ++i) {
        auto* label = new QLabel(QStringLiteral("0"), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(200, RowTop + RowStep * i, 140, 32);
        *labels[i] = label;
    }
    // The run number never changes after construction, so row 5 is written only here.
    Label5->setText(QString::number(runNumber_));
    setAccessibleName(QStringLiteral("Totals"));
    // Must run after the loop, since nameRows dereferences all seven labels.
    nameRows();
    Label6->hide();
    Label7->hide();
    History = new QPushButton(QStringLiteral("History"), this);
    History->setObjectName(QStringLiteral("History"));
    History->setToolTip(QStringLiteral("The run's rounds and its credit over time"));
    History->setGeometry(282, 12, 82, 26);
    History->setFocusPolicy(Qt::NoFocus);
    History->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(255, 226, 130); background: rgb(90, 14, 14); border: 1px solid rgb(214, 170, 60);"
        " border-radius: 4px; font: bold 11pt 'Sans'; }"
        "QPushButton:hover { background: rgb(130, 28, 28); }"));
    // accept() runs first, so the dialog has already been accepted when historyRequested reaches
    // its receivers.
    connect(History, &QPushButton::clicked, this, [this] {
        accept();
        emit historyRequested();
    });
}

void TForm4::showTrainer(bool on, int mistakes, double cost)
{
    trainerShown_ = on;
    // The values are written even when on is false, so the hidden labels still hold the latest
    // figures; cost shows two decimals, e.g. 1.5 as "1.50".
    Label6->setText(QString::number(mistakes));
    Label7->setText(QString::asprintf("%.2f", cost));
    Label6->setVisible(on);
    Label7->setVisible(on);
    nameRows();
    // Grows the dialog by exactly the two extra rows' step, which keeps it in step with the plate
    // height computed in paintEvent.
    setFixedSize(378, PlainHeight + (on ? (TrainerRows - PlainRows) * RowStep : 0));
    // Repaints so the plate and captions are drawn for the new row count.
    update();
}

void TForm4::FormActivate(bool statisticsEnabled, int credit, int validStaked, int validTaken)
{
    // With statistics off, the labels keep whatever they last showed, starting from "0".
    if (!statisticsEnabled)
        return;
    // Advantage and loss come from comparing the credit plus what was taken off against the stake.
    const RunTotals t = runTotals(credit, validStaked, validTaken);
    Label1->setText(QString::number(t.staked));
    Label2->setText(QString::number(t.taken));
    Label3->setText(QString::number(t.advantage));
    Label4->setText(QString::number(t.loss));
    // Renamed after the texts change, so a screen reader hears the new numbers.
    nameRows();
}

// The captions are painted: a screen reader reads each number with its own.
void TForm4::nameRows()
{
    QLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    for (int i = 0; i < TrainerRows; ++i)
        labels[i]->setAccessibleName(QString::fromLatin1(RowCaptions[i]) + QLatin1Char(' ') + labels[i]->text());
}

// Image1, the frame with the row captions, and Image2, the plate inside it.
void TForm4::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient frame(0, 0, 0, height());
    frame.setColorAt(0, QColor(120, 20, 20));
    frame.setColorAt(1, QColor(60, 8, 8));
    p.fillRect(rect(), frame);
    const int rows = trainerShown_ ? TrainerRows : PlainRows;
    // Plate height grows with the rows: 250 for five and 346 for seven, matching the dialog's
    // 96-pixel growth.
    const QRectF plate(14, 50, 350, 250 + (rows - PlainRows) * RowStep);
    QLinearGradient paper(plate.topLeft(), plate.bottomLeft());
    paper.setColorAt(0, QColor(252, 246, 222));
    paper.setColorAt(1, QColor(226, 214, 170));
    p.setBrush(paper);
    p.setPen(QPen(QColor(214, 170, 60), 3));
    p.drawRoundedRect(plate, 10, 10);
    p.setPen(QColor(255, 226, 130));
    p.setFont(QFont(QStringLiteral("Serif"), 18, QFont::Bold));
    p.drawText(QRectF(0, 8, width(), 36), Qt::AlignCenter, QStringLiteral("Totals"));
    p.setFont(QFont(QStringLiteral("Sans"), 13, QFont::Bold));
    for (int i = 0; i < rows; ++i) {
        p.setPen(QColor(90, 30, 20));
        p.drawText(QRectF(34, RowTop + RowStep * i, 170, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(RowCaptions[i]));
        // Dotted separators are drawn 40 pixels below each row's top, between rows only and never
        // under the last.
        if (i < rows - 1) {
            p.setPen(QPen(QColor(190, 160, 100), 1, Qt::DotLine));
            p.drawLine(QPointF(34, RowTop + RowStep * i + 40), QPointF(344, RowTop + RowStep * i + 40));
        }
    }
}

void TForm4::mousePressEvent(QMouseEvent*) { accept(); }

void TForm4::keyPressEvent(QKeyEvent* event)
{
    // Y leaves the dialog open; any other key accepts it.
    if (event->key() == Qt::Key_Y)
        return;
    accept();
}

}  // namespace dealora
