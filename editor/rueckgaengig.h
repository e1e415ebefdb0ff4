// Undo and redo in the editor: the data back as they were, shown in a rebuilt picture with the
// Karo on the point that changed.
#pragma once

namespace plotrin {

struct Editor;

// "u", Ctrl+Z: undoes the last change of the data; the warning tone when there is none.
void rueckgaengigMachen(Editor& ed);
// "r", Ctrl+Y: does the change undone last again; the warning tone when there is none.
void wiederholen(Editor& ed);

}  // namespace plotrin
