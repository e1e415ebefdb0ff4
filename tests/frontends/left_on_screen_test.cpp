// The text left on the screen at the end is what the person still gets to read.
#include <gtest/gtest.h>

#include "frontends/script/left_on_screen.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace plotrin {
namespace {

TEST(LeftOnScreen, BlankScreenLeavesNothing)
{
    TextScreen screen;
    screen.write("abc");
    screen.clrscr();
    EXPECT_EQ(leftOnScreen(screen), "");
}

TEST(LeftOnScreen, MessageRowsWithoutSurroundingBlankRows)
{
    TextScreen screen;
    screen.clrscr();
    screen.gotoxy(1, 3);
    screen.write(toCp437("Zu wenig Speicher zur Initialisieren der 2. Kurve!!\n\n  Öl  "));
    EXPECT_EQ(leftOnScreen(screen), "Zu wenig Speicher zur Initialisieren der 2. Kurve!!\n\n  Öl\n");
}

TEST(LeftOnScreen, TextWrappedAtTheLastColumnIsOneLine)
{
    TextScreen screen;
    screen.clrscr();
    const std::string message(78, 'x');
    screen.write(message + "abcd!\n");
    EXPECT_EQ(leftOnScreen(screen), message + "abcd!\n");
}

}  // namespace
}  // namespace plotrin
