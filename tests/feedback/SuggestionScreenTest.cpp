/*
 * Drives the feedback screen end to end through FeedbackStage. The cases cover what it shows after
 * the fetch, the sides, pictures and heights of the bubbles at several device sizes, and the input
 * bar's frames. They also cover sending, a failed send, the bar following the keyboard, and the
 * keyboard manager being off while the screen shows. Helpers read the shown bubbles back in order
 * and compute the label height that a character-wrapped text needs, to compare with the screen's
 * own measurement.
 */
#include "FeedbackTestSupport.h"

#include "core/Device.h"
#include "core/Font.h"
#include "core/NotificationCenter.h"
#include "core/Resources.h"
#include "feedback/TLBubbleView.h"
#include "feedback/TLSuggestionConversation.h"
#include "feedback/TLSuggestionLayout.h"
#include "kit/Animation.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/KeyboardManager.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

using feedbacktest::entry;
using feedbacktest::FeedbackStage;
using kit::testing::flush;

namespace {

// Must equal the content of TLSuggestionConversation::welcomeEntry, which is always the first text
// shown.
const QString kWelcome = QStringLiteral("您好，我是产品经理，欢迎您给我们提供产品使用感受和建议。");

// After the welcome, these alternate sides left, right, left, right, left; master_reply lands on
// the left like dev_reply.
QJsonArray sampleConversation()
{
    return {entry(QStringLiteral("发送按钮有时点不动"), QStringLiteral("user_reply")),
            entry(QStringLiteral("收到，下个版本修复。"), QStringLiteral("dev_reply")),
            entry(QStringLiteral("谢谢！"), QStringLiteral("user_reply")),
            entry(QStringLiteral("感谢支持"), QStringLiteral("master_reply"))};
}

// Texts come in the order of bubbleLabels, so the welcome is first.
QStringList shownTexts(TLSuggestionViewController *vc)
{
    QStringList out;
    for (kit::Label *label : vc->bubbleLabels())
        out << label->text();
    return out;
}

// Developer-side bubbles start at x=10; user-side bubbles are narrower and end 10 from the right,
// so their left edge is elsewhere.
bool isLeftBubble(TLSuggestionViewController *vc, int i)
{
    return vc->bubbleViews().at(i)->frame().left() == 10;
}

// Lines the text takes when broken at any character, times the line height:
// what the bubble label must be given so that all of it shows.
double charWrappedHeight(const QString &text, double width)
{
    // An empty text needs no lines, so its bubble is padding alone.
    if (text.isEmpty())
        return 0;
    const QFont font = kit::Font::system(17);
    int lines = 0;
    // Each newline starts a paragraph laid out on its own, and an empty paragraph still counts as
    // one line.
    for (const QString &para : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(para, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int n = 0;
        // Lines are created until the text runs out, each given the label width; WrapAnywhere
        // breaks between any two characters, as a ByChar label does.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++n;
        }
        layout.endLayout();
        lines += qMax(n, 1);
    }
    // The height is rounded up to a whole point: 3 lines at a line height of 20.3 give 60.9, so
    // 61.
    return std::ceil(lines * QFontMetricsF(font).height());
}

}  // namespace

TEST(SuggestionScreen, OpensPresentedWithTheWelcomeAloneWhenTheServiceHasNothing)
{
    // With an empty canned conversation only the welcome can show.
    FeedbackStage s;
    ASSERT_TRUE(s.vc);
    EXPECT_EQ(s.nav->topViewController(), s.vc.data());
    EXPECT_EQ(s.vc->title(), QStringLiteral("在线反馈"));
    EXPECT_EQ(s.vc->feedback(), &s.service);
    EXPECT_FALSE(s.service.logEnabled);
    // Opening fetches exactly once and leaves the service's logging off.
    EXPECT_EQ(s.service.fetches, 1);
    EXPECT_TRUE(s.vc->view()->contentsImage().isNull());
    // No background picture is set, so the plain 240,240,240 gray shows behind the bubbles.
    EXPECT_EQ(s.vc->view()->backgroundColor(), QColor(240, 240, 240));

    ASSERT_EQ(shownTexts(s.vc), QStringList{kWelcome});
    EXPECT_TRUE(isLeftBubble(s.vc, 0));
    EXPECT_EQ(s.vc->bubbleViews().at(0)->frame().top(), 0);
    EXPECT_EQ(s.vc->m_data.size(), 1);

    // The base's back item closes the presented screen; it goes with its controller.
    s.vc->back();
    flush();
    // The navigation controller can be deleted after the close itself, so its QPointer is polled
    // until it turns null; the screen's pointer is null by then as well.
    EXPECT_TRUE(kit::testing::runUntil([&] { return !s.nav; }, 1000));
    EXPECT_FALSE(s.vc);
}

