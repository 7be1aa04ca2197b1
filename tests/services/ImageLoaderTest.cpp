/*
 * Tests ImageLoader's path from an address to a picture handed to a target's apply callback. That
 * path covers the synchronous placeholder or cleared picture, the memory hit, the disk cache
 * shared between loaders, the download and the decode on the global thread pool. The fixture
 * serves a few fixed answers from a TinyHttpServer and gives each test a loader over a temporary
 * cache directory. A target is a QObject whose lifetime and latest load decide whether a late
 * answer still lands, and Shown records every picture applied to it, in order. The last test
 * checks ImageDiskCache's file naming and trimming on its own.
 */
#include "TinyHttpServer.h"
#include "core/Resources.h"
#include "kit/testing/Harness.h"
#include "services/ImageLoader.h"
#include "services/PictureDecoder.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::runUntil;

namespace {

// A PNG of one solid colour; a height of 0 makes it square, size by size.
QByteArray png(const QColor &color, int size = 4, int height = 0)
{
    QImage image(size, height > 0 ? height : size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The standard CRC-32 used by PNG chunks, computed bit by bit with the reflected polynomial
// 0xEDB88320, starting from all ones and inverted at the end.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims `width` x `height`: a reader that trusts
// the header before decoding sees the claim.
QByteArray pngDeclaring(int width, int height)
{
    QByteArray bytes = png(Qt::red);
    // Signature (8), chunk length (4), "IHDR" (4), then width and height.
    qToBigEndian<quint32>(quint32(width), bytes.data() + 16);
    qToBigEndian<quint32>(quint32(height), bytes.data() + 20);
    // The chunk CRC covers the type and the 13 data bytes at offsets 12 to 28, and is stored right
    // after them at 29. Without a fresh CRC, a reader would reject the file as corrupt instead of
    // for its size.
    qToBigEndian<quint32>(crc32(bytes.mid(12, 17)), bytes.data() + 29);
    return bytes;
}

QColor colorOf(const QPixmap &p)
{
    // A null pixmap gives an invalid colour, which never equals a real one.
    return p.isNull() ? QColor() : p.toImage().pixelColor(0, 0);
}

// What one target was given, in order.
struct Shown {
    QList<QPixmap> pictures;
    // The callback captures this, so the Shown must outlive every load it is given to.
    ImageLoader::Apply apply()
    {
        return [this](const QPixmap &p) { pictures.append(p); };
    }
    QColor last() const { return pictures.isEmpty() ? QColor() : colorOf(pictures.last()); }
};

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.serve("/red.png", {200, "image/png", png(Qt::red)});
        server.serve("/blue.png", {200, "image/png", png(Qt::blue)});
        server.serve("/text", {200, "text/plain", "not a picture"});
        server.serve("/gone.png", {404, "text/plain", "missing"});
    }
    QUrl url(const char *path) const { return QUrl(server.url(QString::fromLatin1(path))); }
    // Until no download is out and every answer has been applied, for
    // "nothing more arrives" checks.
    static bool idle() { return kit::testing::waitIdle(); }

    // Declared before loader, whose constructor uses this path. Members are destroyed in reverse
    // order, so the loader goes before the server and the directory.
    QTemporaryDir cacheDir;
    TinyHttpServer server;
    ImageLoader loader{cacheDir.path() + QStringLiteral("/images")};
};

TEST_F(ImageLoaderTest, PlaceholderAtOnceThenThePicture)
{
    QObject target;
    Shown shown;
    // The placeholder is applied inside load, before any network turn.
    loader.load(url("/red.png"), &target, shown.apply(), QStringLiteral("default"));
    ASSERT_EQ(shown.pictures.size(), 1);
    // Equal cache keys show that the placeholder is the very pixmap from kit::Resources and not a
    // copy.
    EXPECT_EQ(shown.pictures[0].cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
    ASSERT_TRUE(runUntil([&] { return shown.pictures.size() == 2; }));
    EXPECT_EQ(shown.last(), QColor(Qt::red));
    // Once the picture is applied, nothing is left pending.
    EXPECT_EQ(loader.pendingCount(), 0);
}

TEST_F(ImageLoaderTest, WithoutPlaceholderTheTargetIsClearedFirst)
{
    QObject target;
    Shown shown;
    loader.load(url("/red.png"), &target, shown.apply());
    ASSERT_EQ(shown.pictures.size(), 1);
    EXPECT_TRUE(shown.pictures[0].isNull());
    ASSERT_TRUE(runUntil([&] { return shown.pictures.size() == 2; }));
}

TEST_F(ImageLoaderTest, MemoryHitIsAppliedInsideTheCallWithoutAFetch)
{
    QObject first, second;
    Shown a, b;
    loader.load(url("/red.png"), &first, a.apply(), QStringLiteral("default"));
    ASSERT_TRUE(runUntil([&] { return a.pictures.size() == 2; }));

    loader.load(url("/red.png"), &second, b.apply(), QStringLiteral("default"));
    ASSERT_EQ(b.pictures.size(), 1);  // the picture itself, no placeholder flash
    EXPECT_EQ(b.last(), QColor(Qt::red));
    // One request overall: the second target was served from memory.
    EXPECT_EQ(server.requests("/red.png"), 1);
}

TEST_F(ImageLoaderTest, DiskCacheServesAnotherLoaderWithoutTheNetwork)
{
    QObject target;
    Shown shown;
    loader.load(url("/blue.png"), &target, shown.apply());
    ASSERT_TRUE(runUntil([&] { return shown.pictures.size() == 2; }));

    ImageLoader later(cacheDir.path() + QStringLiteral("/images"));
    // A new loader starts with an empty memory cache, so the picture can only come from disk.
    EXPECT_FALSE(later.isInMemory(url("/blue.png")));
    QObject other;
    Shown again;
    later.load(url("/blue.png"), &other, again.apply());
    ASSERT_TRUE(runUntil([&] { return again.pictures.size() == 2; }));
    EXPECT_EQ(again.last(), QColor(Qt::blue));
    // Still one request in total.
    EXPECT_EQ(server.requests("/blue.png"), 1);
}

TEST_F(ImageLoaderTest, LateAnswerForAnOlderAddressNeverLands)
{
    server.hold("/red.png");
    QObject cell;
    Shown shown;
    loader.load(url("/red.png"), &cell, shown.apply(), QStringLiteral("default"));
    ASSERT_TRUE(runUntil([&] { return server.requests("/red.png") == 1; }));
    // A second load on the same target replaces the first, so the first answer must not land after
    // the newer one.
    loader.load(url("/blue.png"), &cell, shown.apply(), QStringLiteral("default"));
    ASSERT_TRUE(runUntil([&] { return shown.last() == QColor(Qt::blue); }));

    server.release("/red.png");
    ASSERT_TRUE(idle());
    EXPECT_EQ(shown.last(), QColor(Qt::blue));
    // No red picture was ever applied, not even briefly before the blue one.
    for (const QPixmap &p : shown.pictures)
        EXPECT_NE(colorOf(p), QColor(Qt::red));
}

TEST_F(ImageLoaderTest, SameAddressForTwoTargetsIsFetchedOnceAndReachesBoth)
{
    server.hold("/red.png");
    QObject one, two;
    Shown a, b;
    loader.load(url("/red.png"), &one, a.apply());
    loader.load(url("/red.png"), &two, b.apply());
    ASSERT_TRUE(runUntil([&] { return server.requests("/red.png") == 1; }));
    // One of them moving on must not stop the download the other waits for.
    loader.load(url("/blue.png"), &one, a.apply());
    server.release("/red.png");
    // b still gets red from the single download, while a shows blue.
    ASSERT_TRUE(runUntil([&] { return b.last() == QColor(Qt::red) && a.last() == QColor(Qt::blue); }));
    EXPECT_EQ(server.requests("/red.png"), 1);
    ASSERT_TRUE(idle());
    EXPECT_EQ(a.last(), QColor(Qt::blue));
    for (const QPixmap &p : a.pictures)
        EXPECT_NE(colorOf(p), QColor(Qt::red));  // red came, but not for this one any more
}

TEST_F(ImageLoaderTest, DestroyedTargetGetsNothing)
{
    server.hold("/red.png");
    int applied = 0;
    auto target = std::make_unique<QObject>();
    loader.load(url("/red.png"), target.get(), [&](const QPixmap &) { ++applied; });
    EXPECT_EQ(applied, 1);  // the cleared placeholder
    ASSERT_TRUE(runUntil([&] { return server.requests("/red.png") == 1; }));
    target.reset();
    // The wait for a target is dropped as soon as that target is destroyed, before its answer
    // comes.
    EXPECT_EQ(loader.pendingCount(), 0);
    server.release("/red.png");
    ASSERT_TRUE(idle());
    // Only the first cleared picture was ever applied.
    EXPECT_EQ(applied, 1);
}

TEST_F(ImageLoaderTest, EmptyAddressShowsThePlaceholderAndDropsTheEarlierRequest)
{
    server.hold("/red.png");
    QObject target;
    Shown shown;
    loader.load(url("/red.png"), &target, shown.apply());
    ASSERT_TRUE(runUntil([&] { return server.requests("/red.png") == 1; }));
    loader.load(QUrl(), &target, shown.apply(), QStringLiteral("default"));
    EXPECT_EQ(shown.pictures.last().cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
    server.release("/red.png");
    ASSERT_TRUE(idle());
    // Two pictures: the cleared one from the first load and then the placeholder. The released red
    // never lands.
    EXPECT_EQ(shown.pictures.size(), 2);
    EXPECT_EQ(loader.pendingCount(), 0);
}

TEST_F(ImageLoaderTest, OnlyHttpAndHttpsAreFetched)
{
    // A real picture on disk: a file address must still not be read.
    const QString file = cacheDir.path() + QStringLiteral("/local.png");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png(Qt::green));
    }
    // A local file, ftp, a data: address, http with no host and a relative name are all refused
    // before any fetch.
    const QList<QUrl> refused = {
        QUrl::fromLocalFile(file),
        QUrl(QStringLiteral("ftp://127.0.0.1/red.png")),
        QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(Qt::green).toBase64())),
        QUrl(QStringLiteral("http://")),
        QUrl(QStringLiteral("red.png")),
    };
    for (const QUrl &address : refused) {
        SCOPED_TRACE(address.toString().left(60).toStdString());
        QObject target;
        Shown shown;
        loader.load(address, &target, shown.apply(), QStringLiteral("default"));
        // Refused at once, so nothing is pending even before the loop runs.
        EXPECT_EQ(loader.pendingCount(), 0);
        ASSERT_TRUE(idle());
        ASSERT_EQ(shown.pictures.size(), 1);
        EXPECT_EQ(shown.pictures[0].cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
    }
}

