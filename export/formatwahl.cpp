// Format names: the six numbers, and the two new formats also by their package's name.
#include "export/formatwahl.h"

#include "driver/state.h"

namespace plotrin {

std::optional<int16_t> formatAusText(std::string_view text)
{
    if (text == "tikz") {
        return kFormatTikz;
    }
    if (text == "pgfplots") {
        return kFormatPgfplots;
    }
    if (text.size() == 1 && text[0] >= '0' + kFormatPictex && text[0] <= '0' + kFormatPgfplots) {
        return static_cast<int16_t>(text[0] - '0');
    }
    return std::nullopt;
}

}  // namespace plotrin
