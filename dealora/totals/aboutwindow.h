#pragma once
// The about box: the game's name and maker, links to the maker's web site
// and e-mail, and two pictures that Y brings up in turn.

#include <QDialog>
#include <functional>

class QLabel;

namespace dealora {

class Tabout : public QDialog {
    Q_OBJECT
public:
    // openAddress opens a web or mail address with the desktop.
    Tabout(std::function<void(const QString&)> openAddress, QWidget* parent = nullptr);

    static const QString WebSite;
    static const QString Mail;

    QLabel* abcMouseLabel1 = nullptr;   // the web site
    QLabel* abcMouseLabel2 = nullptr;   // e-mail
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
