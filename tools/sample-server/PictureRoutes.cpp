#include "PictureRoutes.h"

#include "PictureMaker.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QRegularExpression &picturePaths()
{
    static const QRegularExpression re(QStringLiteral(
        "^/(?:"
        "uploads/wzry/fw/\\d+\\.png"                        // rune icons: id and ".png"
        "|uploads/wzry/(?:equip|herotype|skill)/\\d+\\.png"  // game database icons
        "|uploads/wzry/hero/\\d+-(?:head|small|big)\\.jpg"   // hero pictures
        "|pic/article/\\d+\\.jpg"                          // article thumbnails
        "|pic/content/\\d+-(?:1\\.jpg|2\\.png|poster\\.jpg)"  // pictures and video posters in an article page
        "|pic/ad/\\d+\\.jpg"
        "|pic/live/[a-z]+-\\d+\\.jpg"                      // live-stream channel pages
        "|pic/item/\\d+\\.png"                             // the item database
        ")$"));
    return re;
}

bool digitsOnly(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

SampleReply picture(const QString &label, const QSize &size, bool png)
{
    return SampleReply::bytes(PictureMaker::make(label, size, png ? "PNG" : "JPG"), png ? "image/png" : "image/jpeg");
}
}  // namespace

bool PictureRoutes::isPicturePath(const QString &path)
{
    return picturePaths().match(path).hasMatch();
}

std::optional<SampleReply> PictureRoutes::handle(const SampleRequest &request)
{
    const QString &path = request.path;
    // "avatar.php?uid=%@&size=big"
    if (path == QLatin1String("/avatar.php")) {
        const QString uid = request.value(QStringLiteral("uid"));
        if (uid.isEmpty() || request.value(QStringLiteral("size")) != QLatin1String("big"))
            return SampleReply::notFound();
        return picture(QStringLiteral("用户 %1").arg(uid), {200, 200}, false);
    }
    // "/g?b=qq&nk=%@&s=100&t=1255555555"; a number without digits asks with an empty nk.
    if (path == QLatin1String("/g")) {
        const QString nk = request.value(QStringLiteral("nk"));
        if (request.value(QStringLiteral("b")) != QLatin1String("qq") || !request.has(QStringLiteral("nk")) || !digitsOnly(nk) ||
            request.value(QStringLiteral("s")) != QLatin1String("100") ||
            request.value(QStringLiteral("t")) != QLatin1String("1255555555"))
            return SampleReply::notFound();
        return picture(QStringLiteral("QQ %1").arg(nk), {100, 100}, false);
    }
    if (!isPicturePath(path))
        return std::nullopt;
    return picture(QFileInfo(path).fileName(), PictureMaker::sizeFor(path), path.endsWith(QLatin1String(".png")));
}
