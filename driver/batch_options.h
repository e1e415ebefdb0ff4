// The command-line options of a batch run (export, picture, hardcopy without keys): what each
// asks for, how its value is read, and which combinations make sense.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plotrin {

// An output name that means standard output.
inline constexpr std::string_view kStandardausgabe = "-";

struct BatchOptions {
    bool exportTex = false;                  // --export
    std::optional<int16_t> format;           // --format=: ltex.format for this run
    std::optional<int16_t> lauffaehig;       // --complete 1, --fragment 0
    std::optional<std::string> output;       // -o: the TeX file (only with one data file)
    std::optional<std::string> png;          // --png=
    std::optional<int> scale;                // --scale=: whole-pixel enlargement of the PNG
    std::optional<std::string> hardcopy;     // --hardcopy=
    std::optional<int16_t> mode;             // --mode=: the hardcopy's printer mode

    // Whether any output was asked for, which makes the run a batch run.
    bool requested() const { return exportTex || png || hardcopy; }
};

// Takes the option `arg` when it is a batch option; `next` is the argument after it (nullptr
// at the end), which "-o" takes as its value. Returns how many arguments were taken: 0 when
// `arg` is no batch option; on a bad value `error` tells why.
int takeBatchOption(BatchOptions& o, std::string_view arg, const char* next, std::string& error);

// Checks the options against the number of data files; the reason of a usage error, or
// nothing.
std::optional<std::string> checkBatchOptions(const BatchOptions& o, std::size_t dataFiles);

}  // namespace plotrin
