// The like and dislike buttons of the article page, with a recording sender
// in place of the server.
#include "article/TLArticleVoteButton.h"
#include "core/Resources.h"
#include "kit/Toast.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds a vote button over a 320×480 root with a 49-high bar along the bottom. Each send is
// recorded instead of reaching a server, so tests can answer later through the stored done or
// failed callbacks.
class ArticleVoteButtonTest : public ::testing::Test {
protected:
    struct Sent {
        QString type;
        std::function<void(const QJsonObject &)> done;
        std::function<void()> failed;
    };
    // Each call replaces root, bar and part and gives the button a fixed 44×44 frame and a 15×15
    // badge, so every case starts from a fresh button.
    void make(const TLArticleVoteButton::Kind &kind)
    {
        root = std::make_unique<kit::View>(QRectF(0, 0, 320, 480));
        bar = new kit::View(QRectF(0, 431, 320, 49), root.get());
        part = std::make_unique<TLArticleVoteButton>(
            kind, bar, root.get(), [this](const QString &type, auto done, auto failed) {
                sent.push_back({type, std::move(done), std::move(failed)});
            });
        part->button()->setFrame(QRectF(200, 2.5, 44, 44));
        part->addBadge({15, 15});
        root->show();
        kit::testing::flush();
    }
    // Advances the test clock 0.1 s past the flash length and then flushes, so the end of the
    // flash has run.
    void settle()
    {
        kit::testing::advance(TLArticleVoteButton::kFlashSeconds + 0.1);
        kit::testing::flush();
    }
    // Returns the text of the first visible toast under root, or an empty string when none is
    // visible.
    QString toast() const
    {
        for (kit::Toast *t : root->findChildren<kit::Toast *>())
            if (t->isVisible())
                return t->text();
        return {};
    }
    qint64 imageKey() const { return part->button()->image().cacheKey(); }

    std::unique_ptr<kit::View> root;
    kit::View *bar = nullptr;
    std::unique_ptr<TLArticleVoteButton> part;
    std::vector<Sent> sent;
};

}  // namespace

// A count of 0 shows the kind's plain image with the badge hidden. A positive count shows the
// kind's counted image, and only the dislike badge takes countedColor.
TEST_F(ArticleVoteButtonTest, ServerCountsLightTheButtonAndOnlyTheDislikeTintsItsBadge)
{
    const struct {
        const TLArticleVoteButton::Kind *kind;
        const char *count;
        const char *image;
        bool tinted;
    } cases[] = {
        {&TLArticleVoteButton::like(), "7", "42", false},   {&TLArticleVoteButton::like(), "0", "bar_zan", false},
        {&TLArticleVoteButton::dislike(), "3", "62", true}, {&TLArticleVoteButton::dislike(), "0", "bar_cai", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind->type.toStdString() + " " + c.count);
        make(*c.kind);
        part->setCount(QString::fromLatin1(c.count));
        part->showCount(part->count());
        EXPECT_EQ(imageKey(), kit::Resources::image(QString::fromLatin1(c.image)).cacheKey());
        EXPECT_EQ(part->badge()->badgeColor() == TLArticleBarButton::countedColor(), c.tinted);
        EXPECT_EQ(part->badge()->isHidden(), QByteArray(c.count) == "0");
    }
}

// Tapping up to the kind's limit sends one request per tap and raises the count from 5 to 5 +
// limit. One more tap sends nothing, shows the kind's limit text, and leaves times() at the limit.
TEST_F(ArticleVoteButtonTest, EachKindStopsAtItsLimitAVisit)
{
    for (const TLArticleVoteButton::Kind *kind : {&TLArticleVoteButton::like(), &TLArticleVoteButton::dislike()}) {
        SCOPED_TRACE(kind->type.toStdString());
        make(*kind);
        sent.clear();
        part->setCount(QStringLiteral("5"));
        for (int i = 0; i < kind->limit; ++i)
            part->tap();
        settle();
        ASSERT_EQ(int(sent.size()), kind->limit);
        EXPECT_EQ(sent.front().type, kind->type);
        EXPECT_EQ(part->count(), QString::number(5 + kind->limit));
        EXPECT_EQ(part->badge()->text(), part->count());
        EXPECT_EQ(imageKey(), kit::Resources::image(kind->votedImage).cacheKey());
        part->tap();
        EXPECT_EQ(int(sent.size()), kind->limit) << "nothing sent past the limit";
        EXPECT_EQ(toast(), kind->limitText);
        EXPECT_EQ(part->times(), kind->limit);
    }
}

