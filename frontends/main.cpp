// The program's entry: chooses the frontend (script for piped input, the terminal, or the
// window), runs the program on it, and gives the terminal back before it exits.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "driver/batch.h"
#include "driver/batch_options.h"
#include "driver/notkopie.h"
#include "driver/plotrin.h"
#include "frontends/launch/window_program.h"
#include "model/state.h"
#include "frontends/png/framebuffer_png.h"
#include "frontends/script/left_on_screen.h"
#include "frontends/script/polling_input.h"
#include "frontends/script/script_frontend.h"
#include "frontends/terminal/pixel_protocol.h"
#include "frontends/terminal/terminal_frontend.h"
#include "frontends/terminal/terminal_signals.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#ifdef PLOTRIN_HAVE_WINDOW
#include "frontends/window/window_frontend.h"
#endif

#ifndef PLOTRIN_VERSION
#define PLOTRIN_VERSION "?"
#endif

namespace plotrin {
namespace {

// Exit status when a batch run asks for a key, which it never may (sysexits' EX_SOFTWARE).
constexpr int kExitSoftware = 70;
// Exit status when --fenster finds no display to open its window on (EX_UNAVAILABLE).
constexpr int kExitNoWindow = 69;

// The short form, shown with every usage error.
constexpr char kAufruf[] =
    "Aufruf: plotrin [--grafik=sixel|kitty|braille] [--fenster] [--config=DATEI] [datei]\n"
    "        plotrin --export [--format=1..6|tikz|pgfplots] [--complete|--fragment] [-o AUS.tex]\n"
    "                [--config=DATEI] datei...\n"
    "        plotrin --png=BILD.png [--scale=1..4] [--hardcopy=DATEI.prn [--mode=1..4]]\n"
    "                [--export ...] [--config=DATEI] datei\n"
    "        plotrin --help | --version\n";

constexpr char kHilfe[] =
    "\n"
    "  datei             Messdatendatei (.pld) oder Spaltendatei (CSV u. a.); ohne Punkt\n"
    "                    im Namen wird \".pld\" angehängt;\n"
    "                    ohne Stapeloption wird sie sofort in den Editor geladen\n"
    "  --grafik=ART      Darstellung des Grafikbildschirms im Terminal erzwingen\n"
    "  --fenster         in einem eigenen Fenster statt im Terminal laufen\n"
    "  --config=DATEI    diese Konfigurationsdatei statt der gesuchten plotrin.cfg\n"
    "  --help            diese Hilfe zeigen\n"
    "  --version         Programmname und Version zeigen\n"
    "\n"
    "Stapelbetrieb: nichts wird gezeichnet oder gefragt, keine Konfiguration geschrieben.\n"
    "  --export          jede Datendatei als TeX/LaTeX-Datei schreiben, Byte für Byte wie\n"
    "                    \"l\" und RETURN im Editor; Name: der Datendatei mit \".tex\"\n"
    "  --format=N        Format 1 bis 6 (5 = tikz, 6 = pgfplots) statt des konfigurierten\n"
    "  --complete        vollständiges (lauffähiges) Dokument\n"
    "  --fragment        nur das Bild, zum Einbinden in ein Dokument\n"
    "  -o AUS.tex        Name der TeX-Datei (nur mit einer Datendatei); - = Standardausgabe\n"
    "  --png=BILD.png    das erste Bild des Editors (ohne Karo) als PNG\n"
    "  --scale=N         das PNG N-fach vergrößert (1 bis 4, Vorgabe 1)\n"
    "  --hardcopy=DATEI  die Druckerdaten (ESC/P) der Hardcopy dieses Bildes\n"
    "  --mode=N          Druckmodus (Vorgabe 1): 1 = 24 Nadeln vertikal, 2 = 8 Nadeln\n"
    "                    vertikal, 3 = 24 Nadeln horizontal, 4 = 8 Nadeln horizontal\n"
    "Als Ausgabename steht - für die Standardausgabe. Jede Datei wird als Ganzes ersetzt;\n"
    "was nicht geschrieben werden kann, bleibt, wie es war.\n"
    "\n"
    "Ist die Standardeingabe kein Terminal, werden die Tasten aus ihr gelesen (eine\n"
    "Sondertaste als Byte 0 und ihr Scan-Code).\n"
    "\n"
    "Exit-Status, interaktiv: 1 Ende über das Endemenü, zu wenig Speicher oder Grafikfehler;\n"
    "  2 keine Konfigurationsdatei lesbar oder anlegbar; 3 ESC im Eingabemenü; 4 die\n"
    "  Tasteneingabe endete vor dem Programm (nichts gespeichert).\n"
    "Exit-Status, Stapelbetrieb (bei mehreren Fehlern der erste): 0 alles geschrieben;\n"
    "  65 keine Datendatei, die das Programm annimmt; 66 Datendatei fehlt, ist nicht lesbar,\n"
    "  ein Verzeichnis, ein FIFO oder ein Gerät; 73 Ausgabe nicht schreibbar oder wäre die\n"
    "  Datendatei selbst; 78 die angegebene Konfiguration ist nicht lesbar; 1 zu wenig\n"
    "  Speicher.\n"
    "Falscher Aufruf (unbekannte Option, fehlender oder falscher Wert): 64.\n"
    "\n"
    "Wird das Programm von außen beendet (Signal, Terminal oder Fenster geschlossen),\n"
    "kommen geänderte Daten in eine neue Notkopie neben der Datendatei (datei.pld.save).\n"
    "\n"
    "Im Editor: u (Strg+Z) nimmt die letzte Änderung zurück, r (Strg+Y) wiederholt sie;\n"
    "die Maus wählt Punkte, verschiebt sie und fügt mit der rechten Taste Punkte ein.\n";

struct CommandLine {
    std::optional<PixelProtocol> protocol;
    bool window = false;
    bool help = false;
    bool version = false;
    std::string config;  // --config=, the system's path
    BatchOptions batch;
    std::vector<std::string> programArgs;  // the program's own path, then the data file
    std::string error;
};

CommandLine parseCommandLine(int argc, char** argv)
{
    CommandLine cl;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    cl.programArgs.push_back(ec ? std::string(argc > 0 ? argv[0] : "plotrin") : self.string());
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        constexpr std::string_view kGrafik = "--grafik=";
        constexpr std::string_view kConfig = "--config=";
        if (!optionsEnded && arg == "-h") {
            cl.help = true;
        } else if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            cl.programArgs.emplace_back(arg);
        } else if (const int taken = takeBatchOption(cl.batch, arg, i + 1 < argc ? argv[i + 1] : nullptr,
                                                     cl.error)) {
            i += taken - 1;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg.substr(0, kConfig.size()) == kConfig) {
            cl.config = arg.substr(kConfig.size());
            if (cl.config.empty()) {
                cl.error = "--config= braucht einen Dateinamen.";
            }
        } else if (arg == "--fenster") {
            cl.window = true;
        } else if (arg.substr(0, kGrafik.size()) == kGrafik) {
            cl.protocol = parsePixelProtocol(std::string(arg.substr(kGrafik.size())));
            if (!cl.protocol) {
                cl.error = "Unbekannte Grafikart: " + std::string(arg.substr(kGrafik.size()));
            }
        } else {
            cl.error = "Unbekannte Option: " + std::string(arg);
        }
    }
    return cl;
}