TEST_F(ImageLoaderTest, FailedLoadsKeepThePlaceholderAndAreNotCached)
{
    // A 404 answer and an answer that is not a picture.
    for (const char *path : {"/gone.png", "/text"}) {
        SCOPED_TRACE(path);
        QObject target;
        Shown shown;
        loader.load(url(path), &target, shown.apply(), QStringLiteral("default"));
        ASSERT_TRUE(runUntil([&] { return loader.pendingCount() == 0; }));
        ASSERT_TRUE(idle());
        EXPECT_EQ(shown.pictures.size(), 1);
        // A failure leaves nothing in memory, so the second load goes to the network again, which
        // makes two requests.
        EXPECT_FALSE(loader.isInMemory(url(path)));
        loader.load(url(path), &target, shown.apply());
        ASSERT_TRUE(runUntil([&] { return loader.pendingCount() == 0; }));
        EXPECT_EQ(server.requests(path), 2);
    }
}

TEST_F(ImageLoaderTest, PicturesPastTheLimitsKeepThePlaceholderAndAreNotKept)
{
    // Cases at each limit and just past it: a picture whose longest side equals kMaxSide lands,
    // and one more pixel does not.
    const int side = PictureDecoder::kMaxSide;
    // pngDeclaring changes only the header, so these cases can only be refused by checking the
    // header before a full decode. 4097 by 4096 declares 16 781 312 pixels. The byte case is a
    // valid PNG followed by kMaxImageBytes zeros, so the body exceeds that count by the size of
    // the PNG.
    struct Case {
        const char *path;
        QByteArray body;
        bool lands;
    } cases[] = {
        {"/ordinary.png", png(Qt::blue, 64), true},
        {"/longest-side.png", png(Qt::blue, side, 2), true},
        {"/long-side.png", pngDeclaring(side + 1, 1), false},
        {"/huge-sides.png", pngDeclaring(20000, 20000), false},
        {"/huge-area.png", pngDeclaring(4097, 4096), false},
        {"/too-many-bytes.png", png(Qt::blue, 4) + QByteArray(ImageLoader::kMaxImageBytes, '\0'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        server.serve(c.path, {200, "image/png", c.body});
        QObject target;
        Shown shown;
        loader.load(url(c.path), &target, shown.apply(), QStringLiteral("default"));
        ASSERT_TRUE(idle());
        EXPECT_EQ(loader.pendingCount(), 0);
        EXPECT_EQ(loader.isInMemory(url(c.path)), c.lands);
        // A separate ImageDiskCache over the same directory shows whether the loader wrote the
        // file; refused pictures are not stored on disk either.
        EXPECT_EQ(QFile::exists(ImageDiskCache(cacheDir.path() + QStringLiteral("/images")).fileFor(url(c.path))),
                  c.lands);
        if (c.lands) {
            ASSERT_EQ(shown.pictures.size(), 2);
            EXPECT_EQ(shown.last(), QColor(Qt::blue));
        } else {
            ASSERT_EQ(shown.pictures.size(), 1);
            EXPECT_EQ(shown.pictures[0].cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
        }
    }
}

// The decode is held on the pool; meanwhile the main loop runs, the loader
// counts as busy, and the target keeps its placeholder.
TEST_F(ImageLoaderTest, APictureIsDecodedOffTheMainLoopAndCountsAsBusy)
{
    server.serve("/big.png", {200, "image/png", png(Qt::green, 2048)});
    // Counts the pool jobs that reached the hook; each job then waits there for one permit.
    std::atomic<int> started{0};
    QSemaphore go;
    // On every exit the guard releases any job still waiting and drains the pool, so no job
    // outlives go or started.
    const auto unblock = qScopeGuard([&go] {
        go.release(8);
        QThreadPool::globalInstance()->waitForDone();
    });
    // Bounded, so a decode on the main loop fails the test instead of hanging it.
    loader.setDecodeStartedHook([&] {
        ++started;
        go.tryAcquire(1, 20000);
    });
    QObject target;
    Shown shown;
    loader.load(url("/big.png"), &target, shown.apply(), QStringLiteral("default"));
    // First the disk cache is asked (a miss), then the download is decoded.
    ASSERT_TRUE(runUntil([&] { return started == 1; }));
    // One permit lets the disk look-up finish, after which the download starts the decode job.
    go.release();
    ASSERT_TRUE(runUntil([&] { return started == 2; }));
    EXPECT_EQ(server.requests("/big.png"), 1);

    bool ran = false;
    // A zero-delay timer firing while the decode is still held shows that the main loop keeps
    // turning.
    QTimer::singleShot(0, &target, [&ran] { ran = true; });
    ASSERT_TRUE(runUntil([&] { return ran; }));
    EXPECT_EQ(loader.decodingCount(), 1);
    // The held decode still counts as outstanding work.
    EXPECT_GT(kit::HttpBusy::outstanding(), 0);
    // Still only the placeholder.
    ASSERT_EQ(shown.pictures.size(), 1);

    go.release();
    ASSERT_TRUE(idle());
    ASSERT_EQ(shown.pictures.size(), 2);
    EXPECT_EQ(shown.last(), QColor(Qt::green));
    // The decoded picture keeps its full 2048 by 2048 size.
    EXPECT_EQ(shown.pictures.last().size(), QSize(2048, 2048));
    EXPECT_EQ(loader.decodingCount(), 0);
}

// The decode's hand-back goes with the loader: a loader gone while its
// decode is held on the pool is never called when the decode ends.
TEST_F(ImageLoaderTest, ALoaderGoneWhileDecodingHearsNothingOfIt)
{
    std::atomic<int> started{0};
    QSemaphore go;
    const auto unblock = qScopeGuard([&go] {
        go.release(8);
        QThreadPool::globalInstance()->waitForDone();
    });
    // A cache directory of its own, apart from the fixture loader's.
    auto gone = std::make_unique<ImageLoader>(cacheDir.path() + QStringLiteral("/gone"));
    gone->setDecodeStartedHook([&] {
        ++started;
        go.tryAcquire(1, 20000);
    });
    QObject target;
    Shown shown;
    gone->load(url("/red.png"), &target, shown.apply(), QStringLiteral("default"));
    // The disk look-up is held on the pool.
    ASSERT_TRUE(runUntil([&] { return started == 1; }));
    // The loader is destroyed while its disk look-up is still blocked in the hook.
    gone.reset();
    go.release(8);
    // Every pool job has ended before the checks below.
    QThreadPool::globalInstance()->waitForDone();

    bool ran = false;
    QTimer::singleShot(0, &target, [&ran] { ran = true; });
    ASSERT_TRUE(runUntil([&] { return ran; }));
    // No second job started: nothing went on to download or decode once the loader was gone.
    EXPECT_EQ(started, 1);
    ASSERT_EQ(shown.pictures.size(), 1);  // the placeholder only
    EXPECT_EQ(server.requests("/red.png"), 0);
}

}  // namespace

namespace {

TEST(ImageDiskCache, TrimRemovesTheOldestFilesFirst)
{
    QTemporaryDir dir;
    ImageDiskCache cache(dir.path() + QStringLiteral("/images"));
    const QUrl old(QStringLiteral("http://a.example/old.png"));
    const QUrl mid(QStringLiteral("http://a.example/mid.png"));
    const QUrl fresh(QStringLiteral("http://a.example/new.png?x=1&y=../../etc"));
    for (const QUrl &u : {old, mid, fresh})
        ASSERT_TRUE(cache.write(u, QByteArray(1000, 'x')));
    // File names are hashes: nothing of the address reaches the path.
    EXPECT_FALSE(cache.fileFor(fresh).contains(QStringLiteral("etc")));
    // Modification times are set 300, 200 and 100 seconds back, so the age order is old, mid,
    // fresh whatever the timing of the writes.
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &[u, age] : {std::pair{old, 300}, std::pair{mid, 200}, std::pair{fresh, 100}}) {
        QFile f(cache.fileFor(u));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
    }
    // The three files hold 3000 bytes against a limit of 2500; removing only the oldest brings the
    // total to 2000.
    cache.trim(2500);
    EXPECT_TRUE(cache.read(old).isEmpty());
    EXPECT_EQ(cache.read(mid).size(), 1000);
    EXPECT_EQ(cache.read(fresh).size(), 1000);
    // A limit of 0 removes every file.
    cache.trim(0);
    EXPECT_TRUE(cache.read(fresh).isEmpty());
}

}  // namespace
