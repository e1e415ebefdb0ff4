// Running a real TeX in the export tests: whether a program is installed, one engine run with
// the TeX errors as its result, and the text of a PDF.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "export_fixture.h"
#include "support/temp_dir.h"

namespace plotrin::testing {

inline bool programmDa(const char* name)
{
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs `engine` on `datei` in `dir`; on failure the TeX error lines come back.
inline std::string uebersetze(const std::filesystem::path& dir, const char* engine, const char* datei)
{
    const std::filesystem::path texinputs = std::filesystem::path(PLOTRIN_SOURCE_DIR) / "tex";
    const std::string befehl = "cd '" + dir.string() + "' && TEXINPUTS='" + texinputs.string() +
                               "//:' " + engine +
                               " -interaction=nonstopmode -halt-on-error " + datei +
                               " >ausgabe.log 2>&1 </dev/null";
    if (std::system(befehl.c_str()) == 0) {
        return {};
    }
    const std::string log = lies(dir / "ausgabe.log");
    std::string fehler;
    std::size_t pos = 0;
    while ((pos = log.find("\n!", pos)) != std::string::npos) {
        fehler += log.substr(pos + 1, log.find('\n', pos + 1) - pos - 1) + "\n";
        ++pos;
    }
    constexpr std::size_t kLogEnde = 2000;
    return fehler.empty()
               ? "engine failed:\n" + log.substr(log.size() > kLogEnde ? log.size() - kLogEnde : 0)
               : fehler;
}

// pdftotext writes an accented letter of the Computer Modern fonts as the letter and a
// combining diaeresis; composed here, so the test sees the umlauts either way.
inline std::string umlauteZusammensetzen(std::string text)
{
    const struct {
        const char* zerlegt;
        const char* zusammen;
    } umlaute[] = {{"a\xCC\x88", "ä"}, {"o\xCC\x88", "ö"}, {"u\xCC\x88", "ü"},
                   {"A\xCC\x88", "Ä"}, {"O\xCC\x88", "Ö"}, {"U\xCC\x88", "Ü"}};
    for (const auto& u : umlaute) {
        for (std::size_t pos = text.find(u.zerlegt); pos != std::string::npos;
             pos = text.find(u.zerlegt, pos)) {
            text.replace(pos, std::string(u.zerlegt).size(), u.zusammen);
        }
    }
    return text;
}

inline std::string pdfText(const std::filesystem::path& pdf)
{
    const std::filesystem::path txt = pdf.parent_path() / "text.txt";
    const std::string befehl = "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + txt.string() + "'";
    return std::system(befehl.c_str()) == 0 ? umlauteZusammensetzen(lies(txt)) : std::string();
}

}  // namespace plotrin::testing
