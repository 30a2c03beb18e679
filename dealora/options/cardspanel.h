#pragma once
// The page "Cards": our own pack or a card pack installed beside the
// program, and the back of the cards.

#include "dealora/options/options.h"

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace core {
class PictureSource;
}

namespace dealora {

class CardsPanel : public QWidget {
    Q_OBJECT
public:
    CardsPanel(const core::PictureSource& pictures, QWidget* parent = nullptr);

    void load(const Options& options);
    void store(Options& options) const;
    // The packs found beside the program, added to the list unless the list
    // has them already or one of them is the text shown now.
    void addPacks(const QStringList& names);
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
};

}  // namespace dealora
