// Asking the terminal what it can show: the primary device attributes and the kitty graphics
// query, sent together; the replies come back among the typed keys.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

// A kitty graphics query of one 1x1 pixel, the question whether the terminal knows the mouse
// mode with pixel positions (1016), and ESC [ c last: terminals answer in order and all
// answer that, so its reply ends the wait.
inline constexpr char kProbeQuery[] =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[?1016$p\x1b[c";

struct ProbeReplies {
    bool complete = false;                // the device attributes reply has come
    std::string primaryDeviceAttributes;  // e.g. "\x1b[?62;4;22c"
    bool kittyGraphicsReply = false;      // "\x1b_Gi=31;OK\x1b\\"
    bool sgrPixelMouse = false;           // "\x1b[?1016;2$y": the mode is known (set or not)
};

// Finds the replies in what the terminal sent so far.
ProbeReplies parseProbeReplies(std::string_view received);

}  // namespace plotrin
