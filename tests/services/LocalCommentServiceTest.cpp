/*
 * Tests LocalCommentService against a fresh SQLite file in a per-test temporary directory. Each
 * asynchronous call goes through AnswerProbe::run, which captures the status, text and JSON it
 * answers with. The fixture helpers follow the order the service needs: signOn, then topicFor to
 * turn an article id into a topic id, then submit, page, count and likes on that topic.
 * kit::Clock::advance moves the time stamped on new comments, and kit::RunLoop::flush lets queued
 * answers arrive. Recreating the service on the same path shows what lasts across runs.
 */
#include "AnswerProbe.h"
#include "core/Clock.h"
#include "core/RunLoop.h"
#include "services/LocalCommentService.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Answer = CommentService::Answer;

class LocalCommentServiceTest : public ::testing::Test {
protected:
    QString path() const { return dir.path() + QStringLiteral("/comments.sqlite"); }

    // Signs on with uid "42" by default and no owner object, so the answer is always delivered. An
    // empty uid is used to test refusal.
    AnswerProbe signOn(const QString &uid = QStringLiteral("42"))
    {
        return AnswerProbe::run([&](Answer a) {
            service->singleSignOn(uid, QStringLiteral("小明"), QString(),
                                  QStringLiteral("http://avatar.example/avatar.php?uid=42&size=big"), nullptr, a);
        });
    }
    // Only the third argument, the article id, is filled in. topic_id is read through toVariant so
    // a numeric or string id both become text. A missing key yields an empty string, which tests
    // check with isEmpty.
    QString topicFor(const QString &aid)
    {
        const auto p = AnswerProbe::run([&](Answer a) { service->loadTopic(QString(), QString(), aid, nullptr, a); });
        return p.json.value(QStringLiteral("topic_id")).toVariant().toString();
    }
    AnswerProbe submit(const QString &topic, const QString &text)
    {
        return AnswerProbe::run([&](Answer a) { service->submitComment(topic, text, nullptr, a); });
    }
    // The helper takes the page first, but commentsPage takes the size before the page. Pages
    // start at 1, since page 0 is refused.
    QJsonArray page(const QString &topic, int page, int size = 10)
    {
        const auto p = AnswerProbe::run([&](Answer a) { service->commentsPage(topic, size, page, nullptr, a); });
        return p.json.value(QStringLiteral("comments")).toArray();
    }
    // The count sits at result.<topic>.comments. toInteger(-1) turns a missing path into -1, so a
    // failed lookup can never pass as a count of 0. The status is checked here for every caller.
    qint64 count(const QString &topic)
    {
        const auto p = AnswerProbe::run([&](Answer a) { service->topicCommentCount(topic, nullptr, a); });
        EXPECT_EQ(p.status, 0);
        return p.json.value(QStringLiteral("result")).toObject().value(topic).toObject()
            .value(QStringLiteral("comments")).toInteger(-1);
    }

    QTemporaryDir dir;
    // Declared after dir because path() reads dir, and members initialise in declaration order.
    std::unique_ptr<LocalCommentService> service = std::make_unique<LocalCommentService>(path());
};

// Order is newest first by creation time. Comments made in the same second are then ordered by the
// larger id, as the second and third show.
TEST_F(LocalCommentServiceTest, SubmittedCommentsComeBackNewestFirstWithTheirAuthor)
{
    ASSERT_EQ(signOn().status, 0);
    const QString topic = topicFor(QStringLiteral("123"));
    ASSERT_FALSE(topic.isEmpty());

    const auto first = submit(topic, QStringLiteral("第一条"));
    ASSERT_EQ(first.status, 0);
    // Moves the clock one second, so the first comment is stamped a second earlier than the other
    // two.
    kit::Clock::advance(1000);
    const auto second = submit(topic, QStringLiteral("第二条"));
    const auto third = submit(topic, QStringLiteral("第三条"));  // same second: newer id still first

    const QJsonArray comments = page(topic, 1);
    ASSERT_EQ(comments.size(), 3);
    EXPECT_EQ(comments[0][QStringLiteral("content")].toString(), QStringLiteral("第三条"));
    EXPECT_EQ(comments[1][QStringLiteral("content")].toString(), QStringLiteral("第二条"));
    EXPECT_EQ(comments[2][QStringLiteral("content")].toString(), QStringLiteral("第一条"));
    EXPECT_EQ(comments[0][QStringLiteral("comment_id")].toInteger(), third.json[QStringLiteral("id")].toInteger());
    EXPECT_EQ(comments[2][QStringLiteral("comment_id")].toInteger(), first.json[QStringLiteral("id")].toInteger());

    const QJsonObject newest = comments[0].toObject();
    // create_time is in whole seconds. For example, at nowMs 5000 the two later comments carry 5
    // and the first carries 4.
    EXPECT_EQ(newest[QStringLiteral("create_time")].toInteger(), kit::Clock::nowMs() / 1000);
    EXPECT_EQ(comments[2][QStringLiteral("create_time")].toInteger(), kit::Clock::nowMs() / 1000 - 1);
    EXPECT_EQ(newest[QStringLiteral("support_count")].toInteger(), 0);
    EXPECT_EQ(newest[QStringLiteral("passport")][QStringLiteral("nickname")].toString(), QStringLiteral("小明"));
    EXPECT_EQ(newest[QStringLiteral("passport")][QStringLiteral("img_url")].toString(),
              QStringLiteral("http://avatar.example/avatar.php?uid=42&size=big"));
}

