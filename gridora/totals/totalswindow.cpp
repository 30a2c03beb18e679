/*
 * Builds the bill window from a painted background, a painted bill widget with its five captions,
 * and five right-aligned labels laid over the bill. The labels hold the figures and are reached as
 * 1 to 5 through label(k). Every figure goes through showFigure, which also keeps each label's
 * accessible name as the caption plus the figure. The owner sets the run number and the taken-off
 * credit, then calls FormActivate before each showing to fill in the staked, won and lost figures
 * from billFigures. A click on the bill, or Enter or Space on it, accepts the dialog; the History
 * button accepts it too and then emits historyRequested.
 */
#include "totalswindow.h"

#include "bill.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QPainterPath>

namespace gridora {

namespace {

// The rows of the bill, top to bottom: caption and the label on its line.
struct BillRow {
    const char* caption;
    int label;   // 0: a line without a number
    int y;
};
// Each row's label number n selects labels_[n - 1] and label(n). The y values put a caption and
// its label on the same 30-pixel band. Rows 2 to 5 are spaced 32 pixels apart, and the title is
// drawn between rows 1 and 2.
constexpr BillRow Rows[] = {
    {"Bill No.", 1, 14},  {"Set on stake", 2, 82}, {"Taken off", 3, 114},
    {"You won", 4, 146},  {"You lost", 5, 178},
};
constexpr int RowHeight = 30;

// Image2: the bill itself, 350 x 250.
class BillPicture : public QWidget {
public:
    BillPicture(Ttotal* window) : QWidget(window), window_(window)
    {
        setObjectName(QStringLiteral("Image2"));
        setFixedSize(350, 250);
        setCursor(Qt::PointingHandCursor);
        // The bill takes the window's first focus: Enter or Space closes it
        // as a click does, Tab goes on to the History button.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QStringLiteral("Bill, Gridora: twelve lines poker"));
        setAccessibleDescription(QStringLiteral("Thank you for the game! Enter closes the bill."));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Paper with a torn lower edge.
        QPainterPath paper;
        paper.moveTo(0, 0);
        paper.lineTo(350, 0);
        // Walks the lower edge from right to left in 14-pixel steps, alternating between y 244 and
        // 250 by the parity of x / 14. For x 350 that gives 25, which is odd, so 244; for x 336 it
        // gives 24, so 250. Since 350 is 25 steps, the walk ends exactly at x 0.
        for (int x = 350; x >= 0; x -= 14)
            paper.lineTo(x, (x / 14) % 2 ? 244 : 250);
        paper.closeSubpath();
        p.fillPath(paper, QColor(252, 250, 236));
        p.setPen(QPen(QColor(150, 140, 110), 1));
        p.drawPath(paper);

        p.setPen(QColor(60, 60, 60));
        p.setFont(QFont(QStringLiteral("Sans"), 12, QFont::Bold));
        for (const BillRow& row : Rows) {
            p.drawText(QRectF(16, row.y, 170, RowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromLatin1(row.caption));
            // The dotted rule needs its own pen, and the text pen is restored for the next
            // caption.
            p.setPen(QPen(QColor(170, 170, 200), 1, Qt::DotLine));
            p.drawLine(QPointF(16, row.y + RowHeight), QPointF(334, row.y + RowHeight));
            p.setPen(QColor(60, 60, 60));
        }
        p.setFont(QFont(QStringLiteral("Serif"), 14, QFont::Bold));
        p.setPen(QColor(120, 20, 20));
        p.drawText(QRectF(0, 48, 350, 28), Qt::AlignCenter, QStringLiteral("Gridora: twelve lines poker"));
        p.setFont(QFont(QStringLiteral("Serif"), 12, QFont::Normal, true));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(0, 212, 350, 24), Qt::AlignCenter, QStringLiteral("Thank you for the game!"));
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must fall inside the bill, so pressing and then dragging off it cancels the
        // close.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            window_->Image2Click();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: window_->Image2Click(); break;
        // Other keys go to QWidget, which ignores them so the dialog can handle keys such as
        // Escape.
        default: QWidget::keyPressEvent(event);
        }
    }

private:
    Ttotal* window_;
};

// Image1: the background the bill lies on.
class BillBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient wood(0, 0, 0, height());
        wood.setColorAt(0, QColor(92, 52, 24));
        wood.setColorAt(1, QColor(48, 24, 10));
        p.fillRect(rect(), wood);
        p.setPen(QPen(QColor(210, 170, 60), 3));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

}  // namespace

