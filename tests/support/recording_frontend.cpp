/*
 * Feeds scripted keys to the program under test. add parses the key text and appends the keys, and
 * nextKey first runs the optional hook, then returns the next key or throws InputExhausted once
 * the script is used up.
 */
#include "support/recording_frontend.h"

#include <stdexcept>
#include <string>

#include "platform/program_exit.h"

namespace plotrin::testing {

void RecordingFrontend::add(std::string_view script)
{
    auto parsed = parseKeys(script);
    if (!parsed) {
        throw std::invalid_argument("malformed key script: " + std::string(script));
    }
    keys_.insert(keys_.end(), parsed->begin(), parsed->end());
}

Key RecordingFrontend::nextKey(const Plattform& screen)
{
    if (hook_) {
        hook_(screen);
    }
    if (next_ >= keys_.size()) {
        throw InputExhausted{"end of the test script"};
    }
    return keys_[next_++];
}

}  // namespace plotrin::testing
