#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The sample server's data: read from its data folder at start, changed in
// memory by posts (board entries, likes, registrations).
class SampleStore {
public:
    explicit SampleStore(const QString &dataDir);

    struct Likes {
        int good = 0;
        int bad = 0;
    };

    QList<QJsonObject> articles;
    QHash<QString, Likes> likes;
    QJsonArray hotWords;
    QJsonObject ads;
    QList<QJsonObject> players;
    QList<QJsonObject> users;
    QStringList itemCategories;
    QList<QJsonObject> items;

    const QJsonObject *article(const QString &aid) const;
    const QJsonObject *item(const QString &id) const;
    QJsonObject *player(const QString &id);
    QString nextPlayerId();
    QString nextUserId();
    Likes &likesOf(const QString &aid);

private:
    int m_nextPlayer = 1000;
    int m_nextUser = 20000;
};
