// Named pictures, whole and kept at the size a place shows them.
#include "core/Resources.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// Creates a temporary folder with an images subfolder holding two pictures and points Resources at
// it, restoring the previous folder after each test.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The expected sizes are device pixels on a 1x screen, so the test stops on any other
        // ratio.
        ASSERT_DOUBLE_EQ(qGuiApp->devicePixelRatio(), 1.0) << "sizes below are in device pixels of a 1x screen";
        m_saved = kit::Resources::dir();
        QDir(m_dir.path()).mkdir(QStringLiteral("images"));
        // Left half red, right half blue: a kept fraction shows the same halves.
        write(QStringLiteral("wide.jpg"), QSize(200, 120), "JPEG");
        // Found under the name "dot"; later checks give it device pixel ratio 2, so its 64x64
        // pixels are 32x32 points.
        write(QStringLiteral("dot@2x.png"), QSize(64, 64), "PNG");
        // Called last so the pictures exist when Resources looks; as restart shows, setDir also
        // drops the decoded pictures held in memory.
        kit::Resources::setDir(m_dir.path());
    }
    void TearDown() override { kit::Resources::setDir(m_saved); }

    void write(const QString &name, const QSize &size, const char *format)
    {
        // Opaque pixels; saving at quality 95 keeps the halves near pure red and blue for the
        // checks above 200.
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
        // The right half's width is the remainder, so odd widths are also filled completely.
        p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
        p.end();
        ASSERT_TRUE(image.save(m_dir.path() + QStringLiteral("/images/") + name, format, 95));
    }

    // Where pictures of the start are kept decoded between runs.
    static QDir keptFolder()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures"));
    }
    static QStringList keptFiles() { return keptFolder().entryList(QDir::Files); }
    // What a later start does: the decoded pictures in memory are gone, the
    // kept files stay.
    void restart()
    {
        // Waits for any work queued on the global pool, such as decoding ahead, before the
        // pictures in memory are dropped.
        QThreadPool::globalInstance()->waitForDone();
        kit::Resources::setDir(m_dir.path());
    }

    QTemporaryDir m_dir;
    QString m_saved;
};

// Each case lists a shown size and the pixel size expected to be kept: the whole picture divided
// by 1, 2, 4 or 8, whichever is smallest while still covering the shown size on both sides. For
// example, {90, 50} keeps the half, 100x60, because a quarter of 50x30 is only 50 wide. dot is
// 32x32 points, so {33, 16} needs it whole.
TEST_F(ResourcesTest, KeptAtTheLargestPowerOfTwoFractionThatCoversTheShownSize)
{
    const struct {
        const char *name;
        QSizeF shown;
        QSize pixels;
    } cases[] = {
        {"wide.jpg", {100, 60}, {100, 60}},   // exactly half
        {"wide.jpg", {90, 50}, {100, 60}},    // a quarter would not cover it
        {"wide.jpg", {40, 20}, {50, 30}},     // a quarter
        {"wide.jpg", {10, 5}, {25, 15}},      // never below an eighth
        {"wide.jpg", {250, 100}, {200, 120}}, // shown larger: whole
        {"wide.jpg", {101, 10}, {200, 120}},  // one side needs it whole
        {"dot", {20, 20}, {32, 32}},          // decoded whole, every other pixel kept
        {"dot", {32, 32}, {32, 32}},
        {"dot", {33, 16}, {64, 64}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " shown " + std::to_string(c.shown.width()) + "x" +
                     std::to_string(c.shown.height()));
        const QString name = QString::fromLatin1(c.name);
        const QPixmap whole = kit::Resources::image(name);
        const QPixmap kept = kit::Resources::image(name, c.shown);
        ASSERT_FALSE(kept.isNull());
        EXPECT_EQ(kept.size(), c.pixels);
        // The pixels shrink but the size in points stays the same, so the device pixel ratio grows
        // with the fraction; for example, the half of wide.jpg, 100x60 pixels, still covers
        // 200x120 points.
        EXPECT_EQ(kept.deviceIndependentSize(), whole.deviceIndependentSize()) << "same size in points";
        const QImage image = kept.toImage();
        // One pixel in from each edge at half height, the colours are still red and blue, so the
        // picture was scaled rather than cropped.
        EXPECT_GT(image.pixelColor(1, image.height() / 2).red(), 200);
        EXPECT_GT(image.pixelColor(image.width() - 2, image.height() / 2).blue(), 200);
    }
}

