// Pictures of every overlay at a small phone and a tablet, for looking at.
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Alert.h"
#include "kit/CountBadge.h"
#include "kit/DropDownBanner.h"
#include "kit/ImageViewer.h"
#include "kit/NotificationBar.h"
#include "kit/OverlayText.h"
#include "kit/ProgressHud.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"
#include "support/BannerColors.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::DeviceScope;
using kit::testing::flush;

namespace {

class OverlayScreenshotTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { device = std::make_unique<DeviceScope>(QString::fromLatin1(GetParam())); }
    void TearDown() override { device.reset(); }

    // A window with a navigation bar and a page under it.
    std::unique_ptr<View> makeWindow()
    {
        auto window = std::make_unique<View>();
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        window->setBackgroundColor(QColor(0xE7, 0xEA, 0xDE));
        auto *bar = new View(QRectF(0, 0, Device::screenWidth(), 64), window.get());
        bar->setBackgroundColor(QColor(0x16, 0x48, 0x79));
        auto *title = new OverlayText(QStringLiteral("峡谷指南"), Font::boldSystem(18), Qt::white, bar);
        title->setAlignment(Qt::AlignCenter);
        title->setFrame(QRectF(0, 20, Device::screenWidth(), 44));
        page = new View(QRectF(0, 64, Device::screenWidth(), Device::screenHeight() - 64), window.get());
        auto *body = new OverlayText(QStringLiteral("英雄资料、出装推荐与铭文搭配，每日更新。"), Font::system(16),
                                     QColor(0x33, 0x33, 0x33), page);
        body->setFrame(QRectF(15, 15, Device::screenWidth() - 30, 60));
        window->show();
        return window;
    }
    void shoot(QWidget *window, const QString &step)
    {
        const QString path = kit::testing::screenshot(window, QStringLiteral("Overlays"), step);
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }

    std::unique_ptr<DeviceScope> device;
    View *page = nullptr;
};

TEST_P(OverlayScreenshotTest, Alerts)
{
    auto window = makeWindow();
    auto *alert = Alert::show(page, QStringLiteral("提示"), QStringLiteral("用户名或密码错误，请检查后重新输入。"));
    shoot(window.get(), QStringLiteral("alert"));
    delete alert;
    alert = Alert::show(page, QStringLiteral("登出"), QStringLiteral("注销成功"),
                        {QStringLiteral("取消"), QStringLiteral("确定")});
    shoot(window.get(), QStringLiteral("alert-two-buttons"));
    delete alert;
    Alert::show(page, QString(), QStringLiteral("登陆成功!"));
    shoot(window.get(), QStringLiteral("alert-no-title"));
}

TEST_P(OverlayScreenshotTest, Toasts)
{
    auto window = makeWindow();
    Toast::show(page, QStringLiteral("网络不稳定，请重新加载"));
    shoot(window.get(), QStringLiteral("toast-warning"));
    Toast::showSuccess(page, QStringLiteral("已收藏"));
    shoot(window.get(), QStringLiteral("toast-success"));
    Toast::show(page, QStringLiteral("用户名长度应小于16位且不含空格等特殊字符，密码应由6~20位字母与数字组成"));
    shoot(window.get(), QStringLiteral("toast-long"));
}

TEST_P(OverlayScreenshotTest, NotificationBars)
{
    auto window = makeWindow();
    const std::pair<NotificationBar::Style, QString> bars[] = {
        {NotificationBar::Success, QStringLiteral("注册成功，请点击返回登陆")},
        {NotificationBar::Warning, QStringLiteral("密码应由6~20位字母与数字组成")},
        {NotificationBar::Error, QStringLiteral("我们已将更改密码邮件发送至您的邮箱,请查收!更改密码失败,请联系管理员!")},
    };
    double y = 64;
    for (const auto &[style, text] : bars) {
        // One bar per host, so each gets a host of its own here.
        auto *host = new View(QRectF(0, 0, window->width(), window->height()), window.get());
        host->setUserInteractionEnabled(false);
        auto *bar = NotificationBar::show(host, text, style, y);
        y += bar->height() + 10;
    }
    shoot(window.get(), QStringLiteral("notification-bars"));
}

TEST_P(OverlayScreenshotTest, ProgressHuds)
{
    auto window = makeWindow();
    ProgressHud::show(page, QStringLiteral("正在发送..."));
    kit::testing::advance(0.3);
    shoot(window.get(), QStringLiteral("hud-spinner"));
    ProgressHud::showSuccess(page, QStringLiteral("发送成功！"));
    shoot(window.get(), QStringLiteral("hud-success"));
    ProgressHud::showError(page, QStringLiteral("出错了，请稍候再试..."));
    shoot(window.get(), QStringLiteral("hud-error"));
}

TEST_P(OverlayScreenshotTest, Badges)
{
    auto window = makeWindow();
    const QString counts[] = {QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("1024"), QString()};
    double x = 30;
    for (const QString &count : counts) {
        auto *button = new OverlayText(QStringLiteral("评论"), Font::system(15), Qt::white, page);
        button->setBackgroundColor(QColor(0x16, 0x48, 0x79));
        button->setCornerRadius(4);
        button->setAlignment(Qt::AlignCenter);
        button->setFrame(QRectF(x, 120, 60, 36));
        auto *badge = new CountBadge(page);
        badge->setMinimumBadgeSize(QSizeF(15, 17));
        badge->pinTo(button);
        badge->setText(count);
        if (count == QStringLiteral("12"))
            badge->setBadgeColor(QColor(0x00, 0x96, 0xFF));
        x += 72;
    }
    shoot(window.get(), QStringLiteral("badges"));
}

TEST_P(OverlayScreenshotTest, ImageViewer)
{
    auto window = makeWindow();
    QPixmap picture(480, 320);
    {
        QPainter p(&picture);
        QLinearGradient g(0, 0, 480, 320);
        g.setColorAt(0, QColor(0x16, 0x48, 0x79));
        g.setColorAt(1, QColor(0x2C, 0xFE, 0xFB));
        p.fillRect(picture.rect(), g);
        p.setPen(Qt::white);
        p.setFont(Font::boldSystem(40));
        p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("英雄皮肤"));
    }
    auto *viewer = new ImageViewer(page);
    viewer->present(QPixmap(), QRectF(20, 100, 80, 60));
    kit::testing::advance(0.3);
    shoot(window.get(), QStringLiteral("image-viewer-loading"));
    viewer->setImage(picture);
    shoot(window.get(), QStringLiteral("image-viewer"));
}

TEST_P(OverlayScreenshotTest, Banner)
{
    auto window = makeWindow();
    QPixmap icon(88, 88);
    icon.fill(QColor(0x2C, 0xFE, 0xFB));
    {
        QPainter p(&icon);
        p.setPen(QColor(0x16, 0x48, 0x79));
        p.setFont(Font::boldSystem(44));
        p.drawText(icon.rect(), Qt::AlignCenter, QStringLiteral("峡"));
    }
    auto *banner = new DropDownBanner(page, QStringLiteral("通知"),
                                      QStringLiteral("新赛季上分攻略已更新，快来看看适合你的英雄与出装吧！"), icon,
                                      QStringLiteral("去看看"), QStringLiteral("取消"), appLikeColors());
    banner->present(false, DropDownBanner::kPushSeconds);
    shoot(window.get(), QStringLiteral("banner"));
}

INSTANTIATE_TEST_SUITE_P(Devices, OverlayScreenshotTest, ::testing::ValuesIn(kit::testing::screenProfiles({"iphone5", "ipad"})),
                         [](const auto &info) { return std::string(info.param); });

}  // namespace
