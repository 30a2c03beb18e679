#pragma once
// Toptions: the options dialog. Four pages: "Options" (sound and its
// volume, the rules at
// start, the picture show, the window animations, the deal speed),
// "Additional game" (one of five), "View" (window or full screen, and
// whether that is kept for the next start) and "Deck" (one of five backs,
// and the faces: ours or a deck the desktop's card games installed, listed
// when the page is first shown).
// It is made once at start and keeps its controls for the whole run; the
// main form reads the Options value from it when it closes.

#include "core/platform/picturesource.h"
#include "gridora/options/options.h"
#include "gridora/totals/modalwindow.h"

#include <memory>
#include <string>

namespace core {
class SvgDeck;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace gridora {

class Toptions : public ModalWindow {
    Q_OBJECT
public:
    Toptions(const Options& start, const core::PictureSource& pictures, QWidget* parent = nullptr);
    ~Toptions() override;

    // The controls show this value (the main form's state is the one truth).
    void load(const Options& options);
    // The main form's part of opening: the view boxes follow the mode.
    void showScreenMode(int screenMode);
    // The controls as a value.
    Options options() const;
    // The mode OK asks for: 1 with "Full screen" ticked.
    int screenMode() const;
    // The pause between two cards at the spinner's speed.
    int DealDelay() const;

    // Handlers of the controls.
    void RSp1Change(int speed);
    void additionalGameClick(int game);   // CBMon, CBbs, CBrb, CBrand, CBno: 1..5
    void glCheckBox3Click();
    void glCheckBox5Click();
    void backClick(int k);                // cd1..cd5 and Image3..Image7: 1..5
    void BitBtn1Click();

    // The deck chosen, already loaded for its preview (null for our own
    // cards, or when the preview showed another deck); the table takes it.
    std::unique_ptr<core::SvgDeck> takeDeck(const std::string& id);

    QTabWidget* PageControl1 = nullptr;
    QSlider* Volume = nullptr;   // beside the sound box: 0..100 %
    QComboBox* Cards = nullptr;  // the faces: ours, then the desktop's decks

private:
    QWidget* optionsPage(const Options& start);
    QWidget* gamePage(const core::PictureSource& pictures, int game);
    QWidget* viewPage();
    QWidget* deckPage(const core::PictureSource& pictures, char back);
    void listDecks();
    void showDeck(int entry);

    QCheckBox *glCheckBox1 = nullptr, *glCheckBox2 = nullptr, *glCheckBox4 = nullptr, *glCheckBox = nullptr;
    QSpinBox* RSp1 = nullptr;
    QCheckBox* gameBox_[5] = {};
    QCheckBox *glCheckBox3 = nullptr, *glCheckBox5 = nullptr, *CheckBox1 = nullptr;
    QCheckBox* cd_[5] = {};
    int dealDelay_ = 0;
    QWidget* deckPage_ = nullptr;
    QLabel* cardsPreview_ = nullptr;
    std::string deck_;   // the choice while the list is not made yet
    bool decksListed_ = false;
    std::unique_ptr<core::SvgDeck> previewDeck_;
};

}  // namespace gridora
