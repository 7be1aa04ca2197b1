/*
 * Splits a multipart/form-data body on its boundary and keeps each part's name and text value,
 * decoded as UTF-8. A body of another type, or one without a boundary, gives an empty map.
 */
#include "MultipartForm.h"

#include <QList>

QMap<QString, QString> MultipartForm::parse(const QByteArray &contentType, const QByteArray &body)
{
    QMap<QString, QString> fields;
    const int at = contentType.indexOf("boundary=");
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data") || at < 0)
        return fields;
    // The boundary runs to the next ';' and may be quoted: 'boundary="x1"; charset=y' gives x1.
    QByteArray boundary = contentType.mid(at + 9).split(';').first().trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        int start = pos + delimiter.size();
        // The closing delimiter is followed by "--", which ends parsing.
        if (body.mid(start, 2) == "--")
            break;
        start = body.indexOf("\r\n", start);
        if (start < 0)
            break;
        start += 2;
        const int next = body.indexOf(delimiter, start);
        if (next < 0)
            break;
        const QByteArray part = body.mid(start, next - start);
        const int split = part.indexOf("\r\n\r\n");
        if (split >= 0) {
            const QByteArray head = part.left(split);
            QByteArray value = part.mid(split + 4);
            // The CRLF before the next delimiter belongs to the delimiter, not the value.
            if (value.endsWith("\r\n"))
                value.chop(2);
            const int nameAt = head.indexOf("name=\"");
            if (nameAt >= 0) {
                const int nameEnd = head.indexOf('"', nameAt + 6);
                // A later part with the same name replaces the earlier one in the map.
                if (nameEnd > nameAt)
                    fields.insert(QString::fromUtf8(head.mid(nameAt + 6, nameEnd - nameAt - 6)),
                                  QString::fromUtf8(value));
            }
        }
        pos = next;
    }
    return fields;
}
