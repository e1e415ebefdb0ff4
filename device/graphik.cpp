// The device layer: graphics start-up with the screen geometry, and the drawing primitives
// that take picture millimetres and hand pixels to the graphics device.
#include "device/graphik.h"

#include <array>
#include <initializer_list>

#include "model/state.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {

namespace {

// The drivers linked into the program, registered in this order.
constexpr std::array<int, 3> kGelinkteTreiber = {bgi::kHercMono, bgi::kEga, bgi::kCga};

// Drivers from this code on (VGA, PC3270) get the wider picture area.
constexpr int kErsterVgaTreiber = bgi::kVga;

struct Bildgeometrie {
    double breiteMm;   // picture width the screen shows: xfak = MaxX / breiteMm
    double xpTeiler;   // xp = MaxX / xpTeiler
    double ypTeiler;   // yp = MaxY / ypTeiler
};
constexpr Bildgeometrie kGeometrieSchmal{232.0, 24.5, 10.8};
constexpr Bildgeometrie kGeometrieVga{245.0, 19.0, 15.8};
constexpr double kBildhoeheMm = 190.0;  // yfak = MaxY / 190 for every driver

// BGI coordinates are 16-bit; picture points far off the screen are held to that range so
// that the conversion to int stays defined (a NaN lands on the lower bound).
constexpr double kPixelMin = -32768.0;
constexpr double kPixelMax = 32767.0;

int zuPixel(double wert)
{
    if (!(wert > kPixelMin)) {
        return static_cast<int>(kPixelMin);
    }
    if (wert >= kPixelMax) {
        return static_cast<int>(kPixelMax);
    }
    return static_cast<int>(wert);  // truncation toward zero
}

// A style change that the graphics system refuses ends the program.
void pruefeGrafikfehler(Plattform& p)
{
    GraphicsDevice& g = p.graph();
    const int fehler = g.graphresult();
    if (fehler != bgi::kGrOk) {
        g.closegraph();
        p.printf("Graphic System Error: %s\n", g.grapherrormsg(fehler));
        throw ProgramExit{kExitEnde};
    }
}

// A segment in the layer's manner: lineto twice, so in XOR mode the end pixel is inverted
// once more and joints of consecutive segments stay visible.
void strich(GraphicsDevice& g, int x, int y)
{
    g.lineto(x, y);
    g.lineto(x, y);
}

// Point symbols in pixel offsets from the current position (y grows downward).
struct Versatz {
    int dx, dy;
};
struct Linienzug {
    std::array<Versatz, 5> punkte{};
    int anzahl = 0;
};
struct Symbolform {
    bool kreis;
    std::array<Linienzug, 2> zuege;
    int zuganzahl;
};

constexpr Linienzug zug(std::initializer_list<Versatz> punkte)
{
    Linienzug l;
    for (const Versatz& v : punkte) {
        l.punkte[static_cast<size_t>(l.anzahl++)] = v;
    }
    return l;
}

constexpr int kSymbolRadius = 5;
constexpr int16_t kErstesSymbol = 1;
constexpr int16_t kLetztesSymbol = 9;

constexpr std::array<Symbolform, 9> kSymbole = {
    Symbolform{true, {}, 0},                                                    // 1 circle
    Symbolform{true, {zug({{0, 5}, {0, -5}}), zug({{-5, 0}, {5, 0}})}, 2},      // 2 circle, plus
    Symbolform{true, {zug({{-4, 4}, {4, -4}}), zug({{4, 4}, {-4, -4}})}, 2},    // 3 circle, cross
    Symbolform{true, {zug({{-4, 4}, {4, -4}})}, 1},                             // 4 circle, slash
    Symbolform{false, {zug({{-4, 4}, {-4, -4}, {4, -4}, {4, 4}, {-4, 4}})}, 1}, // 5 square
    Symbolform{false, {zug({{0, 5}, {5, 0}, {0, -5}, {-5, 0}, {0, 5}})}, 1},    // 6 diamond
    Symbolform{false, {zug({{-6, -3}, {0, 3}, {6, -3}, {-6, -3}})}, 1},         // 7 point down
    Symbolform{false, {zug({{6, 3}, {0, -3}, {-6, 3}, {6, 3}})}, 1},            // 8 point up
    Symbolform{false, {zug({{0, 8}, {8, 0}, {0, -8}, {-8, 0}, {0, 8}})}, 1},    // 9 large diamond
};

}  // namespace

int pixelspalte(const Zustand& z, double x) { return zuPixel(x * z.xfak); }
int pixelzeile(const Zustand& z, double y)
{
    return zuPixel(static_cast<double>(z.faktor) - y * z.yfak);
}