TEST(SuggestionScreen, FetchedEntriesFollowTheWelcomeInOrderOnTheirSides)
{
    FeedbackStage s(sampleConversation());
    const QStringList expected{kWelcome, QStringLiteral("发送按钮有时点不动"), QStringLiteral("收到，下个版本修复。"),
                               QStringLiteral("谢谢！"), QStringLiteral("感谢支持")};
    ASSERT_EQ(shownTexts(s.vc), expected);
    const bool left[] = {true, false, true, false, true};
    // Right-side bubbles are measured against the scroll view's width, not the screen width.
    const double scrollWidth = s.vc->m_scrollView->width();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        kit::ImageView *bubble = s.vc->bubbleViews().at(i);
        kit::Label *label = s.vc->bubbleLabels().at(i);
        EXPECT_EQ(isLeftBubble(s.vc, i), left[i]);
        if (!left[i]) {
            EXPECT_DOUBLE_EQ(bubble->frame().right(), scrollWidth - 10);
        }
        EXPECT_EQ(label->textColor(), left[i] ? QColor(Qt::black) : QColor(Qt::white));
        const QString picture = left[i] ? QStringLiteral("对话框1") : QStringLiteral("对话框2");
        // Equal cache keys show that the bubble uses the very pixmap the resource loader returns
        // for that picture name.
        EXPECT_EQ(bubble->image().cacheKey(), kit::Resources::image(picture).cacheKey());
        // Bubble views must be TLBubbleView, so the picture stretches with the layout's caps.
        auto *stretched = qobject_cast<TLBubbleView *>(bubble);
        ASSERT_NE(stretched, nullptr);
        EXPECT_EQ(stretched->capInsets(), TLSuggestionLayout::bubbleCaps());
    }
}

TEST(SuggestionScreen, AFailedFetchShowsOnlyTheWelcome)
{
    // The canned entries exist but the fetch fails, so they must not show.
    FeedbackStage s(sampleConversation(), QStringLiteral("offline"));
    EXPECT_EQ(shownTexts(s.vc), QStringList{kWelcome});
}

