// The user's texts (labels, caption, legends, point symbols) as they go into a TeX file:
// code page 437 letters and symbols become TeX commands that every engine and every input
// encoding reads, so that an umlaut does not depend on how the document reads its bytes.
#pragma once

#include <string>
#include <string_view>

namespace plotrin {

// ASCII bytes stay as they are; "ä" becomes \"a, "ß" \ss{}, "µ" a math-mode \mu that also
// works inside $...$; a byte without a TeX form (box drawing, shades) becomes '?'.
std::string texText(std::string_view cp437);

// The same, for texts that are printed as typed: the TeX special characters (# $ % & _ { } ~ ^
// and the backslash) are escaped too, and control characters become blanks, so that no text
// stops TeX. The result is pure ASCII.
std::string texTextWoertlich(std::string_view cp437);

}  // namespace plotrin
