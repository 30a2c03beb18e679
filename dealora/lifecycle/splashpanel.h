#pragma once
// The splash that covers the table when the game starts: the game's name
// over a fan of cards. A click on it, or any key but F1, takes it away.

#include "core/platform/picturesource.h"

#include <QWidget>

namespace dealora {

class SplashPanel : public QWidget {
    Q_OBJECT
public:
    SplashPanel(const core::PictureSource& pictures, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const core::PictureSource& pictures_;
};

}  // namespace dealora
