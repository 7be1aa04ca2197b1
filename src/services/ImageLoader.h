#pragma once

#include "core/HttpTransport.h"
#include "services/ImageDiskCache.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// Pictures from http(s) addresses for views: a memory cache, a disk cache in
// the user's cache folder, and the network. Requests and answers are on the
// main loop; reading the disk cache, decoding and writing it run on the pool
// (a picture being decoded counts as busy for kit::HttpBusy). A picture past
// kMaxImageBytes or PictureDecoder's limits is refused: its target keeps the
// placeholder.
//
// A target is any object that shows one picture at a time (an image view, a
// button). The loader remembers the last address asked for each target and
// applies a picture only while that is still the target's address, so a
// late picture never lands in a view that shows another address by now; a
// destroyed target gets nothing.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void(const QPixmap &)>;

    static constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;
    static constexpr int kMemoryCacheKiB = 64 * 1024;
    static constexpr qint64 kDiskCacheBytes = 200 * 1024 * 1024;

    static ImageLoader &shared();
    static QString defaultDiskCacheDir();
    static bool isFetchable(const QUrl &url);

    explicit ImageLoader(const QString &diskCacheDir = defaultDiskCacheDir(), QObject *parent = nullptr);
    ~ImageLoader() override;

    // Applies the placeholder (a named picture; none clears the target) at
    // once, then the picture when it comes. A picture in memory is applied at
    // once instead. An empty, invalid or non-http(s) address gets the
    // placeholder only, and the target's earlier request is dropped.
    void load(const QUrl &url, QObject *target, Apply apply, const QString &placeholder = {});
    // Drops the target's outstanding request.
    void cancel(QObject *target);

    bool isInMemory(const QUrl &url) const { return m_memory.contains(url); }
    int pendingCount() const { return int(m_wanted.size()); }
    // Pictures being read from the disk cache or decoded on the pool now.
    int decodingCount() const { return m_decoding; }
    // Called on the pool thread as each decode starts, before it reads the
    // bytes (tests hold a decode there).
    void setDecodeStartedHook(std::function<void()> hook) { m_decodeStarted = std::move(hook); }

private:
    struct Wanted {
        QUrl url;
        Apply apply;
        QMetaObject::Connection watch;
    };
    // Takes the target's request out and returns its address.
    QUrl forget(QObject *target);
    bool isWanted(const QUrl &url) const;
    void release(const QUrl &url);
    // Where the bytes to decode come from: the disk cache (a miss goes to
    // the network) or a download (kept on disk once it decodes).
    enum class From { Disk, Network };
    void decode(const QUrl &url, From from, QByteArray bytes);
    void decoded(const QUrl &url, From from, const QImage &image);
    void fetch(const QUrl &url);
    void finished(kit::HttpTransfer *transfer, const QUrl &url, bool ok, QByteArray bytes);
    // Takes the download out of the addresses being looked up and ends it
    // without a word from it.
    void endDownload(kit::HttpTransfer *transfer, const QUrl &url);
    // Made (and the network library loaded) on the first download.
    kit::HttpTransport &transport();
    void deliver(const QUrl &url, const QPixmap &pixmap);
    void remember(const QUrl &url, const QPixmap &pixmap);
    // Busy (for kit::HttpBusy) while any address is being looked up.
    void countBusy();

    ImageDiskCache m_disk;
    std::unique_ptr<kit::HttpTransport> m_network;
    QCache<QUrl, QPixmap> m_memory;
    QHash<QObject *, Wanted> m_wanted;
    // Addresses being looked up: a download (owned), or null while the disk
    // is asked or the picture decoded.
    QHash<QUrl, kit::HttpTransfer *> m_inflight;
    int m_decoding = 0;
    std::function<void()> m_decodeStarted;
    std::optional<kit::HttpBusy> m_busy;
};
