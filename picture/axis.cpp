// One axis of the screen picture: ticks and axis segments, scale numbers with as many
// decimals as the step needs, the label, and a power of ten when the numbers would be too
// large or too small to print.
#include <cmath>
#include <cstdio>

#include "compute/skalenzahlen.h"
#include "model/state.h"
#include "picture/axis.h"
#include "device/graphik.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

// Shifts of tick end, numbers, exponent and label away from the axis, in character heights.
struct Textverschiebung {
    double strich, zahl, exponent, beschriftung;
};
constexpr Textverschiebung kVerschiebungX{-0.5, -2.0, -3.0, -3.5};
constexpr Textverschiebung kVerschiebungY{-0.5, -1.0, -3.0, -2.5};
constexpr int16_t kVerschiebungssatzX = 0;
constexpr double kBeschriftungsabstandLinks = 15.0;   // mm, label of the left Y axis
constexpr double kBeschriftungsabstandRechts = 20.0;  // mm, label of the right Y axis

// Tolerances of the tick loop against a step count that is not quite whole.
constexpr double kLetzterStrich = 0.1;
constexpr double kLetztesSegment = 0.9;

}  // namespace

namespace {

// Where ticks, numbers, the power of ten and the label stand from the axis line, in
// millimetres for this character height; mirrored for the Y axes.
Textverschiebung verschiebung(double chhe, int16_t side, int16_t shifts)
{
    Textverschiebung v = shifts == kVerschiebungssatzX ? kVerschiebungX : kVerschiebungY;
    v.strich *= chhe;
    v.zahl *= chhe;
    v.exponent *= chhe;
    v.beschriftung *= chhe;
    if (side != kAchseX) {
        v.strich = -v.strich;
        v.zahl = -v.zahl;
        v.exponent = -v.exponent;
        const double abstand = side == kAchseLinks ? kBeschriftungsabstandLinks : kBeschriftungsabstandRechts;
        v.beschriftung = -v.beschriftung - abstand;
    }
    return v;
}

// The label, centred; everything after it is justified left and top.
void beschriftung(std::vector<Achsenelement>& elemente, double x0, double y0, double length,
                  int16_t side, const Textverschiebung& v, std::string_view label)
{
    if (side == kAchseX) {
        elemente.emplace_back(Textrichtung{bgi::kHorizDir});
        elemente.emplace_back(Textausrichtung{bgi::kCenterText, bgi::kCenterText});
        elemente.emplace_back(
            Achsentext{x0 + length / 2, y0 + v.beschriftung - 3, std::string(label)});
    } else {
        const double xBeschriftung =
            side == kAchseLinks ? x0 + v.beschriftung : x0 - v.beschriftung;
        elemente.emplace_back(Textrichtung{bgi::kVertDir});
        elemente.emplace_back(Textausrichtung{bgi::kCenterText, bgi::kCenterText});
        elemente.emplace_back(Achsentext{xBeschriftung, y0 + length / 2, std::string(label)});
    }
    elemente.emplace_back(Textausrichtung{bgi::kLeftText, bgi::kTopText});
}

// Tick i with its number, and the axis segment to the next tick unless it is the last.
void strichMitZahl(std::vector<Achsenelement>& elemente, double chwe, double x0, double y0,
                   double dx, double steps, int16_t side, const Textverschiebung& v,
                   int i, const std::string& text)
{
    const double halbeTextlaenge = static_cast<double>(text.size()) * chwe / 2;
    const double pos = (side == kAchseX ? x0 : y0) + i * dx;
    const bool segment = i < steps - kLetztesSegment;
    switch (side) {
    case kAchseX:
        elemente.emplace_back(Achsenstrich{pos, y0, pos, y0 + v.strich});
        elemente.emplace_back(Achsentext{pos - halbeTextlaenge, y0 + v.zahl, text});
        if (segment) {
            elemente.emplace_back(Achsenstrich{pos, y0, pos + dx, y0});
        }
        break;
    case kAchseLinks:
        elemente.emplace_back(Achsenstrich{x0, pos, x0 + v.strich, pos});
        elemente.emplace_back(Achsentext{x0 + v.zahl - 5, pos - halbeTextlaenge + 4, text});
        if (segment) {
            elemente.emplace_back(Achsenstrich{x0, pos, x0, pos + dx});
        }
        break;
    default:  // right Y axis
        elemente.emplace_back(Achsenstrich{x0, pos, x0 - v.strich, pos});
        elemente.emplace_back(Achsentext{x0 + v.zahl + 5, pos - halbeTextlaenge + 4, text});
        if (segment) {
            elemente.emplace_back(Achsenstrich{x0, pos, x0, pos + dx});
        }
        elemente.emplace_back(Linienart{bgi::kSolidLine});
        break;
    }
}

// The power of ten at the far end of the axis, its exponent raised beside "*10".
void zehnerpotenz(std::vector<Achsenelement>& elemente, double chwe, double x0, double y0,
                  double length, int16_t side, const Textverschiebung& v, int n)
{
    const std::string e = std::to_string(n);
    const double ende = (side == kAchseX ? x0 : y0) + length;
    switch (side) {
    case kAchseX:
        elemente.emplace_back(Achsentext{ende - 7 * chwe - 5, y0 + v.beschriftung - 3, "*10"});
        elemente.emplace_back(Achsentext{ende - 4 * chwe + 1, y0 + v.exponent - 3, e});
        break;
    case kAchseLinks:
        elemente.emplace_back(Achsentext{x0 + v.beschriftung, ende - 7 * chwe, "*10"});
        elemente.emplace_back(Achsentext{x0 + v.exponent - 19, ende - 4 * chwe + 4, e});
        break;
    default:
        elemente.emplace_back(Achsentext{x0 - v.beschriftung, ende - 7 * chwe, "*10"});
        elemente.emplace_back(Achsentext{x0 - v.exponent + 18, ende - 4 * chwe + 5, e});
        break;
    }
}

}  // namespace

