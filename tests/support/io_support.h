// What the file tests share: a temporary working directory, environment overrides, a state
// whose point arrays are allocated, and the prompt row as text.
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

namespace plotrin::testing {

// A fresh directory, entered for the lifetime of the object and removed afterwards.
class TempDir {
public:
    TempDir() : previous_(std::filesystem::current_path())
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plotrin-io-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's absolute path with a final "/".
    std::string str() const { return path_.string() + "/"; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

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

// The default capacities with every record's arrays allocated and zero-filled.
inline Zustand zustandMitSpeicher(int16_t maxs = 100, int16_t maxf = 600)
{
    Zustand z;
    z.MAXDATEN = kKurvenRecords;
    z.MAXS = maxs;
    z.MAXF = maxf;
    for (Kurvendaten& k : z.d) {
        const auto s = static_cast<std::size_t>(maxs + kReserve);
        const auto f = kurvenpunktplaetze(maxf);
        k.xs.assign(s, 0.0);
        k.ys.assign(s, 0.0);
        k.xorig.assign(s, 0.0);
        k.yorig.assign(s, 0.0);
        k.gewichtsmaske.assign(s, 0.0);
        k.ohnegewicht.assign(s, 0);
        k.xk.assign(f, 0.0);
        k.yk.assign(f, 0.0);
    }
    return z;
}

// Row `row` between the frame lines from column 3 on, without trailing blanks (code page 437).
inline std::string promptText(const Plattform& p, int row = 23)
{
    std::string text = p.text().row(row).substr(2, 77);  // columns 3..79, inside the frame
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace plotrin::testing
