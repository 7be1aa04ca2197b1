#include "net/TLHttpClient.h"

#include "common/ServerSettings.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
QString g_baseUri;
bool g_baseSet = false;
QPointer<TLHttpClient> g_client;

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
        return QStringLiteral("请求超时");
    default:
        return QStringLiteral("网络连接失败");
    }
}
}  // namespace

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

    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, success = std::move(success), failure = std::move(failure), guarded, guard]() {
                finish(reply, success, failure, guarded, guard);
            });
    return true;
}

void TLHttpClient::finish(QNetworkReply *reply, const Success &success, const Failure &failure, bool guarded,
                          const QPointer<QObject> &context)
{
    reply->deleteLater();
    if (guarded && !context)
        return;
    const auto fail = [&failure](const TLNetError &e) {
        if (failure)
            failure(e);
    };

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (status == 0) {
        fail(TLNetError::transport(describe(reply->error())));
        return;
    }
    if (status < 200 || status > 299) {
        fail(TLNetError::transport(QStringLiteral("服务器错误 (%1)").arg(status), status));
        return;
    }
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const bool emptyBody = body.trimmed().isEmpty();
    if (!acceptedContentType(contentType) && !(contentType.isEmpty() && emptyBody)) {
        fail(TLNetError::transport(QStringLiteral("服务器返回了无法识别的内容"), status));
        return;
    }
    if (emptyBody) {
        if (success)
            success(QJsonValue(QJsonValue::Undefined));
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        fail(TLNetError::transport(QStringLiteral("服务器返回了无法识别的内容"), status));
        return;
    }
    if (success)
        success(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
}
