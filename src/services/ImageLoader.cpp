#include "services/ImageLoader.h"

#include "core/HttpTransport.h"
#include "core/Resources.h"
#include "services/Later.h"
#include "services/PictureDecoder.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrentRun>

namespace {
constexpr int kTransferTimeoutMs = 30000;
}  // namespace

ImageLoader &ImageLoader::shared()
{
    static QPointer<ImageLoader> loader;
    if (!loader)
        loader = new ImageLoader(defaultDiskCacheDir(), QCoreApplication::instance());
    return *loader;
}

QString ImageLoader::defaultDiskCacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

bool ImageLoader::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

ImageLoader::ImageLoader(const QString &diskCacheDir, QObject *parent)
    : QObject(parent), m_disk(diskCacheDir), m_memory(kMemoryCacheKiB)
{
    // Keep the folder from growing without end; once a run, off the start-up path.
    postLater(this, nullptr, [this] { m_disk.trim(kDiskCacheBytes); });
}

ImageLoader::~ImageLoader()
{
    for (auto it = m_wanted.begin(); it != m_wanted.end(); ++it)
        disconnect(it->watch);
    // Ended silently: no download reports to a loader being destroyed.
    for (kit::HttpTransfer *transfer : std::as_const(m_inflight))
        delete transfer;
    m_inflight.clear();
}

kit::HttpTransport &ImageLoader::transport()
{
    // Its network objects are the loader's children, so the loader's owner
    // can find them.
    if (!m_network)
        m_network = kit::makeHttpTransport(this);
    return *m_network;
}

void ImageLoader::endDownload(kit::HttpTransfer *transfer, const QUrl &url)
{
    if (m_inflight.value(url) == transfer)
        m_inflight.remove(url);
    delete transfer;
    countBusy();
}

void ImageLoader::load(const QUrl &url, QObject *target, Apply apply, const QString &placeholder)
{
    if (!target || !apply)
        return;
    const QUrl previous = forget(target);

    if (isFetchable(url)) {
        if (const QPixmap *cached = m_memory.object(url)) {
            const QPixmap picture = *cached;  // the apply may load more and evict it
            release(previous);
            apply(picture);
            return;
        }
    }
    apply(placeholder.isEmpty() ? QPixmap() : kit::Resources::image(placeholder));
    if (!isFetchable(url)) {
        release(previous);
        return;
    }

    Wanted wanted{url, std::move(apply), {}};
    wanted.watch = connect(target, &QObject::destroyed, this, [this](QObject *gone) { cancel(gone); });
    m_wanted.insert(target, std::move(wanted));
    if (previous != url)
        release(previous);
    if (m_inflight.contains(url))
        return;
    // The disk is read on the pool, so the call returns at once.
    m_inflight.insert(url, nullptr);
    countBusy();
    decode(url, From::Disk, {});
}

void ImageLoader::cancel(QObject *target)
{
    release(forget(target));
}

QUrl ImageLoader::forget(QObject *target)
{
    auto it = m_wanted.find(target);
    if (it == m_wanted.end())
        return {};
    disconnect(it->watch);
    const QUrl url = it->url;
    m_wanted.erase(it);
    return url;
}

bool ImageLoader::isWanted(const QUrl &url) const
{
    for (const Wanted &w : m_wanted) {
        if (w.url == url)
            return true;
    }
    return false;
}

void ImageLoader::release(const QUrl &url)
{
    // A download nobody waits for any more is stopped.
    if (url.isEmpty() || isWanted(url))
        return;
    kit::HttpTransfer *transfer = m_inflight.value(url);
    if (!transfer)
        return;  // a pending disk look-up ends by itself
    endDownload(transfer, url);
}

