/*
 * Tests LocalShareClient. The static helpers routeOf, webSharePage and mailAddress map each
 * SharePlatform to a web share page, a mail URL, or copying the text. The client also claims
 * incoming URLs for QQ once setQQHandler has been given an app id. ShareSheetFlow shows the icon
 * sheet over a phone-sized host and swaps the kit::UrlOpener handler for one that records URLs and
 * can be made to fail. Delegate answers and sheet closing only show up after the run loop is
 * flushed.
 */
#include "AppSettings.h"
#include "core/RunLoop.h"
#include "core/UrlOpener.h"
#include "kit/IconSheet.h"
#include "kit/Pasteboard.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"
#include "services/LocalShareClient.h"

#include <QKeyEvent>
#include <QUrlQuery>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::flush;

namespace {

// Sheet item indices follow this list's order, so choose(indexOf(platform)) picks that platform.
const QList<SharePlatform> kAllPlatforms = {SharePlatform::SinaWeibo, SharePlatform::TencentWeibo,
                                            SharePlatform::Renren,    SharePlatform::Email,
                                            SharePlatform::Qzone,     SharePlatform::Douban,
                                            SharePlatform::QQ,        SharePlatform::Sms};
// Reserved characters, spaces and Chinese text, as a share text may hold.
const QString kText = QStringLiteral("我在Trelvin（www.example.com）发现了峡谷指南，觉得很好，推荐一下！"
                                     "https://store.example/app?id=1&x=a b#top+");
// Contains ? and &, so it has to be fully encoded as a single query value.
const QString kAddress = QStringLiteral("https://store.example/app/id1?x=1&y=2");

struct Answers : QObject, ShareDelegate {
    QList<ShareResponse> got;
    // Records each answer so tests can count them and read the code and platform names.
    void didFinishShare(const ShareResponse &r) override { got << r; }
};

// True only if every byte is ASCII and none is a space. This means non-ASCII text and spaces must
// have been percent-encoded; for example "a b" gives false.
bool plainAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == ' ')
            return false;
    }
    return true;
}

TEST(LocalShare, WebSharePagesCarryTheTextAndAddressPercentEncoded)
{
    const struct {
        SharePlatform platform;
        const char *page;
        const char *textKey;
        QStringList addressKeys;
    } cases[] = {
        {SharePlatform::SinaWeibo, "https://service.weibo.com/share/share.php", "title", {"url"}},
        {SharePlatform::TencentWeibo, "https://share.v.t.qq.com/index.php", "title", {"url"}},
        {SharePlatform::Renren, "https://widget.renren.com/dialog/share", "title", {"resourceUrl", "srcUrl"}},
        {SharePlatform::Qzone, "https://sns.qzone.qq.com/cgi-bin/qzshare/cgi_qzshare_onekey", "title", {"url"}},
        {SharePlatform::Douban, "https://www.douban.com/share/service", "name", {"href"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(LocalShareClient::routeOf(c.platform), LocalShareClient::Route::WebPage);
        const QUrl url = LocalShareClient::webSharePage(c.platform, kText, kAddress);
        // Removing the query leaves exactly the base page address.
        EXPECT_EQ(url.adjusted(QUrl::RemoveQuery).toString(), QString::fromLatin1(c.page));
        EXPECT_TRUE(kit::UrlOpener::canOpen(url));
        const QByteArray encoded = url.toEncoded();
        EXPECT_TRUE(plainAscii(encoded)) << encoded.constData();
        // The text item is preceded by '&', so it is never the first item. Its value must match
        // toPercentEncoding exactly, including &, #, + and spaces.
        EXPECT_TRUE(encoded.contains('&' + QByteArray(c.textKey) + '=' + QUrl::toPercentEncoding(kText)))
            << encoded.constData();
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QString::fromLatin1(c.textKey), QUrl::FullyDecoded), kText);
        for (const QString &key : c.addressKeys) {
            EXPECT_TRUE(encoded.contains(key.toLatin1() + '=' + QUrl::toPercentEncoding(kAddress)));
            EXPECT_EQ(query.queryItemValue(key, QUrl::FullyDecoded), kAddress);
        }

        // Without a store address only the text goes.
        const QUrlQuery bare(LocalShareClient::webSharePage(c.platform, kText, QString()));
        for (const QString &key : c.addressKeys)
            EXPECT_FALSE(bare.hasQueryItem(key));
        EXPECT_EQ(bare.queryItemValue(QString::fromLatin1(c.textKey), QUrl::FullyDecoded), kText);
    }
}

