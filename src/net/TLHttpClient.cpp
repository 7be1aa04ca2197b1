#include "net/TLHttpClient.h"

#include "common/ServerSettings.h"

#include "kit/Timer.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QThreadPool>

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
QString describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("无法连接服务器");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("服务器断开了连接");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("找不到服务器");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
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

// The caller's side of a request; touched on the main thread only.
struct TLHttpClient::Pending {
    Delivery deliver;
    Failure failure;
    bool guarded = false;
    QPointer<QObject> context;

    bool wanted() const { return !guarded || context; }
    void fail(const TLNetError &e) const
    {
        if (failure && wanted())
            failure(e);
    }
};

// The reply's body as it comes in, and why it was broken off, if it was.
struct TLHttpClient::Transfer {
    QByteArray body;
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

TLHttpClient::TLHttpClient(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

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
    QNetworkRequest request(queryParams ? urlWithParams(address, params) : QUrl(address, QUrl::TolerantMode));
    request.setRawHeader("User-Agent", kUserAgent);
    request.setRawHeader("Accept", "application/json, text/json, text/plain, text/html");

    QNetworkReply *reply = nullptr;
    switch (method) {
    case Get:
        reply = m_manager->get(request);
        break;
    case Delete:
        reply = m_manager->deleteResource(request);
        break;
    case Post: {
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            QHttpPart part;
            QString name = it.key();
            name.replace(QLatin1Char('"'), QLatin1String("%22"));
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(valueText(it.value()).toUtf8());
            form->append(part);
        }
        reply = m_manager->post(request, form);
        form->setParent(reply);
        break;
    }
    case Put:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = m_manager->put(request, QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact));
        break;
    }

    auto pending = std::make_shared<Pending>();
    pending->deliver = std::move(deliver);
    pending->failure = std::move(failure);
    pending->guarded = context != nullptr;
    pending->context = context;
    watch(reply, std::move(pending), std::move(work));
    return true;
}

void TLHttpClient::watch(QNetworkReply *reply, std::shared_ptr<Pending> pending, Work work)
{
    auto transfer = std::make_shared<Transfer>();
    const auto tooLarge = [reply, transfer]() {
        transfer->tooLarge = true;
        transfer->body.clear();
        reply->abort();
    };
    // A declared length past the limit ends the request before any body is read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge]() {
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > replySizeLimit() && !reply->isFinished())
            tooLarge();
    });
    // The body is taken as it arrives, so an undeclared one is counted too.
    connect(reply, &QNetworkReply::readyRead, this, [reply, transfer, tooLarge]() {
        if (transfer->tooLarge || transfer->timedOut)
            return;
        transfer->body += reply->read(replySizeLimit() + 1 - transfer->body.size());
        if (transfer->body.size() > replySizeLimit())
            tooLarge();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, transfer, pending = std::move(pending), work = std::move(work)]() mutable {
                finish(reply, *transfer, pending, work);
            });
    // The limit runs on the app clock, owned by the reply so it goes with it.
    kit::Timer::schedule(
        timeLimit(), false,
        [reply, transfer]() {
            if (reply->isFinished())
                return;
            transfer->timedOut = true;
            reply->abort();
        },
        reply);
}

void TLHttpClient::finish(QNetworkReply *reply, Transfer &transfer, const std::shared_ptr<Pending> &pending,
                          Work &work)
{
    reply->deleteLater();
    if (!pending->wanted())
        return;
    if (transfer.timedOut) {
        pending->fail(TLNetError::transport(timedOutText()));
        return;
    }
    if (transfer.tooLarge) {
        pending->fail(TLNetError::transport(tooLargeText()));
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body = std::move(transfer.body);
    body += reply->read(replySizeLimit() + 1 - body.size());
    if (body.size() > replySizeLimit()) {
        pending->fail(TLNetError::transport(tooLargeText()));
        return;
    }
    if (status == 0) {
        pending->fail(TLNetError::transport(describe(reply->error())));
        return;
    }
    if (status < 200 || status > 299) {
        pending->fail(TLNetError::transport(QStringLiteral("服务器错误 (%1)").arg(status), status));
        return;
    }
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const bool emptyBody = body.trimmed().isEmpty();
    if (!acceptedContentType(contentType) && !(contentType.isEmpty() && emptyBody)) {
        pending->fail(TLNetError::transport(QStringLiteral("服务器返回了无法识别的内容"), status));
        return;
    }
    mapOffThread(std::move(body), std::move(work), pending);
}

void TLHttpClient::mapOffThread(QByteArray body, Work work, std::shared_ptr<Pending> pending)
{
    // The watcher lives on the main thread and goes with the client; the
    // pool thread sees only the body and the work, never the caller's blocks.
    auto *watcher = new QFutureWatcher<Parsed>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, pending = std::move(pending)]() {
        watcher->deleteLater();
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
    auto promise = std::make_shared<QPromise<Parsed>>();
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, body = std::move(body), work = std::move(work)]() {
        promise->start();
        promise->addResult(parse(body, work.map, work.read));
        promise->finish();
    });
}