TEST(SuggestionScreen, BubbleHeightsFollowTheMeasuredTextAtEveryWidth)
{
    const QString longText = QStringLiteral("这个应用很好用，但是英雄的出装推荐希望能够更新得再快一些，"
                                            "另外铭文模拟器如果能保存多套方案就更好了。abcdefghijklmnopqrstuvwxyz");
    const QString hugeText = QString(6000, QChar(0x5B57));  // far taller than the cap
    const QJsonArray conversation{entry(longText, QStringLiteral("user_reply")),
                                  entry(QString(), QStringLiteral("dev_reply")),
                                  entry(QStringLiteral("短"), QStringLiteral("user_reply")),
                                  entry(hugeText, QStringLiteral("dev_reply"))};
    for (const char *device : {"iphone5", "iphone6", "iphone6plus", "ipad"}) {
        SCOPED_TRACE(device);
        // DeviceScope switches the screen size for this iteration only, so the stage is built
        // inside it.
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        FeedbackStage s(conversation);
        const double w = kit::Device::screenWidth();
        // At w=375 the label is about 261.4 wide and the pad about 50.5.
        const double labelWidth = 290 * w / 416;
        const double pad = 56 * w / 416;
        const auto bubbles = s.vc->bubbleViews();
        const auto labels = s.vc->bubbleLabels();
        ASSERT_EQ(bubbles.size(), 5);

        double previousBottom = -1;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const QString text = labels[i]->text();
            // Label i is conversation entry i−1, because the welcome is label 0; heights stop at
            // 2000.
            const double expected = qMin(charWrappedHeight(text, labelWidth), 2000.0);
            EXPECT_DOUBLE_EQ(labels[i]->frame().width(), labelWidth);
            EXPECT_DOUBLE_EQ(labels[i]->frame().height(), expected);
            EXPECT_DOUBLE_EQ(bubbles[i]->frame().height(), expected + pad);
            EXPECT_EQ(labels[i]->lineBreak(), kit::LineBreak::ByChar);
            if (i < 4) {  // below the cap every character shows
                // Joining the shown lines gives back the whole text, so nothing was clipped or
                // elided.
                EXPECT_EQ(labels[i]->displayedLines().join(QString()), text);
            }
            if (i == 0) {
                EXPECT_EQ(bubbles[i]->frame().top(), 0);
            } else {
                // Each bubble starts one gap of 5·w/416 below the one before it.
                EXPECT_NEAR(bubbles[i]->frame().top(), previousBottom + 5 * w / 416, 1e-9);
            }
            previousBottom = bubbles[i]->frame().bottom();
        }
        // The long message wraps, the empty one is padding only, the huge one stops at the cap.
        EXPECT_GT(labels[1]->frame().height(), labels[3]->frame().height());
        EXPECT_DOUBLE_EQ(bubbles[2]->frame().height(), pad);
        EXPECT_DOUBLE_EQ(labels[4]->frame().height(), 2000);

        kit::ScrollView *scroll = s.vc->m_scrollView;
        // The content height is the last bubble's bottom, with no padding below it.
        EXPECT_DOUBLE_EQ(scroll->contentSize().height(), previousBottom);
        EXPECT_DOUBLE_EQ(scroll->contentSize().width(), scroll->width());
        // Taller than the view: the last bubble's bottom sits on the view's bottom.
        EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), previousBottom - scroll->height());
    }
}

TEST(SuggestionScreen, InputBarAndConversationFrames)
{
    for (const char *device : {"iphone5", "iphone6plus", "ipad"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        FeedbackStage s;
        const double w = kit::Device::screenWidth();
        const double h = s.viewHeight();
        EXPECT_EQ(s.vc->view()->width(), w);
        // The conversation fills everything above the 45-point bar, and the bar runs the view's
        // full width at its bottom.
        EXPECT_EQ(s.inView(s.vc->m_scrollView), QRectF(0, 0, w, h - 45));
        EXPECT_EQ(s.inView(s.vc->bgView), QRectF(0, h - 45, w, 45));
        EXPECT_EQ(s.vc->bgView->backgroundColor(), QColor(0xEB, 0xEC, 0xEE));
        EXPECT_EQ(s.vc->m_textField->frame(), TLSuggestionLayout::fieldFrame(w));
        EXPECT_EQ(s.vc->m_textField->borderStyle(), kit::TextField::BorderStyle::RoundedRect);
        EXPECT_EQ(s.vc->m_button->frame(), TLSuggestionLayout::buttonFrame(w));
        EXPECT_EQ(s.vc->m_button->currentTitle(), QStringLiteral("发送"));
        // The pixel size is the layout's font size truncated to an int.
        EXPECT_EQ(s.vc->m_button->font().pixelSize(),
                  int(TLSuggestionLayout::buttonFontSize(w, kit::Device::screenHeight())));
        EXPECT_EQ(s.vc->m_button->cornerRadius(), 6);
        EXPECT_FALSE(s.vc->m_scrollView->showsVerticalScrollIndicator());
        EXPECT_FALSE(s.vc->m_scrollView->showsHorizontalScrollIndicator());
    }
}

TEST(SuggestionScreen, SendingPostsTheMessageClearsTheFieldAndShowsItOnTheRight)
{
    FeedbackStage s(sampleConversation());
    // Typing gives the field focus, which brings the keyboard up.
    kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("希望增加夜间模式"));
    ASSERT_EQ(s.vc->m_textField->text(), QStringLiteral("希望增加夜间模式"));
    ASSERT_TRUE(kit::KeyboardManager::instance().isVisible());

    kit::testing::tap(s.vc->m_button);
    // Posted and cleared at once; the keyboard goes.
    ASSERT_EQ(s.service.posted.size(), 1);
    EXPECT_EQ(s.service.posted[0], TLSuggestionConversation::message(QStringLiteral("希望增加夜间模式")));
    EXPECT_EQ(s.vc->m_textField->text(), QString());
    EXPECT_FALSE(kit::KeyboardManager::instance().isVisible());
    flush();

    // A successful post fetches again, which brings the new message in.
    EXPECT_EQ(s.service.fetches, 2);
    const QStringList texts = shownTexts(s.vc);
    ASSERT_EQ(texts.size(), 6);
    EXPECT_EQ(texts.last(), QStringLiteral("希望增加夜间模式"));
    EXPECT_FALSE(isLeftBubble(s.vc, 5));
    EXPECT_TRUE(s.vc->findChildren<kit::Toast *>().isEmpty());
}

