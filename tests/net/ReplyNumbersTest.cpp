// Where reply numbers become integers: a number out of range, or not whole,
// reads as unset instead of being cast.
#include "account/TLRegisterRules.h"
#include "comment/TLCommentReplies.h"
#include "net/TLNetworkTool.h"
#include "net/TLPlayer.h"
#include "support/ServerFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

// Parses the text and returns its top-level object as a value; text that is not a JSON object
// comes back as an empty object.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

}  // namespace

// Among these replies only the whole status 3 succeeds. ±1e300 and ±0.5 fall back to the generic
// network-error text, and a "msg" in the reply is shown in its place even when the status itself
// is unusable.
TEST(ReplyNumbers, RegistrationSucceedsOnlyOnAWholeStatusInRange)
{
    struct Case {
        const char *reply;
        bool success;
        const char *message;
    } cases[] = {
        {R"({"status":3})", true, "注册成功，请点击返回登陆"},
        {R"({"status":1e300})", false, "网络出错了!"},
        {R"({"status":-1e300})", false, "网络出错了!"},
        {R"({"status":0.5})", false, "网络出错了!"},
        {R"({"status":-0.5})", false, "网络出错了!"},
        {R"({"status":1e300,"msg":"维护中"})", false, "维护中"},
    };
    for (const Case &c : cases) {
        const auto outcome = TLRegisterRules::replyOutcome(json(c.reply));
        EXPECT_EQ(outcome.success, c.success) << c.reply;
        // Asserting first stops the case before the message is dereferenced when none was set.
        ASSERT_TRUE(outcome.message.has_value()) << c.reply;
        EXPECT_EQ(outcome.message->text.toStdString(), c.message) << c.reply;
    }
}

// The answer arrives as text, and a quoted "12" counts like 12. -1e19 lies below the qint64
// minimum of about -9.22e18 and reads as unset, as do 1e300 and 2.5.
TEST(ReplyNumbers, LikeCountsOutOfRangeAreUnset)
{
    struct Case {
        const char *answer;
        std::optional<qint64> count;
    } cases[] = {
        {R"({"count":12})", 12},
        {R"({"count":"12"})", 12},
        {R"({"count":1e300})", std::nullopt},
        {R"({"count":-1e19})", std::nullopt},
        {R"({"count":2.5})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TLCommentReplies::likeCount(QString::fromUtf8(c.answer)), c.count) << c.answer;
}

// Each of these lies beyond qint64 (the string has 20 digits), so the date stays empty. 86400
// seconds after the epoch in UTC is one day on, shown as month-day and time.
TEST(ReplyNumbers, ASendDateOutOfRangeShowsNothing)
{
    const QTimeZone utc = QTimeZone::utc();
    for (const char *entry : {R"({"senddate":1e300})", R"({"senddate":"99999999999999999999"})",
                              R"({"senddate":-1e300})"}) {
        EXPECT_EQ(TLPlayer::fromJson(json(entry).toObject(), utc).senddate, QStringLiteral("")) << entry;
    }
    EXPECT_EQ(TLPlayer::fromJson(json(R"({"senddate":86400})").toObject(), utc).senddate,
              QStringLiteral("01-02 00:00:00"));
}

class ReplyNumbersFromTheServer : public ServerFixture {};

// 4294967297 is 2^32 + 1, past the int range, so it gives 0 both as a number and as text, as does
// the fractional 1.5.
TEST_F(ReplyNumbersFromTheServer, ANextBeyondTheIntegerRangeIsZero)
{
    struct Case {
        const char *body;
        int next;
    } cases[] = {
        {R"({"data":[],"next":2})", 2},
        {R"({"data":[],"next":1e300})", 0},
        {R"({"data":[],"next":4294967297})", 0},
        {R"({"data":[],"next":"4294967297"})", 0},
        {R"({"data":[],"next":1.5})", 0},
    };
    for (const Case &c : cases) {
        // Clearing first makes each case's body the only reply set for /index.php.
        server->clearFaults();
        server->setFault(QStringLiteral("/index.php"), SampleFault::reply(c.body));
        // Starting at -1 lets the wait tell a delivered 0 apart from no callback yet.
        int next = -1;
        TLNetworkTool::shareTool().requestSizePageDataWithTypeID(
            "31323", 10, 1, [&next](const QList<TLKorvashItem> &, int n) { next = n; }, {});
        ASSERT_TRUE(waitFor([&] { return next >= 0; })) << c.body;
        EXPECT_EQ(next, c.next) << c.body;
    }
}
