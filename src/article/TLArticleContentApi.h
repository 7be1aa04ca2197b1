#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>

// The article page's side of the content API: the address of an article's
// page and the requests about one article. An id that names no article is
// never sent: its request fails at once.
class TLArticleContentApi : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const QJsonObject &reply)>;
    using Failed = std::function<void()>;

    using QObject::QObject;

    // The page address of an article id, or "" when the id is not a number.
    static QString pageAddress(const QString &aid);
    // The article id of a content-API article page address, or "" for any
    // other address.
    static QString articleIdOf(const QUrl &address);

    // Title and date ("view"), like and dislike counts ("getDing"), a vote
    // of type "good" or "bad" ("setDing"). `done` receives a reply that is a
    // dictionary; any other reply, and a failure, go to `failed`. Answers
    // come only while this object lives.
    void view(const QString &aid, Done done, Failed failed = {});
    void getDing(const QString &aid, Done done, Failed failed = {});
    void setDing(const QString &aid, const QString &type, Done done, Failed failed = {});

private:
    void send(const QString &action, const QString &aid, QVariantMap params, Done done, Failed failed);
};
