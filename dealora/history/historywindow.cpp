/*
 * Shows a run as a credit chart, a summary line, a list of rounds and the cards of one chosen
 * round. setRun copies the rounds, builds the chart points and the summary, refills the list and
 * shows the last round. Each list row stores its round's index into rounds_ under UserRole. Chart
 * clicks, list selection and showRound therefore all refer to a round by that index, whatever
 * order the list is in. showRound selects the matching row with the list's signals blocked, so the
 * selection does not feed back into another showRound.
 */
#include "historywindow.h"

#include "core/platform/picturesource.h"
#include "core/ui/creditchart.h"
#include "core/ui/windowplace.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dealora {

namespace {

// Logical pixels; pictures are requested at this size times the device pixel ratio.
constexpr QSize CardSize(58, 78);

// Cards as a player reads them: "10♥ K♠", the joker "Joker".
QString cardText(const HandRecord& r, unsigned mask)
{
    QStringList names;
    // Only r.dealt is read, so the held and best-hold columns show the dealt cards at their bits.
    // Mask 0 gives "-".
    for (int i = 0; i < 5; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const std::string name = core::cardName(r.dealt[static_cast<std::size_t>(i)], core::RankOrder::AceFirst);
        if (name == "PP") {
            names << QObject::tr("Joker");
            continue;
        }
        // A rank character '1' is shown as "10". Any suit letter other than H, B or V falls
        // through to the last symbol.
        const QString rank = name[0] == '1' ? QStringLiteral("10") : QString(QLatin1Char(name[0]));
        const char16_t suit = name[1] == 'H' ? u'\u2665' : name[1] == 'B' ? u'\u2666' : name[1] == 'V' ? u'\u2660' : u'\u2663';
        names << rank + QChar(suit);
    }
    return names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1Char(' '));
}

// Costs and totals are shown with two decimals.
QString creditText(double value) { return QString::number(value, 'f', 2); }

}  // namespace

HistoryWindow::HistoryWindow(const core::PictureSource& pictures, QWidget* parent)
    : QDialog(parent), pictures_(pictures)
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    chart = new core::CreditChart(this);
    chart->setAccessibleName(tr("Credit over the run"));
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    mistakesFirst = new QCheckBox(tr("Mistakes first"), this);
    mistakesFirst->setObjectName(QStringLiteral("mistakesFirst"));
    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("rounds"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels({tr("Round"), tr("Dealt"), tr("Held"), tr("Best hold"), tr("Cost"), tr("Win"), tr("Credit"),
                           tr("Additional game")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setAccessibleName(tr("Rounds of the run"));

    auto* detail = new QGridLayout;
    const auto caption = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    dealtCards = new QLabel(this);
    heldCards = new QLabel(this);
    bestCards = new QLabel(this);
    verdict = new QLabel(this);
    verdict->setObjectName(QStringLiteral("verdict"));
    detail->addWidget(caption(tr("Dealt")), 0, 0);
    detail->addWidget(caption(tr("Your hold")), 0, 1);
    detail->addWidget(caption(tr("Best hold")), 0, 2);
    detail->addWidget(dealtCards, 1, 0);
    detail->addWidget(heldCards, 1, 1);
    detail->addWidget(bestCards, 1, 2);
    verdict->setAlignment(Qt::AlignCenter);
    detail->addWidget(verdict, 2, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart, 2);
    layout->addWidget(summary);
    layout->addWidget(mistakesFirst);
    layout->addWidget(list, 3);
    layout->addLayout(detail);
    layout->addWidget(buttons);
    core::placeOverParent(*this, QSize(900, 720));

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Toggling only reorders the list; the rounds and the chart stay as they are.
    connect(mistakesFirst, &QCheckBox::toggled, this, [this] { fillList(); });
    connect(chart, &core::CreditChart::roundClicked, this, [this](int index) { showRound(index); });
    // A null current item, as when the list is emptied, is ignored.
    connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            showRound(item->data(0, Qt::UserRole).toInt());
    });
}

void HistoryWindow::setRun(int startCredit, const std::vector<HandRecord>& rounds, const QString& problem)
{
    rounds_ = rounds;
    QVector<core::CreditChart::Point> points;
    int mistakes = 0;
    double cost = 0;
    for (const HandRecord& r : rounds_) {
        core::CreditChart::Point p;
        p.round = r.round;
        p.credit = r.creditAfter;
        // A Jack Pot mark takes precedence over Win. A round where the win, the additional result
        // and the Jack Pot add up to 0 or less is marked Loss.
        const int paid = r.win + r.additionalResult + r.jackPot;
        p.mark = r.jackPot > 0 ? core::CreditChart::Mark::Bonus
                 : paid > 0    ? core::CreditChart::Mark::Win
                               : core::CreditChart::Mark::Loss;
        p.label = tr("Round %1: %2, credit %3").arg(r.round).arg(r.hand.empty() ? tr("no win") : QString::fromStdString(r.hand)).arg(r.creditAfter);
        points.append(p);
        // Only judged rounds with a cost above 0 count; unjudged rounds add nothing.
        if (r.mistake()) {
            ++mistakes;
            cost += r.verdict->cost;
        }
    }
    chart->setRun(startCredit, points);
    const auto counted = [](int n, const QString& one, const QString& many) {
        return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
    };
    // For example, one round with no mistakes reads "1 round, 0 mistakes costing 0.00 credits."
    QString text = counted(static_cast<int>(rounds_.size()), tr("round"), tr("rounds")) + QStringLiteral(", ") +
                   counted(mistakes, tr("mistake"), tr("mistakes")) + tr(" costing %1 credits.").arg(creditText(cost));
    if (!problem.isEmpty())
        text += QLatin1Char(' ') + tr("This run's history is not kept on disk: %1").arg(problem);
    summary->setText(text);
    fillList();
    // Shows the latest round; with no rounds, -1 shows the placeholder text.
    showRound(rounds_.empty() ? -1 : static_cast<int>(rounds_.size()) - 1);
}

