/*
 * Shows the statistics page: four groups, each with a this-game and an all-games column and a
 * "save" choice. StatisticsFigures::of gathers running counts from the round state and the values
 * stored at the start; refresh writes them, while showStart fills figures known only at the
 * opening. Each number label is named Label plus a number the constructor derives from its
 * position. load and store copy the save boxes to and from Options in group order: wins, credits,
 * Red - Black, Big Small.
 */
#include "statisticspanel.h"

#include "optionsrules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dealora {

StatisticsFigures StatisticsFigures::of(const RoundState& s, const ValueStore& store)
{
    // These are the counts stored at the start of the run, which refresh sets against the running
    // counts for the this-game column.
    const StartValues kept = readStartValues(store);
    StatisticsFigures f;
    f.storedWins = kept.Wins;
    f.storedDeals = kept.Deals;
    f.runningWins = s.Stats.wins;
    f.runningDeals = s.Stats.deals;
    f.run = runTotals(s.Credit, s.Money.ValidStaked, s.Money.ValidTaken);
    f.storedStaked = kept.Staked;
    f.redBlackAttempts = s.Stats.RedBlackAttempts;
    f.redBlackVictories = s.Stats.RedBlackVictories;
    f.bigSmallAttempts = s.Stats.BigSmallAttempts;
    f.bigSmallVictories = s.Stats.BigSmallVictories;
    f.storedRedBlackAttempts = store.read(stored::RedBlackAttempts);
    f.storedRedBlackVictories = store.read(stored::RedBlackVictories);
    f.storedBigSmallAttempts = store.read(stored::BigSmallAttempts);
    f.storedBigSmallVictories = store.read(stored::BigSmallVictories);
    return f;
}

}  // namespace dealora

namespace dealora {

namespace {

const char* const WinRows[9] = {"5 of a kind", "Royal Flush", "Straight Flush", "4 of a kind", "Full House",
                                "Flush",       "Straight",    "3 of a kind",    "Two pairs"};

QLabel* figure(int number, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    // The object name follows the number given, so figure(18 + i) for the first wins row gives
    // Label18.
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    label->setMinimumWidth(64);
    return label;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: #606060; font-size: 11px;"));
    return label;
}

// A group with the column heads, its rows and its "save" box.
QGroupBox* group(const QString& name, const QString& title, QGridLayout*& grid, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // The heads take row 0 of columns 1 and 2, so callers add their rows from 1 with the row title
    // in column 0.
    grid->addWidget(heading(QStringLiteral("This game"), box), 0, 1);
    grid->addWidget(heading(QStringLiteral("All games"), box), 0, 2);
    return box;
}

void setNumber(QLabel* label, int value) { label->setText(QString::number(value)); }

}  // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Statistics"));
    QGridLayout* wins = nullptr;
    QGroupBox* winsBox = group(QStringLiteral("GroupBox11"), QStringLiteral("Winning combinations"), wins, this);
    // Rows 1..9 hold this game in Label18..Label26 and all games in Label27..Label35; the Deals
    // row 10 follows with Label41 and Label42.
    for (int i = 0; i < 9; ++i) {
        wins->addWidget(new QLabel(QString::fromLatin1(WinRows[i]), winsBox), i + 1, 0);
        thisGameWins[i] = figure(18 + i, winsBox);
        allGamesWins[i] = figure(27 + i, winsBox);
        wins->addWidget(thisGameWins[i], i + 1, 1);
        wins->addWidget(allGamesWins[i], i + 1, 2);
    }
    wins->addWidget(new QLabel(QStringLiteral("Deals"), winsBox), 10, 0);
    Label41 = figure(41, winsBox);
    Label42 = figure(42, winsBox);
    wins->addWidget(Label41, 10, 1);
    wins->addWidget(Label42, 10, 2);
    // Over the combinations while another variant is chosen: they count in
    // Joker Poker only.
    glLabel2 = new QLabel(QStringLiteral("This statistics"), winsBox);
    glLabel2->setObjectName(QStringLiteral("glLabel2"));
    glLabel3 = new QLabel(QStringLiteral("Joker Poker only"), winsBox);
    glLabel3->setObjectName(QStringLiteral("glLabel3"));
    for (QLabel* l : {glLabel2, glLabel3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: rgba(170, 20, 20, 210); font-size: 22px; font-weight: bold;"
                                        "background: rgba(255, 250, 235, 170);"));
        // The overlays let clicks through to the figures beneath and stay hidden until showVariant
        // gets a variant other than 0.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
    }
    // glLabel2 spans rows 3 and 4 and glLabel3 rows 5 and 6 across all three columns.
    wins->addWidget(glLabel2, 3, 0, 2, 3);
    wins->addWidget(glLabel3, 5, 0, 2, 3);

    QGridLayout* credits = nullptr;
    QGroupBox* creditBox = group(QStringLiteral("GroupBox12"), QStringLiteral("Credits"), credits, this);
    const char* const creditRows[4] = {"Set on stake", "Taken off", "Advantage", "Loss"};
    // Pointers to the members let the loop fill them: row i gets Label(47 + 2i) and Label(48 +
    // 2i), so Advantage, row 2, gets Label51 and Label52.
    QLabel** creditLabels[4][2] = {{&Label47, &Label48}, {&Label49, &Label50}, {&Label51, &Label52}, {&Label53, &Label54}};
    for (int i = 0; i < 4; ++i) {
        credits->addWidget(new QLabel(QString::fromLatin1(creditRows[i]), creditBox), i + 1, 0);
        *creditLabels[i][0] = figure(47 + 2 * i, creditBox);
        *creditLabels[i][1] = figure(48 + 2 * i, creditBox);
        credits->addWidget(*creditLabels[i][0], i + 1, 1);
        credits->addWidget(*creditLabels[i][1], i + 1, 2);
    }

    // Attempts take first and first + 1, Victories first + 2 and first + 3, this game in column 1
    // and all games in column 2; Red - Black with 59 gets Label59..Label62.
    auto cardGame = [this](const QString& name, const QString& title, int first, QLabel*& a, QLabel*& b, QLabel*& c,
                           QLabel*& d) {
        QGridLayout* grid = nullptr;
        QGroupBox* box = group(name, title, grid, this);
        grid->addWidget(new QLabel(QStringLiteral("Attempts"), box), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Victories"), box), 2, 0);
        a = figure(first, box);
        b = figure(first + 1, box);
        c = figure(first + 2, box);
        d = figure(first + 3, box);
        grid->addWidget(a, 1, 1);
        grid->addWidget(b, 1, 2);
        grid->addWidget(c, 2, 1);
        grid->addWidget(d, 2, 2);
        return box;
    };
    QGroupBox* redBlack = cardGame(QStringLiteral("GroupBox13"), QStringLiteral("Red - Black"), 59, Label59, Label60,
                                   Label61, Label62);
    QGroupBox* bigSmall = cardGame(QStringLiteral("GroupBox14"), QStringLiteral("Big Small"), 67, Label67, Label68,
                                   Label69, Label70);

    // The "save" box of each group.
    QGroupBox* groups[4] = {winsBox, creditBox, redBlack, bigSmall};
    for (int g = 0; g < 4; ++g) {
        auto* box = new QCheckBox(groups[g]);
        box->setObjectName(QStringLiteral("glCheckBox%1").arg(g + 1));
        box->setChecked(true);
        auto* label = new QLabel(QStringLiteral("save"), groups[g]);
        label->setObjectName(QStringLiteral("Label%1").arg(77 + g));
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(label);
        row->addStretch(1);
        // The cast holds because group set a QGridLayout on each box; rowCount places the save row
        // below the last row, row 11 under the wins' Deals row.
        auto* grid = static_cast<QGridLayout*>(groups[g]->layout());
        grid->addLayout(row, grid->rowCount(), 0, 1, 3);
        saveBox[g] = box;
        saveLabel[g] = label;
        // g is captured by value so each box updates its own label.
        connect(box, &QCheckBox::clicked, this, [this, g] { saveBoxClick(g); });
    }

    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel(QStringLiteral("Game's number:"), this));
    Label46 = new QLabel(QStringLiteral("1"), this);
    Label46->setObjectName(QStringLiteral("Label46"));
    Label46->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    number->addWidget(Label46);
    number->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(creditBox);
    right->addWidget(redBlack);
    right->addWidget(bigSmall);
    right->addStretch(1);
    right->addLayout(number);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(winsBox, 1);
    layout->addLayout(right, 1);
}

