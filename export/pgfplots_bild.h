// Format 6: the picture as a pgfplots axis, with PLOTRIN's scale, so that a document can
// restyle it with \pgfplotsset.
#pragma once

namespace plotrin {

struct Zustand;
class TexStream;

// Writes the tikzpicture with its axis: limits, ticks and tick labels of the scale, labels,
// grid, legend, each curve as a line of its computed points and its measurement points as
// marks. Styles a document may define: "plotrin achse" (the axis), "plotrin kurve",
// "plotrin punkte" (all curves), "plotrin kurve N", "plotrin punkte N" (curve N).
void pgfplotsBild(const Zustand& z, TexStream& lat);

}  // namespace plotrin
