// Piped key input that a signal can interrupt: a blocking read of standard input would wait
// on through an interrupt, so the descriptor is polled together with a wake-up descriptor.
#pragma once

#include <array>
#include <streambuf>

namespace plotrin {

class PollingInput : public std::streambuf {
public:
    // Reads `fd`; when `wakeFd` becomes readable and `interrupted()` says so, the input ends
    // as if the stream had run out.
    PollingInput(int fd, int wakeFd, bool (*interrupted)());

protected:
    int_type underflow() override;

private:
    int fd_;
    int wakeFd_;
    bool (*interrupted_)();
    std::array<char, 4096> buffer_{};
};

}  // namespace plotrin