TEST(SuggestionScreen, ReturnKeySendsAndOnlyAnEmptyFieldIsRefused)
{
    FeedbackStage s;
    // An empty field posts nothing and starts no extra fetch.
    kit::testing::tap(s.vc->m_button);  // empty: nothing
    EXPECT_TRUE(s.service.posted.isEmpty());
    EXPECT_EQ(s.service.fetches, 1);

    // Blanks pass canSend, so Return posts them unchanged.
    kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("   "));
    kit::testing::pressKey(s.vc->m_textField->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(s.service.posted.size(), 1);
    EXPECT_EQ(s.service.posted[0].value(QStringLiteral("content")).toString(), QStringLiteral("   "));
    // Calling the delegate again with the field empty still returns true but posts nothing.
    EXPECT_TRUE(s.vc->textFieldShouldReturn());
    EXPECT_EQ(s.service.posted.size(), 1);  // the field was emptied by the first send
}

TEST(SuggestionScreen, AFailedPostPutsTheTextBackAndSaysSo)
{
    FeedbackStage s(sampleConversation());
    s.service.postError = QStringLiteral("offline");
    kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("bug report"));
    s.vc->clicked();
    EXPECT_EQ(s.vc->m_textField->text(), QString());  // gone until the answer comes
    flush();

    EXPECT_EQ(s.vc->m_textField->text(), QStringLiteral("bug report"));
    const auto toasts = s.vc->view()->findChildren<kit::Toast *>();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0]->text(), TLSuggestionViewController::postFailedText());
    EXPECT_EQ(toasts[0]->look(), kit::Toast::Look::Warning);
    EXPECT_EQ(s.service.fetches, 1);  // no fetch after a failure
    EXPECT_EQ(shownTexts(s.vc).size(), 5);
}

TEST(SuggestionScreen, TextTypedWhileAPostFailsIsKeptAfterTheLostMessage)
{
    FeedbackStage s;
    s.service.postError = QStringLiteral("offline");
    kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("first"));
    // The field empties at send; text typed before the failure arrives is kept after the restored
    // message, so "first" plus " second" gives "first second".
    s.vc->clicked();
    s.vc->m_textField->setText(QStringLiteral(" second"));
    flush();
    EXPECT_EQ(s.vc->m_textField->text(), QStringLiteral("first second"));
}

