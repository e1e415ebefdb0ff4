// A message in the prompt area, long enough on screen to be read before the next screen.
#include "model/dateimeldung.h"

#include "model/frame.h"
#include "platform/plattform.h"

namespace plotrin {

namespace {

constexpr std::size_t kMeldungsBreite = 77;  // columns 3..79: column 80 holds the frame
constexpr int kMeldungsDauer = 2000;         // milliseconds

}  // namespace

void dateimeldung(Plattform& p, std::string_view cp437)
{
    zeiloe(p, kPromptLetzte, kPromptLetzte);
    p.gotoxy(kTextSpalte, kPromptLetzte);
    p.write(cp437.substr(0, kMeldungsBreite));
    p.delay(kMeldungsDauer);
}

}  // namespace plotrin
