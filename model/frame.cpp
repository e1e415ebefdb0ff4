// The frame of every text screen: the title box drawn by mainmenue, and zeiloe, which clears
// rows inside it without breaking its side lines.
#include "model/frame.h"

#include "platform/cp437.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr int kErsteSpalte = 1;
constexpr int kLetzteSpalte = 80;
constexpr int kObereZeile = 1;
constexpr int kKopfTrenner = 4;   // separator under the header
constexpr int kFussTrenner = 20;  // separator above the prompt area
constexpr int kUntereZeile = 24;  // row 25 stays empty
constexpr int kTitelZeile = 2;    // the title; the version stands below it

// The horizontal lines, 80 characters each.
constexpr const char* kObereLinie =
    "╔══════════════════════════════════════════════════════════════════════════════╗";
constexpr const char* kTrennLinie =
    "╟──────────────────────────────────────────────────────────────────────────────╢";
constexpr const char* kUntereLinie =
    "╚══════════════════════════════════════════════════════════════════════════════╝";

void seitenlinien(Plattform& p, int row)
{
    p.gotoxy(kErsteSpalte, row);
    p.printf("║");
    p.gotoxy(kLetzteSpalte, row);
    p.printf("║");
}

void linie(Plattform& p, int row, const char* text)
{
    p.gotoxy(kErsteSpalte, row);
    p.write(toCp437(text));
}

}  // namespace

void mainmenue(Plattform& p)
{
    p.window(1, 1, TextScreen::kColumns, TextScreen::kRows);
    p.clrscr();
    for (int i = kObereZeile; i <= kUntereZeile; ++i) {
        seitenlinien(p, i);
        if (i == kKopfTrenner || i == kFussTrenner) {
            linie(p, i, kTrennLinie);
        }
        if (i == kObereZeile) {
            linie(p, i, kObereLinie);
        }
        if (i == kUntereZeile) {
            linie(p, i, kUntereLinie);
        }
    }
    p.gotoxy(26, kTitelZeile);
    p.printf("PLOTRIN FÜR 1 BIS 8 KURVEN");
    p.gotoxy(28, kTitelZeile + 1);
    p.printf("Version 1.0 für Linux");
}

void zeiloe(Plattform& p, int first, int last)
{
    for (int r = first; r <= last; ++r) {
        p.gotoxy(kErsteSpalte, r);
        p.clreol();
        seitenlinien(p, r);
    }
}

}  // namespace plotrin
