// The editor's key table: which key code starts which action.
#pragma once

namespace plotrin {

struct Editor;

// Acts on one key code (256 + scan code for extended keys); letters act alike in both cases,
// keys outside the table (ESC among them) do nothing.
void tasteAusfuehren(Editor& ed, int code);

// The code with letters in lower case: letters act alike in both cases.
int kleinbuchstabe(int code);

}  // namespace plotrin
