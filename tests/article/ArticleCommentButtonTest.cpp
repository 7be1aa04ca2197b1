// The article page's comment button against a recording comment service.
#include "article/TLArticleCommentButton.h"
#include "core/Resources.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::runUntil;

TEST(ArticleCommentButton, TopicThenCountAsTheServiceAnswers)
{
    // A null topicID means no topic was found, so only one service call is made. A null shown
    // means no count was read and nothing was emitted. lit means the "22" image and the counted
    // badge colour.
    const struct {
        const char *what;
        int topicStatus;
        const char *topic;
        int countStatus;
        const char *count;
        QString topicID;       // null: no topic
        QString shown;         // null: no count answer read
        bool lit;
    } cases[] = {
        {"twelve", 0, R"({"topic_id":77})", 0, R"({"result":{"77":{"comments":12}}})", "77", "12", true},
        {"none", 0, R"({"topic_id":"77"})", 0, R"({"result":{"77":{"comments":0}}})", "77", "0", false},
        {"unreadable count", 0, R"({"topic_id":5})", 0, "not json", "5", "0", false},
        {"entry not an object", 0, R"({"topic_id":5})", 0, R"({"result":{"5":3}})", "5", "0", false},
        {"count refused", 0, R"({"topic_id":5})", 3, R"({"result":{"5":{"comments":4}}})", "5", QString(), false},
        {"no topic", 0, R"({"error_code":1})", 0, R"({"result":{"1":{"comments":4}}})", QString(), QString(), false},
        {"topic status is not read", 2, R"({"topic_id":8})", 0, R"({"result":{"8":{"comments":1}}})", "8", "1", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RecordingCommentService service;
        ScopedService<CommentService> scoped(&service);
        // Each answer is a status and a body, keyed by the service method it replies to.
        service.answers["loadTopic"] = {c.topicStatus, QString::fromUtf8(c.topic)};
        service.answers["topicCommentCount"] = {c.countStatus, QString::fromUtf8(c.count)};
        kit::View bar(QRectF(0, 0, 320, 49));
        TLArticleCommentButton part(&bar);
        part.addBadge({15, 17});
        QSignalSpy answered(&part, &TLArticleCommentButton::countAnswered);
        part.getTopicID(QStringLiteral("1001"));
        ASSERT_TRUE(kit::testing::waitIdle());
        kit::testing::flush();
        // The first call always asks for the topic with "", a null string and the article number.
        EXPECT_EQ(service.calls.first().args, QStringList({"", QString(), "1001"}));
        EXPECT_EQ(part.topicID(), c.topicID);
        // The count is requested only once a topic is found.
        EXPECT_EQ(service.calls.size(), c.topicID.isNull() ? 1 : 2);
        EXPECT_EQ(part.count(), c.shown);
        // countAnswered fires once for each count that is read, even when the body is unreadable
        // and "0" is shown.
        EXPECT_EQ(answered.size(), c.shown.isNull() ? 0 : 1);
        // Only a count of 1 or more lights the button and tints the badge.
        EXPECT_EQ(part.button()->image().cacheKey(), kit::Resources::image(c.lit ? "22" : "pinglun").cacheKey());
        EXPECT_EQ(part.badge()->badgeColor() == TLArticleBarButton::countedColor(), c.lit);
    }
}

TEST(ArticleCommentButton, ResetForgetsTopicAndCount)
{
    RecordingCommentService service;
    ScopedService<CommentService> scoped(&service);
    service.answers["topicCommentCount"] = {0, R"({"result":{"1":{"comments":4}}})"};
    kit::View bar(QRectF(0, 0, 320, 49));
    TLArticleCommentButton part(&bar);
    part.addBadge({15, 17});
    part.getTopicID(QStringLiteral("1001"));
    // The test waits until the count arrives, so reset runs only after the button has been filled.
    ASSERT_TRUE(runUntil([&] { return part.count() == "4"; }));
    // reset clears the topic and the count back to null and puts back the plain image and the
    // default badge colour.
    part.reset();
    EXPECT_TRUE(part.topicID().isNull());
    EXPECT_TRUE(part.count().isNull());
    EXPECT_EQ(part.button()->image().cacheKey(), kit::Resources::image("pinglun").cacheKey());
    EXPECT_EQ(part.badge()->badgeColor(), kit::CountBadge::defaultColor());
}
