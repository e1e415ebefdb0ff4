// Reading for batch runs: files are opened only when they are normal files (a FIFO or device is
// never waited on), and each failure gets a German message and its exit status.
#include "driver/batch_input.h"

#include <cerrno>
#include <cstring>

#include "driver/batch.h"
#include "model/state.h"
#include "editor/editorzustand.h"
#include "files/config.h"
#include "files/datenquelle.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"

namespace plotrin {
namespace {

// Problems with a phrase of their own are named directly; a failed read, and the none case too,
// ends in the system's error number put into words by systemfehlerText.
std::string lesefehlerText(const FileContents& datei)
{
    switch (datei.problem) {
    case ReadProblem::missing:
        return "nicht gefunden";
    case ReadProblem::denied:
        return "keine Leseberechtigung";
    case ReadProblem::directory:
        return "ist ein Verzeichnis, keine Datei";
    case ReadProblem::notRegular:
        return "ist keine normale Datei (Gerät, FIFO oder Socket)";
    case ReadProblem::failed:
    case ReadProblem::none:
        break;
    }
    return "kann nicht gelesen werden: " + systemfehlerText(datei.error);
}

}  // namespace

// The common error numbers get a German phrase, with EACCES and EPERM sharing one and ENOSPC and
// EDQUOT sharing another; any other number falls back to the C library's own text from
// std::strerror.
std::string systemfehlerText(int error)
{
    switch (error) {
    case ENOENT:
        return "Verzeichnis oder Datei existiert nicht";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Dateisystem ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Verzeichnis";
    case EISDIR:
        return "ist ein Verzeichnis";
    case ENAMETOOLONG:
        return "Name zu lang";
    default:
        return std::strerror(error);
    }
}

std::optional<BatchFehler> konfigurationLaden(Zustand& z, const std::string& programPath,
                                              const std::string& konfigPfad)
{
    // No configuration named: it is looked for as the interactive program looks for it and only
    // read, so this branch never reports a failure.
    if (konfigPfad.empty()) {
        cfg_nurLesen(z, programPath);
        return std::nullopt;
    }
    const FileContents datei = readRegularFile(konfigPfad);
    // A configuration that was named but cannot be read is a failure with status 78, never a quiet
    // fallback to the defaults.
    if (datei.problem != ReadProblem::none) {
        return BatchFehler{kExitKonfigUnlesbar,
                           konfigPfad + ": Konfiguration " + lesefehlerText(datei)};
    }
    cfg_ausBytes(z, datei.bytes);
    return std::nullopt;
}

std::optional<BatchFehler> datenLaden(Zustand& z, const std::string& pfad)
{
    FileContents datei = readRegularFile(pfad);
    if (datei.problem != ReadProblem::none) {
        return BatchFehler{kExitNichtLesbar, pfad + ": " + lesefehlerText(datei)};
    }
    // The refusal comes back as CP437 text and is turned into UTF-8 for the message.
    if (const auto ablehnung = dateneinlesenStill(z, pfad, std::move(datei.bytes))) {
        return BatchFehler{kExitKeineDatendatei, pfad + ": " + fromCp437(*ablehnung)};
    }
    // A file the data input accepts but that leaves no curve in use is still refused, with the
    // same status as a file that is no data file.
    if (kurvenInGebrauch(z) == 0) {
        return BatchFehler{kExitKeineDatendatei, pfad + ": Die Datei enthält keine Kurve."};
    }
    return std::nullopt;
}

}  // namespace plotrin
