#pragma once
// Presses in windows for the waiting-state walks: closing a window as a
// player does, and the window on top.

#include "core/ui/driver/viewpresser.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace bench {

// Closes a window the way its player would: its Ok, OK or Cancel button,
// else Escape, else a click in its middle (the boxes that close on a click).
inline void closeWindow(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        const QString text = button->text().remove(QLatin1Char('&'));
        if (button->isVisible() && (text == QLatin1String("Ok") || text == QLatin1String("OK") ||
                                    text == QLatin1String("Cancel"))) {
            core::ViewPresser::pressWidget(button);
            return;
        }
    }
    QTest::keyClick(window, Qt::Key_Escape);
    if (window->isVisible())
        core::ViewPresser::pressWidget(window);
}

}  // namespace bench
