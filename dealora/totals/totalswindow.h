#pragma once
// The totals of the run: credit set on stake, taken off, the advantage and
// the loss, and the run's number; while the trainer is on, its mistakes of
// the run and what they cost. A click or any key but Y closes it; the
// History button closes it and asks for the run's History window.

#include <QDialog>

class QLabel;
class QPushButton;

namespace dealora {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(int runNumber, QWidget* parent = nullptr);

    int RunNumber() const { return runNumber_; }
    // Each showing: the figures of the snapshot against the live credit,
    // while the statistics count; otherwise the labels keep the last ones.
    void FormActivate(bool statisticsEnabled, int credit, int validStaked, int validTaken);

    QLabel* Label1 = nullptr;   // set on stake
    QLabel* Label2 = nullptr;   // taken off
    QLabel* Label3 = nullptr;   // advantage
    QLabel* Label4 = nullptr;   // loss
    QLabel* Label5 = nullptr;   // run number
    QLabel* Label6 = nullptr;   // the trainer's mistakes of this run
    QLabel* Label7 = nullptr;   // ... and their cost in credits
    QPushButton* History = nullptr;

    // The trainer's two rows, shown below the others while the trainer is on.
    void showTrainer(bool on, int mistakes, double cost);
    bool trainerShown() const { return trainerShown_; }

signals:
    void historyRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nameRows();

    int runNumber_;
    bool trainerShown_ = false;
};

}  // namespace dealora
