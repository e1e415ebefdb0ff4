// The outputs of the curve tracer: a trace goes to one sink, which draws it on the screen or
// writes it as TeX records. Each record text is written by one member of its sink, which the
// writers of uncut curves call as well.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;
class TexStream;

// A point of a trace in output units.
struct Spurpunkt {
    double X;
    double Y;
};

// What the tracer reports while it walks a curve:
// beginn: the first point, `frei` when it lies in no gap;
// weiter: the run continues from `von` to `bis` (to the j-th point, or into a gap);
// neu: a new run from a gap's exit `von` to `bis`; `beideEnden` when `bis` is a gap's entry;
// uebergehen: the point after a step that lies wholly in gaps.
class Spur {
public:
    virtual ~Spur() = default;
    virtual void beginn(Spurpunkt p0, bool frei) = 0;
    virtual void weiter(int j, Spurpunkt von, Spurpunkt bis) = 0;
    virtual void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) = 0;
    virtual void uebergehen(Spurpunkt) {}
};

// move/draw on the screen.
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
    void weiter(int, Spurpunkt von, Spurpunkt bis) override { linie(von, bis); }
    void neu(Spurpunkt von, Spurpunkt bis, bool) override { linie(von, bis); }

    void linie(Spurpunkt von, Spurpunkt bis);

private:
    TexStream& lat_;
};

// \circle* dots (format 4).
class Punktspur final : public Spur {
public:
    Punktspur(TexStream& lat, double durchmesser) : lat_(lat), durchmesser_(durchmesser) {}
    void beginn(Spurpunkt p0, bool frei) override;
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;

    void punkt(Spurpunkt p);

private:
    TexStream& lat_;
    double durchmesser_;
};

// The dot diameter of a cut curve, from the inner picture width the writer has set.
double lueckenpunktdurchmesser(double breite);

// \plot lists (formats 1 and 2). A list left open at the end is closed by the caller.
class Pictexspur final : public Spur {
public:
    explicit Pictexspur(TexStream& lat) : lat_(lat) {}
    void beginn(Spurpunkt p0, bool frei) override;
    void weiter(int j, Spurpunkt von, Spurpunkt bis) override;
    void neu(Spurpunkt von, Spurpunkt bis, bool beideEnden) override;

    // Opens a list; one still open is closed first.
    void liste();
    // The j-th pair of a list: the line breaks after the pairs 0, 5, 10, ...
    void zeilenpaar(int j, Spurpunkt p);
    // Whether a list is open: a trace that lies wholly in gaps, or has no points, opens none.
    bool listeOffen() const { return offen_; }

private:
    void paar(Spurpunkt p);

    TexStream& lat_;
    bool offen_ = false;
};

}  // namespace plotrin
