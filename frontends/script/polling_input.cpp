// Reading piped keys while watching for an interrupt.
#include "frontends/script/polling_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace plotrin {

PollingInput::PollingInput(int fd, int wakeFd, bool (*interrupted)())
    : fd_(fd), wakeFd_(wakeFd), interrupted_(interrupted)
{
}

// Loops until one read yields bytes, the input ends, or interrupted_ reports an interrupt.
PollingInput::int_type PollingInput::underflow()
{
    for (;;) {
        if (interrupted_()) {
            return traits_type::eof();
        }
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // Without a wake descriptor only fd_ is polled; with no timeout, poll returns only on
        // input, a wake-up or a signal.
        if (::poll(fds, wakeFd_ >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return traits_type::eof();
        }
        // Only the wake descriptor fired: drain it so poll blocks again, then check interrupted_
        // once more.
        if (fds[0].revents == 0) {
            char drained[64];
            [[maybe_unused]] const ssize_t ignored = ::read(wakeFd_, drained, sizeof drained);
            continue;
        }
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // End of file or any other read error ends the stream.
        if (n <= 0) {
            return traits_type::eof();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(buffer_[0]);
    }
}

}  // namespace plotrin
