// The command-line rule: the data file named by the first argument becomes dateir.
#include "driver/kommandozeile.h"

#include <optional>

#include "model/state.h"
#include "platform/dos_files.h"

namespace plotrin {

std::string datendateiname(std::string name)
{
    if (name.find('.') == std::string::npos) {
        name += ".pld";
    }
    return name;
}

bool kommandozeileauswerten(Zustand& z, const std::vector<std::string>& args)
{
    if (args.size() < 2) {
        return false;
    }
    // The argument comes in the system's form; dateir holds the program's.
    std::optional<std::string> name = fromSystemPath(args[1]);
    if (!name) {
        return false;  // a '?' for a missing character could open another file
    }
    *name = datendateiname(*name);
    // A cut name could open a different file, and saving would then overwrite it.
    if (name->size() > Text80::kCapacity) {
        return false;
    }
    z.dateir = *name;
    // Only a normal file opens on DOS; a directory is not a data file.
    return normalFileExists(*name) && fileReadable(*name);
}

}  // namespace plotrin
