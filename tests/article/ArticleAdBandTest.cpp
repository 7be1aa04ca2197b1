// The article page's ad band on its own.
#include "article/TLArticleAdBand.h"
#include "core/Resources.h"
#include "core/UrlOpener.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>

TEST(ArticleAdBand, HiddenUntilShownThenATapOpensTheLatestAddressOnce)
{
    QList<QUrl> opened;
    // The handler records each address it gets and reports it as opened, so the test counts opens
    // without leaving the process.
    kit::UrlOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    kit::View root(QRectF(0, 0, 320, 480));
    TLArticleAdBand band(&root);
    // Placing the band at width 320 with its bottom at 431 puts the back view kHeight tall
    // directly above y = 431, across the full width.
    band.place(320, 431);
    root.show();
    kit::testing::flush();
    EXPECT_TRUE(band.adBackView()->isHidden());
    EXPECT_EQ(band.adBackView()->frame(), QRectF(0, 431 - TLArticleAdBand::kHeight, 320, TLArticleAdBand::kHeight));
    EXPECT_EQ(band.bannerImageView()->frame(), band.adBackView()->bounds());
    EXPECT_EQ(band.bannerTapRecognizer()->view(), band.adBackView());

    const struct {
        const char *adUrl;
        int opens;
    } cases[] = {{"https://apps.example.com/app/id1001", 1},
                 {"itms-apps://itunes.apple.com/app/id1002", 1},
                 {"javascript:alert(1)", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.adUrl);
        opened.clear();
        // No server: the picture never comes and the placeholder stays.
        band.show(QStringLiteral("http://127.0.0.1:9/ad.jpg"), QString::fromLatin1(c.adUrl));
        EXPECT_FALSE(band.adBackView()->isHidden());
        EXPECT_EQ(band.adUrl(), QString::fromLatin1(c.adUrl));
        EXPECT_EQ(band.bannerImageView()->image().cacheKey(), kit::Resources::image("default").cacheKey());
        kit::testing::tap(band.bannerImageView());
        ASSERT_EQ(opened.size(), c.opens);
        if (c.opens) {
            EXPECT_EQ(opened.first(), QUrl(QString::fromLatin1(c.adUrl)));
        }
        // Across repeated show calls the recognizer keeps one target, so one tap opens one address
        // rather than one per show.
        EXPECT_EQ(band.bannerTapRecognizer()->targetCount(), 1);
    }
    kit::UrlOpener::setHandler({});
    // The handler is cleared and pending loads are drained so nothing from this test reaches a
    // later one.
    kit::testing::waitIdle();
}
