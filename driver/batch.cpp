// A batch run: the configuration once, then for each data file the first cycle of the
// interactive program up to the editor's first picture, and from there what the keys "l"
// (export, RETURN at every question) and "d" (hardcopy) would write; the picture itself as PNG.
#include "driver/batch.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "compute/berechnung.h"
#include "driver/batch_input.h"
#include "driver/kommandozeile.h"
#include "driver/plotrin.h"
#include "model/state.h"
#include "editor/dialogaufrufe.h"
#include "editor/editorzustand.h"
#include "dialogues/ausgabedatei.h"
#include "picture/bild.h"
#include "picture/hard2.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

namespace fs = std::filesystem;

constexpr int16_t kErsterDruckmodus = 1;
constexpr int kOhneVergroesserung = 1;

// One file a batch run writes: its name (UTF-8, or "-") and its bytes.
struct Ausgabe {
    std::string name;
    std::string bytes;
};

// The TeX file of a batch run, written last and as it is produced: its name (UTF-8, or "-")
// and the name its figure is labelled with.
struct TexAusgabe {
    std::string name;
    std::string fuerLabel;
};

void melden(const BatchIo& io, const BatchFehler& f)
{
    io.err << "plotrin: " << f.text << '\n';
}

// An output may replace a normal file, never the data file it comes from, a directory or a
// device.
std::optional<BatchFehler> zielPruefen(const std::string& ziel, const std::string& datenpfad)
{
    if (ziel == kStandardausgabe) {
        return std::nullopt;
    }
    std::error_code fehler;
    const fs::file_status status = fs::status(ziel, fehler);
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (fs::equivalent(ziel, datenpfad, fehler)) {
        return BatchFehler{kExitNichtSchreibbar,
                           ziel + ": ist die Datendatei selbst; nichts geschrieben"};
    }
    if (!fs::is_regular_file(status)) {
        return BatchFehler{kExitNichtSchreibbar,
                           ziel + ": ist keine normale Datei; nichts geschrieben"};
    }
    return std::nullopt;
}

std::optional<BatchFehler> schreiben(const Ausgabe& a, const BatchIo& io)
{
    if (a.name == kStandardausgabe) {
        io.out.write(a.bytes.data(), static_cast<std::streamsize>(a.bytes.size()));
        io.out.flush();
        if (!io.out) {
            return BatchFehler{kExitNichtSchreibbar, "Standardausgabe: Schreiben fehlgeschlagen"};
        }
        return std::nullopt;
    }
    // Written beside the target and renamed: a failure leaves no partial file behind. Only
    // outputs are written here, made again from the data at any time: no wait for the disk.
    if (const WriteError fehler = replaceSystemFile(a.name, a.bytes, Durability::RenameOnly);
        fehler != WriteError::None) {
        return BatchFehler{kExitNichtSchreibbar, a.name + ": kann nicht geschrieben werden: " +
                                                     fromCp437(writeErrorText(fehler))};
    }
    return std::nullopt;
}

std::optional<BatchFehler> texSchreiben(Zustand& z, const TexAusgabe& a, const BatchIo& io)
{
    if (a.name == kStandardausgabe) {
        const bool geschrieben = texDatei(z, a.fuerLabel, [&io](std::string_view teil) {
            io.out.write(teil.data(), static_cast<std::streamsize>(teil.size()));
            return static_cast<bool>(io.out);
        });
        io.out.flush();
        if (!geschrieben || !io.out) {
            return BatchFehler{kExitNichtSchreibbar, "Standardausgabe: Schreiben fehlgeschlagen"};
        }
        return std::nullopt;
    }
    if (const WriteError fehler = texDateiErsetzen(z, a.name, a.fuerLabel);
        fehler != WriteError::None) {
        return BatchFehler{kExitNichtSchreibbar, a.name + ": kann nicht geschrieben werden: " +
                                                     fromCp437(writeErrorText(fehler))};
    }
    return std::nullopt;
}

