// Reading the batch options: every option with a value is one row of a table, the output
// formats are a table of their names.
#include "driver/batch_options.h"

#include <charconv>

#include "model/state.h"

namespace plotrin {
namespace {

// The names --format= accepts for each output format of the TeX writer.
struct FormatName {
    std::string_view name;
    int16_t format;
};
// Digits 1 to 6 and two names; TikZ and pgfplots can each be written both ways. The error message
// for an unknown format lists all entries in this order.
constexpr FormatName kFormatNamen[] = {
    {"1", kFormatPictex},
    {"2", kFormatLatexPictex},
    {"3", kFormatEmlines},
    {"4", kFormatPunkte},
    {"5", kFormatTikz},
    {"6", kFormatPgfplots},
    {"tikz", kFormatTikz},
    {"pgfplots", kFormatPgfplots},
};

constexpr int kGroessterMassstab = 4;  // --scale=1..4
constexpr int kDruckmodi = 4;          // --mode=1..4, the hardcopy dialogue's modes

// The whole text must be a decimal number within the bounds (both included): "3x" stops before the
// end and "0" is below 1 for --scale, so both give nothing, as do a leading space or '+', and a
// number too large for int.
std::optional<int> ganzzahlImBereich(std::string_view text, int kleinste, int groesste)
{
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < kleinste ||
        wert > groesste) {
        return std::nullopt;
    }
    return wert;
}

// One option written as "--name=value": reads the value into the options, or tells why not.
struct WertOption {
    std::string_view prefix;
    // Stores the value in the options and returns the message for a bad value, or nothing when it
    // was taken.
    std::optional<std::string> (*take)(BatchOptions&, std::string_view);
};

std::optional<std::string> nameNoetig(std::string_view option, std::string_view wert)
{
    if (wert.empty()) {
        return std::string(option) + " braucht einen Dateinamen.";
    }
    return std::nullopt;
}

// Each prefix ends in '=', so "--png" without a value matches no row and counts as no batch
// option.
constexpr WertOption kWertOptionen[] = {
    {"--format=",
     [](BatchOptions& o, std::string_view wert) -> std::optional<std::string> {
         for (const FormatName& f : kFormatNamen) {
             if (f.name == wert) {
                 o.format = f.format;
                 return std::nullopt;
             }
         }
         std::string erlaubt;
         for (const FormatName& f : kFormatNamen) {
             erlaubt += (erlaubt.empty() ? "" : ", ") + std::string(f.name);
         }
         return "Unbekanntes Format: " + std::string(wert) + " (erlaubt: " + erlaubt + ")";
     }},
    {"--png=",
     [](BatchOptions& o, std::string_view wert) {
         // The name is stored before the check, so an empty value leaves an empty name in the
         // options while the error is returned.
         o.png = std::string(wert);
         return nameNoetig("--png=", wert);
     }},
    {"--scale=",
     [](BatchOptions& o, std::string_view wert) -> std::optional<std::string> {
         // A bad value leaves scale empty, because the failed result is what gets stored.
         o.scale = ganzzahlImBereich(wert, 1, kGroessterMassstab);
         if (!o.scale) {
             return "Unbekannter Maßstab: " + std::string(wert) + " (erlaubt: 1 bis 4)";
         }
         return std::nullopt;
     }},
    {"--hardcopy=",
     [](BatchOptions& o, std::string_view wert) {
         o.hardcopy = std::string(wert);
         return nameNoetig("--hardcopy=", wert);
     }},
    {"--mode=",
     [](BatchOptions& o, std::string_view wert) -> std::optional<std::string> {
         // Unlike scale, mode is set only when the value lies within 1 to 4.
         const auto modus = ganzzahlImBereich(wert, 1, kDruckmodi);
         if (!modus) {
             return "Unbekannter Druckmodus: " + std::string(wert) + " (erlaubt: 1 bis 4)";
         }
         o.mode = static_cast<int16_t>(*modus);
         return std::nullopt;
     }},
};

}  // namespace

int takeBatchOption(BatchOptions& o, std::string_view arg, const char* next, std::string& error)
{
    if (arg == "--export") {
        o.exportTex = true;
        return 1;
    }
    if (arg == "--complete" || arg == "--fragment") {
        // Of several --complete and --fragment, the last one decides.
        o.lauffaehig = arg == "--complete" ? int16_t{1} : int16_t{0};
        return 1;
    }
    if (arg == "-o") {
        // With no argument after it, or an empty one, only "-o" itself is taken and the next
        // argument is left to the caller.
        if (next == nullptr || *next == '\0') {
            error = "-o braucht einen Dateinamen.";
            return 1;
        }
        o.output = next;
        return 2;
    }
    for (const WertOption& w : kWertOptionen) {
        if (arg.substr(0, w.prefix.size()) == w.prefix) {
            // A matching prefix always takes one argument; error is set only when the value was
            // bad.
            if (auto fehler = w.take(o, arg.substr(w.prefix.size()))) {
                error = *fehler;
            }
            return 1;
        }
    }
    return 0;
}

std::optional<std::string> checkBatchOptions(const BatchOptions& o, std::size_t dataFiles)
{
    // These dependencies are checked before the question whether any output was asked for, so
    // "--scale=2" alone is refused rather than ignored.
    if (!o.exportTex && (o.format || o.lauffaehig || o.output)) {
        return "--format, --complete, --fragment und -o gelten nur mit --export.";
    }
    if (!o.png && o.scale) {
        return "--scale gilt nur mit --png.";
    }
    if (!o.hardcopy && o.mode) {
        return "--mode gilt nur mit --hardcopy.";
    }
    // Without --export, --png or --hardcopy there is no batch run, and nothing further is checked.
    if (!o.requested()) {
        return std::nullopt;
    }
    if (dataFiles == 0) {
        return "Keine Datendatei angegeben.";
    }
    // Each of these outputs is one fixed name, so it can belong to only one data file.
    if (dataFiles > 1 && (o.output || o.png || o.hardcopy)) {
        return "-o, --png und --hardcopy gehen nur mit einer einzigen Datendatei.";
    }
    int aufStandardausgabe = 0;
    // Counts the outputs named "-": "-o -" together with "--png=-" makes 2, which is refused
    // because both would go to the one standard output.
    for (const auto* name : {&o.output, &o.png, &o.hardcopy}) {
        aufStandardausgabe += *name && **name == kStandardausgabe ? 1 : 0;
    }
    if (aufStandardausgabe > 1) {
        return "Nur eine Ausgabe kann auf die Standardausgabe (-) gehen.";
    }
    return std::nullopt;
}

}  // namespace plotrin
