#pragma once
// The page "Statistics": this game's and all games' winning combinations,
// deals, credits and the two card games' attempts and victories, with a
// "save" box per group (unticked, the exit offers to reset the group).

#include "dealora/options/options.h"
#include "dealora/persist/storedstate.h"
#include "dealora/round/roundstate.h"
#include "dealora/totals/totals.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace dealora {

// What one refresh of the page shows.
struct StatisticsFigures {
    std::array<int, 9> storedWins{};    // "stp" .. "std", read at the opening
    int storedDeals = 0;                // "stdeal"
    std::array<int, 9> runningWins{};   // the all-games counters as they run
    int runningDeals = 0;
    RunTotals run;                      // the totals window's figures
    int storedStaked = 0;               // "stcst"
    int redBlackAttempts = 0, redBlackVictories = 0;   // this run
    int bigSmallAttempts = 0, bigSmallVictories = 0;
    int storedRedBlackAttempts = 0, storedRedBlackVictories = 0;
    int storedBigSmallAttempts = 0, storedBigSmallVictories = 0;

    // The figures of the round as it stands and of what the store keeps.
    static StatisticsFigures of(const RoundState& s, const ValueStore& store);
};

class StatisticsPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);

    // Once, at the start: the run's number and the all-games credit figures
    // as the store held them.
    void showStart(int runNumber, int storedStaked, int storedTaken);
    void refresh(const StatisticsFigures& figures);
    // The overlay that says the combinations count in Joker Poker only.
    void showVariant(int variant);

    void load(const Options& options);
    void store(Options& options) const;
    void saveBoxClick(int group);   // glCheckBox1..glCheckBox4: 0..3

    std::array<QLabel*, 9> thisGameWins{};   // Label18..Label26
    std::array<QLabel*, 9> allGamesWins{};   // Label27..Label35
    QLabel *Label41 = nullptr, *Label42 = nullptr;
    QLabel *Label47 = nullptr, *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr;
    QLabel *Label51 = nullptr, *Label52 = nullptr, *Label53 = nullptr, *Label54 = nullptr;
    QLabel *Label59 = nullptr, *Label60 = nullptr, *Label61 = nullptr, *Label62 = nullptr;
    QLabel *Label67 = nullptr, *Label68 = nullptr, *Label69 = nullptr, *Label70 = nullptr;
    QLabel* Label46 = nullptr;
    QLabel *glLabel2 = nullptr, *glLabel3 = nullptr;
    std::array<QCheckBox*, 4> saveBox{};   // glCheckBox1..glCheckBox4
    std::array<QLabel*, 4> saveLabel{};    // Label77..Label80: "save" / "zero"
};

}  // namespace dealora
