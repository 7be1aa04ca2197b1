#include "net/TLHttpClient.h"

#include "common/ServerSettings.h"

#include "core/HttpTransport.h"
#include "core/Timer.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QScopeGuard>
#include <QtConcurrentRun>

namespace {
QString g_baseUri;
bool g_baseSet = false;
QPointer<TLHttpClient> g_client;
double g_timeLimit = TLHttpClient::kDefaultTimeLimit;
qint64 g_replySizeLimit = TLHttpClient::kDefaultReplySizeLimit;

const QByteArray kUserAgent = "ios+android";

bool acceptedContentType(const QByteArray &header)
{
    const QByteArray type = header.split(';').first().trimmed().toLower();
    return type == "application/json" || type == "text/json" || type == "text/plain" || type == "text/html";
}

QString valueText(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

// Descriptions of our own, so no address (which may carry a password or a
// signature) ever reaches an alert or the console.
QString describe(kit::HttpError error)
{
    switch (error) {
    case kit::HttpError::ConnectionRefused:
        return QStringLiteral("无法连接服务器");
    case kit::HttpError::RemoteHostClosed:
        return QStringLiteral("服务器断开了连接");
    case kit::HttpError::HostNotFound:
        return QStringLiteral("找不到服务器");
    case kit::HttpError::Timeout:
    case kit::HttpError::Canceled:
        return TLHttpClient::timedOutText();
    default:
        return QStringLiteral("网络连接失败");
    }
}

// What the pool thread hands back: the reply as its work made it, or nothing
// when the body was not JSON.
struct Parsed {
    bool ok = false;
    std::any value;
};

Parsed parse(const QByteArray &body, const std::function<std::any(const QJsonValue &)> &work,
             const std::function<std::optional<std::any>(const QByteArray &)> &read)
{
    Parsed p;
    if (read) {
        if (std::optional<std::any> value = read(body)) {
            p.value = std::move(*value);
            p.ok = true;
            return p;
        }
    }
    if (body.trimmed().isEmpty()) {
        p.value = work(QJsonValue(QJsonValue::Undefined));
        p.ok = true;
        return p;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return p;
    p.value = work(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    p.ok = true;
    return p;
}
}  // namespace

// The caller's side of a request; touched on the main thread only. Busy
// until the caller has its answer (or will never get one).
struct TLHttpClient::Pending {
    Delivery deliver;
    Failure failure;
    bool guarded = false;
    QPointer<QObject> context;
    kit::HttpBusy busy;

    bool wanted() const { return !guarded || context; }
    void fail(const TLNetError &e) const
    {
        if (failure && wanted())
            failure(e);
    }
};

// One request on the way: its transfer, the body as it comes in, and why it
// was broken off, if it was. A child of the client, so it never outlives it;
// the time limit's timer is its own child and goes with it.
class TLHttpClient::Call : public QObject {
public:
    using QObject::QObject;

    // Broken off at once: the body is dropped and the request fails.
    void breakOffTooLarge()
    {
        tooLarge = true;
        body.clear();
        transfer->abort();
    }

    std::unique_ptr<kit::HttpTransfer> transfer;
    std::shared_ptr<Pending> pending;
    Work work;
    // The body as it came, joined once at the end: appending to one array
    // would grow it past the limit's size on the way.
    QByteArrayList body;
    qint64 bodySize = 0;
    bool timedOut = false;
    bool tooLarge = false;
};

TLHttpClient &TLHttpClient::shareClient()
{
    if (!g_client) {
        g_client = new TLHttpClient(QCoreApplication::instance());
        if (!g_baseSet)
            setBaseUri(ServerSettings::contentHost());
    }
    return *g_client;
}

TLHttpClient::TLHttpClient(QObject *parent) : QObject(parent) {}

TLHttpClient::~TLHttpClient()
{
    // The requests stop, silently, while the transport is still whole.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        if (auto *call = dynamic_cast<Call *>(child))
            delete call;
    }
}

kit::HttpTransport &TLHttpClient::transport()
{
    if (!m_transport)
        m_transport = kit::makeHttpTransport(this);
    return *m_transport;
}

void TLHttpClient::clearConnectionCache()
{
    // Nothing was ever connected without a transport.
    if (m_transport)
        m_transport->clearConnectionCache();
}

void TLHttpClient::setTimeLimit(double seconds)
{
    g_timeLimit = seconds;
}

double TLHttpClient::timeLimit()
{
    return g_timeLimit;
}

void TLHttpClient::setReplySizeLimit(qint64 bytes)
{
    g_replySizeLimit = bytes;
}

qint64 TLHttpClient::replySizeLimit()
{
    return g_replySizeLimit;
}

QString TLHttpClient::timedOutText()
{
    return QStringLiteral("请求超时");
}

QString TLHttpClient::tooLargeText()
{
    return QStringLiteral("服务器返回的内容过大");
}

void TLHttpClient::setBaseUri(const QString &base)
{
    g_baseUri = base;
    g_baseSet = true;
}

QString TLHttpClient::baseUri()
{
    return g_baseUri;
}

QString TLHttpClient::joinAddress(const QString &base, const QString &path)
{
    QString b = base;
    // An https base stays as it is.
    if (!b.startsWith(QLatin1String("http://")) && !b.startsWith(QLatin1String("https://")))
        b.prepend(QLatin1String("http://"));
    const bool baseSlash = b.endsWith(QLatin1Char('/'));
    const bool pathSlash = path.startsWith(QLatin1Char('/'));
    if (!baseSlash && !pathSlash)
        b.append(QLatin1Char('/'));
    else if (baseSlash && pathSlash)
        b.chop(1);
    return b + path;
}

QUrl TLHttpClient::urlWithParams(const QString &address, const QVariantMap &params)
{
    QUrl url(address, QUrl::TolerantMode);
    if (params.isEmpty())
        return url;
    QStringList pairs;
    const QString existing = url.query(QUrl::FullyEncoded);
    if (!existing.isEmpty())
        pairs << existing;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(valueText(it.value())));
    }
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

bool TLHttpClient::requestWithPath(const QString &path, const QVariantMap &params, int method, Success success,
                                   Failure failure, QObject *context)
{
    return requestWithURLString(joinAddress(g_baseUri, path), params, method, std::move(success),
                                std::move(failure), context);
}

bool TLHttpClient::requestWithURLString(const QString &address, const QVariantMap &params, int method,
                                        Success success, Failure failure, QObject *context)
{
    Work work;
    work.map = [](const QJsonValue &reply) { return std::any(reply); };
    return send(
        address, params, method, std::move(work),
        [success = std::move(success)](std::any &reply) {
            if (success)
                success(*std::any_cast<QJsonValue>(&reply));
        },
        std::move(failure), context);
}

bool TLHttpClient::send(const QString &address, const QVariantMap &params, int method, Work work,
                        Delivery deliver, Failure failure, QObject *context)
{
    if (address.isEmpty() || method < Get || method > Put)
        return false;

    const bool queryParams = method == Get || method == Delete;
    kit::HttpRequest request;
    request.url = queryParams ? urlWithParams(address, params) : QUrl(address, QUrl::TolerantMode);
    request.headers = {{"User-Agent", kUserAgent}, {"Accept", "application/json, text/json, text/plain, text/html"}};
    switch (method) {
    case Get:
        request.method = kit::HttpRequest::Method::Get;
        break;
    case Delete:
        request.method = kit::HttpRequest::Method::Delete;
        break;
    case Post:
        request.method = kit::HttpRequest::Method::Post;
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            QString name = it.key();
            name.replace(QLatin1Char('"'), QLatin1String("%22"));
            request.form.append({name, valueText(it.value()).toUtf8()});
        }
        break;
    case Put:
        request.method = kit::HttpRequest::Method::Put;
        request.json = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
        break;
    }

