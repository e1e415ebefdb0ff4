// Batch runs: each data file turned into its TeX file, picture or printer bytes without a key,
// a screen or a configuration written; one line on the error stream per failure.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/batch_options.h"

namespace plotrin {

class Plattform;
struct Framebuffer;

// Exit statuses of a batch run (the system's sysexits numbers); the first failure decides.
inline constexpr int kExitBatchOk = 0;
inline constexpr int kExitBenutzung = 64;        // unknown option, missing or bad value
inline constexpr int kExitKeineDatendatei = 65;  // the file is no data file the program takes
inline constexpr int kExitNichtLesbar = 66;      // missing, unreadable, directory, FIFO, device
inline constexpr int kExitNichtSchreibbar = 73;  // an output that cannot or may not be written
inline constexpr int kExitKonfigUnlesbar = 78;   // the configuration named cannot be read

// Where a batch run puts its bytes, and the PNG encoder (it lives with the frontends).
struct BatchIo {
    std::ostream& out;  // standard output, for the output name "-"
    std::ostream& err;  // one line per failure
    std::function<std::string(const Framebuffer&, int scale)> png;
};

// Runs the batch options on each data file (system paths, ".pld" appended to a name without
// a dot). `programPath` locates the configuration as the interactive program does, unless
// `konfigPfad` names it. `p` is a platform whose keyboard is never asked. Returns the exit
// status; the start-up's own ends (no memory, no graphics) come as ProgramExit.
int runBatch(Plattform& p, const BatchOptions& o, const std::vector<std::string>& dataFiles,
             const std::string& programPath, const std::string& konfigPfad, const BatchIo& io);

}  // namespace plotrin