TEST_F(ResourcesTest, TheWholePictureStaysWholeAndMissingOnesStayNull)
{
    // A shown size of 50x30 is covered exactly by a quarter of 200x120.
    EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(50, 30)).size(), QSize(50, 30));
    // Cached apart: the whole picture is not the kept one.
    EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg")).size(), QSize(200, 120));
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).size(), QSize(64, 64));
    EXPECT_DOUBLE_EQ(kit::Resources::image(QStringLiteral("dot")).devicePixelRatio(), 2.0);
    // An empty shown size, or one with a zero side, gives the whole picture.
    EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF()).size(), QSize(200, 120));
    EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(0, 40)).size(), QSize(200, 120));
    EXPECT_TRUE(kit::Resources::image(QStringLiteral("missing"), QSizeF(10, 10)).isNull());
    EXPECT_TRUE(kit::Resources::image(QString(), QSizeF(10, 10)).isNull());
    // A name that leads out of the images folder gives a null picture, just as a missing or empty
    // name does.
    EXPECT_TRUE(kit::Resources::image(QStringLiteral("../wide.jpg"), QSizeF(10, 10)).isNull());
}

TEST_F(ResourcesTest, ADamagedPictureIsNullAtAnySize)
{
    QFile bad(m_dir.path() + QStringLiteral("/images/bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Bytes that cannot be decoded as a picture.
    bad.write("\xff\xd8\xff\xe0 not a picture");
    bad.close();
    EXPECT_TRUE(kit::Resources::image(QStringLiteral("bad.jpg"), QSizeF(10, 10)).isNull());
    EXPECT_TRUE(kit::Resources::image(QStringLiteral("bad.jpg")).isNull());
}

TEST_F(ResourcesTest, PrefetchedPicturesMatchTheOnesDecodedWhenAsked)
{
    // The list mixes a kept fraction, a whole picture, a 2x picture, a missing name and a damaged
    // file, so prefetch must agree with image() on every kind, nulls included.
    const QList<kit::Resources::Picture> pictures{{QStringLiteral("wide.jpg"), {40, 20}},
                                                  {QStringLiteral("wide.jpg"), {}},
                                                  {QStringLiteral("dot"), {20, 20}},
                                                  {QStringLiteral("missing"), {10, 10}},
                                                  {QStringLiteral("bad.jpg"), {}}};
    QFile bad(m_dir.path() + QStringLiteral("/images/bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\xff\xd8\xff\xe0 not a picture");
    bad.close();

    // What each picture is when nothing was decoded ahead.
    QList<QImage> expected;
    QList<qreal> ratios;
    for (const auto &p : pictures) {
        const QPixmap direct = kit::Resources::image(p.name, p.shownSize);
        expected << direct.toImage();
        // The ratio is recorded separately for the comparison on the decoded-ahead pixmap.
        ratios << direct.devicePixelRatio();
    }
    kit::Resources::setDir(m_dir.path());  // empties the cache

    kit::Resources::prefetch(pictures);
    kit::Resources::prefetch(pictures);  // asked twice: decoded once
    for (int i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        const QPixmap ahead = kit::Resources::image(pictures[i].name, pictures[i].shownSize);
        EXPECT_EQ(ahead.toImage(), expected[i]);
        // Null results are compared too, so a missing or damaged entry must stay null after
        // prefetch.
        EXPECT_EQ(ahead.isNull(), expected[i].isNull());
        if (!ahead.isNull()) {
            EXPECT_DOUBLE_EQ(ahead.devicePixelRatio(), ratios[i]);
        }
    }
    // prefetchedUnused counts pictures decoded ahead but not yet taken by image(); each image()
    // call above should have taken one.
    EXPECT_EQ(kit::Resources::prefetchedUnused(), 0) << "each is handed out once, to its first use";

    // Already cached: nothing to decode ahead.
    kit::Resources::prefetch(pictures);
    EXPECT_EQ(kit::Resources::prefetchedUnused(), 0);
}

TEST_F(ResourcesTest, APictureDecodedAheadNeverOutlivesAChangeOfFolder)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QDir(other.path()).mkdir(QStringLiteral("images"));
    QImage green(64, 64, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(other.path() + QStringLiteral("/images/dot@2x.png")));

    // A picture is decoded ahead for the first folder, then the folder changes; image() must read
    // the new folder's file, which is green.
    kit::Resources::prefetch({{QStringLiteral("dot"), {}}});
    kit::Resources::setDir(other.path());
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).toImage().pixelColor(10, 10), QColor(Qt::green));
    // The one decoded for the first folder still waits there.
    kit::Resources::setDir(m_dir.path());
    // Back in the first folder, (10, 10) lies in the red left half of the original dot.
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(kit::Resources::prefetchedUnused(), 0);
}

