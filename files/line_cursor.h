// The lines of a file's bytes one after the other, CR LF or LF, without copying them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace plotrin {

class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its line end, or nothing at the end of the bytes.
    std::optional<std::string_view> next()
    {
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        std::size_t end = bytes_.find('\n', pos_);
        lastEnded_ = end != std::string_view::npos;
        if (!lastEnded_) {
            end = bytes_.size();
        }
        std::size_t stop = end;
        if (lastEnded_ && stop > pos_ && bytes_[stop - 1] == '\r') {
            --stop;
        }
        const std::string_view line = bytes_.substr(pos_, stop - pos_);
        pos_ = lastEnded_ ? end + 1 : end;
        return line;
    }

    // Whether the line `next` gave last had its line end (the last line of a file may not).
    bool lastEnded() const { return lastEnded_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool lastEnded_ = true;
};

}  // namespace plotrin
