// The export's file dialogue: the typed path gets the extension ".tex", an existing file is
// overwritten only on "j", and the document is written in one atomic step, so a failed write
// leaves any older file as it was.
#include "dialogues/ausgabedatei.h"

#include <string>

#include "model/frame.h"
#include "model/state.h"
#include "platform/ausgabename.h"
#include "export/tex_dokument.h"
#include "tracer/tex_stream.h"
#include "platform/dos_files.h"
#include "platform/plattform.h"

namespace plotrin {
namespace {

constexpr const char* kErweiterung = ".tex";

// A message in the prompt rows that stays until a key is pressed; the path question that
// follows blanks the rows at once.
void meldung(Plattform& p, const std::string& text)
{
    zeiloe(p, kPromptErste, kPromptLetzte);
    p.gotoxy(kTextSpalte, kPromptErste);
    p.printf("%s", text.c_str());
    p.gotoxy(kTextSpalte, kPromptLetzte);
    p.printf("Weiter mit einer beliebigen Taste.");
    p.flushall();
    p.getch();
}

}  // namespace

std::string texDateiname(std::string_view pfad)
{
    return mitErweiterung(pfad, kErweiterung);
}

bool texDatei(Zustand& z, const std::string& ausgabename,
              const std::function<bool(std::string_view)>& sink)
{
    TexStream lat{sink};
    schreibeDokument(z, lat, ausgabename);
    return lat.finish();
}

WriteError texDateiErsetzen(Zustand& z, const std::string& systemPfad,
                            const std::string& ausgabename)
{
    return replaceSystemFileWith(
        systemPfad,
        [&](int fd) {
            return texDatei(z, ausgabename, [fd](std::string_view teil) { return writeAll(fd, teil); });
        },
        Durability::RenameOnly);
}

void ausgabedatei(Zustand& z, Plattform& p)
{
    for (;;) {
        zeiloe(p, kPromptErste, kPromptLetzte);
        p.gotoxy(kTextSpalte, kPromptErste);
        p.printf("Vollstaendigen Pfad der Ausgabedatei eingeben: ");
        p.flushall();
        const std::string wort = p.scanWord(kPfadWortMax);
        if (schneideErweiterung(wort).size() > kPfadNameMax) {
            meldung(p, "Der Pfad ist zu lang: hoechstens " + std::to_string(kPfadNameMax) +
                           " Zeichen vor \".tex\".");
            continue;
        }
        const std::string name = texDateiname(wort);
        if (normalFileExists(name)) {
            p.gotoxy(kTextSpalte, kPromptLetzte);
            p.printf("Datei existiert bereits. Überschreiben (j/n)?  ");
            if (p.getche() != 'j') {
                continue;
            }
        }
        if (const WriteError fehler = texDateiErsetzen(z, toSystemPath(name), name);
            fehler != WriteError::None) {
            meldung(p, "Datei konnte nicht geoeffnet werden (" + writeErrorText(fehler) + ")");
            continue;
        }
        return;
    }
}

}  // namespace plotrin
