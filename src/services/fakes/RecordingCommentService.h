/*
 * A comment service for tests. Each request is logged in `calls`, and its callback receives the
 * status and JSON that `answers` holds for the method's name. Without `hold`, the answer is posted
 * to a later turn; with it, the answer waits in `pending` until release delivers it at once. Only
 * a delivered, successful singleSignOn sets signedIn.
 */
#pragma once

#include "services/CommentService.h"
#include "services/Later.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <utility>

// Records every call and answers it with the canned answer for its name
// (see `answers`), on a later turn. With `hold` on, answers wait in
// `pending` until the test releases them, in any order it likes.
class RecordingCommentService : public CommentService {
public:
    // One logged request. Its args are the strings passed, with numbers turned to text:
    // commentsPage("1", 20, 2) logs {"1", "20", "2"}.
    struct Call {
        QString name;
        QStringList args;
    };
    struct Pending {
        QString name;
        QPointer<QObject> context;
        // Set when a context was given, so that a call made without one still gets its answer even
        // though context is null.
        bool guarded;
        Answer answer;
        int status;
        QString json;
    };

    RecordingCommentService()
    {
        // record copies the status and JSON from here when the call is made, so editing an entry
        // affects only later calls, not ones already pending.
        answers = {
            {QStringLiteral("singleSignOn"), {kSuccess, QStringLiteral("{}")}},
            {QStringLiteral("loadTopic"), {kSuccess, QStringLiteral(R"({"topic_id":1})")}},
            {QStringLiteral("topicCommentCount"), {kSuccess, QStringLiteral(R"({"result":{"1":{"comments":0}}})")}},
            {QStringLiteral("commentsPage"), {kSuccess, QStringLiteral(R"({"comments":[]})")}},
            {QStringLiteral("likeComment"), {kSuccess, QStringLiteral(R"({"count":1})")}},
            {QStringLiteral("submitComment"), {kSuccess, QStringLiteral(R"({"id":1})")}},
        };
    }

    void registerApp(const Registration &r) override { registration = r; }
    void applySettings(const Settings &s) override { settings = s; }
    void setLoginScreenFactory(ScreenFactory factory) override { loginScreenFactory = std::move(factory); }
    void singleSignOn(const QString &userId, const QString &userName, const QString &profileUrl,
                      const QString &avatarUrl, QObject *context, Answer answer) override
    {
        record(QStringLiteral("singleSignOn"), {userId, userName, profileUrl, avatarUrl}, context, std::move(answer));
    }
    bool isSignedIn() const override { return signedIn; }
    void signOut() override
    {
        // Takes effect at once and is logged with no args, unlike singleSignOn, which waits for
        // its answer.
        calls.append({QStringLiteral("signOut"), {}});
        signedIn = false;
    }
    QString loginNotificationName() const override { return QStringLiteral("RecordingCommentServiceDidLogin"); }
    void loadTopic(const QString &topicUrl, const QString &title, const QString &sourceId, QObject *context,
                   Answer answer) override
    {
        record(QStringLiteral("loadTopic"), {topicUrl, title, sourceId}, context, std::move(answer));
    }
    void topicCommentCount(const QString &topicId, QObject *context, Answer answer) override
    {
        record(QStringLiteral("topicCommentCount"), {topicId}, context, std::move(answer));
    }
    void commentsPage(const QString &topicId, int pageSize, int page, QObject *context, Answer answer) override
    {
        record(QStringLiteral("commentsPage"), {topicId, QString::number(pageSize), QString::number(page)}, context,
               std::move(answer));
    }
    void likeComment(const QString &topicId, const QString &commentId, QObject *context, Answer answer) override
    {
        record(QStringLiteral("likeComment"), {topicId, commentId}, context, std::move(answer));
    }
    void submitComment(const QString &topicId, const QString &content, QObject *context, Answer answer) override
    {
        record(QStringLiteral("submitComment"), {topicId, content}, context, std::move(answer));
    }

    // Names only, in call order, for comparing call sequences.
    QStringList callNames() const
    {
        QStringList names;
        for (const Call &c : calls)
            names << c.name;
        return names;
    }
    // Answers the held call at `index` now.
    void release(int index = 0) { answerNow(pending.takeAt(index)); }
    // Always takes index 0, so the held answers arrive in the order the calls were made.
    void releaseAll()
    {
        while (!pending.isEmpty())
            release(0);
    }

    QHash<QString, std::pair<int, QString>> answers;
    QList<Call> calls;
    QList<Pending> pending;
    bool hold = false;
    bool signedIn = false;
    Registration registration;
    Settings settings;
    ScreenFactory loginScreenFactory;

private:
    void answerNow(const Pending &p)
    {
        // signedIn changes on delivery, not on the call, so a held singleSignOn still reports
        // signed out. It changes even when the callback below is skipped.
        if (p.name == QLatin1String("singleSignOn") && p.status == kSuccess)
            signedIn = true;
        // A destroyed context or an empty callback skips only the answer, not the sign-in update
        // above.
        if ((p.guarded && !p.context) || !p.answer)
            return;
        p.answer(p.status, p.json);
    }
    void record(const QString &name, const QStringList &args, QObject *context, Answer answer)
    {
        calls.append({name, args});
        // A name with no entry falls back to kSuccess with an empty JSON object.
        const auto canned = answers.value(name, {kSuccess, QStringLiteral("{}")});
        Pending p{name, context, context != nullptr, std::move(answer), canned.first, canned.second};
        // When not held, the answer is posted with a null context, so the caller's context is
        // checked only in answerNow.
        if (hold)
            pending.append(std::move(p));
        else
            postLater(this, nullptr, [this, p] { answerNow(p); });
    }
};
