// The program's entry: chooses the frontend (script for piped input, the terminal, or the
// window), runs the program on it, and gives the terminal back before it exits.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "driver/plotrin.h"
#include "model/state.h"
#include "frontends/script/left_on_screen.h"
#include "frontends/script/script_frontend.h"
#include "frontends/terminal/pixel_output.h"
#include "frontends/terminal/terminal_frontend.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#ifdef PLOTRIN_HAVE_WINDOW
#include "frontends/window/window_frontend.h"
#endif

namespace plotrin {
namespace {

// Exit status for a command line the program cannot take (sysexits' EX_USAGE).
constexpr int kExitUsage = 64;

constexpr char kUsage[] =
    "Aufruf: plotrin [--grafik=sixel|kitty|braille] [--fenster] [--help] [datei]\n"
    "\n"
    "  datei            Messdatendatei, die sofort geladen wird (ohne Punkt im Namen\n"
    "                   wird \".pld\" angehängt)\n"
    "  --grafik=ART     Darstellung des Grafikbildschirms im Terminal erzwingen\n"
    "  --fenster        in einem eigenen Fenster statt im Terminal laufen\n"
    "  --help           diese Hilfe zeigen\n"
    "\n"
    "Ist die Standardeingabe kein Terminal, werden die Tasten aus ihr gelesen (eine\n"
    "Sondertaste als Byte 0 und ihr Scan-Code); endet sie vor dem Programm, wird nichts\n"
    "gespeichert und der Status 4 zurückgegeben.\n";

struct CommandLine {
    std::optional<PixelProtocol> protocol;
    bool window = false;
    bool help = false;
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
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            cl.programArgs.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            cl.help = true;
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

int run(const CommandLine& cl)
{
    std::unique_ptr<Frontend> frontend;
    TerminalFrontend* terminal = nullptr;
#ifdef PLOTRIN_HAVE_WINDOW
    WindowFrontend* window = nullptr;
#endif
    if (cl.window) {
#ifdef PLOTRIN_HAVE_WINDOW
        auto opened = makeWindowFrontend();
        window = opened.get();
        frontend = std::move(opened);
        if (!frontend) {
            std::fputs("Kein Fenster möglich (keine Anzeige gefunden); das Programm läuft "
                       "ohne Fenster weiter.\n", stderr);
        }
#else
        std::fputs("Dieses Programm wurde ohne Fensterausgabe gebaut; es läuft ohne Fenster "
                   "weiter.\n", stderr);
#endif
    }
    if (!frontend) {
        if (isatty(STDIN_FILENO)) {
            auto t = std::make_unique<TerminalFrontend>(STDIN_FILENO, terminalOutput(), cl.protocol);
            terminal = t.get();
            frontend = std::move(t);
        } else {
            frontend = std::make_unique<ScriptFrontend>(std::cin);
        }
    }

    auto z = std::make_unique<Zustand>();
    Plattform p(*frontend);
    if (terminal != nullptr) {
        terminal->attach(p);
    }
#ifdef PLOTRIN_HAVE_WINDOW
    if (window != nullptr) {
        window->attach(p);  // the pauses and the bell show the screen
    }
#endif
    int status = 0;
    try {
        status = plotrinMain(*z, p, cl.programArgs);
    } catch (const InputExhausted& e) {
        frontend.reset();  // the terminal first, then the message
        std::fprintf(stderr, "Eingabe zu Ende (%s): das Programm wurde abgebrochen, nichts "
                             "gespeichert.\n", e.reason);
        return kExitInputExhausted;
    } catch (const ProgramExit& e) {
        status = e.status;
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

}  // namespace
}  // namespace plotrin

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const plotrin::CommandLine cl = plotrin::parseCommandLine(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s\n\n%s", cl.error.c_str(), plotrin::kUsage);
        return plotrin::kExitUsage;
    }
    if (cl.help) {
        std::fputs(plotrin::kUsage, stdout);
        return 0;
    }
    return plotrin::run(cl);
}
