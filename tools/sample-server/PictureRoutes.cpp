/*
 * Answers picture requests with cards drawn on the fly: an avatar URL and a "/g" head URL with
 * fixed query shapes, and a set of path patterns for heroes, skills, items, roles, runes,
 * articles, ads, live rooms and database items. For a pattern path, subject() finds which kind and
 * id matched, and subjectOf() looks them up in the game catalogue or the store. A path neither
 * knows still gets a card naming its kind. handle() returns nullopt for other paths.
 */
#include "PictureRoutes.h"

#include "GameCatalog.h"
#include "PictureMaker.h"

#include <QHash>
#include <QRegularExpression>

namespace {
// Each alternative has exactly two groups, kind then id, so the matched alternative's kind is at
// an odd index.
const QRegularExpression &picturePaths()
{
    // The kind is captured first, the id second.
    static const QRegularExpression re(QStringLiteral(
        "^/(?:"
        "uploads/wzry/(fw|equip|herotype|skill)/(\\d+)\\.png"  // runes and game database icons
        "|uploads/wzry/(hero)/(\\d+)-(?:head|small|big)\\.jpg"  // hero pictures
        "|pic/(article)/(\\d+)\\.jpg"                         // article thumbnails
        "|pic/(content)/(\\d+)-(?:1\\.jpg|2\\.png|poster\\.jpg)"  // pictures and video posters in an article page
        "|pic/(ad)/(\\d+)\\.jpg"
        "|pic/(live)/([a-z]+-\\d+)\\.jpg"                     // live-stream channel pages
        "|pic/(item)/(\\d+)\\.png"                            // the item database
        ")$"));
    return re;
}

// An empty text passes, which lets "/g" accept an empty nk.
bool digitsOnly(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

SampleReply picture(const PictureMaker::Card &card, const QSize &size, bool png)
{
    // PictureMaker is given "PNG" or "JPG", and the reply's type follows the same flag.
    return SampleReply::bytes(PictureMaker::make(card, size, png ? "PNG" : "JPG"), png ? "image/png" : "image/jpeg");
}

SampleReply picture(const QString &label, const QSize &size, bool png)
{
    return picture(PictureMaker::Card{label, QString(), QColor(), false}, size, png);
}

// Maps a channel key to its site name; the keys are the first path parts of the channel list
// pages, and an unknown key gives an empty name.
const char *liveSite(const QString &channel)
{
    if (channel == QLatin1String("directory"))
        return "斗鱼";
    if (channel == QLatin1String("g"))
        return "虎牙";
    if (channel == QLatin1String("m"))
        return "龙珠";
    return "";
}
}  // namespace

bool PictureRoutes::isPicturePath(const QString &path)
{
    return picturePaths().match(path).hasMatch();
}

std::optional<PictureMaker::Card> PictureRoutes::subject(const QString &path, const SampleContext &context)
{
    const QRegularExpressionMatch m = picturePaths().match(path);
    if (!m.hasMatch())
        return std::nullopt;
    QString kind;
    QString id;
    // Only the matched alternative's groups are non-empty: "/uploads/wzry/hero/105-big.jpg" leaves
    // groups 1 and 2 empty and gives kind "hero" from group 3 and id "105" from group 4.
    for (int i = 1; i <= m.lastCapturedIndex(); i += 2) {
        if (!m.captured(i).isEmpty()) {
            kind = m.captured(i);
            id = m.captured(i + 1);
            break;
        }
    }
    using Card = PictureMaker::Card;
    const std::optional<Card> known = subjectOf(kind, id, path, context);
    if (known)
        return known;
    // Not in the data (a test's own rows): what kind of picture it is.
    static const QHash<QString, QString> kinds = {
        {QStringLiteral("hero"), QStringLiteral("英雄")},      {QStringLiteral("skill"), QStringLiteral("技能")},
        {QStringLiteral("equip"), QStringLiteral("装备")},     {QStringLiteral("herotype"), QStringLiteral("定位")},
        {QStringLiteral("fw"), QStringLiteral("铭文")},        {QStringLiteral("article"), QStringLiteral("文章配图")},
        {QStringLiteral("content"), QStringLiteral("文章配图")}, {QStringLiteral("ad"), QStringLiteral("活动")},
        {QStringLiteral("live"), QStringLiteral("直播间")},     {QStringLiteral("item"), QStringLiteral("物品")}};
    // Every kind the pattern captures has a label here, so a matched path always gets a card; head
    // pictures keep their text small in the corner.
    return Card{kinds.value(kind), QString(), QColor(), path.endsWith(QLatin1String("-head.jpg"))};
}

std::optional<PictureMaker::Card> PictureRoutes::subjectOf(const QString &kind, const QString &id, const QString &path,
                                                           const SampleContext &context)
{
    const GameCatalog &game = GameCatalog::shared();
    using Card = PictureMaker::Card;
    if (kind == QLatin1String("hero")) {
        if (!game.heroes.contains(id.toInt()))
            return std::nullopt;
        // Hero cards take the role's colour; a "-big.jpg" portrait is marked plateBelow so its
        // text clears the name plate.
        const GameCatalog::Hero &hero = game.heroes[id.toInt()];
        // The head picture sits under the name the screen writes itself.
        return Card{hero.name, hero.title, GameCatalog::roleColour(hero.role), path.endsWith(QLatin1String("-head.jpg")),
                    path.endsWith(QLatin1String("-big.jpg"))};
    }
    if (kind == QLatin1String("skill")) {
        if (!game.skills.contains(id.toInt()))
            return std::nullopt;
        const GameCatalog::Skill &skill = game.skills[id.toInt()];
        // A skill's subtitle and colour come from its hero.
        return Card{skill.name, game.heroes.value(skill.heroId).name,
                    GameCatalog::roleColour(game.heroes.value(skill.heroId).role), false};
    }
    if (kind == QLatin1String("equip")) {
        if (!game.items.contains(id.toInt()))
            return std::nullopt;
        const GameCatalog::Item &item = game.items[id.toInt()];
        // An item card shows its gold as the subtitle, followed by a fixed suffix.
        return Card{item.name, item.gold + QStringLiteral(" 金币"), QColor(), false};
    }
    if (kind == QLatin1String("herotype")) {
        if (!game.roles.contains(id.toInt()))
            return std::nullopt;
        return Card{game.roles[id.toInt()], QString(), GameCatalog::roleColour(id.toInt()), false};
    }
    if (kind == QLatin1String("fw")) {
        if (!game.runes.contains(id.toInt()))
            return std::nullopt;
        return Card{game.runes[id.toInt()], QString(), QColor(), false};
    }
    if (kind == QLatin1String("article") || kind == QLatin1String("content")) {
        // Article thumbnails and the pictures inside an article page both carry the article's aid
        // and show its title.
        const QJsonObject *article = context.store.article(id);
        if (!article)
            return std::nullopt;
        return Card{article->value(QStringLiteral("title")).toString(), QString(), QColor(), false};
    }
    if (kind == QLatin1String("ad")) {
        // A missing ad gives an empty object and so an empty name, which falls back to the kind's
        // card.
        const QString name = context.store.ads.value(id).toObject().value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            return std::nullopt;
        return Card{name, QString(), QColor(), false};
    }
    if (kind == QLatin1String("live")) {
        // "directory-3": the channel page's first path part and the room.
        const QString site = QString::fromUtf8(liveSite(id.section(QLatin1Char('-'), 0, 0)));
        // An unknown channel key falls back to the generic live card.
        if (site.isEmpty())
            return std::nullopt;
        return Card{QStringLiteral("%1直播间 %2").arg(site, id.section(QLatin1Char('-'), 1)), QStringLiteral("王者荣耀"),
                    QColor(), false};
    }
    if (kind == QLatin1String("item")) {
        const QJsonObject *item = context.store.item(id);
        if (!item)
            return std::nullopt;
        return Card{item->value(QStringLiteral("name")).toString(), QString(), QColor(), false};
    }
    return std::nullopt;
}

std::optional<SampleReply> PictureRoutes::handle(const SampleRequest &request, const SampleContext &context)
{
    const QString &path = request.path;
    // "avatar.php?uid=%@&size=big"
    if (path == QLatin1String("/avatar.php")) {
        const QString uid = request.value(QStringLiteral("uid"));
        // Only size "big" is served; any other size or a missing uid is a 404.
        if (uid.isEmpty() || request.value(QStringLiteral("size")) != QLatin1String("big"))
            return SampleReply::notFound();
        return picture(QStringLiteral("用户 %1").arg(uid), {200, 200}, false);
    }
    // "/g?b=qq&nk=%@&s=100&t=1255555555"; a number without digits asks with an empty nk.
    if (path == QLatin1String("/g")) {
        const QString nk = request.value(QStringLiteral("nk"));
        // Every parameter must match exactly, so other sizes or timestamps are not served.
        if (request.value(QStringLiteral("b")) != QLatin1String("qq") || !request.has(QStringLiteral("nk")) || !digitsOnly(nk) ||
            request.value(QStringLiteral("s")) != QLatin1String("100") ||
            request.value(QStringLiteral("t")) != QLatin1String("1255555555"))
            return SampleReply::notFound();
        return picture(QStringLiteral("QQ %1").arg(nk), {100, 100}, false);
    }
    // Paths outside the pattern get nullopt rather than a 404.
    if (!isPicturePath(path))
        return std::nullopt;
    // subject() never returns nullopt for a path isPicturePath accepts, so the dereference is only
    // reached with a card; the extension picks PNG or JPEG.
    return picture(*subject(path, context), PictureMaker::sizeFor(path), path.endsWith(QLatin1String(".png")));
}
