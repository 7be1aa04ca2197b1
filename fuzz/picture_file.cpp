// A kept decoded picture as read back from the cache folder: any bytes.
#include "core/PictureFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The key and source the seed file is written for, so the fuzzer reaches
// past the checks of whose file it is.
kit::PictureFile::Source seedSource()
{
    kit::PictureFile::Source source;
    source.path = QStringLiteral("/r/images/dot.png");
    source.size = 100;
    source.modifiedNs = 1;
    source.changedNs = 2;
    source.inode = 3;
    return source;
}

const QByteArray kKey("/r\ndot");

}  // namespace

// With CANYON_FUZZ_SEED=FILE, writes a kept picture there and ends.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString seed = qEnvironmentVariable("CANYON_FUZZ_SEED");
    if (seed.isEmpty())
        return 0;
    QImage image(8, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(10, 20, 30, 128));
    std::exit(kit::PictureFile::write(seed, kKey, seedSource(), image, 2.0) ? 0 : 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const kit::PictureFile::Source source = seedSource();
    const QByteArray &key = kKey;
    if (const auto layout = kit::PictureFile::parse(data, qsizetype(size), key, source)) {
        // What read() would map: the pixels must lie inside the bytes.
        const QImage image(data + layout->offset, layout->width, layout->height, layout->bytesPerLine,
                           layout->format);
        volatile int sum = 0;
        for (int y = 0; y < image.height(); y += 7)
            sum = sum + qRed(image.pixel(image.width() - 1, y));
        (void)sum;
    }
    return 0;
}