TEST(SuggestionScreen, InputBarRidesTheKeyboardAndReturns)
{
    // Turns on the on-screen keyboard, so focus raises a keyboard with a height.
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    for (const char *device : {"iphone5", "iphone6plus", "ipad"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        FeedbackStage s(sampleConversation());
        const double h = s.viewHeight();
        const QRectF scrollFrame = s.inView(s.vc->m_scrollView);
        const double keyboard = kit::KeyboardManager::keyboardHeight();
        // Records the view's position on the screen, to check later that only the bar moved.
        const QPoint viewOnScreen = s.vc->view()->mapTo(s.screen.get(), QPoint(0, 0));

        kit::testing::tap(s.vc->m_textField);
        ASSERT_TRUE(s.vc->m_textField->isFirstResponder());
        flush();
        // The bar's bottom moves up by exactly the keyboard height.
        EXPECT_DOUBLE_EQ(s.inView(s.vc->bgView).bottom(), h - keyboard);
        EXPECT_EQ(s.inView(s.vc->m_scrollView), scrollFrame);  // the conversation keeps its size
        // The manager is off here: the screen itself was not lifted as well.
        EXPECT_EQ(s.vc->view()->mapTo(s.screen.get(), QPoint(0, 0)), viewOnScreen);

        // A tap on the conversation puts the keyboard away and the bar back.
        kit::testing::tap(s.vc->m_scrollView, QPointF(s.vc->m_scrollView->width() / 2, 20));
        EXPECT_FALSE(s.vc->m_textField->isFirstResponder());
        flush();
        EXPECT_DOUBLE_EQ(s.inView(s.vc->bgView).bottom(), h);
    }
}

// A desktop types on its own keyboard: the bar stays at the bottom while the
// field edits, with nothing blank below it.
TEST(SuggestionScreen, WithAHardwareKeyboardTheInputBarStaysAtTheBottom)
{
    for (const char *device : {"iphone4", "ipadpro"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        FeedbackStage s(sampleConversation());
        const double h = s.viewHeight();
        kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("还有一个问题"));
        ASSERT_TRUE(s.vc->m_textField->isFirstResponder());
        flush();
        EXPECT_DOUBLE_EQ(s.inView(s.vc->bgView).bottom(), h);
        // Saves a picture of the screen under the given group and name.
        kit::testing::screenshot(s.screen.get(), QStringLiteral("feedback"), QStringLiteral("hardware-keyboard"));
    }
}

TEST(SuggestionScreen, KeyboardMovesTheBarOverEightTenthsOfASecond)
{
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    FeedbackStage s;
    // From here animations run in real time, so advance can sample the bar partway through its
    // move.
    kit::Animation::setInstant(false);
    const double h = s.viewHeight();
    const double keyboard = kit::KeyboardManager::keyboardHeight();
    s.vc->m_textField->becomeFirstResponder();
    // At 0.4 of the 0.8-second move, the bar lies strictly between its two ends.
    kit::testing::advance(0.4);
    const double midway = s.inView(s.vc->bgView).bottom();
    EXPECT_LT(midway, h);
    EXPECT_GT(midway, h - keyboard);
    // 0.85 seconds have now passed in total, beyond the move's end, so the bar has arrived.
    kit::testing::advance(0.45);
    EXPECT_DOUBLE_EQ(s.inView(s.vc->bgView).bottom(), h - keyboard);

    // Hiding halfway through another move starts from where the bar is.
    s.vc->dismissKeyboard();
    kit::testing::advance(0.1);
    // 0.1 seconds after the hide starts, the bar has not yet reached the view's bottom.
    EXPECT_GT(s.inView(s.vc->bgView).bottom(), h - keyboard);
    kit::testing::advance(1);
    EXPECT_DOUBLE_EQ(s.inView(s.vc->bgView).bottom(), h);
}

TEST(SuggestionScreen, DraggingTheConversationHidesTheKeyboardButScrollingToTheEndDoesNot)
{
    QJsonArray many;
    // Twelve entries alternating user and developer sides, enough to make the content taller than
    // the view.
    for (int i = 0; i < 12; ++i)
        many.append(entry(QStringLiteral("第%1条消息").arg(i), i % 2 ? QStringLiteral("dev_reply") : QStringLiteral("user_reply")));
    FeedbackStage s(many);
    kit::ScrollView *scroll = s.vc->m_scrollView;
    const double bottom = scroll->contentSize().height() - scroll->height();
    ASSERT_GT(bottom, 0);
    // Opening scrolls to the end, so the last message shows.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), bottom);

    // Scrolling to the top means the next tap must bring the end back into view.
    scroll->setContentOffset(QPointF(0, 0));
    kit::testing::tap(s.vc->m_textField);
    ASSERT_TRUE(s.vc->m_textField->isFirstResponder());
    // Editing brings the end of the conversation into view and keeps the keyboard.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y(), bottom);
    EXPECT_TRUE(s.vc->m_textField->isFirstResponder());

    // A 200-point downward drag by the user dismisses the keyboard, unlike the scroll the screen
    // made by itself.
    kit::testing::drag(scroll, QPointF(100, 100), QPointF(100, 300));
    flush();
    EXPECT_FALSE(s.vc->m_textField->isFirstResponder());
}

TEST(SuggestionScreen, KeyboardManagerIsOffOnlyWhileTheScreenShows)
{
    auto &manager = kit::KeyboardManager::instance();
    // The manager and its toolbar both start on.
    ASSERT_TRUE(manager.isEnabled());
    ASSERT_TRUE(manager.isToolbarEnabled());
    const QString willShow = QString::fromLatin1(kit::KeyboardManager::WillShow);
    const int observersBefore = kit::NotificationCenter::defaultCenter().observerCount(willShow);
    {
        FeedbackStage s;
        EXPECT_FALSE(manager.isEnabled());
        EXPECT_FALSE(manager.isToolbarEnabled());
        // The screen adds one WillShow observer of its own while it shows.
        EXPECT_EQ(kit::NotificationCenter::defaultCenter().observerCount(willShow), observersBefore + 1);

        s.vc->back();
        flush();
        // Leaving turns the manager back on but leaves its toolbar off.
        EXPECT_TRUE(manager.isEnabled());
        EXPECT_FALSE(manager.isToolbarEnabled());
        ASSERT_TRUE(kit::testing::runUntil([&] { return !s.vc; }, 1000));
    }
    // The observer goes when the screen is destroyed, so the count returns to where it started.
    EXPECT_EQ(kit::NotificationCenter::defaultCenter().observerCount(willShow), observersBefore);
}

TEST(SuggestionScreen, AScreenMadeAheadFetchesOnlyWhenShown)
{
    // As handed to the feedback client at launch: made now, shown whenever.
    RecordingFeedbackService service;
    ScopedService<FeedbackService> scoped(&service);
    service.conversation = sampleConversation();
    // The factory builds the screen at once, yet nothing is fetched until it is presented.
    service.setFeedbackScreenFactory([] { return new kit::NavigationController(new TLSuggestionViewController); },
                                     true);
    QPointer<kit::NavigationController> nav = qobject_cast<kit::NavigationController *>(service.screenFactory());
    ASSERT_TRUE(nav);
    flush();
    EXPECT_EQ(service.fetches, 0);

    kit::Screen screen;
    auto *window = new kit::Window(&screen);
    auto *root = new kit::ViewController;
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->present(nav, false);
    flush();
    // Presenting loads the screen, which fetches once and then shows the welcome and four entries.
    EXPECT_EQ(service.fetches, 1);
    auto *vc = qobject_cast<TLSuggestionViewController *>(nav->topViewController());
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(shownTexts(vc).size(), 5);
}

TEST(SuggestionScreen, AnAnswerAfterTheScreenIsGoneIsDropped)
{
    RecordingFeedbackService service;
    ScopedService<FeedbackService> scoped(&service);
    service.conversation = sampleConversation();
    {
        // The screen lives on the stack and is never presented; its destructor runs at the closing
        // brace, before the answer is delivered.
        TLSuggestionViewController vc;
        vc.view();  // loads and asks for the conversation
        EXPECT_EQ(service.fetches, 1);
    }
    flush();  // the answer finds nobody and must not crash
    SUCCEED();
}
