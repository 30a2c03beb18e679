#pragma once
// The page "Options" of the options dialog: the variant, the additional
// game after a win with each game's own settings, sound and its volume, the
// windows' animation, the run log, and the hold trainer.

#include "dealora/options/options.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace core {
class PictureSource;
}

namespace dealora {

class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    OptionsPanel(const core::PictureSource& pictures, QWidget* parent = nullptr);

    // The controls show these options / the options the controls show.
    void load(const Options& options);
    void store(Options& options) const;
    int GameVariant() const;
    DoubleUpChoice additionalGame() const;
    // The stored additional game selects its button ("vol"/"1": 0 or 1
    // Red-Black, 2 Big-Small, 3 roulette, 4 random; anything else none).
    void selectStoredGame(int stored);

    // Handlers.
    void ComboBox1Change();
    void Image8Click();   // also RB1
    void Image7Click();   // also RB2
    void Image6Click();   // also RB3
    void RB5Click();      // also Label72..Label74
    void Label76Click();  // also RB6 and glLabel4
    void alwaysSevenClick(bool always);   // RadioButton1..RadioButton4

    // The return of the chosen variant's paytable under the best play, or
    // "computing" while it is not known yet.
    void showReturn(int variant, double tableReturn, double freeDrawReturn);
    void showReturnPending();

    QComboBox* ComboBox1 = nullptr;
    QLabel* Label75 = nullptr;
    QLabel* glLabel1 = nullptr;
    QRadioButton *RB1 = nullptr, *RB2 = nullptr, *RB3 = nullptr, *RB5 = nullptr, *RB6 = nullptr;
    QLabel *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    QCheckBox* CB2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    QCheckBox* CB1 = nullptr;
    QSpinBox* SEd1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel *Label72 = nullptr, *Label73 = nullptr, *Label74 = nullptr, *Label76 = nullptr, *glLabel4 = nullptr;
    QCheckBox* glCheckBox5 = nullptr;
    QSlider* Volume = nullptr;   // beside the sound box: 0..100 %
    QCheckBox* glCheckBox6 = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* Trainer = nullptr;
    QLabel* ReturnLabel = nullptr;

signals:
    void variantChanged(int variant);
    void soundClicked(bool on);     // glCheckBox5, at once
    void volumeChanged(int percent);   // Volume, at once
    void animateClicked(bool on);   // glCheckBox6, at once
    void logRequested();            // Button1

private:
    void colourCaptions();
    QButtonGroup* games_ = nullptr;
};

}  // namespace dealora
