// Fuzzes the configuration reader: any bytes give values the program can use (a legend
// position and an output format it knows), and the file written from them reads back to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "files/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace plotrin;
    Zustand z;
    cfg_defaults(z);
    cfg_lesen(z, std::string(reinterpret_cast<const char*>(data), size));
    FUZZ_REQUIRE(z.ltex.legendenpos >= 0 && z.ltex.legendenpos <= 4);
    FUZZ_REQUIRE(z.ltex.format >= kFormatPictex && z.ltex.format <= kFormatPgfplots);

    // The captions hold code page 437 letters that are no UTF-8, so the written file is
    // never read the other way.
    const std::string geschrieben = konfigurationsdatei(z);
    Zustand wieder;
    cfg_defaults(wieder);
    cfg_lesen(wieder, geschrieben);
    FUZZ_REQUIRE(konfigurationsdatei(wieder) == geschrieben);
    return 0;
}
