#pragma once

#include "net/TLNetError.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace kit {
class HttpTransport;
enum class HttpError;
struct HttpMeta;
}  // namespace kit

// The app's HTTP client: one class-wide base address set before each
// request, a fixed header set, and JSON replies handed back on the main loop.
// Every request ends within a time limit and fails on replies past a size
// limit. Replies are parsed on a pool thread and delivered on the main thread;
// a request given a context object calls back only while that object lives.
class TLHttpClient : public QObject {
    Q_OBJECT
public:
    enum Method { Get = 0, Post = 1, Delete = 2, Put = 3 };

    // reply: an object or an array; undefined when the body was empty.
    using Success = std::function<void(const QJsonValue &reply)>;
    using Failure = std::function<void(const TLNetError &error)>;

    // The phone platform's default request time limit.
    static constexpr double kDefaultTimeLimit = 60.0;
    static constexpr qint64 kDefaultReplySizeLimit = 16 * 1024 * 1024;
    // Seconds on the app clock from sending to the end of the reply; past it
    // the request fails with timedOutText().
    static void setTimeLimit(double seconds);
    static double timeLimit();
    // Bytes of reply body; a reply that declares or brings more is broken
    // off at once and fails with tooLargeText().
    static void setReplySizeLimit(qint64 bytes);
    static qint64 replySizeLimit();
    static QString timedOutText();
    static QString tooLargeText();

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

    // As requestWithPath, with the parsed reply made into a Result on the
    // pool thread as well: `map` may touch nothing but its argument. `deliver`
    // gets the result on the main thread. `read`, when given, is tried first
    // on the raw body (same thread, same rules); when it gives nothing the
    // body is parsed and handed to `map` as usual.
    template <typename Result>
    bool requestMapped(const QString &path, const QVariantMap &params, int method,
                       std::function<Result(const QJsonValue &reply)> map, std::function<void(Result &)> deliver,
                       Failure failure, QObject *context = nullptr,
                       std::function<std::optional<Result>(const QByteArray &body)> read = {})
    {
        Work work;
        work.map = [map = std::move(map)](const QJsonValue &reply) { return std::any(map(reply)); };
        if (read) {
            work.read = [read = std::move(read)](const QByteArray &body) -> std::optional<std::any> {
                if (std::optional<Result> result = read(body))
                    return std::any(std::move(*result));
                return std::nullopt;
            };
        }
        return send(joinAddress(baseUri(), path), params, method, std::move(work),
                    [deliver = std::move(deliver)](std::any &result) {
                        if (deliver)
                            deliver(*std::any_cast<Result>(&result));
                    },
                    std::move(failure), context);
    }

    // Drops kept-alive connections, so the next request opens a new one.
    void clearConnectionCache();
    ~TLHttpClient() override;

private:
    // What the pool thread does with a body: `read` it directly when it can,
    // else parse it and `map` the parsed reply.
    struct Work {
        std::function<std::any(const QJsonValue &reply)> map;
        std::function<std::optional<std::any>(const QByteArray &body)> read;
    };
    using Delivery = std::function<void(std::any &result)>;
    struct Pending;
    class Call;

    explicit TLHttpClient(QObject *parent = nullptr);
    bool send(const QString &address, const QVariantMap &params, int method, Work work, Delivery deliver,
              Failure failure, QObject *context);
    void finish(Call *call, kit::HttpError error, const kit::HttpMeta &meta);
    void mapOffThread(QByteArray body, Work work, std::shared_ptr<Pending> pending);
    // Made (and the network library loaded) on the first request.
    kit::HttpTransport &transport();

    std::unique_ptr<kit::HttpTransport> m_transport;
};
