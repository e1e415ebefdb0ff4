// Where the export's dialogue screens write inside the title box.
#pragma once

namespace plotrin::dialogzeilen {

inline constexpr int kSpalte = 3;          // texts start in column 3
inline constexpr int kArbeitErste = 6;     // work area
inline constexpr int kArbeitLetzte = 19;
inline constexpr int kPromptErste = 21;    // prompt area; the choice is asked on its first row
inline constexpr int kPromptLetzte = 23;

}  // namespace plotrin::dialogzeilen
