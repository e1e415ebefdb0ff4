// The command-line rule: the data file named by the first argument becomes dateir.
#include "driver/kommandozeile.h"

#include <cstdio>

#include "driver/state.h"
#include "platform/dos_files.h"

namespace plotrin {

bool kommandozeileauswerten(Zustand& z, const std::vector<std::string>& args)
{
    if (args.size() < 2) {
        return false;
    }
    std::string name = args[1];
    if (name.find('.') == std::string::npos) {
        name += ".pld";
    }
    // A cut name could open a different file, and saving would then overwrite it.
    if (name.size() > Text80::kCapacity) {
        return false;
    }
    z.dateir = name;
    // Only a normal file opens on DOS; a directory is not a data file.
    if (!normalFileExists(name)) {
        return false;
    }
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    std::fclose(f);
    return true;
}

}  // namespace plotrin
