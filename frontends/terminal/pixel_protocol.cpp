// Choosing how the graphics screen reaches the terminal.
#include <cctype>
#include <string_view>

#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/pixel_sixel.h"

namespace plotrin {
namespace {

// The primary device attribute that announces sixel graphics.
constexpr std::string_view kSixelAttribute = "4";

// Whether the reply ESC [ ? class ; attribute ; ... c lists the sixel attribute; the first
// number is the terminal's class, not an attribute.
bool announcesSixel(std::string_view reply)
{
    const auto start = reply.find('?');
    const auto end = reply.rfind('c');
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
        return false;
    }
    std::string_view params = reply.substr(start + 1, end - start - 1);
    bool first = true;
    while (!params.empty()) {
        const auto semicolon = params.find(';');
        const std::string_view param = params.substr(0, semicolon);
        if (!first && param == kSixelAttribute) {
            return true;
        }
        first = false;
        if (semicolon == std::string_view::npos) {
            break;
        }
        params.remove_prefix(semicolon + 1);
    }
    return false;
}

}  // namespace

PixelProtocol choosePixelProtocol(const PixelCapabilities& caps, std::optional<PixelProtocol> forced)
{
    if (forced) {
        return *forced == PixelProtocol::Sixel && !sixelAvailable() ? PixelProtocol::Braille : *forced;
    }
    if (caps.insideTmux) {
        return PixelProtocol::Braille;
    }
    if (caps.kittyGraphicsReply) {
        return PixelProtocol::Kitty;
    }
    if (sixelAvailable() && announcesSixel(caps.primaryDeviceAttributes)) {
        return PixelProtocol::Sixel;
    }
    return PixelProtocol::Braille;
}

std::optional<PixelProtocol> parsePixelProtocol(const std::string& name)
{
    std::string lower;
    for (const char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "sixel") {
        return PixelProtocol::Sixel;
    }
    if (lower == "kitty") {
        return PixelProtocol::Kitty;
    }
    if (lower == "braille") {
        return PixelProtocol::Braille;
    }
    return std::nullopt;
}

}  // namespace plotrin
