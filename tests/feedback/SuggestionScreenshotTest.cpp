/*
 * Takes feedback-screen screenshots on three device profiles, one before and one after typing into
 * the reply field, so each pair shows the same conversation with the keyboard down and then up.
 * The test stops on a device if typing did not raise the keyboard.
 */
#include "FeedbackTestSupport.h"

#include "kit/KeyboardManager.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using feedbacktest::entry;
using feedbacktest::FeedbackStage;

TEST(SuggestionScreenshots, ConversationWithKeyboardDownAndUp)
{
    // Switched on once, before the loop, so that the typing in every device scope can raise the
    // keyboard.
    kit::KeyboardManager::instance().setOnScreenKeyboard(true);
    const QJsonArray conversation{
        entry(QStringLiteral("英雄详情页的技能介绍有错别字，麻烦看一下。"), QStringLiteral("user_reply")),
        entry(QStringLiteral("感谢反馈！我们已经改正了，下个版本上线。"), QStringLiteral("dev_reply")),
        entry(QStringLiteral("另外希望铭文模拟器可以保存多套方案，每次重新配置太麻烦了。"),
              QStringLiteral("user_reply")),
        entry(QStringLiteral("好的，已经记下来了。"), QStringLiteral("master_reply")),
        entry(QStringLiteral("谢谢！"), QStringLiteral("user_reply")),
    };
    for (const char *device : kit::testing::screenProfiles({"iphone5", "iphone6plus", "ipad"})) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        FeedbackStage s(conversation);
        kit::testing::screenshot(s.screen.get(), QStringLiteral("feedback"), QStringLiteral("keyboard-down"));
        kit::testing::typeText(s.vc->m_textField->lineEdit(), QStringLiteral("还有一个问题"));
        ASSERT_TRUE(kit::KeyboardManager::instance().isVisible());
        kit::testing::screenshot(s.screen.get(), QStringLiteral("feedback"), QStringLiteral("keyboard-up"));
    }
}
