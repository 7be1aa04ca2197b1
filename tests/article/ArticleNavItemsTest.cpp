// The article page's share and favourite items.
#include "article/TLArticleNavItems.h"
#include "common/TLGlobal.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
// Returns the text of the first visible toast under root, or an empty string when none is showing;
// hidden toasts are skipped.
QString toastText(QWidget *root)
{
    for (kit::Toast *t : root->findChildren<kit::Toast *>())
        if (t->isVisible())
            return t->text();
    return {};
}
// The cache key of the named resource image. Comparing keys checks which image a button holds
// without comparing pixels.
qint64 key(const char *image)
{
    return kit::Resources::image(QString::fromLatin1(image)).cacheKey();
}
}  // namespace

// For both starting states there are two right items, with the star second showing the image for
// that state; tapping each item calls only its own callback, once.
TEST(ArticleNavItems, ShareOnTheRightAndTheStarAsStored)
{
    for (bool favourite : {false, true}) {
        SCOPED_TRACE(favourite);
        kit::NavigationItem item;
        int shares = 0;
        int collects = 0;
        kit::View host(QRectF(0, 0, 320, 480));
        TLArticleNavItems items(&item, favourite, [&] { ++shares; }, [&] { ++collects; }, &host);
        const QList<kit::BarButtonItem *> right = item.rightBarButtonItems();
        ASSERT_EQ(right.size(), 2);
        EXPECT_EQ(right[1]->view(), items.collectButton());
        EXPECT_EQ(items.collectButton()->image().cacheKey(), key(favourite ? "yishoucang" : "shoucang"));
        kit::testing::tap(right[0]->view());
        kit::testing::tap(items.collectButton());
        EXPECT_EQ(shares, 1);
        EXPECT_EQ(collects, 1);
    }
}

TEST(ArticleNavItems, CollectTwiceRestoresTheStore)
{
    // An unrelated record, 9, is stored first, so the final comparison shows the toggle leaves
    // other records alone.
    TLGlobal::setLocalCollection({{"aid", "9"}}, false);
    const QJsonArray before = TLGlobal::collections();
    kit::NavigationItem item;
    kit::View host(QRectF(0, 0, 320, 480));
    // Shown so that the toasts created under host can report isVisible.
    host.show();
    TLArticleNavItems items(&item, false, [] {}, [] {}, &host);
    const QJsonObject record = TLArticleNavItems::favouriteRecord("1001", "2016-05-01 12:30:00", "t", QString());
    const struct {
        const char *toast;
        const char *star;
        bool stored;
    } steps[] = {{"已收藏", "yishoucang", true}, {"已取消", "shoucang", false}};
    // The first collect adds 1001 and shows the filled star; the second removes it and shows the
    // empty one.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.toast);
        items.collect("1001", record);
        EXPECT_EQ(toastText(&host), QString::fromUtf8(s.toast));
        EXPECT_EQ(items.collectButton()->image().cacheKey(), key(s.star));
        EXPECT_EQ(TLGlobal::isAidInLocalCollection("1001"), s.stored);
    }
    EXPECT_EQ(TLGlobal::collections(), before);
    // showFavourite sets the star from the store: 9 is stored, so the star is filled.
    items.showFavourite("9");
    EXPECT_EQ(items.collectButton()->image().cacheKey(), key("yishoucang"));
}

// A null value leaves its key out, but an empty non-null string is kept: in the third case time ""
// stays in the record.
TEST(ArticleNavItems, FavouriteRecordLeavesOutWhatIsNotKnown)
{
    const struct {
        QString time, title, litpic;
        QJsonObject record;
    } cases[] = {
        {"d", "t", "p", {{"aid", "1"}, {"time", "d"}, {"title", "t"}, {"litpic", "p"}}},
        {QString(), "t", QString(), {{"aid", "1"}, {"title", "t"}}},
        {"", QString(), QString(), {{"aid", "1"}, {"time", ""}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLArticleNavItems::favouriteRecord("1", c.time, c.title, c.litpic), c.record);
}
