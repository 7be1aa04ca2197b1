#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// What the sample server received: the decoded query, the form fields of a
// multipart body, and the headers (names in lower case). The routes see the
// whole request; the server's log keeps a trimmed copy (see trimmedForLog).
struct SampleRequest {
    QString method;
    QString path;
    QList<QPair<QString, QString>> query;
    QMap<QString, QString> form;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    qint64 bodySize = 0;  // as received, also when the logged copy drops the body

    // A copy small enough to keep many of: the body only up to kLoggedBodyBytes,
    // the first kLoggedFormFields form fields, their values cut to kLoggedValueChars.
    static constexpr qsizetype kLoggedBodyBytes = 4096;
    static constexpr qsizetype kLoggedFormFields = 16;
    static constexpr qsizetype kLoggedValueChars = 512;
    SampleRequest trimmedForLog() const;

    bool has(const QString &key) const;
    // A query value, else a form value; a null string when neither has it.
    QString value(const QString &key) const;
    QStringList queryKeys() const;
    QByteArray header(const QByteArray &lowerName) const { return headers.value(lowerName); }
};
