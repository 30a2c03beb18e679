#pragma once
// The page "View": the game in a window or over the whole screen, and
// whether the next start keeps this run's choice.

#include "dealora/options/options.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace dealora {

class ViewPanel : public QWidget {
    Q_OBJECT
public:
    explicit ViewPanel(QWidget* parent = nullptr);

    void load(const Options& options);
    void store(Options& options) const;
    // The main form's part of each opening: the buttons follow the mode.
    void showScreenMode(int screenMode);
    int screenMode() const;   // 1 with "Full Screen" chosen
    // "In Window" needs a screen of more than 600 lines at the start;
    // the handler asks this before it lets the choice stand.
    void setSmallScreen(bool small) { smallScreen_ = small; }

    void RadioButton5Click();

    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label81 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QCheckBox* CheckBox3 = nullptr;

signals:
    // "In Window" refused on a small screen; the dialog tells the player.
    void screenTooSmall();

private:
    bool smallScreen_ = false;
};

}  // namespace dealora
