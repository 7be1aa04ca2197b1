#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

// The hosted comment service, as the screens use it. Every answer comes on
// a later turn of the main loop as a status code (0 = success) and a JSON
// text; it is dropped when the caller's context object is gone by then.
class CommentService : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(int status, const QString &json)>;
    // Makes the screen the service shows when it needs a sign-in.
    using ScreenFactory = std::function<QObject *()>;
    // The longest comment the service takes; input fields stop there.
    static constexpr int kMaxContentLength = 2000;

    static constexpr int kSuccess = 0;

    struct Registration {
        QString appId;
        QString appKey;
        QString redirectUrl;
        QString anonymousToken;
    };
    struct Settings {
        bool ownLogin = true;
        bool anonymousComments = false;
        bool rating = false;
        bool pictureUpload = false;
        bool weiboLogin = false;
        bool qqLogin = false;
        bool providerLogin = false;
        QColor navigationBackground;
        QColor navigationTint;
    };

    static CommentService &shared();
    static CommentService *installed();
    static void install(CommentService *service);

    virtual void registerApp(const Registration &registration) = 0;
    virtual void applySettings(const Settings &settings) = 0;
    virtual void setLoginScreenFactory(ScreenFactory factory) = 0;

    // Signs the app's own user in; status 0 on success.
    virtual void singleSignOn(const QString &userId, const QString &userName, const QString &profileUrl,
                              const QString &avatarUrl, QObject *context, Answer answer) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signOut() = 0;
    // The name of the notification the client's users post after a sign-on.
    virtual QString loginNotificationName() const = 0;

    // {"topic_id": ...} of the topic for an article (made on first use).
    virtual void loadTopic(const QString &topicUrl, const QString &title, const QString &sourceId,
                           QObject *context, Answer answer) = 0;
    // {"result": {"<topic id>": {"comments": n}}}
    virtual void topicCommentCount(const QString &topicId, QObject *context, Answer answer) = 0;
    // {"comments": [...]}, newest first; page counts from 1.
    virtual void commentsPage(const QString &topicId, int pageSize, int page, QObject *context,
                              Answer answer) = 0;
    // {"count": n}, the comment's like count after this like.
    virtual void likeComment(const QString &topicId, const QString &commentId, QObject *context,
                             Answer answer) = 0;
    // {"id": n} of the new comment; needs a signed-in user.
    virtual void submitComment(const QString &topicId, const QString &content, QObject *context,
                               Answer answer) = 0;

protected:
    using QObject::QObject;
};