std::vector<Achsenelement> achsenaufbau(double chhe, double chwe, double x0, double y0,
                                        double length, double start, double step, double steps,
                                        int16_t side, int16_t shifts, std::string_view label)
{
    std::vector<Achsenelement> elemente;
    if (side != kAchseX && side != kAchseLinks && side != kAchseRechts) {
        return elemente;
    }
    const double dx = length / steps;
    const Skalenzahlen zahlen = skalenzahlen(start, step, steps);
    const Textverschiebung v = verschiebung(chhe, side, shifts);
    beschriftung(elemente, x0, y0, length, side, v, label);
    for (int i = 0; i <= kMaxAchsenstriche && i < steps + kLetzterStrich; ++i) {
        strichMitZahl(elemente, chwe, x0, y0, dx, steps, side, v, i, skalenzahl(zahlen, i));
    }
    if (zahlen.exponent != 0) {
        zehnerpotenz(elemente, chwe, x0, y0, length, side, v, zahlen.exponent);
    }
    return elemente;
}

void axis(const Zustand& z, Plattform& p, double x0, double y0, double length, double start,
          double step, double steps, int16_t side, int16_t shifts, std::string_view label)
{
    const auto elemente = achsenaufbau(z.chhe, z.chwe, x0, y0, length, start, step, steps, side,
                                       shifts, label);
    for (const Achsenelement& element : elemente) {
        if (const auto* s = std::get_if<Achsenstrich>(&element)) {
            move(z, p, s->x1, s->y1);
            draw(z, p, s->x2, s->y2);
        } else if (const auto* t = std::get_if<Achsentext>(&element)) {
            move(z, p, t->x, t->y);
            print(p, t->text);
        } else if (const auto* r = std::get_if<Textrichtung>(&element)) {
            rotate(p, r->richtung);
        } else if (const auto* a = std::get_if<Textausrichtung>(&element)) {
            p.graph().settextjustify(a->horizontal, a->vertikal);
        } else if (const auto* l = std::get_if<Linienart>(&element)) {
            lineaend(p, l->art);
        }
    }
}

}  // namespace plotrin
