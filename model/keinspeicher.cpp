// The end of the program when memory runs out: leave graphics, say which allocation failed,
// end with status 1.
#include "model/keinspeicher.h"

#include "model/state.h"
#include "platform/plattform.h"
#include "platform/program_exit.h"

namespace plotrin {

void keinspeicher(Plattform& p, int16_t curve)
{
    p.graph().closegraph();
    p.clrscr();
    if (curve >= 0) {
        p.printf("Zu wenig Speicher zur Initialisieren der %d. Kurve!!\n", curve + 1);
    } else {
        p.printf("Zu wenig Speicher zum Berechnen der Spines!!\n");
    }
    throw ProgramExit{kExitEnde};
}

}  // namespace plotrin
