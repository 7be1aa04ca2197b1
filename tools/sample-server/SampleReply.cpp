/*
 * Builds SampleReply values: compact JSON, UTF-8 HTML, raw bytes with a chosen type and status,
 * and a plain-text 404.
 */
#include "SampleReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

SampleReply SampleReply::json(const QJsonValue &value)
{
    SampleReply r;
    // A value that is neither an array nor an object, such as a number or null, becomes an empty
    // object, written as {}.
    r.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return r;
}

SampleReply SampleReply::html(const QString &page)
{
    return bytes(page.toUtf8(), "text/html; charset=utf-8");
}

SampleReply SampleReply::bytes(const QByteArray &data, const QByteArray &contentType, int status)
{
    SampleReply r;
    r.status = status;
    r.contentType = contentType;
    r.body = data;
    return r;
}

SampleReply SampleReply::notFound()
{
    return bytes("not found", "text/plain", 404);
}
