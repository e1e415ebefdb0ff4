// The file choice of the data input.
#pragma once

namespace plotrin {

struct Zustand;
class Plattform;

// The path prompt with the listing after a failed open; true once a file was loaded and its
// curves accepted, false when the choice menu is to be shown again.
bool dateiwahl(Zustand& z, Plattform& p);

}  // namespace plotrin
