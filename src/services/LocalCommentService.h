/*
 * Declares the SQLite-backed comment service. Each public request hands a private do* worker to
 * respondLater, which turns the worker's Result into a status and JSON text for the Answer. The
 * signed-in user is read lazily by currentUser and cached in m_user. doSignOn and signOut
 * overwrite that cache only after their database write succeeds.
 */
#pragma once

#include "services/CommentService.h"
#include "services/LocalStore.h"

#include <QJsonObject>
#include <optional>

// The comment service kept on this machine: topics, comments, likes and the
// signed-in user live in a SQLite file in the user's data folder, so a
// sign-on outlasts the run as it does at the hosted service.
class LocalCommentService : public CommentService {
    Q_OBJECT
public:
    // These values are sent as the Answer's status and, on failure, as error_code in the body; Ok
    // is 0.
    enum Status { Ok = 0, BadRequest = 1, NotFound = 2, NotSignedIn = 3, StoreFailed = 4 };
    // doPage refuses a pageSize above this, or below 1, with BadRequest.
    static constexpr int kMaxPageSize = 50;
    using CommentService::kMaxContentLength;

    static QString defaultPath();
    explicit LocalCommentService(const QString &path = defaultPath(), QObject *parent = nullptr);

    void registerApp(const Registration &registration) override;
    void applySettings(const Settings &settings) override;
    void setLoginScreenFactory(ScreenFactory factory) override;
    void singleSignOn(const QString &userId, const QString &userName, const QString &profileUrl,
                      const QString &avatarUrl, QObject *context, Answer answer) override;
    bool isSignedIn() const override;
    void signOut() override;
    QString loginNotificationName() const override;
    void loadTopic(const QString &topicUrl, const QString &title, const QString &sourceId, QObject *context,
                   Answer answer) override;
    void topicCommentCount(const QString &topicId, QObject *context, Answer answer) override;
    void commentsPage(const QString &topicId, int pageSize, int page, QObject *context, Answer answer) override;
    void likeComment(const QString &topicId, const QString &commentId, QObject *context, Answer answer) override;
    void submitComment(const QString &topicId, const QString &content, QObject *context, Answer answer) override;

private:
    // Status plus the JSON body that respondLater serializes for the Answer.
    struct Result {
        int status;
        QJsonObject body;
    };
    struct User {
        QString id;
        QString name;
        QString avatarUrl;
    };
    // Runs work on a later loop turn and passes its Result to answer unless context has been
    // destroyed.
    void respondLater(QObject *context, std::function<Result()> work, Answer answer);
    bool ready() const;
    std::optional<User> currentUser() const;
    static Result failure(int status, const QString &message);
    Result storeFailure() const;

    Result doSignOn(const QString &userId, const QString &userName, const QString &avatarUrl);
    Result doLoadTopic(const QString &topicUrl, const QString &title, const QString &sourceId);
    Result doCount(const QString &topicId);
    Result doPage(const QString &topicId, int pageSize, int page);
    Result doLike(const QString &topicId, const QString &commentId);
    Result doSubmit(const QString &topicId, const QString &content);

    // Mutable so the const currentUser can run queries through it.
    mutable LocalStore m_store;
    ScreenFactory m_loginScreen;
    // Mutable so the const currentUser can fill it on first read.
    mutable std::optional<std::optional<User>> m_user;  // cached session: unknown / none / someone
};
