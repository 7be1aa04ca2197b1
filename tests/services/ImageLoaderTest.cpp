#include "TinyHttpServer.h"
#include "kit/Resources.h"
#include "kit/testing/Harness.h"
#include "services/ImageLoader.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::runUntil;

namespace {

QByteArray png(const QColor &color, int size = 4)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor colorOf(const QPixmap &p)
{
    return p.isNull() ? QColor() : p.toImage().pixelColor(0, 0);
}

// What one target was given, in order.
struct Shown {
    QList<QPixmap> pictures;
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

    QTemporaryDir cacheDir;
    TinyHttpServer server;
    ImageLoader loader{cacheDir.path() + QStringLiteral("/images")};
};

TEST_F(ImageLoaderTest, PlaceholderAtOnceThenThePicture)
{
    QObject target;
    Shown shown;
    loader.load(url("/red.png"), &target, shown.apply(), QStringLiteral("default"));
    ASSERT_EQ(shown.pictures.size(), 1);
    EXPECT_EQ(shown.pictures[0].cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
    ASSERT_TRUE(runUntil([&] { return shown.pictures.size() == 2; }));
    EXPECT_EQ(shown.last(), QColor(Qt::red));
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
    EXPECT_EQ(server.requests("/red.png"), 1);
}

TEST_F(ImageLoaderTest, DiskCacheServesAnotherLoaderWithoutTheNetwork)
{
    QObject target;
    Shown shown;
    loader.load(url("/blue.png"), &target, shown.apply());
    ASSERT_TRUE(runUntil([&] { return shown.pictures.size() == 2; }));

    ImageLoader later(cacheDir.path() + QStringLiteral("/images"));
    EXPECT_FALSE(later.isInMemory(url("/blue.png")));
    QObject other;
    Shown again;
    later.load(url("/blue.png"), &other, again.apply());
    ASSERT_TRUE(runUntil([&] { return again.pictures.size() == 2; }));
    EXPECT_EQ(again.last(), QColor(Qt::blue));
    EXPECT_EQ(server.requests("/blue.png"), 1);
}

TEST_F(ImageLoaderTest, LateAnswerForAnOlderAddressNeverLands)
{
    server.hold("/red.png");
    QObject cell;
    Shown shown;
    loader.load(url("/red.png"), &cell, shown.apply(), QStringLiteral("default"));
    ASSERT_TRUE(runUntil([&] { return server.requests("/red.png") == 1; }));
    loader.load(url("/blue.png"), &cell, shown.apply(), QStringLiteral("default"));
    ASSERT_TRUE(runUntil([&] { return shown.last() == QColor(Qt::blue); }));

    server.release("/red.png");
    ASSERT_TRUE(idle());
    EXPECT_EQ(shown.last(), QColor(Qt::blue));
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
    EXPECT_EQ(loader.pendingCount(), 0);
    server.release("/red.png");
    ASSERT_TRUE(idle());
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
        EXPECT_EQ(loader.pendingCount(), 0);
        ASSERT_TRUE(idle());
        ASSERT_EQ(shown.pictures.size(), 1);
        EXPECT_EQ(shown.pictures[0].cacheKey(), kit::Resources::image(QStringLiteral("default")).cacheKey());
    }
}

TEST_F(ImageLoaderTest, FailedLoadsKeepThePlaceholderAndAreNotCached)
{
    for (const char *path : {"/gone.png", "/text"}) {
        SCOPED_TRACE(path);
        QObject target;
        Shown shown;
        loader.load(url(path), &target, shown.apply(), QStringLiteral("default"));
        ASSERT_TRUE(runUntil([&] { return loader.pendingCount() == 0; }));
        ASSERT_TRUE(idle());
        EXPECT_EQ(shown.pictures.size(), 1);
        EXPECT_FALSE(loader.isInMemory(url(path)));
        loader.load(url(path), &target, shown.apply());
        ASSERT_TRUE(runUntil([&] { return loader.pendingCount() == 0; }));
        EXPECT_EQ(server.requests(path), 2);
    }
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
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &[u, age] : {std::pair{old, 300}, std::pair{mid, 200}, std::pair{fresh, 100}}) {
        QFile f(cache.fileFor(u));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime));
    }
    cache.trim(2500);
    EXPECT_TRUE(cache.read(old).isEmpty());
    EXPECT_EQ(cache.read(mid).size(), 1000);
    EXPECT_EQ(cache.read(fresh).size(), 1000);
    cache.trim(0);
    EXPECT_TRUE(cache.read(fresh).isEmpty());
}

}  // namespace
