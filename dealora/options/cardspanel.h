#pragma once
// The page "Cards": our own pack, a card pack installed beside the program
// or one of the desktop's card decks (listed after the packs), and the back
// of the cards.

#include "dealora/options/options.h"

#include <QList>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class PictureSource;
class SvgDeck;
struct DeckInfo;
}

namespace dealora {

class CardsPanel : public QWidget {
    Q_OBJECT
public:
    CardsPanel(const core::PictureSource& pictures, QWidget* parent = nullptr);
    ~CardsPanel() override;

    void load(const Options& options);
    void store(Options& options) const;
    // The packs found beside the program, added to the list unless the list
    // has them already or one of them is the text shown now.
    void addPacks(const QStringList& names);
    // The desktop's decks, after the packs, each once.
    void addDecks(const QList<core::DeckInfo>& decks);
    // The deck the list shows, by its id; empty for a pack.
    QString shownDeck() const;
    // The deck of this id as its preview loaded it, for the table; null when
    // the preview shows another.
    std::unique_ptr<core::SvgDeck> takeDeck(const QString& id);
    bool otherPack() const;
    void selectInternalPack();
    int CardBack() const;   // 1..5

    // Handlers.
    void p3Click();
    void Image9Click();
    void Image10Click();
    void backClick(int back);   // i1, I2..I5 and RBD1..RBD5: 1..5
    // Image9 shows two faces of the pack the list shows.
    void showPackPreview(const QPixmap& picture);

    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox15 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* p2 = nullptr;
    QRadioButton* p3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Image9 = nullptr;
    QLabel* Image10 = nullptr;
    QPushButton* RxSpeedButton1 = nullptr;
    std::array<QRadioButton*, 5> RBD{};   // RBD1..RBD5
    std::array<QLabel*, 5> backPicture{};   // i1, I2..I5

signals:
    // "Other Pack" chosen with no pack in the list.
    void noPackSelected();
    // The list shows another pack (or none).
    void packShown(const QString& entry);
    void downloadRequested();

private:
    void showDeckPreview(const QString& id);

    const core::PictureSource& pictures_;
    std::string keptDeck_;   // the deck of the options loaded, until listed
    std::unique_ptr<core::SvgDeck> previewDeck_;
};

}  // namespace dealora
