/*
 * Builds the History dialog from a credit chart, a summary, a list of rounds and a detail area
 * with the dealt and drawn grids. setRun copies the rounds, fills the chart, list and summary,
 * then selects the latest round. Clicking a chart point or a list row both lead to showRound,
 * which draws that round's grids and keeps the chart and list selecting the same round.
 */
#include "historywindow.h"

#include "core/platform/picturesource.h"
#include "core/rules/cards.h"
#include "core/ui/creditchart.h"
#include "core/ui/windowplace.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gridora {

namespace {

// Logical size of one card picture; each cell adds a 2 pixel gap, so a whole grid is 210 by 285.
constexpr QSize CellSize(40, 55);

QString linesText(const RoundRecord& r)
{
    QStringList lines;
    for (const LineWin& line : r.linesWon)
        lines << QObject::tr("line %1: %2 %3").arg(line.line).arg(QString::fromStdString(line.hand)).arg(line.win);
    return lines.join(QStringLiteral(", "));
}

// Lists only bonuses above zero, so a round without any leaves the Bonuses column empty.
QString bonusText(const RoundRecord& r)
{
    QStringList bonuses;
    if (r.jacksBonus > 0)
        bonuses << QObject::tr("jacks %1").arg(r.jacksBonus);
    if (r.fourKindBonus > 0)
        bonuses << QObject::tr("four of a kind %1").arg(r.fourKindBonus);
    if (r.jackPot > 0)
        bonuses << QObject::tr("jackpot %1").arg(r.jackPot);
    return bonuses.join(QStringLiteral(", "));
}

}  // namespace

HistoryWindow::HistoryWindow(const core::PictureSource& pictures, QWidget* parent)
    : QDialog(parent), pictures_(pictures)
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    chart = new core::CreditChart(this);
    summary = new QLabel(this);
    summary->setWordWrap(true);
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("rounds"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({tr("Round"), tr("Total bet"), tr("Lines won"), tr("Win"), tr("Bonuses"),
                           tr("Additional game"), tr("Credit")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setAccessibleName(tr("Rounds of the run"));
    dealtGrid = new QLabel(this);
    drawnGrid = new QLabel(this);
    linesWon = new QLabel(this);
    linesWon->setWordWrap(true);
    linesWon->setAlignment(Qt::AlignCenter);
    auto* detail = new QGridLayout;
    auto* dealtCaption = new QLabel(tr("Dealt"), this);
    auto* drawnCaption = new QLabel(tr("Drawn"), this);
    dealtCaption->setAlignment(Qt::AlignCenter);
    drawnCaption->setAlignment(Qt::AlignCenter);
    detail->addWidget(dealtCaption, 0, 0);
    detail->addWidget(drawnCaption, 0, 1);
    detail->addWidget(dealtGrid, 1, 0, Qt::AlignCenter);
    detail->addWidget(drawnGrid, 1, 1, Qt::AlignCenter);
    detail->addWidget(linesWon, 2, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    // The chart and the list share the extra height equally; the summary, detail and buttons keep
    // their natural size.
    layout->addWidget(chart, 2);
    layout->addWidget(summary);
    layout->addWidget(list, 2);
    layout->addLayout(detail);
    layout->addWidget(buttons);
    core::placeOverParent(*this, QSize(900, 820));

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(chart, &core::CreditChart::roundClicked, this, [this](int index) { showRound(index); });
    // The item can be null when no row is current; such changes are ignored.
    connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showRound(list->indexOfTopLevelItem(item));
    });
}

void HistoryWindow::setRun(int startCredit, const std::vector<RoundRecord>& rounds, const QString& problem)
{
    rounds_ = rounds;
    QVector<core::CreditChart::Point> points;
    list->clear();
    // Kept as long long so the sums over a long run are wider than the int values they add up.
    long long staked = 0, won = 0;
    for (const RoundRecord& r : rounds_) {
        const int bonuses = r.jacksBonus + r.fourKindBonus + r.jackPot;
        core::CreditChart::Point p;
        p.round = r.round;
        p.credit = r.creditAfter;
        // A paid bonus marks the point first; otherwise only a win above the total bet counts, so
        // winning back exactly a 12 bet marks a loss.
        p.mark = bonuses > 0          ? core::CreditChart::Mark::Bonus
                 : r.win > r.totalBet() ? core::CreditChart::Mark::Win
                                        : core::CreditChart::Mark::Loss;
        p.label = tr("Round %1: won %2, credit %3").arg(r.round).arg(r.win).arg(r.creditAfter);
        points.append(p);
        staked += r.totalBet();
        won += r.win;
        QString additional = QString::fromStdString(r.additionalGame);
        // Rounds without an additional game leave that column empty; otherwise the result follows
        // the game's name.
        if (!additional.isEmpty())
            additional += QLatin1Char(' ') + QString::number(r.additionalResult);
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(r.round), QString::number(r.totalBet()),
                                                   linesText(r), QString::number(r.win), bonusText(r), additional,
                                                   QString::number(r.creditAfter)}));
    }
    chart->setRun(startCredit, points);
    QString text = tr("%1 rounds, %2 bet on the lines, %3 won on them.").arg(rounds_.size()).arg(staked).arg(won);
    if (!problem.isEmpty())
        text += QLatin1Char(' ') + tr("This run's history is not kept on disk: %1").arg(problem);
    summary->setText(text);
    // Opens on the latest round, or with -1 on the empty-run message when nothing was played.
    showRound(rounds_.empty() ? -1 : static_cast<int>(rounds_.size()) - 1);
}

