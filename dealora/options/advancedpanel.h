#pragma once
// The page "Advanced options": the four luck sliders with the statistics
// indicator and "zero", the box that hides them for the rest of the run,
// the play-time limit, a clock, and the offer to play again at exit.
//
// While any slider is away from 0 the statistics do not count: the
// indicator says so in red and a warning shows below the sliders.

#include "dealora/options/options.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace dealora {

class AdvancedPanel : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedPanel(QWidget* parent = nullptr);

    void load(const Options& options);
    void store(Options& options) const;
    // True exactly while the indicator reads "statistics enabled".
    bool StatisticsEnabled() const { return statisticsEnabled_; }
    // The luck group and the limit, hidden for the rest of the run when the
    // box was ticked at Ok.
    void hideLuckForRun();
    bool luckHidden() const { return luckHidden_; }

    // Handlers.
    void RxSliderChange(int slider);   // 1..4
    void Button2Click();               // "zero"
    void CheckBox5Click();
    void Label82Click();

    QGroupBox* GroupBox6 = nullptr;
    std::array<QGroupBox*, 4> luckGroups{};         // GroupBox7..GroupBox10
    std::array<QSlider*, 4> RxSlider{};             // RxSlider1..RxSlider4
    std::array<QLabel*, 4> percentLabel{};          // RxLabel4, RxLabel3, RxLabel5, RxLabel6
    std::array<QLabel*, 4> wordLabel{};             // Label4..Label7
    QLabel* RxLabel7 = nullptr;
    QLabel* Label71 = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLabel* abcMultilineLabel5 = nullptr;
    QLabel* abcMultilineLabel6 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QSpinBox* SEd2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QWidget* RxClock1 = nullptr;
    // Shown in their place once the luck settings are hidden for the run.
    QLabel* luckHiddenNote = nullptr;
    QCheckBox* glCheckBox7 = nullptr;
    QLabel* Label82 = nullptr;

private:
    bool statisticsEnabled_ = true;
    bool luckHidden_ = false;
};

}  // namespace dealora