TEST_F(ResourcesTest, PicturesOfTheStartAreKeptDecodedForTheNextOne)
{
    // Starts with no kept files from earlier runs.
    keptFolder().removeRecursively();
    const QList<kit::Resources::Picture> pictures{{QStringLiteral("wide.jpg"), {40, 20}},
                                                  {QStringLiteral("dot"), {}},
                                                  {QStringLiteral("missing"), {10, 10}}};
    QList<QImage> expected;
    for (const auto &p : pictures)
        expected << kit::Resources::image(p.name, p.shownSize).toImage();
    // Only pictures of a start are kept.
    restart();
    EXPECT_TRUE(keptFiles().isEmpty());

    kit::Resources::prefetch(pictures);
    for (const auto &p : pictures)
        (void)kit::Resources::image(p.name, p.shownSize);
    restart();
    const QStringList kept = keptFiles();
    // Prefetching and then using the pictures makes restart write kept files; "missing" has no
    // picture, so only two files appear.
    ASSERT_EQ(kept.size(), 2) << "one a picture that exists";

    // The next start maps them: the same pixels, scale and size in points.
    kit::Resources::prefetch(pictures);
    for (int i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        const QPixmap again = kit::Resources::image(pictures[i].name, pictures[i].shownSize);
        EXPECT_EQ(again.toImage(), expected[i]);
    }
    EXPECT_DOUBLE_EQ(kit::Resources::image(QStringLiteral("dot")).devicePixelRatio(), 2.0);

    // What shows is the kept file's: its last pixel, changed there, shows.
    restart();
    for (const QString &name : kept) {
        QFile file(keptFolder().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(file.size() - 4));
        // Overwrites the last four bytes of each kept file, the bottom-right pixel by its comment.
        // The dot's bottom-right pixel, normally in the blue half, then shows green while its
        // top-left pixel is unchanged, so the pixels come from the kept file and not from a new
        // decode.
        file.write(QByteArray("\x00\xff\x00\xff", 4));  // opaque green, little-endian BGRA
    }
    kit::Resources::prefetch(pictures);
    QList<QImage> shown;
    for (const auto &p : pictures)
        shown << kit::Resources::image(p.name, p.shownSize).toImage();
    EXPECT_EQ(shown[1].pixelColor(shown[1].width() - 1, shown[1].height() - 1), QColor(Qt::green));
    EXPECT_EQ(shown[1].pixelColor(0, 0), expected[1].pixelColor(0, 0));
    // Without its kept files, a start decodes and keeps them again.
    for (const QString &name : kept)
        ASSERT_TRUE(QFile::remove(keptFolder().filePath(name)));
    restart();
    kit::Resources::prefetch(pictures);
    for (int i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(kit::Resources::image(pictures[i].name, pictures[i].shownSize).toImage(), expected[i]);
    restart();
    EXPECT_EQ(keptFiles(), kept);

    // Drawing into a mapped picture never reaches the kept file.
    auto keptBytes = [&] {
        QByteArray all;
        for (const QString &name : kept) {
            QFile file(keptFolder().filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            all += file.readAll();
        }
        return all;
    };
    const QByteArray before = keptBytes();
    QPixmap drawn = kit::Resources::image(QStringLiteral("dot"));
    // Paints into one returned picture and edits a copy of another; neither change may reach the
    // kept files or the next start.
    QPainter(&drawn).fillRect(drawn.rect(), Qt::green);
    QImage changed = kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(40, 20)).toImage();
    changed.setPixelColor(0, 0, Qt::green);
    EXPECT_EQ(keptBytes(), before);
    restart();
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).toImage(), expected[1]);
    EXPECT_EQ(keptFiles(), kept);
}