// The middle of the pixel: every picture point that maps to it lies within half a pixel.
double bildX(const Zustand& z, int spalte) { return (spalte + 0.5) / z.xfak; }
double bildY(const Zustand& z, int zeile)
{
    return (static_cast<double>(z.faktor) - zeile - 0.5) / z.yfak;
}

void initgraphik(Zustand& z, Plattform& p)
{
    GraphicsDevice& g = p.graph();
    for (const int treiber : kGelinkteTreiber) {
        if (g.registerbgidriver(treiber) < 0) {
            p.printf("Der Treiber konnte nicht geladen werden\n");
            throw ProgramExit{kExitEnde};
        }
    }

    int graphDriver = bgi::kDetect;
    int graphMode = 0;
    g.initgraph(&graphDriver, &graphMode, "");
    z.grafik.ErrorCode = static_cast<int16_t>(g.graphresult());
    if (z.grafik.ErrorCode != bgi::kGrOk) {
        p.printf(" Graphischer Systemfehler: %s\n", g.grapherrormsg(z.grafik.ErrorCode));
        throw ProgramExit{kExitEnde};
    }
    z.grafik.GraphDriver = static_cast<int16_t>(graphDriver);
    z.grafik.GraphMode = static_cast<int16_t>(graphMode);

    z.grafik.MaxX = static_cast<int16_t>(g.getmaxx());
    z.grafik.MaxY = static_cast<int16_t>(g.getmaxy());
    z.faktor = z.grafik.MaxY;
    const double maxX = z.grafik.MaxX;
    const double maxY = z.grafik.MaxY;
    const Bildgeometrie& geo =
        z.grafik.GraphDriver >= kErsterVgaTreiber ? kGeometrieVga : kGeometrieSchmal;
    z.xfak = maxX / geo.breiteMm;
    z.xp = maxX / geo.xpTeiler;
    z.yp = maxY / geo.ypTeiler;
    // The driver sets yfak again at every working cycle; set here too, so the layer never
    // maps with a zero scale.
    z.yfak = maxY / kBildhoeheMm;

    g.getpalette(z.grafik.palette);
    z.grafik.MaxColors = static_cast<int16_t>(g.getmaxcolor() + 1);
    int xasp = 0;
    int yasp = 0;
    g.getaspectratio(&xasp, &yasp);
    z.grafik.AspectRatio = static_cast<double>(xasp) / static_cast<double>(yasp);
}

void move(const Zustand& z, Plattform& p, double x, double y)
{
    p.graph().moveto(pixelspalte(z, x), pixelzeile(z, y));
}

void draw(const Zustand& z, Plattform& p, double x, double y)
{
    strich(p.graph(), pixelspalte(z, x), pixelzeile(z, y));
}

void print(Plattform& p, std::string_view cp437)
{
    p.graph().outtext(cp437);
}

void rotate(Plattform& p, int16_t direction)
{
    if (direction != bgi::kHorizDir && direction != bgi::kVertDir) {
        return;
    }
    p.graph().graphresult();
    p.graph().settextstyle(bgi::kDefaultFont, direction, 1);
    pruefeGrafikfehler(p);
}

void lineaend(Plattform& p, int16_t style)
{
    if (style != bgi::kSolidLine && style != bgi::kDottedLine && style != bgi::kCenterLine) {
        return;
    }
    p.graph().graphresult();
    p.graph().setlinestyle(style, 0, bgi::kNormWidth);
    pruefeGrafikfehler(p);
}

void color(const Zustand& z, Plattform& p, int16_t n)
{
    p.graph().setcolor(n + z.grafik.MaxColors - 2);
}

void symbol(Plattform& p, int16_t type)
{
    if (type < kErstesSymbol || type > kLetztesSymbol) {
        return;
    }
    GraphicsDevice& g = p.graph();
    const int x = g.getx();
    const int y = g.gety();
    const Symbolform& form = kSymbole[static_cast<size_t>(type - kErstesSymbol)];
    if (form.kreis) {
        g.circle(x, y, kSymbolRadius);
    }
    if (form.zuganzahl == 0) {
        return;  // circle alone: the current position is unchanged
    }
    for (int nr = 0; nr < form.zuganzahl; ++nr) {
        const Linienzug& zug = form.zuege[static_cast<size_t>(nr)];
        g.moveto(x + zug.punkte[0].dx, y + zug.punkte[0].dy);
        for (int i = 1; i < zug.anzahl; ++i) {
            const Versatz& v = zug.punkte[static_cast<size_t>(i)];
            strich(g, x + v.dx, y + v.dy);
        }
    }
    g.moveto(x, y);
}

}  // namespace plotrin