TEST(LocalShare, MailGoesToTheMailProgramAndQQAndSmsHaveNoPage)
{
    EXPECT_EQ(LocalShareClient::routeOf(SharePlatform::Email), LocalShareClient::Route::Mail);
    const QUrl mail = LocalShareClient::mailAddress(kText);
    // The encoded form is exactly "mailto:?body=" followed by the encoded text, with no other
    // items.
    EXPECT_EQ(mail.toEncoded(), "mailto:?body=" + QUrl::toPercentEncoding(kText));
    EXPECT_EQ(QUrlQuery(mail).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), kText);

    for (SharePlatform platform : {SharePlatform::QQ, SharePlatform::Sms}) {
        EXPECT_EQ(LocalShareClient::routeOf(platform), LocalShareClient::Route::Copy);
        // Copy routes have no page, so webSharePage returns an empty URL.
        EXPECT_TRUE(LocalShareClient::webSharePage(platform, kText, kAddress).isEmpty());
    }
}

TEST(UrlOpenerMail, OnlyMailAddressesGoToTheMailProgram)
{
    QList<QUrl> opened;
    // The handler only records calls, so the count shows which URLs openMail actually passed on.
    kit::UrlOpener::setHandler([&](const QUrl &url) {
        opened << url;
        return true;
    });
    EXPECT_TRUE(kit::UrlOpener::openMail(QUrl(QStringLiteral("mailto:?body=hi"))));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(kit::UrlOpener::openMail(QUrl(QStringLiteral("MAILTO:someone@example.com"))));
    for (const char *refused : {"https://example.com/", "javascript:alert(1)", "file:///etc/passwd", ""})
        EXPECT_FALSE(kit::UrlOpener::openMail(QUrl(QString::fromLatin1(refused)))) << refused;
    // Only the two mailto addresses reach the handler; the refused ones are never passed on.
    EXPECT_EQ(opened.size(), 2);
    // The default handler is restored so later tests do not write into this local list.
    kit::UrlOpener::setHandler({});
}

TEST(LocalShare, TheQQHandlerClaimsOnlyItsOwnAddresses)
{
    LocalShareClient share;
    const QUrl own(QStringLiteral("tencent1000000000://response_from_qq?source=qq&error=0"));
    // Nothing is claimed until setQQHandler is called.
    EXPECT_FALSE(share.handleOpenUrl(own)) << "no QQ handler yet";
    share.setQQHandler(QStringLiteral("1000000000"), QStringLiteral("key"), kAddress);
    EXPECT_EQ(share.qqScheme(), QStringLiteral("tencent1000000000"));
    EXPECT_TRUE(share.handleOpenUrl(own));
    EXPECT_TRUE(share.handleOpenUrl(QUrl(QStringLiteral("TENCENT1000000000://x"))));
    // The scheme must match exactly apart from case, so an app id one digit longer or shorter is
    // refused.
    for (const char *other : {"tencent1000000001://x", "tencent100000000://x", "https://example.com/", "qq://x"})
        EXPECT_FALSE(share.handleOpenUrl(QUrl(QString::fromLatin1(other)))) << other;

    // The app's settings give the scheme its desktop entry registers.
    share.setQQHandler(QString::fromUtf8(settings::kQQAppId), QStringLiteral("key"), kAddress);
    EXPECT_EQ(share.qqScheme(), QString::fromUtf8(settings::kOpenUrlScheme));
}

