/*
 * Serves the prebuilt WebM clips: a request path of one of the two fixed forms is mapped to a file
 * under dir() and sent whole, and any other path falls through as nullopt.
 */
#include "ClipRoutes.h"

#include <QFile>
#include <QRegularExpression>

namespace {
QString g_dir;
}

QString ClipRoutes::dir()
{
    return g_dir.isEmpty() ? QStringLiteral(SAMPLE_SERVER_CLIP_DIR) : g_dir;
}

void ClipRoutes::setDir(const QString &dir)
{
    g_dir = dir;
}

std::optional<SampleReply> ClipRoutes::handle(const SampleRequest &request)
{
    static const QRegularExpression clipPaths(QStringLiteral("^/(?:wzry/(hero)|video/(article))/(\\d{1,9})\\.webm$"));
    const QRegularExpressionMatch m = clipPaths.match(request.path);
    if (!m.hasMatch())
        return std::nullopt;
    // Only one alternative matched, so its capture is non-empty and gives the subfolder; for
    // example, "/video/article/7.webm" reads <dir>/article/7.webm.
    const QString kind = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    QFile file(QStringLiteral("%1/%2/%3.webm").arg(dir(), kind, m.captured(3)));
    if (!file.open(QIODevice::ReadOnly))
        return SampleReply::notFound();
    return SampleReply::bytes(file.readAll(), "video/webm");
}
