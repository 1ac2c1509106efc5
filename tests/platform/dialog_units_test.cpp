// A window's dialog base units: 6 by 13 pixels until the host measures its font, and
// pixels turned into dialog units and back with them.
#include <gtest/gtest.h>

#include "platform/ui/window.h"

namespace {

using platform::ui::Window;

TEST(DialogUnitsTest, DefaultsToAnEightPointFontAndConvertsWithTheBaseUnitsSet)
{
    Window window;
    EXPECT_EQ(window.DialogBaseUnitX(), 6);
    EXPECT_EQ(window.DialogBaseUnitY(), 13);
    EXPECT_EQ(window.PixelsToDialogUnitsX(150), 100);
    EXPECT_EQ(window.PixelsToDialogUnitsY(130), 80);

    window.SetDialogBaseUnits(9, 20);
    EXPECT_EQ(window.PixelsToDialogUnitsX(90), 40);
    EXPECT_EQ(window.PixelsToDialogUnitsY(100), 40);
    EXPECT_EQ(window.DialogUnitsToPixelsX(40), 90);
    EXPECT_EQ(window.DialogUnitsToPixelsY(40), 100);
    // Rounded to the nearest, halves away from zero, also left of or above the origin.
    EXPECT_EQ(window.PixelsToDialogUnitsX(10), 4);   // 4.44
    EXPECT_EQ(window.PixelsToDialogUnitsX(-10), -4);
    EXPECT_EQ(window.DialogUnitsToPixelsY(1), 3);    // 2.5
    EXPECT_EQ(window.DialogUnitsToPixelsY(-1), -3);

    window.SetDialogBaseUnits(0, -5);  // a font the host could not measure
    EXPECT_EQ(window.DialogBaseUnitX(), 1);
    EXPECT_EQ(window.DialogBaseUnitY(), 1);
}

}  // namespace
