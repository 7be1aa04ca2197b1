#include "SampleStore.h"

#include <QFile>
#include <QJsonDocument>

namespace {
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QList<QJsonObject> objects(const QJsonArray &array)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : array)
        out.append(v.toObject());
    return out;
}
}  // namespace

SampleStore::SampleStore(const QString &dataDir)
{
    articles = objects(readJson(dataDir + QStringLiteral("/articles.json")).value(QStringLiteral("articles")).toArray());
    hotWords = readJson(dataDir + QStringLiteral("/hotwords.json")).value(QStringLiteral("words")).toArray();
    ads = readJson(dataDir + QStringLiteral("/ads.json")).value(QStringLiteral("ads")).toObject();
    players = objects(readJson(dataDir + QStringLiteral("/players.json")).value(QStringLiteral("players")).toArray());
    users = objects(readJson(dataDir + QStringLiteral("/users.json")).value(QStringLiteral("users")).toArray());
    const QJsonObject itemData = readJson(dataDir + QStringLiteral("/items.json"));
    for (const QJsonValue &v : itemData.value(QStringLiteral("categories")).toArray())
        itemCategories << v.toString();
    items = objects(itemData.value(QStringLiteral("items")).toArray());
    // Every article starts with a few likes so the counts show something.
    for (const QJsonObject &a : articles) {
        const int aid = a.value(QStringLiteral("aid")).toString().toInt();
        likes.insert(a.value(QStringLiteral("aid")).toString(), Likes{aid % 23 + 3, aid % 7});
    }
}

const QJsonObject *SampleStore::article(const QString &aid) const
{
    for (const QJsonObject &a : articles) {
        if (a.value(QStringLiteral("aid")).toString() == aid)
            return &a;
    }
    return nullptr;
}

const QJsonObject *SampleStore::item(const QString &id) const
{
    for (const QJsonObject &i : items) {
        if (i.value(QStringLiteral("id")).toString() == id)
            return &i;
    }
    return nullptr;
}

QJsonObject *SampleStore::player(const QString &id)
{
    for (QJsonObject &p : players) {
        if (p.value(QStringLiteral("id")).toString() == id)
            return &p;
    }
    return nullptr;
}

QString SampleStore::nextPlayerId()
{
    return QString::number(++m_nextPlayer);
}

QString SampleStore::nextUserId()
{
    return QString::number(++m_nextUser);
}

SampleStore::Likes &SampleStore::likesOf(const QString &aid)
{
    return likes[aid];
}