Ttotal::Ttotal(QWidget* parent) : ModalWindow(parent)
{
    setObjectName(QStringLiteral("Ttotal"));
    setWindowTitle(QStringLiteral("Total"));
    setFixedSize(380, 320);
    auto* background = new BillBackground(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(rect());
    auto* bill = new BillPicture(this);
    // At 15, 35 the 350 x 250 bill ends at 365, 285, which leaves room for the History button at y
    // 290.
    bill->move(15, 35);
    for (const BillRow& row : Rows) {
        auto* label = new QLabel(QStringLiteral("0"), bill);
        label->setObjectName(QStringLiteral("Label%1").arg(row.label));
        // In bill coordinates the label runs from x 190 to 334, ending where the dotted rules end.
        label->setGeometry(190, row.y, 144, RowHeight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(24);
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: navy; background: transparent;"));
        // Clicks go through to the bill.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Stored so that showFigure can build the accessible name from the caption.
        label->setProperty("caption", QString::fromLatin1(row.caption));
        labels_[row.label - 1] = label;
        // Gives the new label its accessible name, the caption plus 0.
        showFigure(row.label, label->text());
    }
    History = new QPushButton(QStringLiteral("History"), this);
    History->setObjectName(QStringLiteral("History"));
    History->setToolTip(QStringLiteral("The run's rounds and its credit over time"));
    History->setGeometry(280, 290, 86, 24);
    // Reached with Tab, never focused by a click (no focus frame in the picture).
    History->setFocusPolicy(Qt::TabFocus);
    // Keeps the button from becoming the dialog's default, so Enter does not press it.
    History->setAutoDefault(false);
    History->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(240, 210, 120); background: rgb(60, 30, 12); border: 1px solid rgb(210, 170, 60);"
        " border-radius: 4px; font: bold 11pt 'Sans'; }"
        "QPushButton:hover { background: rgb(96, 52, 24); }"
        "QPushButton:focus { border: 2px solid rgb(120, 230, 255); }"));
    connect(History, &QPushButton::clicked, this, [this] {
        // The bill is accepted first, so it is already closing when the receivers of
        // historyRequested run.
        Image2Click();
        emit historyRequested();
    });
}

void Ttotal::setRunNumber(int runNumber)
{
    runNumber_ = runNumber;
    // runNumber_ is kept so that runNumber can return it; the label holds only the text.
    showFigure(1, QString::number(runNumber));
}

void Ttotal::setTakenOff(int credit) { showFigure(3, QString::number(credit)); }

// A figure of the bill; a screen reader reads it with its caption ("You won 40").
void Ttotal::showFigure(int k, const QString& figure)
{
    label(k)->setText(figure);
    label(k)->setAccessibleName(label(k)->property("caption").toString() + QLatin1Char(' ') + figure);
}

void Ttotal::FormActivate(int credit, int stakedTotal)
{
    showFigure(2, QString::number(stakedTotal));
    // Centres on each activation, so the window follows its parent to whichever screen the parent
    // is on.
    centreOnScreen();
    // For credit 140 and stakedTotal 100 this gives won 40 and lost 0; for 80 and 100, won 0 and
    // lost 20; equal values give 0 and 0. Label3 is not touched here.
    const BillFigures figures = billFigures(credit, stakedTotal);
    showFigure(4, QString::number(figures.won));
    showFigure(5, QString::number(figures.lost));
}

void Ttotal::Image2Click() { accept(); }

}  // namespace gridora