// The outputs of one data file: the pictures computed before the first file is written, the
// TeX file prepared to be written after them.
std::optional<BatchFehler> ausgaben(Zustand& z, Plattform& p, const BatchOptions& o,
                                    const std::string& datenpfad, const BatchIo& io,
                                    std::vector<Ausgabe>& liste, std::optional<TexAusgabe>& tex)
{
    Editorzustand e;
    editoreintritt(z, e);
    Editor ed{z, p, e};
    berechneBeiBedarf(z);  // what the editor's first picture computes
    if (o.png || o.hardcopy) {
        // The editor's first picture, before its Karo is drawn.
        bild(z, p, e.linearmodus, e.allekurven, 0, e.zahlenanzeige);
        if (o.png) {
            std::string bytes = io.png(p.graph().framebuffer(), o.scale.value_or(kOhneVergroesserung));
            if (bytes.empty()) {
                return BatchFehler{kExitNichtSchreibbar, *o.png + ": PNG konnte nicht erzeugt werden"};
            }
            liste.push_back({*o.png, std::move(bytes)});
        }
        if (o.hardcopy) {
            auto bytes = druckdaten(z, p.graph(), o.mode.value_or(kErsterDruckmodus));
            if (!bytes) {
                return BatchFehler{kExitNichtSchreibbar,
                                   *o.hardcopy + ": Bildschirm passt nicht zu diesem Druckmodus"};
            }
            liste.push_back({*o.hardcopy, std::move(*bytes)});
        }
    }
    if (o.exportTex) {
        exportvorbereitung(ed);
        // The export dialogue's settings as the options set them, the rest as configured.
        z.ltex.format = o.format.value_or(z.ltex.format);
        z.ltex.lauffaehig = o.lauffaehig.value_or(z.ltex.lauffaehig);
        const std::string name = o.output.value_or(texDateiname(datenpfad));
        // The figure's label is made from the file name; standard output has none.
        const std::string fuerLabel = name == kStandardausgabe ? texDateiname(datenpfad) : name;
        tex = TexAusgabe{name, fuerLabel};
    }
    return std::nullopt;
}

// `z` is the configured state, before any data file.
std::optional<BatchFehler> datendateiAusgeben(std::unique_ptr<Zustand> z, Plattform& p,
                                              const BatchOptions& o, const std::string& argument,
                                              const BatchIo& io)
{
    const std::string datenpfad = datendateiname(argument);
    zyklusbeginn(*z);
    if (auto f = datenLaden(*z, datenpfad)) {
        return f;
    }
    z->kurveBerechnet.fill(false);  // the computed points belonged to no data yet

    std::vector<Ausgabe> liste;
    std::optional<TexAusgabe> tex;
    if (auto f = ausgaben(*z, p, o, datenpfad, io, liste, tex)) {
        return f;
    }
    for (const Ausgabe& a : liste) {
        if (auto f = zielPruefen(a.name, datenpfad)) {
            return f;
        }
    }
    if (tex) {
        if (auto f = zielPruefen(tex->name, datenpfad)) {
            return f;
        }
    }
    for (const Ausgabe& a : liste) {
        if (auto f = schreiben(a, io)) {
            return f;
        }
    }
    if (tex) {
        return texSchreiben(*z, *tex, io);
    }
    return std::nullopt;
}

}  // namespace

int runBatch(Plattform& p, const BatchOptions& o, const std::vector<std::string>& dataFiles,
             const std::string& programPath, const std::string& konfigPfad, const BatchIo& io)
{
    auto basis = std::make_unique<Zustand>();
    if (auto f = konfigurationLaden(*basis, programPath, konfigPfad)) {
        melden(io, *f);
        return f->status;
    }
    programmstart(*basis, p);

    int status = kExitBatchOk;
    for (size_t i = 0; i < dataFiles.size(); ++i) {
        // Each data file starts from the configured state; the last one takes it over instead
        // of a copy (the curve store is megabytes at a large capacity).
        auto z = i + 1 < dataFiles.size() ? std::make_unique<Zustand>(*basis) : std::move(basis);
        if (auto f = datendateiAusgeben(std::move(z), p, o, dataFiles[i], io)) {
            melden(io, *f);
            if (status == kExitBatchOk) {
                status = f->status;
            }
        }
    }
    return status;
}

}  // namespace plotrin
