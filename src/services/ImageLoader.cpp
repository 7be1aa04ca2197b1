#include "services/ImageLoader.h"

#include "kit/Resources.h"
#include "services/Later.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>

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
    // A child, so the loader's owner can find the manager it holds.
    m_network.setParent(this);
    m_network.setAutoDeleteReplies(false);
    m_network.setTransferTimeout(kTransferTimeoutMs);
    // Keep the folder from growing without end; once a run, off the start-up path.
    postLater(this, nullptr, [this] { m_disk.trim(kDiskCacheBytes); });
}

ImageLoader::~ImageLoader()
{
    for (auto it = m_wanted.begin(); it != m_wanted.end(); ++it)
        disconnect(it->watch);
    for (QNetworkReply *reply : std::as_const(m_inflight)) {
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            delete reply;
        }
    }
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
    // The disk is read on a later turn, so the call returns at once.
    m_inflight.insert(url, nullptr);
    postLater(this, nullptr, [this, url] { lookOnDisk(url); });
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
    QNetworkReply *reply = m_inflight.value(url);
    if (!reply)
        return;  // a pending disk look-up ends by itself
    m_inflight.remove(url);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ImageLoader::lookOnDisk(const QUrl &url)
{
    if (!isWanted(url)) {
        m_inflight.remove(url);
        return;
    }
    const QByteArray bytes = m_disk.read(url);
    QPixmap pixmap;
    if (!bytes.isEmpty() && pixmap.loadFromData(bytes)) {
        m_inflight.remove(url);
        remember(url, pixmap);
        deliver(url, pixmap);
        return;
    }
    fetch(url);
}

void ImageLoader::fetch(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    m_inflight.insert(url, reply);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, url](qint64 received, qint64 total) {
        if (received > kMaxImageBytes || total > kMaxImageBytes) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            if (m_inflight.value(url) == reply)
                m_inflight.remove(url);
            deliver(url, QPixmap());
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { finished(reply, url); });
}

void ImageLoader::finished(QNetworkReply *reply, const QUrl &url)
{
    reply->deleteLater();
    if (m_inflight.value(url) == reply)
        m_inflight.remove(url);
    QPixmap pixmap;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray bytes = reply->readAll();
        if (pixmap.loadFromData(bytes)) {
            remember(url, pixmap);
            m_disk.write(url, bytes);
        }
    }
    deliver(url, pixmap);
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
