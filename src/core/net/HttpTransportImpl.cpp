// The network-stack side of kit::HttpTransport, built as its own library so
// that the program loads the stack only when it first sends a request.
#include "core/HttpTransport.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

using kit::HttpError;
using kit::HttpHandlers;
using kit::HttpMeta;

HttpError errorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return HttpError::None;
    case QNetworkReply::ConnectionRefusedError:
        return HttpError::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError:
        return HttpError::RemoteHostClosed;
    case QNetworkReply::HostNotFoundError:
        return HttpError::HostNotFound;
    case QNetworkReply::TimeoutError:
        return HttpError::Timeout;
    case QNetworkReply::OperationCanceledError:
        return HttpError::Canceled;
    default:
        return HttpError::Other;
    }
}

HttpMeta metaOf(QNetworkReply *reply)
{
    HttpMeta meta;
    meta.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto &header : reply->rawHeaderPairs())
        meta.headers.append({header.first, header.second});
    bool ok = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    meta.declaredLength = ok ? length : -1;
    return meta;
}

// Every signal is connected with the guard as context, so destroying the
// transfer (even inside one of its handlers) cuts them all. The handlers run
// from a shared copy and the slots look at the guard again after each call.
class Transfer : public kit::HttpTransfer {
public:
    Transfer(QNetworkReply *reply, HttpHandlers handlers)
        : m_reply(reply), m_handlers(std::make_shared<HttpHandlers>(std::move(handlers)))
    {
        const auto h = m_handlers;
        QObject *guard = &m_guard;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, guard, [reply, h] {
            if (h->metaData)
                h->metaData(metaOf(reply));
        });
        QObject::connect(reply, &QNetworkReply::readyRead, guard, [reply, h] {
            const QByteArray chunk = reply->readAll();
            if (!chunk.isEmpty() && h->data)
                h->data(chunk);
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, guard, [h](qint64 received, qint64 total) {
            if (h->progress)
                h->progress(received, total);
        });
        QObject::connect(reply, &QNetworkReply::finished, guard, [reply, h, guard] {
            const QPointer<QObject> alive(guard);
            if (reply->bytesAvailable() > 0) {
                const QByteArray rest = reply->readAll();
                if (h->data)
                    h->data(rest);
                if (!alive)
                    return;
            }
            if (h->finished)
                h->finished(errorOf(reply->error()), metaOf(reply));
        });
    }

    ~Transfer() override
    {
        if (!m_reply)
            return;
        m_reply->disconnect(&m_guard);
        if (!m_reply->isFinished())
            m_reply->abort();
        // Later: this may run inside one of the reply's own signals.
        m_reply->deleteLater();
    }

    void abort() override
    {
        if (m_reply)
            m_reply->abort();
    }

    bool isFinished() const override { return !m_reply || m_reply->isFinished(); }

private:
    QPointer<QNetworkReply> m_reply;
    std::shared_ptr<HttpHandlers> m_handlers;
    QObject m_guard;
};

class Transport : public kit::HttpTransport {
public:
    // The manager is the parent's child, so whoever tears the parent's tree
    // down early (before the application) finds it there.
    explicit Transport(QObject *parent) : m_manager(new QNetworkAccessManager(parent)) {}
    ~Transport() override { delete m_manager.data(); }

    std::unique_ptr<kit::HttpTransfer> start(const kit::HttpRequest &spec, HttpHandlers handlers) override
    {
        if (!m_manager)  // its parent went first; requests still get a manager
            m_manager = new QNetworkAccessManager();
        QNetworkRequest request(spec.url);
        for (const auto &header : spec.headers)
            request.setRawHeader(header.first, header.second);
        if (spec.noLessSafeRedirects)
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        if (spec.transferTimeoutMs > 0)
            request.setTransferTimeout(spec.transferTimeoutMs);
        // HTTP/2 streams ignore the read buffer below; HTTP/1.1 honours it.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

        QNetworkReply *reply = nullptr;
        switch (spec.method) {
        case kit::HttpRequest::Method::Get:
            reply = m_manager->get(request);
            break;
        case kit::HttpRequest::Method::Delete:
            reply = m_manager->deleteResource(request);
            break;
        case kit::HttpRequest::Method::Post: {
            auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const auto &field : spec.form) {
                QHttpPart part;
                part.setHeader(QNetworkRequest::ContentDispositionHeader,
                               QStringLiteral("form-data; name=\"%1\"").arg(field.first));
                part.setBody(field.second);
                form->append(part);
            }
            reply = m_manager->post(request, form);
            form->setParent(reply);
            break;
        }
        case kit::HttpRequest::Method::Put:
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            reply = m_manager->put(request, spec.json);
            break;
        }
        // Without a read buffer the network thread reads as fast as the peer
        // sends and queues it all for the main loop, which sees a readyRead
        // only once the queue runs dry: a chunked body at full speed is then
        // in memory whole before any limit is checked. With one, the thread
        // stops reading while this much waits to be taken.
        reply->setReadBufferSize(kit::kHttpReadBufferBytes);
        return std::make_unique<Transfer>(reply, std::move(handlers));
    }

    void clearConnectionCache() override
    {
        if (m_manager)
            m_manager->clearConnectionCache();
    }

private:
    QPointer<QNetworkAccessManager> m_manager;
};

}  // namespace

extern "C" Q_DECL_EXPORT kit::HttpTransport *canyon_net_create(QObject *parent)
{
    return new Transport(parent);
}
