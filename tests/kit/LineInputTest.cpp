#include "kit/SearchBar.h"
#include "kit/TextField.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

// Both inputs take their text and placeholder through the shared base, by
// name too (as the views are looked through by property), and text set by
// the program sends no change signal.
TEST(LineInput, TextAndPlaceholderByCallAndByPropertySendNoChange)
{
    struct Case {
        const char *name;
        std::function<LineInput *()> make;
        const char *changeSignal;
        int fontPixels;
    };
    const Case cases[] = {
        {"text field", [] { return new TextField; }, SIGNAL(textChanged(QString)), 17},
        {"search bar", [] { return new SearchBar; }, SIGNAL(textDidChange(QString)), 14},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LineInput> input(c.make());
        QSignalSpy changed(input.get(), c.changeSignal);
        input->setText(QStringLiteral("英雄"));
        EXPECT_EQ(input->lineEdit()->text(), QStringLiteral("英雄"));
        EXPECT_TRUE(input->setProperty("text", QStringLiteral("装备")));
        EXPECT_EQ(input->text(), QStringLiteral("装备"));
        EXPECT_TRUE(input->setProperty("placeholder", QStringLiteral("搜索")));
        EXPECT_EQ(input->placeholder(), QStringLiteral("搜索"));
        EXPECT_EQ(input->lineEdit()->placeholderText(), QStringLiteral("搜索"));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(input->font().pixelSize(), c.fontPixels);
        EXPECT_FALSE(input->isFirstResponder());
    }
}
