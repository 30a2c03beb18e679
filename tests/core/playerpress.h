#pragma once
// Tests press the tables' controls the way a player does: through the view,
// with real pointer events, at a point of the control nothing lies over.

#include "core/ui/driver/viewpresser.h"

#include <gtest/gtest.h>

namespace core::testing {

// Presses the control; one the player cannot reach (not shown, covered, no
// such control) fails the test with what lies over it.
inline Press pressAsPlayer(ViewPresser& hand, const QString& name, Qt::MouseButton button = Qt::LeftButton)
{
    const Press p = hand.press(name, button);
    EXPECT_TRUE(p.reached()) << p.describe().toStdString();
    return p;
}

}  // namespace core::testing
