// Fuzzes the terminal key decoder: the keys do not depend on how the terminal's bytes were
// split into reads. The first byte chooses the read sizes, the rest is what the terminal sent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/key_decoder.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Decoded {
    std::vector<plotrin::Key> keys;
    int refused = 0;
};

// Feeds `bytes` in reads of the given sizes (cycled), each read appended to what the
// decoder left over, as the terminal frontend does; the end is decoded with nothing to come.
Decoded inReads(std::string_view bytes, const std::vector<std::size_t>& sizes)
{
    Decoded out;
    std::string pending;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < bytes.size(); ++i) {
        const std::size_t n = std::min(sizes[i % sizes.size()], bytes.size() - pos);
        pending.append(bytes.substr(pos, n));
        pos += n;
        const plotrin::DecodeResult r = plotrin::decodeKeys(pending, true);
        out.keys.insert(out.keys.end(), r.keys.begin(), r.keys.end());
        out.refused += r.refused;
        pending.erase(0, r.consumed);
    }
    const plotrin::DecodeResult r = plotrin::decodeKeys(pending, false);
    out.keys.insert(out.keys.end(), r.keys.begin(), r.keys.end());
    out.refused += r.refused;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Decoded whole = inReads(bytes, {bytes.size() + 1});
    const std::size_t a = (data[0] & 0x0F) + 1;
    const std::size_t b = (data[0] >> 4) + 1;
    for (const auto& sizes : {std::vector<std::size_t>{1}, std::vector<std::size_t>{a, b}}) {
        const Decoded split = inReads(bytes, sizes);
        FUZZ_REQUIRE(split.keys == whole.keys);
        FUZZ_REQUIRE(split.refused == whole.refused);
    }
    return 0;
}
