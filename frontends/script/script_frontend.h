// The frontend for piped input and tests: the keys are the bytes read, nothing is drawn,
// nobody waits, and the end of the input ends the program.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "platform/frontend.h"

namespace plotrin {

class ScriptFrontend : public Frontend {
public:
    // Reads keys from `in`: a byte is a key's character code; the byte 0 and the next byte are
    // an extended key with that scan code; CR, LF and CR LF are one RETURN each.
    explicit ScriptFrontend(std::istream& in) : in_(in) {}

    // Throws InputExhausted at the end of the input.
    Key nextKey(const Plattform& screen) override;
    void delay(const Plattform&, int) override {}
    void bell(const Plattform&) override { ++bells_; }

    int bells() const { return bells_; }
    // The text screen as it was when the last key was asked for (TextScreen::snapshot form);
    // after the input ran out, the screen the program ended on.
    const std::string& lastScreen() const { return lastScreen_; }

private:
    int readByte();  // the next byte, or -1 at the end

    std::istream& in_;
    bool afterCarriageReturn_ = false;
    int bells_ = 0;
    uint64_t shownGeneration_ = UINT64_MAX;
    std::string lastScreen_;
};

}  // namespace plotrin
