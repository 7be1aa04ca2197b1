#pragma once

#include "net/TLNetError.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// The app's HTTP client: one class-wide base address set before each
// request, a fixed header set, and JSON replies handed back on the main loop.
// A request given a context object calls back only while that object lives.
class TLHttpClient : public QObject {
    Q_OBJECT
public:
    enum Method { Get = 0, Post = 1, Delete = 2, Put = 3 };

    // reply: an object or an array; undefined when the body was empty.
    using Success = std::function<void(const QJsonValue &reply)>;
    using Failure = std::function<void(const TLNetError &error)>;

    static TLHttpClient &shareClient();
    static void setBaseUri(const QString &base);
    static QString baseUri();

    // "http://" in front unless the base has a scheme, and exactly one "/"
    // between base and path when either side brings one.
    static QString joinAddress(const QString &base, const QString &path);
    // The address with the parameters added to its query, every key and
    // value percent-encoded as UTF-8.
    static QUrl urlWithParams(const QString &address, const QVariantMap &params);

    // Both return false when nothing was sent (no address, unknown method);
    // then neither block is called.
    bool requestWithPath(const QString &path, const QVariantMap &params, int method, Success success,
                         Failure failure, QObject *context = nullptr);
    bool requestWithURLString(const QString &address, const QVariantMap &params, int method, Success success,
                              Failure failure, QObject *context = nullptr);

    QNetworkAccessManager *manager() const { return m_manager; }

private:
    explicit TLHttpClient(QObject *parent = nullptr);
    void finish(QNetworkReply *reply, const Success &success, const Failure &failure, bool guarded,
                const QPointer<QObject> &context);

    QNetworkAccessManager *m_manager;
};
