#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The text fields of a multipart/form-data body.
class MultipartForm {
public:
    static QMap<QString, QString> parse(const QByteArray &contentType, const QByteArray &body);
};
