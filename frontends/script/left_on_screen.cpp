/*
 * Collects the text screen's rows into UTF-8 lines, rejoining wrapped rows and dropping blank rows
 * at both ends.
 */
#include "frontends/script/left_on_screen.h"

#include <vector>

#include "platform/cp437.h"

namespace plotrin {

std::string leftOnScreen(const TextScreen& screen)
{
    std::vector<std::string> lines;
    bool continued = false;  // the row before ran up to the last column and wrapped
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        std::string line = screen.row(row);
        // Spaces and NUL bytes both count as blank, so an all-blank row becomes empty.
        const auto end = line.find_last_not_of(std::string(" \0", 2));
        line.erase(end == std::string::npos ? 0 : end + 1);
        if (continued) {
            lines.back() += fromCp437(line);
        } else {
            lines.push_back(fromCp437(line));
        }
        // Only a row still full after trimming continues into the next one, so a message the
        // screen wrapped comes back as one line.
        continued = line.size() == TextScreen::kColumns;
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty()) {
        ++first;
    }
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        text += lines[i] + '\n';
    }
    return text;
}

}  // namespace plotrin
