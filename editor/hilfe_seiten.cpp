// The texts of the online help, in German as the program speaks to its user. Each line stays
// within 75 characters; a page fills at most the work area, rows 6 to 19.
#include "editor/hilfe_seiten.h"

#include "platform/key.h"

namespace plotrin {

namespace {

// The numbers are absolute screen rows, unlike the rows of a page, which follow one another. Rows
// 10 and 15 to 20 stay empty, and rows 21 and 22 form the prompt. Every key named in rows 11 to 14
// has a page in kSeiten. A key added to the editor needs both an entry here and a page there, or
// pressing it in the help just returns to this menu.
constexpr std::array kMenue = {
    Hilfezeile{6, "In diesem Menue kann durch das Drücken der unten aufgeführten Tasten"},
    Hilfezeile{7, "ein kleiner Hilfe-Text zu den dazugehörigen Funktionen aufgerufen"},
    Hilfezeile{8, "werden."},
    Hilfezeile{9, "Folgende Tasten sind bei diesem Programm mit Funktionen belegt:"},
    Hilfezeile{11, "<Cursor-Tasten>, <Entf>, <Einf>, <Ende>, <Pos1>, <Bild rauf>, "},
    Hilfezeile{12, "<Bild runter>, <F1>, <F3>, <F4>, <F5>, <F6>, <F7>, <F8>, <0 - 9>"},
    Hilfezeile{13, "<a>, <b>, <d>, <e>, <f>, <g>, <h>, <k>, <l>, <n>, <o>, <s>, <v>, <z>."},
    Hilfezeile{14, "Neu: <u> und <r> nehmen Änderungen zurück und wiederholen sie."},
    Hilfezeile{21, "Drücken Sie bitte die entsprechende Taste, oder gehen Sie"},
    Hilfezeile{22, "mit <ESC> zurück zum Bild: "},
};

// Each page pairs the key codes that open it with its lines. The codes are constants from keys or
// plain characters. The lines are written one per row from the first help row on. An empty string
// writes nothing but still takes its row, so it serves as a spacer. The 'v' page has 14 lines,
// which fills rows 6 to 19 completely; a longer page would run into the prompt rows. No key
// appears on two pages. If one did, hilfeseite would only ever return the earlier page. Texts are
// UTF-8 and go through toCp437 when written, so umlauts and ß must be characters code page 437
// holds. A backslash in a line is written doubled in the literal, and a quotation mark is escaped,
// so the user sees "\emline" and the quoted word "Schalter" as plain text.
constexpr std::array kSeiten = {
    // --- Cursor keys ----------------------------------------------------------------------
    Hilfeseite{{keys::kUp, keys::kDown, keys::kLeft, keys::kRight}, {
        "Mit den <Cursor>-Tasten werden die Punkte der Kurve in die jeweilige",
        "Richtung verschoben. Nach links und rechts kann ein Punkt nicht auf oder",
        "über die Lage seines Nachbarpunktes geschoben werden; dann ertönt ein",
        "Warnton. Der erste Punkt ist nach links, der letzte nach rechts frei.",
    }},
    // --- F3, Ende -------------------------------------------------------------------------
    Hilfeseite{{keys::kF3, keys::kEnd}, {
        "Mit <F3>, <Ende> oder <Return> gelangen Sie von einem Punkt, der durch",
        "das Karo markiert ist, zu dem rechts daneben liegenden Punkt der Kurve.",
        "Nach dem letzten Punkt der Kurve ist wieder der erste Punkt an der Reihe.",
        "Die Kurve selbst wird dabei nicht verändert.",
    }},
    // --- F4, Pos1 -------------------------------------------------------------------------
    Hilfeseite{{keys::kF4, keys::kHome}, {
        "Mit <F4> oder <Pos1> gelangen Sie von einem Punkt, der durch das",
        "Karo markiert ist, zu dem links daneben liegenden Punkt der Kurve.",
        "Vor dem ersten Punkt der Kurve ist wieder der letzte Punkt an der Reihe.",
        "Die Kurve selbst wird dabei nicht verändert.",
    }},
    // --- F5, Entf -------------------------------------------------------------------------
    Hilfeseite{{keys::kF5, keys::kDel}, {
        "Mit <F5> oder <Entf> wird der Stützpunkt der Kurve entfernt und das",
        "Karo wandert rechts auf den nächsten Punkt.",
        "Es können nur Punkte bis zu einem Minimum von drei Punkten entfernt",
        "werden, da diese Anzahl zur Bildung einer Kurve vorgeschrieben ist.",
        "Auch kann der erste und letzte Punkt nicht entfernt werden.",
        "Bei falscher Bedienung erfolgt ein Warnton und die gewünschte Aktion",
        "wird nicht ausgeführt.",
    }},
    // --- F6, Einf, e ----------------------------------------------------------------------
    Hilfeseite{{keys::kF6, keys::kIns, 'e'}, {
        "Mit <F6>, <e> oder <Einf> wird zwischen dem aktuellen und dem rechts",
        "daneben liegenden Punkt ein neuer Stützpunkt eingefügt. Er liegt eine",
        "Schrittweite rechts vom aktuellen Punkt in gleicher Höhe, und das Karo",
        "wandert auf den neuen Punkt.",
        "Hinter dem letzten Punkt kann kein Punkt eingefügt werden, ebensowenig",
        "in eine volle Kurve oder wenn der neue Punkt den Nachbarn erreichen würde.",
        "Dann erfolgt ein Warnton und die gewünschte Aktion wird nicht ausgeführt.",
    }},
    // --- F7, Bild runter ------------------------------------------------------------------
    Hilfeseite{{keys::kF7, keys::kPgDn}, {
        "Mit <F7> oder <Bild runter> wird die aktuelle Kurve gewechselt.",
        "Die nächste Kurve wird zur aktuellen Kurve, nach der letzten Kurve wieder",
        "die erste. Das Karo steht danach auf dem ersten Punkt der neuen Kurve,",
        "die im Linear-Modus dargestellt wird, und das Bild wird neu aufgebaut.",
        "Wurde die verlassene Kurve im Linear-Modus bearbeitet, so wird sie",
        "vorher neu berechnet, damit sie den verschobenen Stützpunkten folgt.",
        "Ist nur eine Kurve vorhanden, so bleibt sie die aktuelle Kurve; das Karo",
        "springt aber auf ihren ersten Punkt.",
    }},
    // --- F8, Bild rauf --------------------------------------------------------------------
    Hilfeseite{{keys::kF8, keys::kPgUp}, {
        "Mit <F8> oder <Bild rauf> wird die aktuelle Kurve gewechselt.",
        "Die vorherige Kurve wird zur aktuellen Kurve, vor der ersten Kurve wieder",
        "die letzte. Das Karo steht danach auf dem ersten Punkt der neuen Kurve,",
        "die im Linear-Modus dargestellt wird, und das Bild wird neu aufgebaut.",
        "Wurde die verlassene Kurve im Linear-Modus bearbeitet, so wird sie",
        "vorher neu berechnet, damit sie den verschobenen Stützpunkten folgt.",
        "Ist nur eine Kurve vorhanden, so bleibt sie die aktuelle Kurve; das Karo",
        "springt aber auf ihren ersten Punkt.",
    }},
    // --- F1, h ----------------------------------------------------------------------------
    Hilfeseite{{keys::kF1, 'h'}, {
        "Mit <F1> und <h> gelangen Sie zu dem Hilfs-Menue.",
    }},
    // --- 0 - 9 ----------------------------------------------------------------------------
    Hilfeseite{{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, {
        "Mit den Zahlen <0> - <9> wird die Schrittweite eingestellt, mit der der",
        "aktuelle Punkt durch Drücken der <Cursor>-Tasten über den Bildschirm ",
        "bewegt wird.",
        "Bei <0> wird die kleinste Schrittweite bei <9> die Größte eingestellt.",
        "Die Grundeinstellung ist <5>.",
    }},
    // --- a --------------------------------------------------------------------------------
    Hilfeseite{{'a'}, {
        "Mit <a> wird ein \"Schalter\" betätigt, der folgendes bewirkt:",
        "Bei einmaligem Drücken wird nur noch die aktuelle Kurve dargestellt,",
        "bei nochmaligem Drücken werden wieder alle Kurven auf einmal dargestellt.",
    }},
    // --- b --------------------------------------------------------------------------------
    Hilfeseite{{'b'}, {
        "Mit <b> wird ein Menue aufgerufen, wo sämtliche Beschriftungen des Bildes",
        "verändert werden können:",
        "  1. die Beschriftung der X-Achse,",
        "  2. die Beschriftung der Y-Achse,",
        "  3. die Bildunterschrift,",
        "  4. die Legende der aktuellen Kurve,",
        "  5. das Latex-Symbol der Meßpunkte der aktuellen Kurve.",
        "Der neu eingegebene Text ersetzt den alten; <Return> allein löscht ihn.",
        "Mit <ESC> oder <Return> im Menue geht es zurück zum Bild.",
    }},
    // --- d --------------------------------------------------------------------------------
    Hilfeseite{{'d'}, {
        "Mit <d> wird ein Menue aufgerufen, in dem die Druck-Art der Hardcopy",
        "gewählt wird: horizontal oder vertikal, für Drucker mit 24 oder 8 Nadeln.",
        "Danach wird das Bild neu aufgebaut und einmal auf dem Drucker",
        "ausgegeben; spätere Bildaufbauten drucken erst nach erneutem <d>.",
        "Gedruckt wird das Bild so, wie es auf dem Bildschirm zu sehen ist.",
        "Der Drucker muß die ESC/P-Grafikbefehle verstehen.",
        "Mit <ESC> wird das Menue ohne Ausdruck verlassen.",
    }},
    // --- f --------------------------------------------------------------------------------
    Hilfeseite{{'f'}, {
        "Mit <f> wird ein Menue aufgerufen, mit dem man den Filterungsfaktor",
        "(Steigungsfaktor) der aktuellen Kurve einstellt. Er bestimmt, wie viele",
        "der berechneten Punkte zur Bildung der Kurve herangezogen werden:",
        "je größer der Faktor, desto weniger Punkte. Der normale Wert ist 1.15,",
        "der kleinste erlaubte Wert ist 1 (alle Punkte).",
        "Im Kurven-Modus wird die Kurve danach neu berechnet; in jedem Fall wird",
        "das Bild neu aufgebaut.",
    }},
    // --- g --------------------------------------------------------------------------------
    Hilfeseite{{'g'}, {
        "Mit <g> wird die Kurve wieder durch die Original-Punkte, die am Anfang",
        "eingelesen oder eingegeben wurden, gebildet. Alle Verschiebungen,",
        "Einfügungen und Löschungen dieser Kurve gehen dabei verloren; das Karo",
        "steht danach auf dem ersten Punkt. Der Modus der Kurve bleibt erhalten.",
    }},
    // --- k --------------------------------------------------------------------------------
    Hilfeseite{{'k'}, {
        "Mit <k> wird die Darstellung der aktuellen Kurve eingestellt.",
        "Im Linear-Modus werden die Stützpunkte der Kurve nur durch Geraden",
        "verbunden, und beim Bearbeiten wird die Kurve nicht neu berechnet, was",
        "schnell geht.",
        "Im Kurven-Modus wird die Kurve so dargestellt, wie sie nach der gewählten",
        "Verbindungsart berechnet wird, und nach jeder Änderung neu berechnet.",
        "<k> schaltet zwischen beiden Modi hin und her. Jede Kurve beginnt im",
        "Linear-Modus; beim Kurvenwechsel wird die verlassene Kurve berechnet.",
        "Das Bild wird dabei nicht neu aufgebaut.",
    }},
    // --- l --------------------------------------------------------------------------------
    Hilfeseite{{'l'}, {
        "Mit <l> wird ein Menue aufgerufen, in dem man die Form der Tex- oder ",
        "Latex-Ausgabedatei festlegt: Größe des Bildes, Format der Datei, Achsen,",
        "Meßpunkte und Kurvenzüge, Raster und Rahmen sowie die Legende.",
        "Mit <Return> wird danach der Name der Ausgabedatei erfragt und die Datei",
        "geschrieben, mit <ESC> geht es ohne Ausgabe zurück zum Bild.",
        "Die Kurven werden so ausgegeben, wie sie berechnet sind; im Linear-Modus",
        "wird die aktuelle Kurve vorher neu berechnet.",
        "Es gibt sechs Formate: PiCTeX, PiCTeX mit Latex-Bild, Latex-Bild mit",
        "\\emline-Linien, Latex-Bild mit Punkten, TikZ-Bild (5) und",
        "pgfplots-Diagramm (6). Die Formate 5 und 6 sind LaTeX2e-Dateien; ihre",
        "Abbildung trägt das \\label fig:NAME nach dem Namen der Ausgabedatei.",
    }},
    // --- n --------------------------------------------------------------------------------
    Hilfeseite{{'n'}, {
        "Mit <n> wird einfach ein neues Bild aufgebaut, was beim Anpassen einer",
        "Kurve nötig sein kann, da dabei Bildschirmpunkte verloren gehen.",
    }},
    // --- o --------------------------------------------------------------------------------
    Hilfeseite{{'o'}, {
        "Mit <o> wird ein Menue aufgerufen, indem allgemeine Optionen, die für",
        "alle Kurven gelten, eingestellt werden können:",
        "",
        "1.) Die kontinuierliche Kurvenfilterung: die größte Anzahl berechneter",
        "    Punkte, die der Filter hintereinander weglassen darf.",
        "2.) Die Darstellung der Kurven auf dem Bildschirm: bei 1 werden die",
        "    Kurven um die Meßpunkte herum unterbrochen, bei 0 nicht.",
        "3.) Die Länge der freien Strecke um die Meßpunkte.",
        "Unzulässige Werte werden nicht übernommen; es bleibt der alte Wert.",
        "Die Werte werden in der Konfigurationsdatei gespeichert, wenn die neue",
        "Konfiguration am Ende des Programms übernommen wird.",
        "Mit <ESC> geht es zurück zum Bild, das dann neu aufgebaut wird.",
        "Die Filterung wirkt bei der nächsten Berechnung einer Kurve.",
    }},
    // --- s --------------------------------------------------------------------------------
    Hilfeseite{{'s'}, {
        "Mit <s> wird ein Menue aufgerufen, wo verschiedene Scalierungen vorgenommen",
        "werden können. Es gibt drei Möglichkeiten:",
        "",
        "1. Automatische Scalierung nach den Werten aller Kurven.",
        "",
        "2. Teilweise manuelle Scalierung: für jede Achse werden Anfangs- und",
        "   Endwert eingegeben und daraus eine runde Teilung bestimmt.",
        "",
        "3. Vollständige manuelle Scalierung: für jede Achse werden Anfangswert,",
        "   Schrittweite und Anzahl der Schritte eingegeben.",
        "Eine manuelle Scalierung bleibt bestehen, bis wieder automatisch",
        "scaliert wird. Mit <ESC> geht es ohne Änderung zurück zum Bild.",
    }},
    // --- v --------------------------------------------------------------------------------
    Hilfeseite{{'v'}, {
        "Mit <v> wird ein Menue aufgerufen, in dem die Art der Verbindung zwischen",
        "den Stützpunkten der aktuellen Kurve gewählt wird:",
        "1. nur lineare Verbindung der Punkte,",
        "2. Spline mit Ausgleich,",
        "3. Spline ohne Ausgleich,",
        "4. ein anderer Spline (natürlicher kubischer Spline).",
        "Beim Spline mit Ausgleich werden der Grad der Gewichtskurve (0.5 - 2.0)",
        "und die Intervallbreite der Gewichtung (3 - 5) abgefragt. Außerdem",
        "können die Nummern der Punkte angegeben werden, die nicht gewichtet",
        "werden sollen; die Eingabe wird mit '0' und <Return> beendet.",
        "Nach der Wahl wird die Kurve mit der neuen Verbindungsart berechnet und",
        "das Bild neu aufgebaut.",
        "Mit <ESC> wird das Menue ohne Änderung verlassen; die Kurve wird dann",
        "nicht neu berechnet.",
    }},
    // --- u, r (Ctrl+Z, Ctrl+Y) and the mouse ----------------------------------------------
    Hilfeseite{{'u', 'r', keys::kCtrlZ, keys::kCtrlY}, {
        "Mit <u> wird die letzte Änderung der Daten zurückgenommen, mit <r> wird",
        "die zuletzt zurückgenommene Änderung wiederholt (im Fenster auch mit",
        "<Strg>+<Z> und <Strg>+<Y>). Das geht Schritt für Schritt bis zum Aufruf",
        "des Bildes zurück: verschobene, eingefügte und entfernte Punkte, <g> und",
        "die Änderungen aus den Menues zu <b>, <f>, <o>, <v> und <s>. Mehrere",
        "Verschiebungen desselben Punktes hintereinander zählen als ein Schritt.",
        "Das Karo steht danach auf dem geänderten Punkt. Gibt es nichts mehr",
        "zurückzunehmen oder zu wiederholen, ertönt ein Warnton.",
        "",
        "Mit der Maus wird ein Punkt durch Anklicken zum aktuellen Punkt, auch",
        "auf einer anderen Kurve, und mit gedrückter Taste verschoben, wie mit",
        "den <Cursor>-Tasten. Ein Klick mit der rechten Taste auf eine Linie",
        "fügt dort einen Punkt ein. Jedes Ziehen ist ein Schritt für <u>.",
    }},
    // --- z --------------------------------------------------------------------------------
    Hilfeseite{{'z'}, {
        "Mit <z> kann die Anzahl der Punkte aller Kurven in die linke obere",
        "Ecke des Bildschirms eingeblendet werden. Dabei wird in der Reihenfolge",
        "der Kurven auch die jeweilige Anzahl der Punkte dargestellt, die durch",
        "Filterung zur Bildung der einzelnen Kurve herangezogen werden.",
        "Durch nochmaliges Drücken von <z> werden die Zahlen wieder ausgeblendet.",
    }},
};

}  // namespace

// The span refers to the static array, so it stays valid for the whole run. onlinehilfe writes
// every entry after clearing the work and prompt rows, each at its own row.
std::span<const Hilfezeile> hilfemenue()
{
    return kMenue;
}

// The search goes through the pages in order and through each page's key list, returning the first
// page that holds the code. The pointer refers to static storage, so the caller may keep it. A
// code with no page gives nullptr, and onlinehilfe then goes straight back to the menu page
// without waiting for another key.
const Hilfeseite* hilfeseite(int code)
{
    for (const Hilfeseite& seite : kSeiten) {
        for (const int taste : seite.tasten) {
            // A zero entry in a key list never matches, so a code of 0 opens no page even where a
            // list contains zeros.
            if (taste != 0 && taste == code) {
                return &seite;
            }
        }
    }
    // Reached for any key no page lists, ESC included. onlinehilfe handles ESC before asking.
    return nullptr;
}

}  // namespace plotrin
