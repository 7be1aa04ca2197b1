/*
 * Checks the conversation helpers and the layout arithmetic as pure functions, without building a
 * screen. afterFetch puts the welcome entry first and drops the service's entries when the fetch
 * fails. isDeveloperSide picks a bubble's side from its index and type. message, canSend and
 * restoredText cover sending. The layout functions scale a 375-point design to the screen width
 * and stack bubbles downward.
 */
#include "core/Device.h"
#include "feedback/TLSuggestionConversation.h"
#include "feedback/TLSuggestionLayout.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
// Builds a service-style entry with only a content string and a type string.
QJsonObject entry(const QString &content, const QString &type)
{
    return {{QStringLiteral("content"), content}, {QStringLiteral("type"), type}};
}
}  // namespace

TEST(FeedbackConversation, WelcomeEntryLeadsAndAFailedFetchKeepsOnlyIt)
{
    const QJsonArray service{entry(QStringLiteral("a"), QStringLiteral("user_reply")),
                             entry(QStringLiteral("b"), QStringLiteral("dev_reply"))};
    const QJsonObject welcome = TLSuggestionConversation::welcomeEntry();
    EXPECT_EQ(welcome.value(QStringLiteral("content")).toString(),
              QStringLiteral("您好，我是产品经理，欢迎您给我们提供产品使用感受和建议。"));
    EXPECT_EQ(welcome.value(QStringLiteral("type")).toString(), QStringLiteral("master_reply"));

    // On success the fetched entries follow the welcome in their own order, so index 0 is the
    // welcome.
    const QJsonArray ok = TLSuggestionConversation::afterFetch(true, service);
    ASSERT_EQ(ok.size(), 3);
    EXPECT_EQ(ok.at(0).toObject(), welcome);
    EXPECT_EQ(ok.at(1).toObject(), service.at(0).toObject());
    EXPECT_EQ(ok.at(2).toObject(), service.at(1).toObject());

    EXPECT_EQ(TLSuggestionConversation::afterFetch(false, service), QJsonArray{welcome});
    // An empty successful fetch gives the same single-entry list as a failed one.
    EXPECT_EQ(TLSuggestionConversation::afterFetch(true, {}), QJsonArray{welcome});
}

