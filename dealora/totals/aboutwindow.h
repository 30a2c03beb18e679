#pragma once
// The about box: the game's name and maker, links to the help document's
// pages about the game and about card packs, and two pictures that Y brings
// up in turn.

#include <QDialog>
#include <functional>

class QLabel;

namespace dealora {

class Tabout : public QDialog {
    Q_OBJECT
public:
    // openAddress opens a page of the help document (its path and the
    // page's anchor after "#") with the desktop.
    Tabout(std::function<void(const QString&)> openAddress, const QString& helpDocument = QString(),
           QWidget* parent = nullptr);

    // The pages of the help document the links open.
    static QString gamePage(const QString& helpDocument);
    static QString packsPage(const QString& helpDocument);

    QLabel* abcMouseLabel1 = nullptr;   // about the game
    QLabel* abcMouseLabel2 = nullptr;   // about card packs
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    int counter() const { return counter_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPictures();

    int counter_ = 0;
};

}  // namespace dealora
