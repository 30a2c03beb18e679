#pragma once
// The History window: the run told as a story. The credit over the run as a
// line with the wins, losses and Jack Pots marked; the rounds in a list
// (those with a hold that gave value away first, on request); and for the
// round chosen, the cards as dealt, the hold made and the best hold side by
// side.

#include "handrecord.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QTreeWidget;

namespace core {
class CreditChart;
class PictureSource;
}

namespace dealora {

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    HistoryWindow(const core::PictureSource& pictures, QWidget* parent = nullptr);

    // The run so far: the credit before its first round and its rounds.
    // `problem` says why the run's file is not kept, empty when it is.
    void setRun(int startCredit, const std::vector<HandRecord>& rounds, const QString& problem = {});
    void showRound(int index);

    core::CreditChart* chart = nullptr;
    QTreeWidget* list = nullptr;
    QCheckBox* mistakesFirst = nullptr;
    QLabel* summary = nullptr;
    QLabel* dealtCards = nullptr;
    QLabel* heldCards = nullptr;
    QLabel* bestCards = nullptr;
    QLabel* verdict = nullptr;

private:
    void fillList();
    QPixmap handPicture(const HandRecord& record, unsigned shown) const;

    const core::PictureSource& pictures_;
    std::vector<HandRecord> rounds_;
};

}  // namespace dealora
