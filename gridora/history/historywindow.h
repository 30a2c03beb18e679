#pragma once
// The History window of the twelve-lines game: the credit over the run as a
// line with the wins, losses and bonuses marked, the rounds in a list, and
// for the round chosen the grid as dealt and as drawn side by side with the
// lines it won.

#include "roundrecord.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;

namespace core {
class CreditChart;
class PictureSource;
}

namespace gridora {

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(const core::PictureSource& pictures, QWidget* parent = nullptr);

    // The run so far: the credit before its first round and its rounds;
    // `problem` says why the run's file is not kept, empty when it is.
    void setRun(int startCredit, const std::vector<RoundRecord>& rounds, const QString& problem = {});
    void showRound(int index);

    core::CreditChart* chart = nullptr;
    QTreeWidget* list = nullptr;
    QLabel* summary = nullptr;
    QLabel* dealtGrid = nullptr;
    QLabel* drawnGrid = nullptr;
    QLabel* linesWon = nullptr;

private:
    QPixmap gridPicture(const std::array<int, 25>& cards) const;

    const core::PictureSource& pictures_;
    std::vector<RoundRecord> rounds_;
};

}  // namespace gridora
