// The curve tracer: point series drawn on the screen or written into the TeX file, cut open
// around the curve's measurement points when asked.
#pragma once

#include <cstdint>

namespace plotrin {

struct Zustand;
class Plattform;
class TexStream;

// A point of a trace in output units (picture millimetres).
struct Spurpunkt {
    double X, Y;
};

// Where the gap-cutting tracer hands its trace on, step by step along the curve.
class Spur {
public:
    virtual ~Spur() = default;
    // The first point; `frei` when it lies outside every gap.
    virtual void beginn(Spurpunkt p0, bool frei) = 0;
    // The run goes on from `von` to `bis`; `j` is the index of the curve point reached.
    virtual void weiter(int j, Spurpunkt von, Spurpunkt bis) = 0;
    // A new run from `von` to `bis` (after a gap; `beideEnden` when both ends are gap edges).
    virtual void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) = 0;
    // A step that lies wholly in gaps, ending at `p`.
    virtual void uebergehen(Spurpunkt p) = 0;
};

// On the screen: move and draw.
class Bildschirmspur final : public Spur {
public:
    Bildschirmspur(const Zustand& z, Plattform& p) : z_(z), p_(p) {}
    void beginn(Spurpunkt p0, bool frei) override;
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;
    void uebergehen(Spurpunkt p) override;

private:
    const Zustand& z_;
    Plattform& p_;
};

// \emline records (format 3).
class Emlinespur final : public Spur {
public:
    explicit Emlinespur(TexStream& lat) : lat_(lat) {}
    void beginn(Spurpunkt, bool) override {}
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;
    void uebergehen(Spurpunkt) override {}

private:
    TexStream& lat_;
};

// \circle* dots (format 4), their diameter from the picture width `breite`.
class Punktspur final : public Spur {
public:
    Punktspur(TexStream& lat, double breite);
    void beginn(Spurpunkt p0, bool frei) override;
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;
    void uebergehen(Spurpunkt) override {}

private:
    TexStream& lat_;
    double durchmesser_;
};

// \plot lists (formats 1 and 2). A list left open at the end is closed by the caller.
class Pictexspur final : public Spur {
public:
    explicit Pictexspur(TexStream& lat) : lat_(lat) {}
    void beginn(Spurpunkt p0, bool frei) override;
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;
    void uebergehen(Spurpunkt) override {}
    // Whether a list is open (a trace that lies wholly in gaps, or has no points, opens none).
    bool listeOffen() const { return offen_; }

private:
    TexStream& lat_;
    bool offen_ = false;
};

// Screen: mode < 0 draws symbol -mode at every point, mode >= 0 a (possibly cut) trace.
void lines(const Zustand& z, Plattform& p, const double* xw, const double* yw, int16_t count,
           double X0, double Y0, double LX, double LY, int16_t mode, int16_t linienart,
           int16_t k);

// The gap-cutting tracer: the series in output units, cut open around the measurement points
// of curve k by `gap`, handed to `spur`.
void verbkurve(const Zustand& z, const double* xw, const double* yw, int16_t count, int16_t k,
               double X0, double Y0, double LX, double LY, double gap, Spur& spur);

}  // namespace plotrin
