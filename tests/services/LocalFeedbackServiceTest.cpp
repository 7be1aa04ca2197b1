/*
 * Tests LocalFeedbackService on a per-test SQLite file. Every call goes through finish, which
 * requires the Done callback to run on a later run-loop turn and not inside the call. A null error
 * string means success. entries() shows only what the last fetchConversation loaded, so tests
 * post, then fetch, then read entries.
 */
#include "core/RunLoop.h"
#include "services/LocalFeedbackService.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Builds a valid message whose fields are compared after a fetch.
QJsonObject message(const QString &content)
{
    return {{QStringLiteral("content"), content},
            {QStringLiteral("gender"), QStringLiteral("1")},
            {QStringLiteral("age_group"), QStringLiteral("3")},
            {QStringLiteral("type"), QStringLiteral("user_reply")}};
}

class LocalFeedbackServiceTest : public ::testing::Test {
protected:
    QString path() const { return dir.path() + QStringLiteral("/feedback.sqlite"); }

    // The error the call finished with (null for none), checked to come later.
    template <class Call>
    QString finish(Call call)
    {
        // An optional tells "never called" apart from "called with a null error". A null QString
        // is success.
        std::optional<QString> error;
        call([&](const QString &e) { error = e; });
        EXPECT_FALSE(error.has_value()) << "finished inside the call";
        kit::RunLoop::flush();
        EXPECT_TRUE(error.has_value()) << "never finished";
        // The fallback is non-null, so a missing callback also fails the isNull checks in the
        // tests.
        return error.value_or(QStringLiteral("never finished"));
    }
    QString post(const QJsonObject &m)
    {
        return finish([&](FeedbackService::Done d) { service->postMessage(m, nullptr, d); });
    }
    QString fetch()
    {
        return finish([&](FeedbackService::Done d) { service->fetchConversation(nullptr, d); });
    }

    QTemporaryDir dir;
    std::unique_ptr<LocalFeedbackService> service = std::make_unique<LocalFeedbackService>(path());
};

TEST_F(LocalFeedbackServiceTest, PostedMessagesAreFetchedInOrderAndKept)
{
    // Fetching from an empty store succeeds with no entries.
    EXPECT_TRUE(fetch().isNull());
    EXPECT_TRUE(service->entries().isEmpty());

    EXPECT_TRUE(post(message(QStringLiteral("第一条建议"))).isNull());
    EXPECT_TRUE(post(message(QStringLiteral("   "))).isNull());  // spaces are a message too
    // Posting does not update entries(); only a fetch does.
    EXPECT_TRUE(service->entries().isEmpty());  // until fetched again

    EXPECT_TRUE(fetch().isNull());
    QJsonArray entries = service->entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0][QStringLiteral("content")].toString(), QStringLiteral("第一条建议"));
    EXPECT_EQ(entries[0][QStringLiteral("type")].toString(), QStringLiteral("user_reply"));
    EXPECT_EQ(entries[0][QStringLiteral("gender")].toString(), QStringLiteral("1"));
    EXPECT_EQ(entries[0][QStringLiteral("age_group")].toString(), QStringLiteral("3"));
    EXPECT_EQ(entries[1][QStringLiteral("content")].toString(), QStringLiteral("   "));

    // A new service on the same path fetches the same entries in the same order.
    service = std::make_unique<LocalFeedbackService>(path());
    fetch();
    EXPECT_EQ(service->entries(), entries);
}

TEST_F(LocalFeedbackServiceTest, MessagesWithoutTextAreRefused)
{
    // The cases are empty content, missing content, non-string content, and one character over
    // kMaxContentLength. Each must fail, and none may be stored.
    const QJsonObject cases[] = {
        message(QString()),
        QJsonObject{{QStringLiteral("type"), QStringLiteral("user_reply")}},
        QJsonObject{{QStringLiteral("content"), 12}},
        message(QString(LocalFeedbackService::kMaxContentLength + 1, QLatin1Char('x'))),
    };
    for (const QJsonObject &m : cases)
        EXPECT_FALSE(post(m).isNull());
    fetch();
    EXPECT_TRUE(service->entries().isEmpty());
}

// The owner is gone before flush, so the callback is skipped, yet the message is still stored.
TEST_F(LocalFeedbackServiceTest, AGoneScreenIsNotCalledBack)
{
    auto screen = std::make_unique<QObject>();
    bool called = false;
    service->postMessage(message(QStringLiteral("hi")), screen.get(), [&](const QString &) { called = true; });
    screen.reset();
    kit::RunLoop::flush();
    EXPECT_FALSE(called);
    fetch();
    EXPECT_EQ(service->entries().size(), 1);
}

// The same path gives the same non-empty id, and a different directory gives a different one.
TEST_F(LocalFeedbackServiceTest, DeviceIdIsStableForThisUser)
{
    const QString id = service->deviceId();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(LocalFeedbackService(path()).deviceId(), id);
    QTemporaryDir other;
    EXPECT_NE(LocalFeedbackService(other.path() + QStringLiteral("/f.sqlite")).deviceId(), id);
}

}  // namespace
