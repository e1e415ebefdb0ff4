// Column files read as curves: the bytes of a file in, its curves or the reason for refusing
// it (with the line) out. Nothing here touches the program's state or screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotrin {

struct Spaltenkurve {
    std::string name;  // from the header row, code page 437; empty without one
    std::vector<double> x, y;
};

struct Spaltendaten {
    std::string xname;  // header of the x column
    std::string yname;  // header of the y column of a block file (all its curves share it)
    std::vector<Spaltenkurve> kurven;
};

// What the curve store can take.
struct Spaltengrenzen {
    int kurven = 0;  // MAXDATEN
    int punkte = 0;  // MAXS, within the point arrays
};

struct Spaltenergebnis {
    enum class Art { KeineSpaltendatei, Angenommen, Abgelehnt };
    Art art = Art::KeineSpaltendatei;
    Spaltendaten daten;   // Angenommen
    std::string meldung;  // Abgelehnt: the reason, code page 437, for the prompt row
};

// Reads a column file: column 1 is x, every further column a curve; a file of two columns
// whose rows come in blocks separated by blank lines gives a curve per block. A cell that is
// empty or not a number leaves its curve without a point in that row. KeineSpaltendatei
// when the file does not begin with rows of numbers (spaltenformat); Abgelehnt for a row
// whose first cell is no number, a row with another number of cells, an x that does not
// increase within a curve, more curves or points than the limits, or a curve of fewer than
// three points.
Spaltenergebnis spaltendateiLesen(std::string_view bytes, const Spaltengrenzen& grenzen);

}  // namespace plotrin
