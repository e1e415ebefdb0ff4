// The emergency copy: when the program is ended from outside (a signal, the terminal or the
// window gone) while the data hold changes that were never saved, they are written to a new
// file beside the data file instead of being lost.
#pragma once

#include <string>

#include "platform/dos_files.h"

namespace plotrin {

struct Zustand;

// Whether ending now would lose data: they differ from what was last loaded or saved, or
// they were typed and never saved.
bool datenVeraendert(const Zustand& z);

struct Notkopie {
    std::string datei;  // the file written (code page 437), empty when none could be
    WriteError fehler = WriteError::None;
};

// Writes the data file's bytes to "<data file>.save" (a number before ".save" when that name
// is taken: "<data file>.1.save", ...), "plotrin.pld.save" in the current directory when no
// data file is named; where that directory cannot be written, to the current directory.
// Never replaces an existing file.
Notkopie notkopieSchreiben(const Zustand& z);

}  // namespace plotrin