// With 25 comments and a page size of 10, pages 1 and 2 are full and page 3 holds 5. Its last item
// is c1, the oldest. Page 4 comes back empty.
TEST_F(LocalCommentServiceTest, PagesOfTenEndWithAnEmptyPage)
{
    signOn();
    const QString topic = topicFor(QStringLiteral("7"));
    for (int i = 1; i <= 25; ++i)
        submit(topic, QStringLiteral("c%1").arg(i));
    EXPECT_EQ(page(topic, 1).size(), 10);
    EXPECT_EQ(page(topic, 2).size(), 10);
    const QJsonArray last = page(topic, 3);
    ASSERT_EQ(last.size(), 5);
    EXPECT_EQ(last[4][QStringLiteral("content")].toString(), QStringLiteral("c1"));
    EXPECT_EQ(page(topic, 4).size(), 0);
}

// Loading the same article twice gives back the same topic. Counts and pages of one topic never
// include the other topic's comments.
TEST_F(LocalCommentServiceTest, TopicsAreOnePerArticleAndKeepTheirCommentsApart)
{
    signOn();
    const QString a = topicFor(QStringLiteral("100"));
    const QString b = topicFor(QStringLiteral("200"));
    EXPECT_NE(a, b);
    EXPECT_EQ(topicFor(QStringLiteral("100")), a);

    EXPECT_EQ(count(a), 0);
    submit(a, QStringLiteral("x"));
    submit(a, QStringLiteral("y"));
    EXPECT_EQ(count(a), 2);
    EXPECT_EQ(count(b), 0);
    EXPECT_EQ(page(b, 1).size(), 0);
}

TEST_F(LocalCommentServiceTest, LikesCountUpOnTheCommentTheyAreFor)
{
    signOn();
    const QString topic = topicFor(QStringLiteral("5"));
    // The id is taken as a string because likeComment takes string ids.
    const QString liked = submit(topic, QStringLiteral("好文")).json[QStringLiteral("id")].toVariant().toString();
    submit(topic, QStringLiteral("另一条"));

    auto like = [&](const QString &t, const QString &c) {
        return AnswerProbe::run([&](Answer a) { service->likeComment(t, c, nullptr, a); });
    };
    EXPECT_EQ(like(topic, liked).json[QStringLiteral("count")].toInteger(), 1);
    EXPECT_EQ(like(topic, liked).json[QStringLiteral("count")].toInteger(), 2);
    const QJsonArray comments = page(topic, 1);
    // The liked comment was submitted first, so in newest-first order it sits at index 1.
    EXPECT_EQ(comments[1][QStringLiteral("support_count")].toInteger(), 2);
    EXPECT_EQ(comments[0][QStringLiteral("support_count")].toInteger(), 0);

    // Unknown comment, a comment of another topic, and garbage ids: no count.
    const QString other = topicFor(QStringLiteral("6"));
    // The cases are an id that does not exist, a real id given with the wrong topic, and a
    // non-numeric id.
    for (const auto &[t, c] : {std::pair{topic, QStringLiteral("999")}, std::pair{other, liked},
                               std::pair{topic, QStringLiteral("abc")}}) {
        const auto answer = like(t, c);
        EXPECT_NE(answer.status, 0);
        EXPECT_FALSE(answer.json.contains(QStringLiteral("count"))) << qPrintable(answer.text);
    }
}

TEST_F(LocalCommentServiceTest, SubmissionsThatCannotBeTakenCarryNoId)
{
    // topicFor works before sign-on, but a submission made then is refused with NotSignedIn.
    const QString topic = topicFor(QStringLiteral("9"));
    const auto anonymous = submit(topic, QStringLiteral("hi"));
    EXPECT_EQ(anonymous.status, LocalCommentService::NotSignedIn);
    EXPECT_FALSE(anonymous.json.contains(QStringLiteral("id")));

    signOn();
    // The cases are empty text, whitespace only, one character over kMaxContentLength, an unknown
    // topic, and an empty topic. Each case has its own status, and none of them may carry an id.
    const struct {
        QString topic;
        QString text;
        int status;
    } cases[] = {
        {topic, QString(), LocalCommentService::BadRequest},
        {topic, QStringLiteral("   "), LocalCommentService::BadRequest},
        {topic, QString(LocalCommentService::kMaxContentLength + 1, QLatin1Char('a')), LocalCommentService::BadRequest},
        {QStringLiteral("424242"), QStringLiteral("hi"), LocalCommentService::NotFound},
        {QString(), QStringLiteral("hi"), LocalCommentService::NotFound},
    };
    for (const auto &c : cases) {
        const auto answer = submit(c.topic, c.text);
        EXPECT_EQ(answer.status, c.status) << qPrintable(c.topic) << " / " << qPrintable(c.text.left(10));
        EXPECT_FALSE(answer.json.contains(QStringLiteral("id")));
    }
    // A count of 0 shows that none of the refused submissions were stored.
    EXPECT_EQ(count(topic), 0);
}

