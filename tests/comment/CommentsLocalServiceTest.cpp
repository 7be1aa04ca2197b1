// The list against the comment service kept on this machine, so the answer
// shapes the list reads are the ones that service really gives.
#include "SampleServer.h"
#include "comment/TLCommentsCell.h"
#include "comment/TLCommentsListController.h"
#include "common/ServerSettings.h"
#include "common/TLCurrentUser.h"
#include "core/Clock.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/Screen.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/LocalCommentService.h"
#include "services/fakes/ScopedService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::flush;

namespace {

// Sends one request and returns its JSON answer as an object. The status code is dropped. `flush`
// runs pending work, so an answer delivered later still reaches `out` before it is returned. An
// answer that does not parse as an object gives an empty object.
QJsonObject call(const std::function<void(CommentService::Answer)> &request)
{
    QJsonObject out;
    request([&out](int, const QString &json) { out = QJsonDocument::fromJson(json.toUtf8()).object(); });
    flush();
    return out;
}

}  // namespace

TEST(CommentsWithLocalService, PostsPagesAndLikesThroughTheStandIn)
{
    // The new comment's avatar comes from here; nothing leaves the machine.
    SampleServer server;
    // A zero result stops the test before any server setting changes.
    ASSERT_NE(server.start(), 0);
    ASSERT_TRUE(ServerSettings::useSingleServer(server.hostAndPort()));
    // Its destructor puts the built-in servers back on every exit, including an early return from
    // a failed ASSERT below.
    struct Restore {
        ~Restore() { ServerSettings::useBuiltInServers(); }
    } restore;
    TLCurrentUid = QStringLiteral("8");
    TLCurrentUserName = QStringLiteral("阿离");

    QTemporaryDir dir;
    // The database lives in a fresh temporary directory, so each run starts empty. `dir` is
    // declared first, so it is destroyed after the service.
    LocalCommentService service(dir.path() + QStringLiteral("/comments.sqlite"));
    ScopedService<CommentService> scope(&service);
    // `loadTopic` for key "123" creates or finds the topic; its "topic_id", read as text, is the
    // id the list and the submissions use.
    const QString topic = TLCommentItem::textOf(
        call([&](auto a) { service.loadTopic(QString(), QString(), QStringLiteral("123"), nullptr, a); })
            .value(QStringLiteral("topic_id")));
    ASSERT_FALSE(topic.isEmpty());
    // Signs in with the same uid and name as the globals above, so the posted comments carry "阿离".
    call([&](auto a) {
        service.singleSignOn(QStringLiteral("8"), QStringLiteral("阿离"), QString(), QString(), nullptr, a);
    });
    ASSERT_TRUE(service.isSignedIn());
    // The clock moves 1 s between posts, so each comment has its own time and newest-first order
    // is fixed: "旧评论12" is newest.
    for (int i = 1; i <= 12; ++i) {
        call([&](auto a) { service.submitComment(topic, QStringLiteral("旧评论%1").arg(i), nullptr, a); });
        kit::Clock::advance(1000);
    }

    kit::Screen screen;
    auto *window = new kit::Window(&screen);
    auto *list = new TLCommentsListController;
    list->setTopicID(topic);
    window->setRootViewController(new kit::NavigationController(list));
    window->makeKeyAndVisible();
    flush();

    ASSERT_GE(list->dataArr().size(), 10);
    EXPECT_EQ(list->dataArr().first()->content(), QStringLiteral("旧评论12"));  // newest first
    EXPECT_EQ(list->dataArr().first()->userName(), QStringLiteral("阿离"));
    // Scrolling to the last row asks for the next page. It is repeated after the flush because the
    // first pass may have added rows below the old last one.
    list->tableView()->scrollToRow(kit::IndexPath::forRow(int(list->dataArr().size()) - 1, 0),
                                   kit::TableView::ScrollPosition::Bottom, false);
    flush();
    list->tableView()->scrollToRow(kit::IndexPath::forRow(int(list->dataArr().size()) - 1, 0),
                                   kit::TableView::ScrollPosition::Bottom, false);
    flush();
    ASSERT_EQ(list->dataArr().size(), 12);
    EXPECT_EQ(list->dataArr().last()->content(), QStringLiteral("旧评论1"));
    // With all 12 loaded, the paging state reports no further page.
    EXPECT_EQ(list->paging().hasNext(), 0);

    // Back at the top, so the cell for the newest comment is laid out and `cellForRow` can return
    // it.
    list->tableView()->scrollToRow(kit::IndexPath::forRow(0, 0), kit::TableView::ScrollPosition::Top, false);
    flush();
    auto *cell = qobject_cast<TLCommentsCell *>(list->tableView()->cellForRow(kit::IndexPath::forRow(0, 0)));
    ASSERT_NE(cell, nullptr);
    // One tap must update both the cell's label and the model's count, here from 0 to "1".
    kit::testing::tap(cell->zanButton());
    EXPECT_EQ(cell->zanCountLabel()->text(), QStringLiteral("1"));
    EXPECT_EQ(list->dataArr().first()->zanCount(), QStringLiteral("1"));

    // Sending puts the new comment first (13 rows), gives it an id from the service, and empties
    // the field.
    list->textField()->setText(QStringLiteral("新来的"));
    kit::testing::tap(list->sendButton());
    flush();
    ASSERT_EQ(list->dataArr().size(), 13);
    EXPECT_EQ(list->dataArr().first()->content(), QStringLiteral("新来的"));
    EXPECT_FALSE(list->dataArr().first()->commentID().isEmpty());
    EXPECT_EQ(list->textField()->text(), QString());
    EXPECT_EQ(list->dataArr().first()->userName(), QStringLiteral("阿离"));
    // Clears the signed-in globals so later tests start signed out.
    TLCurrentUid.clear();
    TLCurrentUserName.clear();
}
