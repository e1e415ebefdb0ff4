// Asking the terminal what it can show: the primary device attributes and the kitty graphics
// query, sent together; the replies come back among the typed keys.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

// ESC [ c and a kitty graphics query of one 1x1 pixel; a terminal without kitty graphics
// answers only the first, and answers in order, so its reply ends the wait.
inline constexpr char kProbeQuery[] = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";

struct ProbeReplies {
    bool complete = false;                // the device attributes reply has come
    std::string primaryDeviceAttributes;  // e.g. "\x1b[?62;4;22c"
    bool kittyGraphicsReply = false;      // "\x1b_Gi=31;OK\x1b\\"
};

// Finds the replies in what the terminal sent so far.
ProbeReplies parseProbeReplies(std::string_view received);

}  // namespace plotrin