// The sheet over a phone-sized host, with addresses recorded.
class ShareSheetFlow : public ::testing::Test {
protected:
    // The host is shown at 375 by 667. The handler returns opens, so a test can make every open
    // fail, and the pasteboard is cleared so copies can be detected.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(375, 667);
        host->show();
        share.setQQHandler(QStringLiteral("1000000000"), QStringLiteral("key"), kAddress);
        kit::UrlOpener::setHandler([this](const QUrl &url) {
            opened << url;
            return opens;
        });
        kit::Pasteboard::setString(QString());
    }
    void TearDown() override
    {
        // The handler captures this, so it is reset before the fixture is destroyed.
        kit::UrlOpener::setHandler({});
        flush();
    }
    kit::IconSheet *present(QObject *presenter, ShareDelegate *delegate)
    {
        // Returns the sheet now showing. While a sheet is already open, that same sheet is
        // returned.
        share.presentShareSheet(presenter, QStringLiteral("key"), kText, QPixmap(), kAllPlatforms, delegate);
        return share.sheet();
    }
    QString toastText() const
    {
        const auto toasts = host->findChildren<kit::Toast *>();
        // Returns the text of the newest toast under host, or an empty string when there is none.
        return toasts.isEmpty() ? QString() : toasts.last()->text();
    }

    std::unique_ptr<QWidget> host;
    LocalShareClient share;
    Answers answers;
    QList<QUrl> opened;
    bool opens = true;
};

// Each platform is chosen from a fresh sheet. The titles listed are checked to appear in
// kAllPlatforms order.
TEST_F(ShareSheetFlow, EachPlatformDoesWhatTheDesktopCanAndReportsItLater)
{
    const struct {
        SharePlatform platform;
        const char *name;
        const char *opensPrefix;  // null: copies instead
        const char *toast;
    } cases[] = {
        {SharePlatform::SinaWeibo, "sina", "https://service.weibo.com/", nullptr},
        {SharePlatform::TencentWeibo, "tencent", "https://share.v.t.qq.com/", nullptr},
        {SharePlatform::Renren, "renren", "https://widget.renren.com/", nullptr},
        {SharePlatform::Email, "email", "mailto:?body=", nullptr},
        {SharePlatform::Qzone, "qzone", "https://sns.qzone.qq.com/", nullptr},
        {SharePlatform::Douban, "douban", "https://www.douban.com/", nullptr},
        {SharePlatform::QQ, "qq", nullptr, "分享内容已复制，可粘贴到QQ发给好友"},
        {SharePlatform::Sms, "sms", nullptr, "分享内容已复制，可粘贴到短信发给好友"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        answers.got.clear();
        kit::Pasteboard::setString(QString());
        kit::IconSheet *sheet = present(host.get(), &answers);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->itemTitles(), (QStringList{"新浪微博", "腾讯微博", "人人网", "邮件", "QQ空间", "豆瓣", "QQ", "短信"}));
        EXPECT_EQ(sheet->title(), QStringLiteral("分享到"));
        EXPECT_EQ(sheet->previewText(), kText);

        sheet->choose(int(kAllPlatforms.indexOf(c.platform)));
        // The answer is never reported inside choose. The test flushes twice before it expects the
        // sheet closed and exactly one kShared answer naming the platform.
        EXPECT_TRUE(answers.got.isEmpty()) << "reported on a later turn";
        flush();
        flush();
        EXPECT_EQ(share.sheet(), nullptr);
        ASSERT_EQ(answers.got.size(), 1);
        EXPECT_EQ(answers.got[0].responseCode, ShareClient::kShared);
        EXPECT_EQ(answers.got[0].platformNames, QStringList{QString::fromLatin1(c.name)});
        // Page and mail routes open exactly one URL with the given prefix and leave the pasteboard
        // empty. Copy routes open nothing, put the full text on the pasteboard, and show a toast
        // for that platform.
        if (c.opensPrefix) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_TRUE(opened[0].toEncoded().startsWith(c.opensPrefix)) << opened[0].toEncoded().constData();
            EXPECT_TRUE(kit::Pasteboard::string().isEmpty());
        } else {
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(kit::Pasteboard::string(), kText);
            EXPECT_EQ(toastText(), QString::fromUtf8(c.toast));
        }
    }
}