void HistoryWindow::fillList()
{
    // Sorts positions, not records. Non-mistakes get the key -1, so they follow every mistake;
    // mistakes go by falling cost, and stable_sort keeps play order among equal keys. For example,
    // costs 0.5, none and 1.2 list as 2, 0, 1.
    std::vector<int> order(rounds_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (mistakesFirst->isChecked())
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            const double ca = rounds_[a].mistake() ? rounds_[a].verdict->cost : -1;
            const double cb = rounds_[b].mistake() ? rounds_[b].verdict->cost : -1;
            return ca > cb;
        });
    list->clear();
    for (int index : order) {
        const HandRecord& r = rounds_[static_cast<std::size_t>(index)];
        QString additional = QString::fromStdString(r.additionalGame);
        if (!additional.isEmpty())
            additional += QLatin1Char(' ') + QString::number(r.additionalResult);
        if (r.jackPot > 0)
            additional += (additional.isEmpty() ? QString() : QStringLiteral(", ")) + tr("Jack Pot %1").arg(r.jackPot);
        // "?" marks a round the analysis has not judged.
        auto* item = new QTreeWidgetItem(
            {QString::number(r.round), cardText(r, 0x1f), cardText(r, r.held),
             r.verdict ? cardText(r, r.verdict->bestHeld) : tr("?"), r.verdict ? creditText(r.verdict->cost) : tr("?"),
             QString::number(r.win), QString::number(r.creditAfter), additional});
        // The index into rounds_, which differs from the row number when mistakes come first.
        item->setData(0, Qt::UserRole, index);
        // Mistake rows are coloured red in every column.
        if (r.mistake())
            for (int column = 0; column < item->columnCount(); ++column)
                item->setForeground(column, QColor(170, 30, 30));
        list->addTopLevelItem(item);
    }
}

QPixmap HistoryWindow::handPicture(const HandRecord& record, unsigned shown) const
{
    const qreal ratio = devicePixelRatioF();
    // Five cards, each followed by a 4-pixel gap. Sizing in device pixels and then setting the
    // ratio lets the painter work in logical units.
    QPixmap picture(QSize(5 * (CardSize.width() + 4), CardSize.height()) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    for (int i = 0; i < 5; ++i) {
        const QString name =
            QString::fromStdString(core::cardName(record.dealt[static_cast<std::size_t>(i)], core::RankOrder::AceFirst)) +
            QLatin1Char('2');
        const QPixmap face = pictures_.picture(name, CardSize * ratio);
        // Positions in `shown` are drawn opaque; the others are dimmed to a quarter.
        p.setOpacity(shown & (1u << i) ? 1.0 : 0.25);
        p.drawPixmap(QRectF(i * (CardSize.width() + 4), 0, CardSize.width(), CardSize.height()), face,
                     QRectF(face.rect()));
    }
    return picture;
}

void HistoryWindow::showRound(int index)
{
    // Out of range, including the -1 setRun passes for an empty run, clears the three card
    // pictures.
    if (index < 0 || index >= static_cast<int>(rounds_.size())) {
        dealtCards->clear();
        heldCards->clear();
        bestCards->clear();
        verdict->setText(tr("No round played yet."));
        return;
    }
    const HandRecord& r = rounds_[static_cast<std::size_t>(index)];
    chart->select(index);
    dealtCards->setPixmap(handPicture(r, 0x1f));
    heldCards->setPixmap(handPicture(r, r.held));
    // An empty pixmap when there is no verdict, so no best hold is shown.
    bestCards->setPixmap(r.verdict ? handPicture(r, r.verdict->bestHeld) : QPixmap());
    if (!r.verdict)
        verdict->setText(tr("Round %1: not analysed.").arg(r.round));
    else if (r.mistake())
        verdict->setText(tr("Round %1: the best hold was worth %2 credits more.").arg(r.round).arg(creditText(r.verdict->cost)));
    else
        verdict->setText(tr("Round %1: the best hold.").arg(r.round));
    // Skips a row that is already current; otherwise it sets the row without emitting
    // currentItemChanged, which would call showRound again.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toInt() == index && list->currentItem() != list->topLevelItem(i)) {
            const QSignalBlocker quiet(list);
            list->setCurrentItem(list->topLevelItem(i));
        }
}

}  // namespace dealora
