/*
 * Holds one answer's status, content type and body; a reply built directly, without a factory, is
 * a 200 with type application/json.
 */
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// One answer of the sample server.
struct SampleReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;

    static SampleReply json(const QJsonValue &value);
    static SampleReply html(const QString &page);
    static SampleReply bytes(const QByteArray &data, const QByteArray &contentType, int status = 200);
    static SampleReply notFound();
};
