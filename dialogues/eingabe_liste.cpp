// The listing of the data files of a directory: four columns of seven names a page, with the
// question for the next page. The .pld files come first, then the files that may be column
// files (*.csv, *.dat, *.txt), which the data input reads as well.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/frame.h"
#include "dialogues/dialog_eingabe.h"
#include "dialogues/eingabe.h"
#include "dialogues/eingabe_liste.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr int kSuchzeile = 10;
constexpr int kErsteNamenszeile = 12;
constexpr int kErsteLoeschzeile = 9;
constexpr int kNamenProSpalte = 7;
constexpr int kSpaltenProSeite = 4;
constexpr int kNamenProSeite = kNamenProSpalte * kSpaltenProSeite;
constexpr int kSpaltenbreite = 17;
constexpr std::size_t kNamenbreite = kSpaltenbreite - 1;  // one blank before the next column
constexpr int kFragezeile = 19;
constexpr std::size_t kCwdPuffer = 20;
constexpr std::array<const char*, 3> kSpaltenMuster = {"*.csv", "*.dat", "*.txt"};

// The name part of a long Linux name is cut so that the entry stays inside its column with
// its extension still shown.
void listeneintrag(Plattform& p, const std::string& datei)
{
    const SplitName teile = fnsplit(datei);
    std::string name = teile.name;
    const std::string& erweiterung = teile.extension;
    if (name.size() + erweiterung.size() > kNamenbreite) {
        name.resize(kNamenbreite - std::min(erweiterung.size(), kNamenbreite));
    }
    p.printf("%-8s%3s", name.c_str(), erweiterung.c_str());
}

// The .pld files of the directory, then its possible column files, each group by name.
std::vector<std::string> datenDateien(const std::string& verzeichnis)
{
    std::vector<std::string> dateien = findFiles(verzeichnis, kDatenMuster);
    std::vector<std::string> spalten;
    for (const char* muster : kSpaltenMuster) {
        const std::vector<std::string> treffer = findFiles(verzeichnis, muster);
        spalten.insert(spalten.end(), treffer.begin(), treffer.end());
    }
    std::sort(spalten.begin(), spalten.end());
    dateien.insert(dateien.end(), spalten.begin(), spalten.end());
    return dateien;
}

// True when the next page is wanted, false to go back to the path prompt.
bool weitereSeite(Plattform& p)
{
    for (;;) {
        zeiloe(p, kFragezeile, kFragezeile);
        p.gotoxy(kTextSpalte, kFragezeile);
        p.printf("Sollen mehr Dateien gezeigt werden?  ");
        p.flushall();
        const int taste = tasteMitEcho(p);
        if (taste == 'j') {
            return true;
        }
        if (taste == 'n') {
            return false;
        }
    }
}

}  // namespace

void verzeichnisliste(Plattform& p, const std::string& pfad)
{
    // A path with a directory part is listed there, a bare name in the current directory.
    const std::size_t schraegstrich = pfad.rfind('/');
    const bool mitVerzeichnis = schraegstrich != std::string::npos;
    const std::string verzeichnis = mitVerzeichnis ? pfad.substr(0, schraegstrich + 1) : "";

    p.gotoxy(kTextSpalte, kSuchzeile);
    const std::vector<std::string> treffer = datenDateien(verzeichnis);
    if (treffer.empty()) {
        std::string ort = verzeichnis;
        if (!mitVerzeichnis) {
            ort = getcwdLimited(kCwdPuffer).value_or(kDatenMuster);
        }
        p.gotoxy(kTextSpalte, kSuchzeile);
        p.printf("Unter <%s> ist keine [.pld]-Datei vorhanden!!", ort.c_str());
        return;
    }
    int n = 0;
    for (const std::string& datei : treffer) {
        if (n == kNamenProSeite) {
            if (!weitereSeite(p)) {
                return;
            }
            zeiloe(p, kErsteLoeschzeile, kArbeitLetzte);
            n = 0;
        }
        p.gotoxy(kTextSpalte + kSpaltenbreite * (n / kNamenProSpalte),
                 kErsteNamenszeile + n % kNamenProSpalte);
        listeneintrag(p, datei);
        ++n;
    }
}

}  // namespace plotrin
