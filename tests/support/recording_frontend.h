// A frontend for tests: keys come from a script, bells and delays are counted, nothing waits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/frontend.h"
#include "platform/key.h"

namespace plotrin::testing {

class RecordingFrontend : public Frontend {
public:
    RecordingFrontend() = default;
    // Keys in their text form, "<right>12<ret><esc>".
    explicit RecordingFrontend(std::string_view script) { add(script); }

    void add(std::string_view script);
    void add(Key key) { keys_.push_back(key); }

    Key nextKey(const Plattform& screen) override;
    void delay(const Plattform&, int milliseconds) override { delays_.push_back(milliseconds); }
    void bell(const Plattform&) override { ++bells_; }
    void setTitle(std::string_view cp437) override { titles_.emplace_back(cp437); }

    int bells() const { return bells_; }
    const std::vector<int>& delays() const { return delays_; }
    // The titles set, in order (code page 437).
    const std::vector<std::string>& titles() const { return titles_; }
    std::size_t keysLeft() const { return keys_.size() - next_; }
    // Called before each key is handed over, e.g. to check invariants after every key.
    void onKey(std::function<void(const Plattform&)> hook) { hook_ = std::move(hook); }

private:
    std::vector<Key> keys_;
    std::size_t next_ = 0;
    int bells_ = 0;
    std::vector<int> delays_;
    std::vector<std::string> titles_;
    std::function<void(const Plattform&)> hook_;
};

}  // namespace plotrin::testing
