// One axis of the screen picture: ticks and axis segments, scale numbers with as many
// decimals as the step needs, the label, and a power of ten when the numbers would be too
// large or too small to print.
#include <cmath>
#include <cstdio>

#include "model/state.h"
#include "picture/axis_layout.h"
#include "picture/bild.h"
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

// Numbers are printed as they are while |start| + steps x step lies in this range.
constexpr double kKleinsterBetrag = 0.001;
constexpr double kGroessterBetrag = 10000.0;
constexpr double kZiel = 10.0;  // large numbers are divided down to this
constexpr double kZehn = 10.0;

// Lifts values such as 0.3 - 1e-17 over the rounding edge of their printed form.
constexpr double kRundungszugabe = 1e-10;
// Tolerances of the tick loop against a step count that is not quite whole.
constexpr double kLetzterStrich = 0.1;
constexpr double kLetztesSegment = 0.9;

int nachkommastellen(double step)
{
    const double stellen = -std::floor(std::log10(step + kRundungszugabe));
    if (!(stellen > 0)) {
        return 0;  // also for a step that gives no logarithm
    }
    if (stellen >= kMaxNachkommastellen) {
        return kMaxNachkommastellen;
    }
    return static_cast<int>(stellen);
}

std::string zahltext(double wert, int stellen)
{
    char puffer[512];  // room for the widest double printed with kMaxNachkommastellen
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    return puffer;
}

// Scale numbers brought into a printable range: start and step divided or multiplied by ten
// until start + steps x step lies in it; n counts the powers of ten taken out.
struct Skala {
    double start, step;
    int n;
};

Skala zehnerpotenz(double start, double step, double steps)
{
    int n = 0;
    const auto betrag = [&] { return std::fabs(start) + steps * step; };
    double m = betrag();
    // Only a positive, finite magnitude can be brought into range; anything else would loop.
    if (m > 0 && std::isfinite(m)) {
        if (m < kKleinsterBetrag) {
            while (m < 1) {
                start *= kZehn;
                step *= kZehn;
                --n;
                m = betrag();
            }
        } else if (m > kGroessterBetrag) {
            while (m > kZiel) {
                start /= kZehn;
                step /= kZehn;
                ++n;
                m = betrag();
            }
        }
    }
    return {start, step, n};
}

// The shifts of the side in millimetres, pointing away from the picture.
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
        const double abstand =
            side == kAchseLinks ? kBeschriftungsabstandLinks : kBeschriftungsabstandRechts;
        v.beschriftung = -v.beschriftung - abstand;
    }
    return v;
}

// The axis as its drawing steps are built: where it lies and how its texts are shifted.
struct Achsenlage {
    double chwe, x0, y0, length;
    int16_t side;
    Textverschiebung v;
};

// Label, centred; everything after it is justified left and top.
void beschriftung(std::vector<Achsenelement>& elemente, const Achsenlage& a,
                  std::string_view label)
{
    if (a.side == kAchseX) {
        elemente.emplace_back(Textrichtung{bgi::kHorizDir});
        elemente.emplace_back(Textausrichtung{bgi::kCenterText, bgi::kCenterText});
        elemente.emplace_back(
            Achsentext{a.x0 + a.length / 2, a.y0 + a.v.beschriftung - 3, std::string(label)});
    } else {
        const double xBeschriftung =
            a.side == kAchseLinks ? a.x0 + a.v.beschriftung : a.x0 - a.v.beschriftung;
        elemente.emplace_back(Textrichtung{bgi::kVertDir});
        elemente.emplace_back(Textausrichtung{bgi::kCenterText, bgi::kCenterText});
        elemente.emplace_back(Achsentext{xBeschriftung, a.y0 + a.length / 2, std::string(label)});
    }
    elemente.emplace_back(Textausrichtung{bgi::kLeftText, bgi::kTopText});
}

// Tick i with its scale number, and the axis segment to the next tick.
void strich(std::vector<Achsenelement>& elemente, const Achsenlage& a, double pos, double dx,
            const std::string& text, bool segment)
{
    const double halbeTextlaenge = static_cast<double>(text.size()) * a.chwe / 2;
    const double x0 = a.x0, y0 = a.y0;
    const Textverschiebung& v = a.v;
    switch (a.side) {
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
void exponent(std::vector<Achsenelement>& elemente, const Achsenlage& a, int n)
{
    const std::string e = std::to_string(n);
    const double chwe = a.chwe, x0 = a.x0, y0 = a.y0;
    const Textverschiebung& v = a.v;
    const double ende = (a.side == kAchseX ? x0 : y0) + a.length;
    switch (a.side) {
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
    const Skala skala = zehnerpotenz(start, step, steps);
    const int stellen = nachkommastellen(skala.step);
    const Achsenlage lage{chwe, x0, y0, length, side, verschiebung(chhe, side, shifts)};

    beschriftung(elemente, lage, label);
    const double anfang = skala.start + kRundungszugabe;
    for (int i = 0; i <= kMaxAchsenstriche && i < steps + kLetzterStrich; ++i) {
        const double pos = (side == kAchseX ? x0 : y0) + i * dx;
        strich(elemente, lage, pos, dx, zahltext(i * skala.step + anfang, stellen),
               i < steps - kLetztesSegment);
    }
    if (skala.n != 0) {
        exponent(elemente, lage, skala.n);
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
