// A fresh working directory for one test: created empty, entered, left and removed again.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace plotrin::testing {

class TempWorkDir {
public:
    // The old working directory is captured before changing into the new one, so the destructor
    // can return there.
    TempWorkDir() : previous_(std::filesystem::current_path())
    {
        // mkdtemp creates the directory and replaces the trailing XXXXXX in the string's own
        // buffer, which is why it gets data() and path_ is read from pattern afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "plotrin-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    // The destructor leaves the directory before removing it, and both errors go into an
    // error_code, so the destructor never throws.
    ~TempWorkDir()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The absolute path with a final "/".
    std::string str() const { return path_.string() + "/"; }

    // While the object lives, relative paths resolve inside the temporary directory. No parent
    // directories are created.
    static void write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    // A file that cannot be opened yields nullopt, while an empty existing file yields an empty
    // string.
    static std::optional<std::string> read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace plotrin::testing
