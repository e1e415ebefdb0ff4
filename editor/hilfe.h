// The online help of the editor.
#pragma once

namespace plotrin {

class Plattform;

// The help's menu page and its key pages; returns 27 when left with ESC.
int onlinehilfe(Plattform& p);

}  // namespace plotrin
