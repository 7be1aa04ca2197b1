#include "core/Resources.h"

#include "core/PictureFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace kit {

namespace {
QString g_dir;
constexpr int kPrefetchWorkers = 2;
// Never destroyed: the pictures live as long as the process, and letting
// the exit drop them at once is much cheaper than freeing (or unmapping)
// them one by one.
QHash<QString, QPixmap> &imageCache()
{
    static auto *cache = new QHash<QString, QPixmap>;
    return *cache;
}

// A picture file a name may stand for, with the scale it was drawn for.
struct Candidate {
    QString file;
    qreal scale;
};

// Pictures drawn for 2x or 3x screens carry that scale, so their size in
// points comes out right wherever they are drawn. A name may come with or
// without its ".png".
QList<Candidate> candidates(const QString &name)
{
    const QString exact = QStringLiteral("images/") + name;
    QString stem = exact;
    if (stem.endsWith(QLatin1String(".png")))
        stem.chop(4);
    return {{exact, 1}, {stem + QStringLiteral(".png"), 1}, {stem + QStringLiteral("@2x.png"), 2},
            {stem + QStringLiteral("@3x.png"), 3}, {stem + QStringLiteral(".jpg"), 1}};
}

QString pathIn(const QString &dir, const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    const QString full = dir + QLatin1Char('/') + name;
    return QFile::exists(full) ? full : QString();
}

// Reads a picture file. With `atMost` (device pixels) the picture is kept at
// a fraction of its size, the largest power of two that still covers
// `atMost`, so the pixels a screen never shows are not kept. A format that
// can decode at that fraction (JPEG, PNG) does; another is decoded whole and
// every k-th pixel kept, as the unsmoothed drawing of the whole picture would
// pick them. `*reduction` is that fraction.
QImage decode(const QString &file, const QSize &atMost, int *reduction)
{
    QImageReader reader(file);
    *reduction = 1;
    const QSize full = atMost.isEmpty() ? QSize() : reader.size();
    if (!full.isValid())
        return reader.read();
    auto covers = [&](int k) {
        return (full.width() + k - 1) / k >= atMost.width() && (full.height() + k - 1) / k >= atMost.height();
    };
    int k = 1;
    while (k < 8 && covers(k * 2))
        k *= 2;
    if (k == 1)
        return reader.read();
    *reduction = k;
    const QSize reduced((full.width() + k - 1) / k, (full.height() + k - 1) / k);
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(reduced);
        return reader.read();
    }
    const QImage whole = reader.read();
    if (whole.isNull())
        return whole;
    return whole.scaled(reduced, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A picture read from its file, before it becomes a pixmap.
struct Decoded {
    QImage image;
    // Device pixels per point: the scale it was drawn for over the fraction
    // kept, so a picture kept smaller keeps its size in points.
    qreal ratio = 1;
    // The file it was decoded from.
    QString file;
    // Mapped from a kept file: already in the pixmap's own form.
    bool mapped = false;
    // What a kept file of it is to name; invalid when it is not to be kept.
    PictureFile::Source keepAs;
};

// The first file `name` stands for in `dir` that decodes. Touches nothing
// shared, so a worker thread may call it.
Decoded decodeNamed(const QString &dir, const QString &name, const QSize &atMost)
{
    for (const Candidate &c : candidates(name)) {
        const QString p = pathIn(dir, c.file);
        if (p.isEmpty())
            continue;
        int reduction = 1;
        QImage image = decode(p, atMost, &reduction);
        if (!image.isNull())
            return {std::move(image), c.scale / reduction, p};
    }
    return {};
}

// Where the decoded picture for a prefetch key is kept, in `folder`.
QString keptFile(const QString &folder, const QString &full)
{
    return folder + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A picture of the start: mapped from its kept file while the file it was
// decoded from is unchanged, else decoded, and marked to be kept when that
// file is the one a decode reads first (a damaged one is skipped, and may be
// mended later). `folder` empty keeps nothing.
Decoded obtainKept(const QString &folder, const QString &full, const QString &dir, const QString &name,
                   const QSize &atMost)
{
    if (folder.isEmpty())
        return decodeNamed(dir, name, atMost);
    PictureFile::Source first;
    for (const Candidate &c : candidates(name)) {
        first = PictureFile::sourceOf(pathIn(dir, c.file));
        if (first.isValid())
            break;
    }
    if (!first.isValid())
        return {};
    const QString file = keptFile(folder, full);
    double ratio = 1;
    QImage mapped = PictureFile::read(file, full.toUtf8(), first, &ratio);
    if (!mapped.isNull())
        return {std::move(mapped), ratio, first.path, true, {}};
    Decoded decoded = decodeNamed(dir, name, atMost);
    if (!decoded.image.isNull() && decoded.file == first.path)
        decoded.keepAs = first;
    return decoded;
}

QString cacheKey(const QString &name, const QSize &atMost)
{
    if (atMost.isEmpty())
        return name;
    return name + QStringLiteral("@%1x%2").arg(atMost.width()).arg(atMost.height());
}

// Device pixels of a place `shownSize` points large.
QSize devicePixels(const QSizeF &shownSize)
{
    const QGuiApplication *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const qreal ratio = gui ? gui->devicePixelRatio() : 1.0;
    return (shownSize * ratio).toSize();
}

// Pictures decoded ahead by worker threads, in the order asked, each
// waiting for its first use. The main thread decodes one itself when it
// needs it before any worker started it, so it never waits on a queue.
// Keyed by folder and cache key, so a change of folder never hands out a
// stale picture. Never destroyed: a worker may still finish while the
// process exits.
struct PrefetchJob {
    QString full;
    QString dir;
    QString name;
    QSize atMost;
};

struct PrefetchStore {
    std::mutex mutex;
    std::condition_variable settled;
    QList<PrefetchJob> queued;
    QSet<QString> decoding;
    QHash<QString, Decoded> ready;
    // Pictures of the start, kept decoded in `keepFolder` between runs.
    QSet<QString> kept;
    QString keepFolder;

    bool knows(const QString &full) const
    {
        return decoding.contains(full) || ready.contains(full) ||
               std::any_of(queued.begin(), queued.end(), [&](const PrefetchJob &j) { return j.full == full; });
    }
};

PrefetchStore &prefetchStore()
{
    static auto *store = new PrefetchStore;
    return *store;
}

QString prefetchKey(const QString &dir, const QString &key)
{
    return dir + QLatin1Char('\n') + key;
}

// Decodes the first queued picture into `ready`; false when none is queued.
// Called with the store locked; unlocks while decoding.
bool decodeNextQueued(PrefetchStore &store, std::unique_lock<std::mutex> &lock)
{
    if (store.queued.isEmpty())
        return false;
    const PrefetchJob job = store.queued.takeFirst();
    store.decoding.insert(job.full);
    const QString folder = store.keepFolder;
    lock.unlock();
    Decoded decoded = obtainKept(folder, job.full, job.dir, job.name, job.atMost);
    lock.lock();
    store.decoding.remove(job.full);
    store.ready.insert(job.full, std::move(decoded));
    store.settled.notify_all();
    return true;
}

// A worker: decodes queued pictures until none is left.
void drainPrefetchQueue()
{
    PrefetchStore &store = prefetchStore();
    std::unique_lock lock(store.mutex);
    while (decodeNextQueued(store, lock)) {
    }
}

// The prefetched picture for `key`: taken when ready, and left to the
// caller (nullopt) when no worker has started it yet. While a worker decodes
// it, the caller decodes the next queued ones rather than wait idle. Each is
// handed out once.
std::optional<Decoded> takePrefetched(const QString &key)
{
    PrefetchStore &store = prefetchStore();
    const QString full = prefetchKey(Resources::dir(), key);
    std::unique_lock lock(store.mutex);
    store.queued.removeIf([&](const PrefetchJob &j) { return j.full == full; });
    while (store.decoding.contains(full)) {
        if (!decodeNextQueued(store, lock))
            store.settled.wait(lock);
    }
    auto it = store.ready.find(full);
    if (it == store.ready.end())
        return std::nullopt;
    Decoded taken = std::move(*it);
    store.ready.erase(it);
    return taken;
}

// The kept-files folder for `full` when it is a picture of the start.
QString keepFolderFor(const QString &full)
{
    PrefetchStore &store = prefetchStore();
    std::lock_guard lock(store.mutex);
    return store.kept.contains(full) ? store.keepFolder : QString();
}

QPixmap cached(const QString &name, const QSize &atMost)
{
    auto &cache = imageCache();
    const QString key = cacheKey(name, atMost);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QString dir = Resources::dir();
    const QString full = prefetchKey(dir, key);
    std::optional<Decoded> decoded = takePrefetched(key);
    const QString folder = keepFolderFor(full);
    if (!decoded)
        decoded = obtainKept(folder, full, dir, name, atMost);
    // Converted in place: a copy of every picture would cost as much again.
    // A mapped one is in the pixmap's form already and is not looked over.
    QPixmap pixmap = QPixmap::fromImage(std::move(decoded->image),
                                        decoded->mapped ? Qt::NoOpaqueDetection : Qt::AutoColor);
    if (!pixmap.isNull())
        pixmap.setDevicePixelRatio(decoded->ratio);
    cache.insert(key, pixmap);
    if (!pixmap.isNull() && decoded->keepAs.isValid() && !folder.isEmpty()) {
        // The pixmap's own pixels, shared, written beside the start's work.
        QThreadPool::globalInstance()->start(
            [file = keptFile(folder, full), full, source = decoded->keepAs, image = pixmap.toImage(),
             ratio = decoded->ratio] { PictureFile::write(file, full.toUtf8(), source, image, ratio); });
    }
    return pixmap;
}
}  // namespace

QString Resources::dir()
{
    if (g_dir.isEmpty()) {
        const QString env = qEnvironmentVariable("CANYON_RESOURCES");
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../resources");
        if (!env.isEmpty())
            g_dir = env;
        else if (QDir(beside).exists())
            g_dir = QDir(beside).absolutePath();
        else
            g_dir = QStringLiteral(CANYON_RESOURCE_DIR);
    }
    return g_dir;
}

void Resources::setDir(const QString &dir)
{
    g_dir = dir;
    imageCache().clear();
}

void Resources::prefetch(const QList<Picture> &pictures)
{
    PrefetchStore &store = prefetchStore();
    const QString folder = dir();
    int added = 0;
    {
        std::lock_guard lock(store.mutex);
        if (store.keepFolder.isEmpty()) {
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            if (!cache.isEmpty())
                store.keepFolder = cache + QStringLiteral("/pictures");
        }
        for (const Picture &picture : pictures) {
            const QSize atMost = devicePixels(picture.shownSize);
            const QString key = cacheKey(picture.name, atMost);
            const QString full = prefetchKey(folder, key);
            if (picture.name.isEmpty() || imageCache().contains(key))
                continue;
            store.kept.insert(full);
            if (store.knows(full))
                continue;
            store.queued.append({full, folder, picture.name, atMost});
            ++added;
        }
    }
    // Two workers, with the main thread decoding too while it waits.
    for (int i = 0; i < qMin(added, kPrefetchWorkers); ++i)
        QThreadPool::globalInstance()->start(drainPrefetchQueue);
}

int Resources::prefetchedUnused()
{
    PrefetchStore &store = prefetchStore();
    std::lock_guard lock(store.mutex);
    return int(store.queued.size() + store.decoding.size() + store.ready.size());
}

QString Resources::path(const QString &name)
{
    return pathIn(dir(), name);
}

QByteArray Resources::data(const QString &name)
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QPixmap Resources::image(const QString &name)
{
    if (name.isEmpty())
        return {};
    return cached(name, QSize());
}

QPixmap Resources::image(const QString &name, const QSizeF &shownSize)
{
    if (name.isEmpty())
        return {};
    return cached(name, devicePixels(shownSize));
}

}  // namespace kit
