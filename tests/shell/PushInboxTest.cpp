/*
 * Pins the rules of TLPushInbox. It holds one push payload at a time and gives each hold a new
 * number, even for equal payloads. A banner or forget call that names an older number leaves the
 * newer payload alone. The tests also check how payload values and the alert are turned into text.
 */
#include "app/TLPushInbox.h"

#include <gtest/gtest.h>

namespace {
QJsonObject push(const char *aid)
{
    return QJsonObject{{"aid", QString::fromLatin1(aid)}};
}
}  // namespace

TEST(PushInbox, HoldsOnePayloadAtATimeEachWithItsOwnNumber)
{
    TLPushInbox inbox;
    EXPECT_TRUE(inbox.isEmpty());
    // Holding again replaces the payload. Only the number tells the two pushes apart, which is why
    // forget(first) leaves the second payload in place.
    const quint64 first = inbox.hold(push("1"));
    const quint64 second = inbox.hold(push("1"));
    EXPECT_NE(first, second) << "equal payloads are still two pushes";
    EXPECT_EQ(inbox.number(), second);
    EXPECT_FALSE(inbox.holds(first));
    EXPECT_TRUE(inbox.holds(second));

    inbox.forget(first);
    EXPECT_EQ(inbox.payload(), push("1")) << "an earlier push's banner leaves the later payload";
    // take hands over the payload and empties the inbox, so a second take returns an empty object.
    EXPECT_EQ(inbox.take(), push("1"));
    EXPECT_TRUE(inbox.isEmpty());
    EXPECT_FALSE(inbox.holds(second)) << "a payload acted on is held no more";
    EXPECT_TRUE(inbox.take().isEmpty());

    const quint64 third = inbox.hold(push("3"));
    inbox.forget(third);
    EXPECT_TRUE(inbox.isEmpty());
}

TEST(PushInbox, APayloadWaitsOnlyForItsOwnBanner)
{
    // A payload waits only while the banner shown for its own number is up. A later push or the
    // banner going away ends the wait, and with no banner it never waits.
    const struct {
        const char *name;
        bool bannerForHeld;  // the banner up shows the payload held now
        bool laterPush;      // another push came after the banner's
        bool bannerGone;
        bool waits;
    } cases[] = {
        {"own banner up", true, false, false, true},
        {"banner of an earlier push", true, true, false, false},
        {"banner gone", true, false, true, false},
        {"no banner", false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLPushInbox inbox;
        const quint64 number = inbox.hold(push("1"));
        if (c.bannerForHeld)
            inbox.bannerShown(number);
        if (c.laterPush)
            inbox.hold(push("2"));
        if (c.bannerGone)
            inbox.bannerGone();
        EXPECT_EQ(inbox.waitsForItsBanner(), c.waits);
    }
}

TEST(PushInbox, ValuesAndAlertAsText)
{
    const QJsonObject payload{{"url", "http://a/b"}, {"aid", 42}, {"flag", true}, {"none", QJsonValue()}};
    const struct {
        const char *key;
        QString text;
    } values[] = {{"url", "http://a/b"}, {"aid", "42"}, {"flag", ""}, {"none", ""}, {"missing", ""}};
    for (const auto &c : values)
        EXPECT_EQ(TLPushInbox::payloadText(payload, QString::fromLatin1(c.key)), c.text) << c.key;

    const struct {
        QJsonObject payload;
        QString text;
    } alerts[] = {
        {QJsonObject{{"aps", QJsonObject{{"alert", "新文章"}}}}, "新文章"},
        {QJsonObject{{"aps", QJsonObject{{"alert", QJsonObject{{"title", "标题"}, {"body", "正文"}}}}}}, "标题\n正文"},
        {QJsonObject{{"aps", QJsonObject{{"alert", QJsonObject{{"body", "正文"}}}}}}, "正文"},
        {QJsonObject{{"aid", "1"}}, ""},
    };
    for (const auto &c : alerts)
        EXPECT_EQ(TLPushInbox::alertText(c.payload), c.text) << c.text.toStdString();
}
