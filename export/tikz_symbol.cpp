// Point symbols as TikZ paths: circle, circle with plus, with cross, with slash, square,
// diamond, triangle down, triangle up and the large diamond, each drawn around its centre with
// coordinates relative to it ("+(dx,dy)" keeps the centre as the reference point).
#include "export/tikz_symbol.h"

#include <cstdio>
#include <initializer_list>

namespace plotrin {
namespace {

constexpr int kKreisradius = 5;  // in steps

// A relative coordinate "+(dx,dy)" of dx and dy steps.
std::string relativ(int dx, int dy, double einheit)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "+(%lg,%lg)", dx * einheit, dy * einheit);
    return puffer;
}

struct Schritt {
    int dx, dy;
};

// A line through the given points, from the centre; closed with "cycle" when asked.
std::string zug(const std::string& mitte, std::initializer_list<Schritt> punkte, double einheit,
                bool geschlossen)
{
    std::string pfad = " " + mitte;
    const char* verbindung = " ";
    for (const Schritt& s : punkte) {
        pfad += verbindung + relativ(s.dx, s.dy, einheit);
        verbindung = " -- ";
    }
    if (geschlossen) {
        pfad += " -- cycle";
    }
    return pfad;
}

std::string kreis(const std::string& mitte, double einheit)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, " circle[radius=%lg]", kKreisradius * einheit);
    return " " + mitte + puffer;
}

}  // namespace

std::string tikzPunkt(double X, double Y)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "(%lg,%lg)", X, Y);
    return puffer;
}

std::string tikzSymbol(int art, const std::string& mitte, double einheit)
{
    const double e = einheit;
    switch (art) {
    case 1: return kreis(mitte, e);
    case 2:
        return kreis(mitte, e) + zug(mitte, {{0, 5}, {0, -5}}, e, false) +
               zug(mitte, {{-5, 0}, {5, 0}}, e, false);
    case 3:
        return kreis(mitte, e) + zug(mitte, {{-4, -4}, {4, 4}}, e, false) +
               zug(mitte, {{4, -4}, {-4, 4}}, e, false);
    case 4: return kreis(mitte, e) + zug(mitte, {{-4, -4}, {4, 4}}, e, false);
    case 5: return zug(mitte, {{-4, -4}, {-4, 4}, {4, 4}, {4, -4}}, e, true);
    case 6: return zug(mitte, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, e, true);
    case 7: return zug(mitte, {{-6, 3}, {0, -3}, {6, 3}}, e, true);
    case 8: return zug(mitte, {{6, -3}, {0, 3}, {-6, -3}}, e, true);
    case 9: return zug(mitte, {{0, -8}, {8, 0}, {0, 8}, {-8, 0}}, e, true);
    default: return {};
    }
}

}  // namespace plotrin