// Quote characters and statement-like text, in both the article id and the comment, must come back
// unchanged.
TEST_F(LocalCommentServiceTest, QuotesAndSqlInTextAreStoredAsText)
{
    signOn();
    const QString topic = topicFor(QStringLiteral("1'); DROP TABLE comments; --"));
    const QString text = QStringLiteral("\"引号\" 'x'); DELETE FROM comments; -- <b>");
    submit(topic, text);
    EXPECT_EQ(page(topic, 1)[0][QStringLiteral("content")].toString(), text);
}

TEST_F(LocalCommentServiceTest, BadPagesAndUnknownTopicsAnswerWithoutComments)
{
    signOn();
    const QString topic = topicFor(QStringLiteral("3"));
    submit(topic, QStringLiteral("x"));
    const struct {
        QString topic;
        int size;
        int page;
    } cases[] = {{topic, 0, 1}, {topic, LocalCommentService::kMaxPageSize + 1, 1}, {topic, 10, 0},
                 {QStringLiteral("abc"), 10, 1}, {QStringLiteral("-1"), 10, 1}};
    for (const auto &c : cases) {
        const auto answer = AnswerProbe::run([&](Answer a) { service->commentsPage(c.topic, c.size, c.page, nullptr, a); });
        EXPECT_NE(answer.status, 0);
        EXPECT_TRUE(answer.json[QStringLiteral("comments")].toArray().isEmpty());
    }
    const auto unknown = AnswerProbe::run([&](Answer a) { service->topicCommentCount(QStringLiteral("777"), nullptr, a); });
    EXPECT_NE(unknown.status, 0);
    EXPECT_FALSE(unknown.json.contains(QStringLiteral("result")));
    const auto noSource = AnswerProbe::run([&](Answer a) { service->loadTopic(QString(), QString(), QString(), nullptr, a); });
    EXPECT_FALSE(noSource.json.contains(QStringLiteral("topic_id")));
}

// The signed-in state changes only when the answer is delivered by flush. It is then kept in the
// file for later services on the same path, until signOut clears it.
TEST_F(LocalCommentServiceTest, SignOnLastsAcrossRunsUntilSignOut)
{
    EXPECT_FALSE(service->isSignedIn());
    service->singleSignOn(QStringLiteral("42"), QStringLiteral("n"), QString(), QString(), nullptr, {});
    EXPECT_FALSE(service->isSignedIn());  // not before the service has answered
    kit::RunLoop::flush();
    EXPECT_TRUE(service->isSignedIn());

    service = std::make_unique<LocalCommentService>(path());
    EXPECT_TRUE(service->isSignedIn());  // left from the earlier run
    service->signOut();
    EXPECT_FALSE(service->isSignedIn());
    service = std::make_unique<LocalCommentService>(path());
    EXPECT_FALSE(service->isSignedIn());

    const auto refused = signOn(QString());
    EXPECT_NE(refused.status, 0);
    EXPECT_FALSE(service->isSignedIn());
}

// The owner is destroyed before the answer can run. The callback is skipped, but the comment is
// still stored.
TEST_F(LocalCommentServiceTest, AGoneCallerGetsNoAnswerButTheWorkIsDone)
{
    signOn();
    const QString topic = topicFor(QStringLiteral("8"));
    auto screen = std::make_unique<QObject>();
    bool answered = false;
    service->submitComment(topic, QStringLiteral("写完就走"), screen.get(), [&](int, const QString &) { answered = true; });
    screen.reset();
    kit::RunLoop::flush();
    EXPECT_FALSE(answered);
    EXPECT_EQ(count(topic), 1);
}

// The store path lies under a regular file, so it cannot be created. Calls still answer, with
// StoreFailed, and sign-on does not stick.
TEST_F(LocalCommentServiceTest, AnUnwritableStoreFailsEveryCallWithAnAnswer)
{
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    service = std::make_unique<LocalCommentService>(dir.path() + QStringLiteral("/file/comments.sqlite"));
    EXPECT_EQ(signOn().status, LocalCommentService::StoreFailed);
    const auto topic = AnswerProbe::run([&](Answer a) { service->loadTopic(QString(), QString(), QStringLiteral("1"), nullptr, a); });
    EXPECT_EQ(topic.status, LocalCommentService::StoreFailed);
    EXPECT_FALSE(service->isSignedIn());
}

}  // namespace
