// A mouse event as the program reads it: what happened, with which button, where on the
// graphics screen (its pixels, column from the left, row from the top).
#pragma once

namespace plotrin {

enum class PointerAction { Press, Drag, Release };
enum class PointerButton { Left, Right };

struct PointerEvent {
    PointerAction action = PointerAction::Press;
    PointerButton button = PointerButton::Left;
    int x = 0;  // pixel column of the graphics screen
    int y = 0;  // pixel row
    friend constexpr bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

}  // namespace plotrin
