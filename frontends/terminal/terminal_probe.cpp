// Reading the terminal's answers to the start-up query out of its input.
#include "frontends/terminal/terminal_probe.h"

namespace plotrin {

// Called again on the whole input after every read, so a reply that has only partly arrived is
// simply not found yet.
ProbeReplies parseProbeReplies(std::string_view received)
{
    ProbeReplies replies;
    constexpr std::string_view kKittyReply = "\x1b_Gi=31;";
    if (const auto at = received.find(kKittyReply); at != std::string_view::npos) {
        const auto end = received.find("\x1b\\", at);
        replies.kittyGraphicsReply =
            end != std::string_view::npos && received.substr(at + kKittyReply.size(), 2) == "OK";
    }
    // ESC [ ? 1016 ; state $ y, the state 1 (set), 2 (reset) or 3 (always set)
    constexpr std::string_view kPixelMouseReply = "\x1b[?1016;";
    if (const auto at = received.find(kPixelMouseReply); at != std::string_view::npos) {
        const std::string_view rest = received.substr(at + kPixelMouseReply.size());
        // A state of 0 or 4 leaves it false: "\x1b[?1016;2$y" gives true, "\x1b[?1016;0$y" gives
        // false.
        replies.sgrPixelMouse = rest.size() >= 3 && rest[0] >= '1' && rest[0] <= '3' && rest.substr(1, 2) == "$y";
    }
    // ESC [ ? parameters c
    for (auto at = received.find("\x1b[?"); at != std::string_view::npos;
         at = received.find("\x1b[?", at + 1)) {
        // The 1016 reply also starts with ESC [ ?, but it ends in $ rather than c, so it is
        // skipped and does not end the wait.
        std::size_t pos = at + 3;
        while (pos < received.size() &&
               ((received[pos] >= '0' && received[pos] <= '9') || received[pos] == ';')) {
            ++pos;
        }
        if (pos < received.size() && received[pos] == 'c') {
            replies.complete = true;
            replies.primaryDeviceAttributes = std::string(received.substr(at, pos + 1 - at));
            break;
        }
    }
    return replies;
}

}  // namespace plotrin
