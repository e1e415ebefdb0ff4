// Shared set-up of the dialogue tests: a fresh state with its arrays, a recording platform,
// screen rows as UTF-8, snapshots taken whenever a key is asked for, and a scratch directory
// that is the current one while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/curve_store.h"
#include "model/frame.h"
#include "model/state.h"
#include "platform/cp437.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"
#include "support/recording_frontend.h"
#include "support/temp_dir.h"

namespace plotrin::testing {

// The rows of the text screen at one moment, as code page 437 bytes; [row] from 1.
using Bildschirm = std::vector<std::string>;

// What a dialogue wrote in a row: columns 3 to 79, inside the frame, as UTF-8 without the
// trailing blanks.
inline std::string text(const std::string& row)
{
    std::string r = fromCp437(row.substr(2, 77));
    r.erase(r.find_last_not_of(' ') + 1);
    return r;
}

inline Bildschirm aufnahme(const TextScreen& s)
{
    Bildschirm b(TextScreen::kRows + 1);
    for (int r = 1; r <= TextScreen::kRows; ++r) {
        b[r] = s.row(r);
    }
    return b;
}

// The recording frontend that also keeps the screen of every pause (messages shown for a
// while and then cleared).
class PausenFrontend : public RecordingFrontend {
public:
    void delay(const Plattform& screen, int milliseconds) override
    {
        RecordingFrontend::delay(screen, milliseconds);
        if (beiPause) {
            beiPause();
        }
    }
    std::function<void()> beiPause;
};

class DialogTest : public ::testing::Test {
protected:
    explicit DialogTest(int adapter = bgi::kVga) : p(fe, adapter)
    {
        fe.beiPause = [this] { pausenbilder.push_back(aufnahme(p.text())); };
    }

    void SetUp() override { kapazitaeten(8, 100, 600); }

    // Capacities and freshly allocated arrays, with the frame drawn as the driver draws it.
    void kapazitaeten(int16_t maxdaten, int16_t maxs, int16_t maxf)
    {
        z = Zustand{};
        z.MAXDATEN = maxdaten;
        z.MAXS = maxs;
        z.MAXF = maxf;
        speicheranlegen(z, p);
        mainmenue(p);
    }

    // Keys for the dialogue; every key request from now on leaves a snapshot of the screen.
    void tasten(std::string_view script)
    {
        fe.add(script);
        fe.onKey([this](const Plattform& pl) { bilder.push_back(aufnahme(pl.text())); });
    }

    // The text of a row now, and when key n was asked for.
    std::string zeile(int row) const { return text(p.text().row(row)); }
    std::string zeileBeiTaste(std::size_t n, int row) const { return text(bilder.at(n).at(row)); }
    // The first screen, at a key request, whose row shows `inhalt`; nullptr when none did.
    const Bildschirm* bildMit(int row, const std::string& inhalt) const
    {
        for (const Bildschirm& b : bilder) {
            if (text(b.at(row)) == inhalt) {
                return &b;
            }
        }
        return nullptr;
    }
    // Whether the frame's side lines stand in a row.
    bool gerahmt(int row) const
    {
        return p.text().cell(1, row) == 0xBA && p.text().cell(TextScreen::kColumns, row) == 0xBA;
    }

    PausenFrontend fe;
    Plattform p;
    Zustand z;
    std::vector<Bildschirm> bilder;        // the screen at each key request, in order
    std::vector<Bildschirm> pausenbilder;  // the screen at each pause
};

// The exit status a call ends the program with, or -1 when it returns.
inline int endstatus(const std::function<void()>& ablauf)
{
    try {
        ablauf();
    } catch (const ProgramExit& e) {
        return e.status;
    }
    return -1;
}

inline void dateiSchreiben(const std::filesystem::path& pfad, const std::string& bytes)
{
    std::ofstream(pfad, std::ios::binary) << bytes;
}

inline std::string dateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data file of one linear curve whose points are (i, 10 i), entered and support points alike.
inline std::string datendateiMit(int punkte)
{
    std::string s = "1\r\n";
    for (int teil = 0; teil < 2; ++teil) {
        s += std::to_string(punkte) + "\r\n";
        for (int i = 0; i < punkte; ++i) {
            char zeile[64];
            std::snprintf(zeile, sizeof zeile, "%20.13g,%20.13g\r\n", double(i), 10.0 * i);
            s += zeile;
        }
    }
    return s + "0\r\nLegende\r\nSymbol\r\n1.15\r\nX\r\nY\r\nB\r\n";
}

}  // namespace plotrin::testing
