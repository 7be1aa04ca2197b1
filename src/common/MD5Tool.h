#pragma once

#include <QString>

// Digest helpers, the same as TLGlobal's.
class MD5Tool {
public:
    static QString md5HexDigest(const QString &text);
    static QString md5HexDigestWithTrelvinKeyAndOutMD5Value(quint64 *outSeconds);
};