QPixmap HistoryWindow::gridPicture(const std::array<int, 25>& cards) const
{
    // The pixmap is made at the screen's pixel ratio and the card pictures are asked for at that
    // size, so the grids stay sharp on dense screens while laid out in logical pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize size(5 * (CellSize.width() + 2), 5 * (CellSize.height() + 2));
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(0, 100, 50));
    QPainter p(&picture);
    for (int cell = 0; cell < 25; ++cell) {
        const int code = cards[static_cast<std::size_t>(cell)];
        // Codes outside 0..52, such as the value read back for an empty cell, are skipped and
        // leave the green background showing.
        if (code < 0 || code > 52)
            continue;
        const QString name = QString::fromStdString(core::cardName(code, core::RankOrder::AceLast));
        const QPixmap face = pictures_.picture(name, CellSize * ratio);
        // Cells fill rows of five: cell 7 sits in column 2, row 1, at x = 2*42+1 = 85 and y = 57+1
        // = 58.
        p.drawPixmap(QRectF((cell % 5) * (CellSize.width() + 2) + 1, (cell / 5) * (CellSize.height() + 2) + 1,
                            CellSize.width(), CellSize.height()),
                     face, QRectF(face.rect()));
    }
    return picture;
}

void HistoryWindow::showRound(int index)
{
    if (index < 0 || index >= static_cast<int>(rounds_.size())) {
        dealtGrid->clear();
        drawnGrid->clear();
        linesWon->setText(tr("No round played yet."));
        return;
    }
    const RoundRecord& r = rounds_[static_cast<std::size_t>(index)];
    // Keeps the chart highlighting the same round whether it was chosen in the list or on the
    // chart.
    chart->select(index);
    dealtGrid->setPixmap(gridPicture(r.dealt));
    drawnGrid->setPixmap(gridPicture(r.drawn));
    const QString lines = linesText(r);
    linesWon->setText(tr("Round %1: %2").arg(r.round).arg(lines.isEmpty() ? tr("no line won") : lines));
    // Blocking the list's signals stops setCurrentItem from firing currentItemChanged and calling
    // showRound again.
    if (list->currentItem() != list->topLevelItem(index)) {
        const QSignalBlocker quiet(list);
        list->setCurrentItem(list->topLevelItem(index));
    }
}

}  // namespace gridora