    auto *call = new Call(this);
    call->pending = std::make_shared<Pending>();
    call->pending->deliver = std::move(deliver);
    call->pending->failure = std::move(failure);
    call->pending->guarded = context != nullptr;
    call->pending->context = context;
    call->work = std::move(work);

    kit::HttpHandlers handlers;
    // A declared length past the limit ends the request before any body is read.
    handlers.metaData = [call](const kit::HttpMeta &meta) {
        if (meta.declaredLength > replySizeLimit() && !call->transfer->isFinished())
            call->breakOffTooLarge();
    };
    // The body is taken as it arrives, so an undeclared one is counted too.
    handlers.data = [call](const QByteArray &chunk) {
        if (call->tooLarge || call->timedOut)
            return;
        const QByteArray kept = chunk.left(replySizeLimit() + 1 - call->bodySize);
        call->body.append(kept);
        call->bodySize += kept.size();
        if (call->bodySize > replySizeLimit())
            call->breakOffTooLarge();
    };
    handlers.finished = [this, call](kit::HttpError error, const kit::HttpMeta &meta) { finish(call, error, meta); };
    call->transfer = transport().start(request, std::move(handlers));

    // The limit runs on the app clock, owned by the call so it goes with it.
    kit::Timer::schedule(
        timeLimit(), false,
        [call]() {
            if (call->transfer->isFinished())
                return;
            call->timedOut = true;
            call->transfer->abort();
        },
        call);
    return true;
}