// A tap counts in times() and adds a flash image to the bar at once. The badge rises from 7 to 8
// only when the flash ends and its image is removed.
TEST_F(ArticleVoteButtonTest, TheCountRisesWhenTheFlashEndsNotBefore)
{
    make(TLArticleVoteButton::like());
    part->setCount(QStringLiteral("7"));
    part->showCount(part->count());
    part->tap();
    EXPECT_EQ(part->times(), 1) << "the tap counts at once";
    EXPECT_EQ(part->badge()->text(), "7");
    EXPECT_EQ(bar->findChildren<kit::ImageView *>(Qt::FindDirectChildrenOnly).size(), 1) << "the flash";
    settle();
    EXPECT_EQ(part->badge()->text(), "8");
    EXPECT_TRUE(bar->findChildren<kit::ImageView *>(Qt::FindDirectChildrenOnly).isEmpty());
}

// With no count set, a tap still sends a request, but the count stays null, the badge stays hidden
// and the image stays plain.
TEST_F(ArticleVoteButtonTest, AVoteBeforeTheCountIsKnownChangesNoCount)
{
    make(TLArticleVoteButton::like());
    part->tap();
    settle();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(part->count().isNull());
    EXPECT_TRUE(part->badge()->isHidden());
    EXPECT_EQ(imageKey(), kit::Resources::image("bar_zan").cacheKey());
}

// A failed callback, data false and data 0 each undo the dislike: the count goes back from 1 to 0,
// times() returns to 0, the plain image returns and a failure toast shows. Only data true keeps
// the vote and its counted image.
TEST_F(ArticleVoteButtonTest, RefusedOrFailedVotesAreTakenBack)
{
    const struct {
        const char *what;
        std::function<void(Sent &)> answer;
        QString toast;
    } cases[] = {
        {"failed", [](Sent &s) { s.failed(); }, QStringLiteral("踩踏失败")},
        {"refused", [](Sent &s) { s.done(QJsonObject{{"data", false}}); }, QStringLiteral("踩踏失败")},
        {"refused as 0", [](Sent &s) { s.done(QJsonObject{{"data", 0}}); }, QStringLiteral("踩踏失败")},
        {"accepted", [](Sent &s) { s.done(QJsonObject{{"data", true}}); }, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        make(TLArticleVoteButton::dislike());
        sent.clear();
        part->setCount(QStringLiteral("0"));
        part->tap();
        settle();
        EXPECT_EQ(part->count(), "1");
        c.answer(sent.front());
        kit::testing::flush();
        // An empty expected toast marks the accepted case.
        const bool taken = !c.toast.isEmpty();
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(part->count(), taken ? "0" : "1");
        EXPECT_EQ(part->times(), taken ? 0 : 1);
        EXPECT_EQ(imageKey(), kit::Resources::image(taken ? "bar_cai" : "62").cacheKey());
    }
}

// reset sets the count back to null, times() to 0, the image to the plain one and the badge to its
// default colour.
TEST_F(ArticleVoteButtonTest, ResetForgetsTheCountAndTheVotes)
{
    make(TLArticleVoteButton::dislike());
    part->setCount(QStringLiteral("3"));
    part->tap();
    settle();
    part->reset();
    EXPECT_TRUE(part->count().isNull());
    EXPECT_EQ(part->times(), 0);
    EXPECT_EQ(imageKey(), kit::Resources::image("bar_cai").cacheKey());
    EXPECT_EQ(part->badge()->badgeColor(), kit::CountBadge::defaultColor());
}
