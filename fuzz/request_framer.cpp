// Raw bytes of one connection as the sample server's guard reads them, fed in
// pieces whose sizes come from the input itself. However the bytes are cut,
// the framer must come to the same view of the connection as when it gets
// them all at once.
#include "RequestFramer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // Small limits, so the fuzzer reaches the refusals too.
    RequestFramer pieces(512, 4096);
    const std::size_t step = 1 + data[0] % 64;
    int completed = 0;
    bool ended = false;
    for (std::size_t at = 1; at < size; at += step) {
        const std::size_t n = std::min(step, size - at);
        const RequestFramer::Verdict verdict =
            pieces.feed(QByteArrayView(reinterpret_cast<const char *>(data + at), qsizetype(n)));
        // Requests only add up, and none follows the one that ends the
        // connection.
        if (pieces.completed() < completed || (ended && pieces.completed() != completed))
            __builtin_trap();
        completed = pieces.completed();
        ended = pieces.ended();
        if (verdict != RequestFramer::Verdict::Fine)
            break;
    }

    RequestFramer whole(512, 4096);
    const RequestFramer::Verdict verdict =
        whole.feed(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    // The pieces stop at their first verdict; the whole input has that
    // verdict too and has completed the same requests by then.
    if (verdict != pieces.feed({}) || whole.completed() != pieces.completed() || whole.idle() != pieces.idle() ||
        whole.ended() != pieces.ended())
        __builtin_trap();
    return 0;
}
