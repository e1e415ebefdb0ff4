// Code page 437 to TeX: one table entry per byte above 127.
#include "export/tex_text.h"

#include <array>

namespace plotrin {
namespace {

// Bytes from here up index the 128-slot table as byte minus this value, so 0x84 lands in slot 4.
constexpr unsigned char kErsterNichtAscii = 0x80;
// Written for a byte above 127 whose table slot is empty.
constexpr char kOhneForm = '?';

// Symbols that exist only in math mode are written so that they work in text and in math.
#define MATHE(m) "{\\ifmmode " m "\\else$" m "$\\fi}"

// Pairs one byte with its TeX text; serves both the high-byte forms and the ASCII special
// characters.
struct Form {
    unsigned char byte;
    const char* tex;
};

// Code page 437 letters and symbols with forms that plain TeX and LaTeX both define.
constexpr Form kFormen[] = {
    {0x80, "\\c{C}"},      {0x81, "\\\"u"},         {0x82, "\\'e"},         {0x83, "\\^a"},
    {0x84, "\\\"a"},       {0x85, "\\`a"},          {0x86, "\\aa{}"},       {0x87, "\\c{c}"},
    {0x88, "\\^e"},        {0x89, "\\\"e"},         {0x8A, "\\`e"},         {0x8B, "\\\"\\i{}"},
    {0x8C, "\\^\\i{}"},    {0x8D, "\\`\\i{}"},      {0x8E, "\\\"A"},        {0x8F, "\\AA{}"},
    {0x90, "\\'E"},        {0x91, "\\ae{}"},        {0x92, "\\AE{}"},       {0x93, "\\^o"},
    {0x94, "\\\"o"},       {0x95, "\\`o"},          {0x96, "\\^u"},         {0x97, "\\`u"},
    {0x98, "\\\"y"},       {0x99, "\\\"O"},         {0x9A, "\\\"U"},        {0x9B, "{\\rlap/c}"},
    {0x9C, "{\\ifx\\pounds\\undefined{\\it\\$}\\else\\pounds\\fi}"},
    {0x9D, "{Y\\llap{=}}"}, {0x9E, "Pts"},          {0x9F, "{\\it f}"},
    {0xA0, "\\'a"},        {0xA1, "\\'\\i{}"},      {0xA2, "\\'o"},         {0xA3, "\\'u"},
    {0xA4, "\\~n"},        {0xA5, "\\~N"},
    {0xA6, MATHE("^{\\underline{\\rm a}}")},        {0xA7, MATHE("^{\\underline{\\rm o}}")},
    {0xA8, "?`"},          {0xAA, MATHE("\\neg")},  {0xAB, MATHE("{1\\over2}")},
    {0xAC, MATHE("{1\\over4}")},                    {0xAD, "!`"},
    {0xAE, MATHE("\\ll")}, {0xAF, MATHE("\\gg")},
    {0xE0, MATHE("\\alpha")}, {0xE1, "\\ss{}"},     {0xE2, MATHE("\\Gamma")},
    {0xE3, MATHE("\\pi")},    {0xE4, MATHE("\\Sigma")}, {0xE5, MATHE("\\sigma")},
    {0xE6, MATHE("\\mu")},    {0xE7, MATHE("\\tau")},   {0xE8, MATHE("\\Phi")},
    {0xE9, MATHE("\\Theta")}, {0xEA, MATHE("\\Omega")}, {0xEB, MATHE("\\delta")},
    {0xEC, MATHE("\\infty")}, {0xED, MATHE("\\phi")},   {0xEE, MATHE("\\varepsilon")},
    {0xEF, MATHE("\\cap")},   {0xF0, MATHE("\\equiv")}, {0xF1, MATHE("\\pm")},
    {0xF2, MATHE("\\geq")},   {0xF3, MATHE("\\leq")},   {0xF6, MATHE("\\div")},
    {0xF7, MATHE("\\approx")}, {0xF8, MATHE("^\\circ")}, {0xF9, MATHE("\\bullet")},
    {0xFA, MATHE("\\cdot")},  {0xFB, MATHE("\\surd")},  {0xFC, MATHE("^n")},
    {0xFD, MATHE("^2")},      {0xFE, "{\\vrule width1ex height1ex depth0pt}"},
    {0xFF, "~"},
};

#undef MATHE

// Builds the 128-slot lookup at compile time: the value-initialised array starts with every slot
// null, and each listed form fills slot byte minus 0x80; bytes with no entry stay null. If a byte
// were listed twice, the later entry would win.
constexpr std::array<const char*, 128> formTabelle()
{
    std::array<const char*, 128> tabelle{};
    for (const Form& f : kFormen) {
        tabelle[f.byte - kErsterNichtAscii] = f.tex;
    }
    return tabelle;
}

constexpr std::array<const char*, 128> kTabelle = formTabelle();

// The TeX special characters and how a text prints each of them; < > | too, which the
// classic text font encoding would print as other glyphs.
constexpr Form kSonderzeichen[] = {
    {'#', "\\#"},  {'$', "\\$"},  {'%', "\\%"},  {'&', "\\&"},  {'_', "\\_"},
    {'{', "\\{"},  {'}', "\\}"},  {'~', "\\~{}"}, {'^', "\\^{}"},
    {'\\', "\\textbackslash{}"}, {'<', "\\textless{}"}, {'>', "\\textgreater{}"},
    {'|', "\\textbar{}"},
};

// Bytes below this, and the delete byte, count as control characters.
constexpr unsigned char kErstesDruckbares = 0x20;
constexpr unsigned char kLoeschzeichen = 0x7F;

}  // namespace

// Works byte by byte: a byte above 127 goes through texText, so both functions share one table; a
// control byte becomes a blank; an ASCII special character is replaced by its escape; any other
// byte is copied. The reserve is only a lower bound, since escapes lengthen the text.
std::string texTextWoertlich(std::string_view cp437)
{
    std::string tex;
    tex.reserve(cp437.size());
    for (const char c : cp437) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kErsterNichtAscii) {
            // A one-byte view of the loop copy, which stays alive for the whole call.
            tex += texText(std::string_view(&c, 1));
            continue;
        }
        if (byte < kErstesDruckbares || byte == kLoeschzeichen) {
            tex += ' ';
            continue;
        }
        const char* form = nullptr;
        // There is no break, but each byte appears at most once in the list, so the last match is
        // the only one.
        for (const Form& f : kSonderzeichen) {
            if (f.byte == byte) {
                form = f.tex;
            }
        }
        if (form != nullptr) {
            tex += form;
        } else {
            tex += c;
        }
    }
    return tex;
}

// Escapes nothing in ASCII, so a '#' or '%' reaches TeX as it is; only bytes above 127 change.
std::string texText(std::string_view cp437)
{
    std::string tex;
    tex.reserve(cp437.size());
    for (const char c : cp437) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kErsterNichtAscii) {
            tex += c;
        } else if (const char* form = kTabelle[byte - kErsterNichtAscii]) {
            tex += form;
        } else {
            tex += kOhneForm;
        }
    }
    return tex;
}

}  // namespace plotrin