TEST_F(ShareSheetFlow, NothingToOpenWithIsAFailureTheUserIsToldAbout)
{
    // With opens false the handler reports failure. Each case then answers kFailed and shows a
    // warning-look toast that differs between the browser and the mail program.
    opens = false;
    const struct {
        SharePlatform platform;
        const char *toast;
    } cases[] = {
        {SharePlatform::Douban, "无法打开浏览器"},
        {SharePlatform::Email, "无法打开邮件程序"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.toast);
        answers.got.clear();
        present(host.get(), &answers)->choose(int(kAllPlatforms.indexOf(c.platform)));
        flush();
        flush();
        ASSERT_EQ(answers.got.size(), 1);
        EXPECT_EQ(answers.got[0].responseCode, ShareClient::kFailed);
        EXPECT_EQ(toastText(), QString::fromUtf8(c.toast));
        const auto toasts = host->findChildren<kit::Toast *>();
        ASSERT_FALSE(toasts.isEmpty());
        EXPECT_EQ(toasts.last()->look(), kit::Toast::Look::Warning);
    }
}

TEST_F(ShareSheetFlow, CancelEscapeAndTheBackdropCloseTheSheetWithoutSharing)
{
    // The four ways to close are cancel(), the Escape key, a tap at (20, 20) on the backdrop, and
    // a tap on the button found by its text.
    const std::function<void(kit::IconSheet *)> ways[] = {
        [](kit::IconSheet *sheet) { sheet->cancel(); },
        [](kit::IconSheet *sheet) { kit::testing::pressKey(sheet, Qt::Key_Escape); },
        [](kit::IconSheet *sheet) { kit::testing::tap(sheet, QPointF(20, 20)); },
        [](kit::IconSheet *sheet) { kit::testing::tap(kit::testing::findByText(sheet, QStringLiteral("取消"))); },
    };
    for (const auto &way : ways) {
        answers.got.clear();
        kit::IconSheet *sheet = present(host.get(), &answers);
        ASSERT_NE(sheet, nullptr);
        way(sheet);
        flush();
        flush();
        EXPECT_EQ(share.sheet(), nullptr);
        // Each way gives exactly one kCancelled answer with no platform names. Nothing is opened
        // or copied.
        ASSERT_EQ(answers.got.size(), 1);
        EXPECT_EQ(answers.got[0].responseCode, ShareClient::kCancelled);
        EXPECT_TRUE(answers.got[0].platformNames.isEmpty());
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(kit::Pasteboard::string().isEmpty());
}

TEST_F(ShareSheetFlow, TapsOnThePanelDoNotCloseItAndASecondRequestWaitsForTheFirst)
{
    kit::IconSheet *sheet = present(host.get(), &answers);
    ASSERT_NE(sheet, nullptr);
    const QRectF panel = sheet->panelFrame();
    // Tapping five units below the panel's top edge lands on the title, and the sheet stays open
    // without answering.
    kit::testing::tap(sheet, QPointF(panel.center().x(), panel.top() + 5));  // the title
    flush();
    EXPECT_EQ(share.sheet(), sheet);
    EXPECT_TRUE(answers.got.isEmpty());
    // A second request while a sheet is open returns that same sheet and adds no new one to the
    // window.
    EXPECT_EQ(present(host.get(), &answers), sheet) << "one sheet at a time";
    EXPECT_EQ(host->window()->findChildren<kit::IconSheet *>().size(), 1);
    sheet->choose(int(kAllPlatforms.indexOf(SharePlatform::QQ)));
    flush();
    flush();
    // Only the one choice made is answered.
    EXPECT_EQ(answers.got.size(), 1);
}

TEST_F(ShareSheetFlow, NoAnswerReachesAGonePresenterOrDelegateButTheShareStillHappens)
{
    auto *presenter = new QWidget(host.get());
    present(presenter, &answers);
    ASSERT_NE(share.sheet(), nullptr);
    share.sheet()->choose(int(kAllPlatforms.indexOf(SharePlatform::Sms)));
    // The presenter is deleted after the choice but before the flushes, so no answer arrives, yet
    // the text is still copied.
    delete presenter;
    flush();
    flush();
    EXPECT_TRUE(answers.got.isEmpty());
    EXPECT_EQ(kit::Pasteboard::string(), kText) << "the user chose it";

    auto gone = std::make_unique<Answers>();
    present(host.get(), gone.get())->cancel();
    // The delegate is freed before the cancel is reported.
    gone.reset();
    flush();
    flush();  // must not call the deleted delegate

    // A null delegate is allowed, and the sheet still closes.
    present(host.get(), nullptr)->cancel();  // no delegate, as the app's screens share
    flush();
    flush();
    EXPECT_EQ(share.sheet(), nullptr);
}

}  // namespace
