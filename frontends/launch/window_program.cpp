/*
 * Execs the window program that sits beside this executable, found through the /proc/self/exe
 * link.
 */
#include "frontends/launch/window_program.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace plotrin {

void startWindowProgram(char** argv)
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return;
    }
    // execv returns only on failure, which then returns to the caller.
    const std::string program = (self.parent_path() / kWindowProgram).string();
    ::execv(program.c_str(), argv);
}

}  // namespace plotrin
