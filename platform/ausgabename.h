// Names of files the program writes: the typed path loses the extension of its file-name
// part, and the program's own extension (".tex", ".pld") takes its place.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

// `path` cut at the first '.' of its file-name part (after the last '/'); a '.' in a directory
// name is kept, so "../bild" stays "../bild" and "a.b.c" becomes "a".
std::string schneideErweiterung(std::string_view path);

// schneideErweiterung(path) followed by `erweiterung` (with its dot, e.g. ".tex").
std::string mitErweiterung(std::string_view path, std::string_view erweiterung);

}  // namespace plotrin
