#pragma once
// Ttotal: the bill of the run. The bill number, the credits put in with the
// credit button, the credit taken away ("0" while playing; the final credit
// when the game ends) and what the player won or lost against the credits
// put in. A click on the bill closes it; the History button closes it and
// asks for the run's History window.

#include "modalwindow.h"

class QLabel;
class QPushButton;

namespace gridora {

class Ttotal : public ModalWindow {
    Q_OBJECT
public:
    explicit Ttotal(QWidget* parent = nullptr);

    // Label1: the number of this run.
    void setRunNumber(int runNumber);
    int runNumber() const { return runNumber_; }
    // Label3: the credit taken away.
    void setTakenOff(int credit);
    // Each time before it shows: the credits put in, won or lost; centred.
    void FormActivate(int credit, int stakedTotal);
    void Image2Click();

    QLabel* label(int k) const { return labels_[k - 1]; }
    QPushButton* History = nullptr;

signals:
    void historyRequested();

private:
    void showFigure(int k, const QString& figure);
    QLabel* labels_[5] = {};
    int runNumber_ = 1;
};

}  // namespace gridora
