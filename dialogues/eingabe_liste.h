// The directory listing of the file choice.
#pragma once

#include <string>

namespace plotrin {

class Plattform;

// The data files of the directory that `pfad` names (the current one for a bare name), four
// columns of seven names a page, below the message of the failed open.
void verzeichnisliste(Plattform& p, const std::string& pfad);

}  // namespace plotrin