// The terminal to draw on when standard input is one: standard output, or the controlling
// terminal when the output is redirected.
int terminalOutput()
{
    if (isatty(STDOUT_FILENO)) {
        return STDOUT_FILENO;
    }
    const int fd = ::open("/dev/tty", O_WRONLY | O_CLOEXEC);
    return fd >= 0 ? fd : STDOUT_FILENO;
}

bool interrupted() { return terminal_signals::terminationSignal() != 0; }

// The end when no more keys come: a script that ran out saves nothing; an end from outside
// (a signal, the terminal or the window gone) first writes changed data to an emergency file.
int endWithoutKeys(const Zustand& z, const char* reason, bool fromOutside)
{
    if (interrupted()) {
        reason = "Programm durch ein Signal unterbrochen";
        fromOutside = true;
    }
    if (!fromOutside || !datenVeraendert(z)) {
        std::fprintf(stderr, "Eingabe zu Ende (%s): das Programm wurde abgebrochen, nichts "
                             "gespeichert.\n", reason);
        return kExitInputExhausted;
    }
    std::fprintf(stderr, "Eingabe zu Ende (%s): das Programm wurde abgebrochen, die Datei nicht "
                         "gespeichert.\n", reason);
    const Notkopie kopie = notkopieSchreiben(z);
    if (kopie.fehler == WriteError::None) {
        std::fprintf(stderr, "Notkopie der geänderten Daten: %s\n", toSystemPath(kopie.datei).c_str());
    } else {
        std::fprintf(stderr, "Notkopie der geänderten Daten nicht möglich (%s).\n",
                     fromCp437(writeErrorText(kopie.fehler)).c_str());
    }
    return kExitInputExhausted;
}

