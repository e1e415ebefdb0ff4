// What the file tests share: a temporary working directory, environment overrides and the
// prompt row as text.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/state.h"
#include "platform/plattform.h"
#include "support/kapazitaeten.h"
#include "support/temp_dir.h"

namespace plotrin::testing {

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path().empty() ? "." : file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

inline std::optional<std::string> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets (or, with nullptr, removes) an environment variable until the end of the scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~EnvOverride() { set(old_ ? old_->c_str() : nullptr); }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    void set(const char* value)
    {
        if (value != nullptr) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    std::string name_;
    std::optional<std::string> old_;
};

// Row `row` between the frame lines from column 3 on, without trailing blanks (code page 437).
inline std::string promptText(const Plattform& p, int row = 23)
{
    std::string text = p.text().row(row).substr(2, 77);  // columns 3..79, inside the frame
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace plotrin::testing
