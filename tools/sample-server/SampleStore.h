#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The sample server's data: read from its data folder at start, changed in
// memory by posts (board entries, likes, registrations). With a state folder
// (keepIn) registered users and the board are also kept across runs.
class SampleStore {
public:
    explicit SampleStore(const QString &dataDir);

    struct Likes {
        int good = 0;
        int bad = 0;
    };

    QList<QJsonObject> articles;
    // Every hero's guides, written from the game database when the store is
    // made (HeroGuides); only the guide list shows them beside `articles`.
    QList<QJsonObject> heroGuides;
    QHash<QString, Likes> likes;
    QJsonArray hotWords;
    QJsonObject ads;
    QList<QJsonObject> players;
    // "username", "email", "uid" and a PasswordHash record; never a password.
    QList<QJsonObject> users;
    QStringList itemCategories;
    QList<QJsonObject> items;

    // Reads what an earlier run kept in `dir` and writes every later change
    // of users and board there. A file there that cannot be read is moved
    // aside (its name gets ".unreadable-" and the time) and the data folder's
    // is used. False, with `error`, when the folder cannot be made.
    bool keepIn(const QString &dir, QString *error = nullptr);
    QString stateDir() const { return m_stateDir; }

    // Of `articles` or `heroGuides`.
    const QJsonObject *article(const QString &aid) const;
    const QJsonObject *item(const QString &id) const;
    QJsonObject *player(const QString &id);
    // The user whose name or email is `login`, if `password` is theirs.
    const QJsonObject *signIn(const QString &login, const QString &password) const;
    // Adds an account (the caller checks name and email are free); returns its uid.
    QString addUser(const QString &name, const QString &email, const QString &password);
    // Call after changing `players`: writes them to the state folder, if kept.
    void boardChanged();
    // Ids above every one in use, so a new account owns no one else's entries.
    QString nextPlayerId();
    QString nextUserId();
    Likes &likesOf(const QString &aid);

private:
    void saveUsers() const;
    static bool save(const QString &path, const QString &key, const QJsonArray &rows);

    QSet<QString> m_seededUids;
    QString m_stateDir;
    qint64 m_lastPlayerId = 0;
    qint64 m_lastUserId = 0;
};
