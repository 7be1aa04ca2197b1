/*
 * Both digests are forwarded unchanged to TLGlobal, so they always match its results.
 */
#include "common/MD5Tool.h"

#include "common/TLGlobal.h"

QString MD5Tool::md5HexDigest(const QString &text)
{
    return TLGlobal::md5HexDigest(text);
}

QString MD5Tool::md5HexDigestWithTrelvinKeyAndOutMD5Value(quint64 *outSeconds)
{
    return TLGlobal::md5HexDigestWithTrelvinKeyAndOutMD5Value(outSeconds);
}
