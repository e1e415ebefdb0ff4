// A text of fixed capacity, as the program's character arrays hold it: N bytes including the
// terminator, so at most N - 1 characters of code page 437. Every assignment is cut to fit.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace plotrin {

template <std::size_t N>
class TextField {
public:
    static constexpr std::size_t kCapacity = N - 1;

    TextField() { bytes_[0] = '\0'; }
    TextField(std::string_view s) { assign(s); }  // NOLINT: texts convert like char arrays

    TextField& operator=(std::string_view s)
    {
        assign(s);
        return *this;
    }

    void assign(std::string_view s)
    {
        size_ = std::min(s.size(), kCapacity);
        std::copy_n(s.data(), size_, bytes_.data());
        bytes_[size_] = '\0';
    }

    const char* c_str() const { return bytes_.data(); }
    std::string_view view() const { return {bytes_.data(), size_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    friend bool operator==(const TextField& a, const TextField& b) { return a.view() == b.view(); }
    friend bool operator==(const TextField& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, N> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace plotrin