int run(const CommandLine& cl)
{
    std::unique_ptr<Frontend> frontend;
    std::optional<PollingInput> pipedKeys;
    std::optional<std::istream> pipedStream;
    if (cl.window) {
#ifdef PLOTRIN_HAVE_WINDOW
        if (auto opened = makeWindowFrontend()) {
            terminal_signals::installWithoutTerminal();
            opened->watchSignals(interrupted);
            frontend = std::move(opened);
        }
#endif
        // A window was asked for: running elsewhere instead would surprise (or hang a
        // launcher that has no terminal).
        if (!frontend) {
            std::fputs("Kein Fenster möglich (keine Anzeige gefunden, oder das Programm wurde "
                       "ohne Fensterausgabe gebaut).\n", stderr);
            return kExitNoWindow;
        }
    }
    if (!frontend) {
        if (isatty(STDIN_FILENO)) {
            frontend = std::make_unique<TerminalFrontend>(STDIN_FILENO, terminalOutput(), cl.protocol);
        } else {
            terminal_signals::installWithoutTerminal();
            pipedKeys.emplace(STDIN_FILENO, terminal_signals::wakeDescriptor(), interrupted);
            pipedStream.emplace(&*pipedKeys);
            frontend = std::make_unique<ScriptFrontend>(*pipedStream);
        }
    }

    auto z = std::make_unique<Zustand>();
    Plattform p(*frontend);
    int status = 0;
    try {
        status = plotrinMain(*z, p, cl.programArgs, cl.config);
    } catch (const InputExhausted& e) {
        frontend.reset();  // the terminal first, then the messages
        return endWithoutKeys(*z, e.reason, e.fromOutside);
    } catch (const CloseRequested&) {
        // The window closed outside the editor, where no end menu is there to ask.
        frontend.reset();
        return endWithoutKeys(*z, "Fenster geschlossen", true);
    } catch (...) {
        frontend.reset();  // give the terminal back, then let the failure go on
        throw;
    }
    frontend.reset();
    // A last message (out of memory, no configuration file) stays readable after the end.
    const std::string left = leftOnScreen(p.text());
    if (!left.empty()) {
        std::fputs(left.c_str(), stderr);
    }
    return status;
}

// A batch run: no terminal, no window, standard input never read; a key asked for would end
// the run at once instead of waiting.
int runBatchMode(const CommandLine& cl)
{
    std::istringstream keineTasten;
    ScriptFrontend frontend(keineTasten);
    Plattform p(frontend);
    const std::vector<std::string> dataFiles(cl.programArgs.begin() + 1, cl.programArgs.end());
    const BatchIo io{std::cout, std::cerr, [](const Framebuffer& fb, int scale) {
                         return framebufferToPng(fb, scale);
                     }};
    try {
        return runBatch(p, cl.batch, dataFiles, cl.programArgs.front(), cl.config, io);
    } catch (const ProgramExit& e) {
        // The start-up's last message (no memory, no graphics), on one line.
        std::string left = leftOnScreen(p.text());
        std::replace(left.begin(), left.end(), '\n', ' ');
        std::cerr << "plotrin: " << left << '\n';
        return e.status;
    } catch (const InputExhausted&) {
        std::cerr << "plotrin: interner Fehler: der Stapelbetrieb hat nach einer Taste gefragt\n";
        return kExitSoftware;
    }
}

}  // namespace
}  // namespace plotrin

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // A write beyond the file size limit fails (EFBIG) and is reported like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    const plotrin::CommandLine cl = plotrin::parseCommandLine(argc, argv);
    std::string error = cl.error;
    if (error.empty()) {
        error = plotrin::checkBatchOptions(cl.batch, cl.programArgs.size() - 1).value_or("");
    }
    if (error.empty() && cl.batch.requested() && (cl.window || cl.protocol)) {
        error = "--fenster und --grafik gelten nicht im Stapelbetrieb.";
    }
    if (!error.empty()) {
        std::fprintf(stderr, "plotrin: %s\n\n%s(Mehr mit --help.)\n", error.c_str(),
                     plotrin::kAufruf);
        return plotrin::kExitBenutzung;
    }
    if (cl.help) {
        std::fputs(plotrin::kAufruf, stdout);
        std::fputs(plotrin::kHilfe, stdout);
        return 0;
    }
    if (cl.version) {
        std::fputs("plotrin " PLOTRIN_VERSION "\n", stdout);
        return 0;
    }
    if (cl.batch.requested()) {
        return plotrin::runBatchMode(cl);
    }
#ifndef PLOTRIN_HAVE_WINDOW
    if (cl.window) {
        plotrin::startWindowProgram(argv);  // returns only when there is no window program
    }
#endif
    return plotrin::run(cl);
}