// A kept file serves only while the picture it was made from is unchanged.
TEST_F(ResourcesTest, AKeptPictureServesOnlyWhileItsFileIsUnchanged)
{
    keptFolder().removeRecursively();
    const QList<kit::Resources::Picture> dot{{QStringLiteral("dot"), {}}};
    kit::Resources::prefetch(dot);
    (void)kit::Resources::image(QStringLiteral("dot"));
    restart();
    ASSERT_EQ(keptFiles().size(), 1);

    // A new picture under the same name: decoded again, and kept anew.
    QImage green(64, 64, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(m_dir.path() + QStringLiteral("/images/dot@2x.png")));
    kit::Resources::prefetch(dot);
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).toImage().pixelColor(10, 10), QColor(Qt::green));
    restart();
    kit::Resources::prefetch(dot);
    EXPECT_EQ(kit::Resources::image(QStringLiteral("dot")).toImage().pixelColor(10, 10), QColor(Qt::green));

    // A file that now comes first in the lookup wins over the kept one.
    restart();
    QImage blue(32, 32, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(m_dir.path() + QStringLiteral("/images/dot.png")));
    kit::Resources::prefetch(dot);
    const QPixmap now = kit::Resources::image(QStringLiteral("dot"));
    EXPECT_EQ(now.toImage().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_DOUBLE_EQ(now.devicePixelRatio(), 1.0);
}

TEST_F(ResourcesTest, ADamagedKeptFileIsPassedOverAndReplaced)
{
    const QList<kit::Resources::Picture> wide{{QStringLiteral("wide.jpg"), {40, 20}}};
    // The reference is decoded before any kept file of this picture exists.
    const QImage expected = kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(40, 20)).toImage();
    const struct {
        const char *what;
        std::function<void(QByteArray &)> damage;
    } cases[] = {
        {"cut short", [](QByteArray &b) { b.chop(1); }},
        {"grown", [](QByteArray &b) { b.append('\0'); }},
        {"emptied", [](QByteArray &b) { b.clear(); }},
        {"header only", [](QByteArray &b) { b.truncate(40); }},
        {"another mark", [](QByteArray &b) { b[0] = 'X'; }},
        {"wider than its pixels", [](QByteArray &b) { b[8] = char(b[8] + 1); }},
        {"an unknown form", [](QByteArray &b) { b[16] = char(0x7f); }},
        {"another picture's name", [](QByteArray &b) { b[72] = char(b[72] ^ 0x20); }},
    };
    // For each damage: a fresh kept folder, one kept file made by prefetching and using the
    // picture, then the file is damaged. Prefetch must pass over the damaged file and still give
    // the same pixels, and the next start must write the file again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        keptFolder().removeRecursively();
        restart();
        kit::Resources::prefetch(wide);
        (void)kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(40, 20));
        restart();
        const QStringList kept = keptFiles();
        ASSERT_EQ(kept.size(), 1) << qPrintable(kept.join(QStringLiteral(", ")));
        QFile file(keptFolder().filePath(kept.first()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        c.damage(bytes);
        // Truncating before writing leaves exactly the damaged bytes, including the shorter and
        // emptied ones.
        ASSERT_TRUE(file.resize(0));
        file.write(bytes);
        file.close();

        kit::Resources::prefetch(wide);
        EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(40, 20)).toImage(), expected);
        restart();
        kit::Resources::prefetch(wide);
        EXPECT_EQ(kit::Resources::image(QStringLiteral("wide.jpg"), QSizeF(40, 20)).toImage(), expected);
        QFile mended(keptFolder().filePath(kept.first()));
        ASSERT_TRUE(mended.open(QIODevice::ReadOnly));
        // After the rewrite the file's bytes no longer match the damaged ones.
        EXPECT_NE(mended.readAll(), bytes) << "written whole again";
    }
}

}  // namespace

