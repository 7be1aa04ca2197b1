#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What the sample server received: the decoded query, the form fields of a
// multipart body, and the headers (names in lower case).
struct SampleRequest {
    QString method;
    QString path;
    QList<QPair<QString, QString>> query;
    QMap<QString, QString> form;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    bool has(const QString &key) const;
    // A query value, else a form value; a null string when neither has it.
    QString value(const QString &key) const;
    QStringList queryKeys() const;
    QByteArray header(const QByteArray &lowerName) const { return headers.value(lowerName); }
};