TEST(FeedbackConversation, SideOfEachEntry)
{
    // Past index 0 the type must match exactly: dev_reply and master_reply give the developer
    // side, while a differently cased type, an empty type or no type at all fall to the user side.
    const struct {
        int index;
        QJsonObject entry;
        bool developer;
    } cases[] = {
        {0, entry(QStringLiteral("x"), QStringLiteral("user_reply")), true},  // the first is always the welcome side
        {1, entry(QStringLiteral("x"), QStringLiteral("user_reply")), false},
        {1, entry(QStringLiteral("x"), QStringLiteral("dev_reply")), true},
        {2, entry(QStringLiteral("x"), QStringLiteral("master_reply")), true},
        {3, entry(QStringLiteral("x"), QStringLiteral("Dev_Reply")), false},
        {3, entry(QStringLiteral("x"), QString()), false},
        {4, QJsonObject{{QStringLiteral("content"), QStringLiteral("no type")}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        SCOPED_TRACE(c.entry.value(QStringLiteral("type")).toString().toStdString());
        EXPECT_EQ(TLSuggestionConversation::isDeveloperSide(c.index, c.entry), c.developer);
    }
}

TEST(FeedbackConversation, MessageAndWhatMaySend)
{
    // gender and age_group are fixed strings, not numbers, whatever the text is.
    const QJsonObject m = TLSuggestionConversation::message(QStringLiteral("很好用"));
    EXPECT_EQ(m, (QJsonObject{{QStringLiteral("content"), QStringLiteral("很好用")},
                              {QStringLiteral("gender"), QStringLiteral("1")},
                              {QStringLiteral("age_group"), QStringLiteral("3")},
                              {QStringLiteral("type"), QStringLiteral("user_reply")}}));
    // Only the empty string is refused; blanks alone may be sent.
    EXPECT_FALSE(TLSuggestionConversation::canSend(QString()));
    EXPECT_TRUE(TLSuggestionConversation::canSend(QStringLiteral("   ")));
    // The lost message comes first and the newer field text is appended as it is, with no
    // separator added.
    EXPECT_EQ(TLSuggestionConversation::restoredText(QStringLiteral("lost"), QString()), QStringLiteral("lost"));
    EXPECT_EQ(TLSuggestionConversation::restoredText(QStringLiteral("lost"), QStringLiteral(" new")),
              QStringLiteral("lost new"));
}

TEST(FeedbackLayout, InputBarControlsMeetAtEveryWidth)
{
    for (double w : {320.0, 375.0, 414.0, 768.0, 1024.0}) {
        SCOPED_TRACE(w);
        const QRectF field = TLSuggestionLayout::fieldFrame(w);
        const QRectF button = TLSuggestionLayout::buttonFrame(w);
        // Widths scale from a 375-point design whose parts add up to it, 20+265+10+60+20; at 320
        // the field starts at 17.07 and is 226.13 wide.
        EXPECT_DOUBLE_EQ(field.left(), 20 * w / 375);
        EXPECT_DOUBLE_EQ(field.width(), 265 * w / 375);
        EXPECT_DOUBLE_EQ(button.width(), 60 * w / 375);
        EXPECT_NEAR(button.left() - field.right(), 10 * w / 375, 1e-9);
        EXPECT_NEAR(w - button.right(), 20 * w / 375, 1e-9);
        for (const QRectF &r : {field, button}) {
            EXPECT_DOUBLE_EQ(r.height(), 30);
            // Both controls are 30 high at any width and centred in the bar.
            EXPECT_DOUBLE_EQ(r.center().y(), TLSuggestionLayout::kBarHeight / 2);
        }
    }
}

TEST(FeedbackLayout, SendButtonFontByScreen)
{
    const struct {
        const char *device;
        double size;
    } cases[] = {{"iphone4", 13}, {"iphone5", 13}, {"iphone6", 14}, {"iphone6plus", 15}, {"ipad", 13}, {"ipadpro", 13}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.device);
        // Profiles come from the device table; the smallest and the tablet screens get 13, the two
        // middle widths 14 and 15.
        const kit::DeviceProfile *d = kit::Device::find(QString::fromLatin1(c.device));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(TLSuggestionLayout::buttonFontSize(d->width, d->height), c.size);
    }
}

TEST(FeedbackLayout, BubblesStackDownWithTheirSides)
{
    const double w = 375;
    const double scrollWidth = 375;
    // Each pair gives a side (true for the developer side) and a text height; frames come out in
    // the same order.
    const auto frames = TLSuggestionLayout::bubbleFrames(w, scrollWidth, {{true, 24}, {false, 48}, {true, 0}});
    ASSERT_EQ(frames.size(), 3);
    // At w=375, pad is 56·375/416 ≈ 50.48 and gap ≈ 4.51.
    const double pad = 56 * w / 416;
    const double gap = 5 * w / 416;

    // Developer bubbles sit at x=10; a user bubble is 10 narrower and ends 10 from the scroll
    // view's right edge.
    EXPECT_EQ(frames[0].bubble, QRectF(10, 0, 346 * w / 416, 24 + pad));
    // The label's top is the same 28·w/416 in both bubbles, so label frames are measured from
    // their own bubble.
    EXPECT_EQ(frames[0].label, QRectF(28 * w / 416, 28 * w / 416, 290 * w / 416, 24));

    EXPECT_DOUBLE_EQ(frames[1].bubble.top(), frames[0].bubble.bottom() + gap);
    EXPECT_DOUBLE_EQ(frames[1].bubble.width(), 346 * w / 416 - 10);
    EXPECT_DOUBLE_EQ(frames[1].bubble.right(), scrollWidth - 10);
    EXPECT_DOUBLE_EQ(frames[1].bubble.height(), 48 + pad);
    EXPECT_EQ(frames[1].label, QRectF(13 * w / 320, 28 * w / 416, 290 * w / 416, 48));

    // An empty message still makes a bubble of the padding alone.
    EXPECT_DOUBLE_EQ(frames[2].bubble.height(), pad);
    EXPECT_DOUBLE_EQ(TLSuggestionLayout::contentHeight(frames), frames[2].bubble.bottom());
    EXPECT_EQ(TLSuggestionLayout::contentHeight({}), 0);

    double offset = -1;
    // bottomOffset reports an offset only when the content is taller than the view: 700 in 500
    // gives 200, while 300 in 300 gives false.
    EXPECT_FALSE(TLSuggestionLayout::bottomOffset(300, 300, &offset));
    EXPECT_TRUE(TLSuggestionLayout::bottomOffset(700, 500, &offset));
    EXPECT_EQ(offset, 200);
}
