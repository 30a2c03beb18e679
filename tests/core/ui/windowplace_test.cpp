#include "core/ui/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

// A window of the game never reaches past the free area of its screen: its
// buttons at the bottom stay where a player can press them.
TEST(WindowPlace, TheWindowFitsTheScreensFreeAreaAndSitsOverTheGame)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget game;
    game.setGeometry(free.left() + 100, free.top() + 100, 400, 300);
    game.show();

    struct Case { QSize wanted; bool shrinks; };
    const Case cases[] = {
        {{300, 200}, false},
        {{free.width() + 100, free.height() + 20}, true},   // taller and wider than the screen
        {{200, 100}, false},                                // below the smallest: grows to it
    };
    for (const Case& c : cases) {
        QWidget window(&game, Qt::Window);
        core::placeOverParent(window, c.wanted);
        const QRect placed(window.pos(), window.size());
        EXPECT_TRUE(free.contains(placed)) << c.wanted.width() << 'x' << c.wanted.height();
        EXPECT_GE(window.width(), 320);
        EXPECT_GE(window.height(), 240);
        if (!c.shrinks && c.wanted.width() >= 320 && c.wanted.height() >= 240) {
            EXPECT_EQ(window.size(), c.wanted);
            EXPECT_EQ(placed.center(), game.frameGeometry().center());
        }
    }
}
