#pragma once

// The comment list pushed onto a navigation stack in a visible window, with
// the recording comment service holding every answer until the test
// releases it with the JSON it wants.
#include "comment/TLCommentsCell.h"
#include "comment/TLCommentsListController.h"
#include "common/TLCurrentUser.h"
#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/NavigationController.h"
#include "kit/ProgressHud.h"
#include "kit/Screen.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "kit/Toast.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/ScopedService.h"
#include "support/QStringPrint.h"
#include "support/ServerFixture.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

namespace commenttest {

// {"comments": [...]} with `count` comments numbered from `first`; each has
// 3 likes, and every third one a text long enough to wrap.
inline QString page(int first, int count, const QString &imgUrl = {})
{
    QJsonArray comments;
    for (int i = 0; i < count; ++i) {
        const int n = first + i;
        QString text = QStringLiteral("第%1条评论").arg(n);
        if (n % 3 == 0)
            text += QStringLiteral("，这个英雄的出装思路很有意思，前期先做打野刀再补鞋子，中期团战跟紧队友。");
        comments.append(QJsonObject{
            {QStringLiteral("passport"),
             QJsonObject{{QStringLiteral("nickname"), QStringLiteral("玩家%1").arg(n)},
                         {QStringLiteral("img_url"), imgUrl}}},
            {QStringLiteral("create_time"), 1780315200 - n * 3600},
            {QStringLiteral("support_count"), 3},
            {QStringLiteral("content"), text},
            {QStringLiteral("comment_id"), 1000 + n},
        });
    }
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("comments"), comments}}).toJson(QJsonDocument::Compact));
}

class CommentsScreen : public ServerFixture {
protected:
    void SetUp() override
    {
        // Avatars come from here; nothing leaves the machine.
        ServerFixture::SetUp();
        service.hold = true;
        TLCurrentUid.clear();
        TLCurrentUserName.clear();
    }
    void TearDown() override
    {
        if (screen) {
            // Focus leaves with the window; let the keyboard's notes go by first.
            screen.reset();
            kit::testing::flush();
        }
        TLCurrentUid.clear();
        TLCurrentUserName.clear();
        ServerFixture::TearDown();
    }

    // Pushes a new list for topic "42" over a root screen.
    void open(bool becomeEditing = false, const QString &topic = QStringLiteral("42"))
    {
        if (screen) {
            screen.reset();
            kit::testing::flush();
        }
        service.calls.clear();
        service.pending.clear();
        screen = std::make_unique<kit::Screen>();
        window = new kit::Window(screen.get());
        window->setBackgroundColor(Qt::white);
        root = new kit::ViewController;
        nav = new kit::NavigationController(root);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        kit::testing::flush();
        list = new TLCommentsListController;
        list->setTopicID(topic);
        list->setShouldBecomeEditing(becomeEditing);
        nav->push(list, false);
        kit::testing::flush();
    }

    // Answers the held call at `index` with `json`.
    void answer(int index, const QString &json)
    {
        ASSERT_LT(index, service.pending.size());
        service.pending[index].json = json;
        service.release(index);
        kit::testing::flush();
    }
    // Answers the oldest held call of that name.
    void answerFirst(const QString &name, const QString &json)
    {
        for (int i = 0; i < service.pending.size(); ++i) {
            if (service.pending[i].name == name) {
                answer(i, json);
                return;
            }
        }
        FAIL() << "no held " << name.toStdString();
    }
    QStringList pagesAsked() const
    {
        QStringList pages;
        for (const auto &c : service.calls) {
            if (c.name == QLatin1String("commentsPage"))
                pages << c.args.value(2);
        }
        return pages;
    }
    int countCalls(const QString &name) const { return int(service.callNames().count(name)); }

    kit::TableView *table() const { return list->tableView(); }
    TLCommentsCell *cellAt(int row) const
    {
        return qobject_cast<TLCommentsCell *>(table()->cellForRow(kit::IndexPath::forRow(row, 0)));
    }
    void scrollToRow(int row)
    {
        table()->scrollToRow(kit::IndexPath::forRow(row, 0), kit::TableView::ScrollPosition::Bottom, false);
        kit::testing::flush();
    }
    void scrollToEnd() { scrollToRow(table()->numberOfRows(0) - 1); }
    // The text of the toast or HUD showing now, or "".
    template <typename Overlay>
    QString overlayText() const
    {
        for (Overlay *o : screen->findChildren<Overlay *>()) {
            if (o->isVisible())
                return o->text();
        }
        return {};
    }
    QString toastText() const { return overlayText<kit::Toast>(); }
    QString hudText() const { return overlayText<kit::ProgressHud>(); }
    void typeIntoField(const QString &text)
    {
        kit::testing::typeText(list->textField()->lineEdit(), text);
    }

    RecordingCommentService service;
    ScopedService<CommentService> scope{&service};
    std::unique_ptr<kit::Screen> screen;
    kit::Window *window = nullptr;
    kit::ViewController *root = nullptr;
    kit::NavigationController *nav = nullptr;
    TLCommentsListController *list = nullptr;
};

}  // namespace commenttest