void ImageLoader::decode(const QUrl &url, From from, QByteArray bytes)
{
    ++m_decoding;
    // The watcher is the loader's child: a loader gone by the end hears
    // nothing (.then(this, …) would assert then, on Qt 6.4), and the pool
    // thread sees only copies.
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, from] {
        watcher->deleteLater();
        --m_decoding;
        const QFuture<QImage> future = watcher->future();
        decoded(url, from, future.resultCount() > 0 ? future.resultAt(0) : QImage());
    });
    watcher->setFuture(
        QtConcurrent::run([url, from, bytes = std::move(bytes), disk = m_disk, hook = m_decodeStarted]() mutable {
            if (hook)
                hook();
            if (from == From::Disk)
                bytes = disk.read(url);
            QImage image = PictureDecoder::decode(bytes);
            // Only what decodes is kept, so the cache never serves a refused picture.
            if (from == From::Network && !image.isNull())
                disk.write(url, bytes);
            return image;
        }));
}

void ImageLoader::decoded(const QUrl &url, From from, const QImage &image)
{
    // Busy until the targets have the picture.
    const kit::HttpBusy delivering;
    if (image.isNull() && from == From::Disk && isWanted(url)) {
        fetch(url);
        return;
    }
    m_inflight.remove(url);
    countBusy();
    QPixmap pixmap;
    if (!image.isNull()) {
        pixmap = QPixmap::fromImage(image, Qt::NoFormatConversion);
        remember(url, pixmap);
    }
    deliver(url, pixmap);
}

void ImageLoader::fetch(const QUrl &url)
{
    kit::HttpRequest request;
    request.url = url;
    request.noLessSafeRedirects = true;
    request.transferTimeoutMs = kTransferTimeoutMs;

    // What the handlers share: the download (known once started) and its body.
    struct Download {
        kit::HttpTransfer *transfer = nullptr;
        QByteArray body;
    };
    const auto download = std::make_shared<Download>();
    // Broken off as soon as it declares or brings too much; the targets keep
    // their placeholders.
    const auto tooLarge = [this, download, url] {
        endDownload(download->transfer, url);
        deliver(url, QPixmap());
    };
    kit::HttpHandlers handlers;
    handlers.metaData = [tooLarge](const kit::HttpMeta &meta) {
        if (meta.declaredLength > kMaxImageBytes)
            tooLarge();
    };
    handlers.data = [download, tooLarge](const QByteArray &chunk) {
        if (download->body.size() + chunk.size() > kMaxImageBytes)
            tooLarge();
        else
            download->body += chunk;
    };
    handlers.finished = [this, download, url](kit::HttpError error, const kit::HttpMeta &) {
        finished(download->transfer, url, error == kit::HttpError::None, std::move(download->body));
    };
    download->transfer = transport().start(request, std::move(handlers)).release();
    m_inflight.insert(url, download->transfer);
}

void ImageLoader::finished(kit::HttpTransfer *transfer, const QUrl &url, bool ok, QByteArray bytes)
{
    endDownload(transfer, url);
    if (!ok || bytes.isEmpty()) {
        deliver(url, QPixmap());
        return;
    }
    m_inflight.insert(url, nullptr);
    countBusy();
    decode(url, From::Network, std::move(bytes));
}

void ImageLoader::countBusy()
{
    if (m_inflight.isEmpty())
        m_busy.reset();
    else if (!m_busy)
        m_busy.emplace();
}

void ImageLoader::deliver(const QUrl &url, const QPixmap &pixmap)
{
    // Taken out first: an apply may ask for another picture at once.
    QList<Apply> applies;
    for (auto it = m_wanted.begin(); it != m_wanted.end();) {
        if (it->url == url) {
            disconnect(it->watch);
            applies.append(std::move(it->apply));
            it = m_wanted.erase(it);
        } else {
            ++it;
        }
    }
    // A failed load leaves the placeholder in place.
    if (pixmap.isNull())
        return;
    for (const Apply &apply : applies)
        apply(pixmap);
}

void ImageLoader::remember(const QUrl &url, const QPixmap &pixmap)
{
    const qint64 kib = qint64(pixmap.width()) * pixmap.height() * qMax(pixmap.depth(), 8) / 8 / 1024;
    m_memory.insert(url, new QPixmap(pixmap), int(qBound<qint64>(1, kib, qint64(kMemoryCacheKiB))));
}
