// The size of the terminal in character cells and, where it reports one, in pixels.
#pragma once

namespace plotrin {

struct TerminalSize {
    int columns = 0;
    int rows = 0;
    int pixelWidth = 0;   // 0 when unknown
    int pixelHeight = 0;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

}  // namespace plotrin