void TLHttpClient::finish(Call *call, kit::HttpError error, const kit::HttpMeta &meta)
{
    call->deleteLater();
    const std::shared_ptr<Pending> pending = call->pending;
    // Done once the failure block returned; a parsed reply stays busy until delivered.
    auto answered = qScopeGuard([&pending] { pending->busy.done(); });
    if (!pending->wanted())
        return;
    if (call->timedOut) {
        pending->fail(TLNetError::transport(timedOutText()));
        return;
    }
    if (call->tooLarge) {
        pending->fail(TLNetError::transport(tooLargeText()));
        return;
    }

    const int status = meta.status;
    QByteArray body = call->body.size() == 1 ? call->body.first() : call->body.join();
    call->body.clear();
    if (status == 0) {
        pending->fail(TLNetError::transport(describe(error)));
        return;
    }
    if (status < 200 || status > 299) {
        pending->fail(TLNetError::transport(QStringLiteral("服务器错误 (%1)").arg(status), status));
        return;
    }
    const QByteArray contentType = meta.header("Content-Type");
    const bool emptyBody = body.trimmed().isEmpty();
    if (!acceptedContentType(contentType) && !(contentType.isEmpty() && emptyBody)) {
        pending->fail(TLNetError::transport(QStringLiteral("服务器返回了无法识别的内容"), status));
        return;
    }
    answered.dismiss();
    mapOffThread(std::move(body), std::move(call->work), pending);
}

void TLHttpClient::mapOffThread(QByteArray body, Work work, std::shared_ptr<Pending> pending)
{
    // A watcher, the client's child, hands the result back on a later turn
    // and goes with the client; not .then(this, …), which on Qt 6.4 asserts
    // when the client goes first and runs at once when the work ended first.
    // The pool thread sees only the body and the work, never the caller's
    // blocks.
    auto *watcher = new QFutureWatcher<Parsed>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, kept = std::move(pending)]() {
        watcher->deleteLater();
        // Held here: the blocks may destroy the client, and the watcher with it.
        const std::shared_ptr<Pending> pending = kept;
        const auto answered = qScopeGuard([&pending] { pending->busy.done(); });
        if (!pending->wanted())
            return;
        const QFuture<Parsed> future = watcher->future();
        Parsed parsed = future.resultCount() > 0 ? future.resultAt(0) : Parsed();
        if (!parsed.ok) {
            pending->fail(TLNetError::transport(QStringLiteral("服务器返回了无法识别的内容")));
            return;
        }
        if (pending->deliver)
            pending->deliver(parsed.value);
    });
    watcher->setFuture(QtConcurrent::run(
        [body = std::move(body), work = std::move(work)] { return parse(body, work.map, work.read); }));
}
