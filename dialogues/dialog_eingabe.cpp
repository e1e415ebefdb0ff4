// Typed numbers and keys as the dialogues read them, and the frame of a scrolled row.
#include "dialogues/dialog_eingabe.h"

#include <charconv>
#include <cmath>

#include "platform/key.h"
#include "platform/plattform.h"
#include "platform/text_screen.h"

namespace plotrin {
namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Index of the first non-digit at or after `pos`, or text.size() when digits run to the end; `pos`
// itself when no digit follows.
std::size_t ziffernEnde(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && istZiffer(text[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t blankEnde(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    return pos;
}

}  // namespace

std::string kommaAlsPunkt(std::string text)
{
    // find returns the first comma only, so "1,5,2" becomes "1.5,2" and atofWert then stops at the
    // remaining comma.
    const std::size_t komma = text.find(',');
    if (komma != std::string::npos) {
        text[komma] = '.';
    }
    return text;
}

double atofWert(std::string_view text)
{
    text.remove_prefix(blankEnde(text));
    bool negativ = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negativ = text[0] == '-';
        text.remove_prefix(1);
    }
    // The longest prefix of digits, point and exponent; from_chars reads no sign itself.
    std::size_t pos = ziffernEnde(text, 0);
    std::size_t ziffern = pos;
    // Digits on both sides of the point are counted together: ".5" counts 1 and is read, while "."
    // or "-." counts 0 and gives 0.0.
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t ende = ziffernEnde(text, pos + 1);
        ziffern += ende - (pos + 1);
        pos = ende;
    }
    if (ziffern == 0) {
        return 0.0;
    }
    // An exponent is taken only with at least one digit after its sign: "2e" and "2e+" leave pos
    // at the 'e', so 2 is read.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t ende = ziffernEnde(text, exponent);
        if (ende > exponent) {
            pos = ende;
        }
    }
    double wert = 0.0;
    const auto [rest, fehler] =
        std::from_chars(text.data(), text.data() + pos, wert, std::chars_format::general);
    // An overflowing value is reported by from_chars as an error, so it returns 0.0 rather than
    // infinity.
    if (fehler != std::errc() || !std::isfinite(wert)) {
        return 0.0;
    }
    return negativ ? -wert : wert;
}

long atoiWert(std::string_view text)
{
    text.remove_prefix(blankEnde(text));
    // from_chars for integers accepts '-' but not '+', so '+' is dropped by hand; "+-5" must give
    // 0, not -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') {
            return 0;
        }
    }
    long wert = 0;
    const auto [rest, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() ? wert : 0;
}

int tasteMitEcho(Plattform& p)
{
    const int c = p.getche();
    // getche gives 0 before an extended key; the following getch reads its scan code without echo.
    if (c == 0) {
        return keys::kExtended + p.getch();
    }
    return c;
}

void rahmenzeile(Plattform& p, int row)
{
    // Column 1 and the last screen column are the frame's side lines.
    p.gotoxy(1, row);
    p.printf("║");
    p.gotoxy(TextScreen::kColumns, row);
    p.printf("║");
}

}  // namespace plotrin
