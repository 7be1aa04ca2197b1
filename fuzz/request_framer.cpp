// Raw bytes of one connection as the sample server's guard reads them, fed in
// pieces whose sizes come from the input itself.
#include "RequestFramer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // Small limits, so the fuzzer reaches the refusals too.
    RequestFramer framer(512, 4096);
    const std::size_t step = 1 + data[0] % 64;
    for (std::size_t at = 1; at < size; at += step) {
        const std::size_t n = std::min(step, size - at);
        if (framer.feed(QByteArrayView(reinterpret_cast<const char *>(data + at), qsizetype(n))) !=
            RequestFramer::Verdict::Fine)
            break;
    }
    return 0;
}