void StatisticsPanel::showStart(int runNumber, int storedStaked, int storedTaken)
{
    setNumber(Label46, runNumber);
    setNumber(Label48, storedStaked);
    setNumber(Label50, storedTaken);
    // refresh later rewrites Label48 with its own stored stake but leaves Label50, Label52 and
    // Label54 as set here.
    const AllGamesCredit c = allGamesCredit(storedStaked, storedTaken);
    setNumber(Label52, c.advantage);
    setNumber(Label54, c.loss);
}

void StatisticsPanel::refresh(const StatisticsFigures& f)
{
    for (int i = 0; i < 9; ++i) {
        // This game is the gap between the count stored at the start and the running count; all
        // games is the running count itself.
        setNumber(thisGameWins[i], thisGameCount(f.storedWins[i], f.runningWins[i]));
        setNumber(allGamesWins[i], f.runningWins[i]);
    }
    setNumber(Label41, thisGameCount(f.storedDeals, f.runningDeals));
    setNumber(Label42, f.runningDeals);
    setNumber(Label47, f.run.staked);
    setNumber(Label48, f.storedStaked);
    setNumber(Label49, 0);
    setNumber(Label51, f.run.advantage);
    setNumber(Label53, f.run.loss);
    // For the two card games the this-game column is the round's own count and the all-games
    // column the stored value read by of.
    setNumber(Label59, f.redBlackAttempts);
    setNumber(Label61, f.redBlackVictories);
    setNumber(Label60, f.storedRedBlackAttempts);
    setNumber(Label62, f.storedRedBlackVictories);
    setNumber(Label67, f.bigSmallAttempts);
    setNumber(Label69, f.bigSmallVictories);
    setNumber(Label68, f.storedBigSmallAttempts);
    setNumber(Label70, f.storedBigSmallVictories);
}

void StatisticsPanel::showVariant(int variant)
{
    glLabel2->setVisible(variant != 0);
    glLabel3->setVisible(variant != 0);
}

void StatisticsPanel::load(const Options& o)
{
    for (int g = 0; g < 4; ++g) {
        saveBox[g]->setChecked(o.SaveStatistics[g]);
        // setChecked emits no clicked signal, so the label is updated by calling the handler
        // directly.
        saveBoxClick(g);
    }
}

void StatisticsPanel::store(Options& o) const
{
    for (int g = 0; g < 4; ++g)
        o.SaveStatistics[g] = saveBox[g]->isChecked();
}

void StatisticsPanel::saveBoxClick(int group)
{
    // An unchecked box reads "zero" in place of "save".
    saveLabel[group]->setText(saveBox[group]->isChecked() ? QStringLiteral("save") : QStringLiteral("zero"));
}

}  // namespace dealora
