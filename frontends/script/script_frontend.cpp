// Key bytes from a stream, decoded once: "0, then scan code" for extended keys, and the three
// line ends of text files taken as RETURN.
#include "frontends/script/script_frontend.h"

#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {
namespace {

constexpr int kEndOfInput = -1;
constexpr int kLineFeed = '\n';
constexpr int kCarriageReturn = '\r';

}  // namespace

int ScriptFrontend::readByte()
{
    const auto c = in_.get();
    return in_ ? static_cast<unsigned char>(c) : kEndOfInput;
}

Key ScriptFrontend::nextKey(const Plattform& screen)
{
    if (screen.text().generation() != shownGeneration_) {
        shownGeneration_ = screen.text().generation();
        lastScreen_ = screen.text().snapshot();
    }
    int c = readByte();
    // The LF of a CR LF pair belongs to the RETURN already handed over.
    if (c == kLineFeed && afterCarriageReturn_) {
        c = readByte();
    }
    afterCarriageReturn_ = c == kCarriageReturn;
    if (c == kEndOfInput) {
        throw InputExhausted{"Ende der Tasten"};
    }
    if (c == 0) {
        const int scan = readByte();
        if (scan == kEndOfInput) {
            throw InputExhausted{"Ende der Tasten mitten in einer Sondertaste"};
        }
        return Key(keys::kExtended + scan);
    }
    if (c == kLineFeed || c == kCarriageReturn) {
        return Key(keys::kReturn);
    }
    return Key(c);
}

}  // namespace plotrin
