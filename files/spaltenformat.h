// The shape of a column file (measured values in columns, as spreadsheets and data loggers
// write them): its separator, the cells of a line, the numbers in the cells, and where the
// rows of numbers begin.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotrin {

// One separator per file, tried in this order.
enum class Trenner : char { Tab = '\t', Semikolon = ';', Komma = ',', Leerraum = ' ' };

struct Spaltenformat {
    Trenner trenner = Trenner::Leerraum;
    std::size_t spalten = 0;                // cells in every row
    std::optional<std::size_t> kopfzeile;   // index of the row of names, when there is one
    std::size_t ersteDatenzeile = 0;        // index of the first row of numbers
};

// The cells of a line: split at the separator (runs of blanks and tabs for Leerraum) but not
// inside double quotes; blanks around a cell and the quotes around it are removed, and ""
// inside quotes is one quote.
std::vector<std::string> zellen(std::string_view zeile, Trenner t);

// The number that fills a whole cell: sign, digits, decimal point, exponent. Semicolon and
// tab files may write a decimal comma instead of the point; comma and blank files may not.
std::optional<double> zellenzahl(std::string_view zelle, Trenner t);

// A line that holds only blanks.
bool leerzeile(std::string_view zeile);
// A line whose first character after blanks is '#' or '%'.
bool kommentarzeile(std::string_view zeile);

// The format of a file whose first lines that are neither blank nor comments are a row of
// numbers, or a row of names followed by a row of numbers with as many cells. A row of
// numbers has at least two cells: a number first, and every further cell a number or empty,
// at least one of them a number. Nothing when the lines do not begin so (a .pld file begins
// with its single count).
std::optional<Spaltenformat> spaltenformat(const std::vector<std::string_view>& zeilen);

}  // namespace plotrin
