// A downloaded or cached picture as the image loader decodes it: any bytes.
#include "services/PictureDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image =
        PictureDecoder::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!image.isNull() && !PictureDecoder::acceptsSize(image.size()))
        __builtin_trap();
    return 0;
}
