/*
 * Tests Toast on a screen-sized window whose host view starts 64 points down. The tests pin down
 * the toast's lifecycle. It leaves by itself after 2 seconds. Its look defaults to Warning. Each
 * host holds one toast, and a newer toast replaces the older one and keeps its own timer. Toasts
 * on different hosts coexist. A toast is centred on its host and wraps long text. Touches pass
 * through it. Finally, nothing fires after an early dismiss or after the host is deleted.
 */
#include "core/Device.h"
#include "kit/OverlayText.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::findByText;
using kit::testing::tap;

namespace {

// Each test gets a fresh window, owned by the unique_ptr, with host as its child view. A test may
// delete host itself.
class ToastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        host = new View(QRectF(0, 64, Device::screenWidth(), Device::screenHeight() - 64), window.get());
        window->show();
    }
    // This searches the whole window tree, so it finds a toast on any host.
    bool showing(const QString &text) { return findByText(window.get(), text) != nullptr; }

    std::unique_ptr<View> window;
    View *host = nullptr;
};

TEST_F(ToastTest, GoesByItselfAfterTwoSeconds)
{
    for (Toast::Look look : {Toast::Look::Warning, Toast::Look::Success}) {
        QPointer<Toast> toast = Toast::show(host, QStringLiteral("网络不稳定，请重新加载"), look);
        EXPECT_EQ(toast->look(), look);
        // At 1.9 s the toast is still showing; the next 0.1 s reaches the 2-second mark.
        advance(1.9);
        EXPECT_TRUE(showing(QStringLiteral("网络不稳定，请重新加载")));
        advance(0.1);
        EXPECT_FALSE(showing(QStringLiteral("网络不稳定，请重新加载")));
        // The toast is expected to be deleted once it leaves, not just hidden.
        EXPECT_TRUE(toast.isNull());
    }
}

TEST_F(ToastTest, WarningIsTheDefaultLook)
{
    EXPECT_EQ(Toast::show(host, QStringLiteral("点赞失败"))->look(), Toast::Look::Warning);
    EXPECT_EQ(Toast::showSuccess(host, QStringLiteral("已收藏"))->look(), Toast::Look::Success);
}

TEST_F(ToastTest, ANewToastReplacesTheOldOneAndKeepsItsOwnTime)
{
    Toast::showSuccess(host, QStringLiteral("已收藏"));
    advance(1.5);
    // At 1.5 s the second toast replaces the first, leaving only one Toast child on host.
    Toast::showSuccess(host, QStringLiteral("已取消"));
    EXPECT_FALSE(showing(QStringLiteral("已收藏")));
    EXPECT_EQ(host->findChildren<Toast *>().size(), 1);

    // The first toast's timer must not take the second one with it.
    advance(1.0);
    EXPECT_TRUE(showing(QStringLiteral("已取消")));
    // At 3.5 s the second toast has been up for its own 2 seconds, so now it goes.
    advance(1.0);
    EXPECT_FALSE(showing(QStringLiteral("已取消")));
}

TEST_F(ToastTest, ToastsOnDifferentHostsLiveSideBySide)
{
    auto *other = new View(QRectF(0, 0, 100, 100), window.get());
    Toast::show(host, QStringLiteral("刷新成功"));
    Toast::show(other, QStringLiteral("修改成功"));
    EXPECT_TRUE(showing(QStringLiteral("刷新成功")));
    EXPECT_TRUE(showing(QStringLiteral("修改成功")));
}

TEST_F(ToastTest, IsCentredOverItsHostAndWrapsLongText)
{
    auto *shortToast = Toast::show(host, QStringLiteral("已收藏"));
    // The toast is centred on its host within 1 point, in the host's own coordinates.
    EXPECT_NEAR(shortToast->geometry().center().x(), host->width() / 2.0, 1.0);
    EXPECT_NEAR(shortToast->geometry().center().y(), host->height() / 2.0, 1.0);
    const int shortHeight = shortToast->height();

    auto *longToast = Toast::show(host, QStringLiteral("用户名长度应小于16位且不含空格等特殊字符，请重新输入后再试一次"));
    // Long text must wrap inside the host's width rather than widen the toast past it.
    EXPECT_LT(longToast->width(), host->width());
    EXPECT_GT(longToast->height(), shortHeight);  // more than one line
    EXPECT_NEAR(longToast->geometry().center().x(), host->width() / 2.0, 1.0);
}

TEST_F(ToastTest, LetsTouchesThrough)
{
    int taps = 0;
    auto *button = new OverlayText(QStringLiteral("按钮"), QFont(), Qt::black, host);
    button->setFrame(host->bounds());
    QObject::connect(button, &OverlayText::tapped, [&] { ++taps; });
    Toast::show(host, QStringLiteral("请选择性别"));
    // This taps the host's centre, where the toast sits. The button beneath must still get the
    // tap.
    tap(host);  // the middle, right under the toast
    EXPECT_EQ(taps, 1);
}

TEST_F(ToastTest, DismissedEarlyOrWithItsHostGoneNothingFiresLater)
{
    QPointer<Toast> toast = Toast::show(host, QStringLiteral("修改失败"));
    toast->dismiss();
    // A short advance lets the dismissed toast be deleted.
    advance(0.01);
    EXPECT_TRUE(toast.isNull());

    Toast::show(host, QStringLiteral("修改失败"));
    delete host;
    // The toast went with its host, so its pending timer must do nothing when it comes due.
    advance(5);  // must not touch the deleted toast
    EXPECT_FALSE(showing(QStringLiteral("修改失败")));
}

TEST_F(ToastTest, EmptyTextStillShowsTheIcon)
{
    auto *toast = Toast::show(host, QString());
    // Even with no text, the toast has a size, from the icon it still shows.
    EXPECT_GT(toast->width(), 0);
    EXPECT_GT(toast->height(), 0);
}

}  // namespace
