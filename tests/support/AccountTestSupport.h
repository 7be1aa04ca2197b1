/*
 * Gives account-screen tests a sample server and a fresh screen for each test. The comment and
 * share clients are recording fakes, and every address the app opens is kept in openedUrls. The
 * signed-in uid and user name are emptied before the server starts and again after the screen
 * goes, so no test inherits a user. show must run before screen(), alerts(), bar(), toast() or
 * shot(), since all of them read through stage. presentInNavigation puts a Host on screen and
 * presents the navigation controller over it.
 */
#pragma once

// Account screens against the in-process sample server, with recording
// comment and share clients, on a screen of the current device.
#include "QStringPrint.h"
#include "ScreenWindow.h"
#include "ServerFixture.h"
#include "common/TLCurrentUser.h"
#include "core/UrlOpener.h"
#include "kit/Alert.h"
#include "kit/NavigationController.h"
#include "kit/NotificationBar.h"
#include "kit/Screen.h"
#include "kit/TextField.h"
#include "kit/Toast.h"
#include "kit/View.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "kit/testing/Harness.h"
#include "services/fakes/RecordingCommentService.h"
#include "services/fakes/RecordingShareClient.h"
#include "services/fakes/ScopedService.h"

#include <QLineEdit>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace account_test {

// The screen a modal sign-in comes up over.
class Host : public kit::ViewController {
protected:
    void viewDidLoad() override { view()->setBackgroundColor(QColor(0xE7, 0xEA, 0xDE)); }
};

class AccountTest : public ServerFixture {
protected:
    void SetUp() override
    {
        // Cleared before the server starts, so the screen under test starts signed out whatever
        // the last test left.
        TLCurrentUid = QStringLiteral("");
        TLCurrentUserName = QStringLiteral("");
        ServerFixture::SetUp();
        // On a fatal start failure no URL handler is installed, and openedUrls stays empty.
        if (HasFatalFailure())
            return;
        kit::UrlOpener::setHandler([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The screen goes first, while the server is still up and the user globals are still set.
        stage.reset();
        TLCurrentUid = QStringLiteral("");
        TLCurrentUserName = QStringLiteral("");
        ServerFixture::TearDown();
    }

    using Stage = ScreenWindow;

    // A fresh screen of the current device showing `root`.
    void show(kit::ViewController *root)
    {
        // Replacing stage destroys any screen an earlier show made in the same test.
        stage = std::make_unique<Stage>();
        stage->window->setRootViewController(root);
        stage->window->makeKeyAndVisible();
        kit::testing::flush();
    }
    // `vc` inside a new navigation controller, presented over a plain host.
    kit::NavigationController *presentInNavigation(kit::ViewController *vc)
    {
        host = new Host;
        show(host);
        auto *nav = new kit::NavigationController(vc);
        // The navigation controller is presented over host, not set as the window's root.
        host->present(nav, false);
        kit::testing::flush();
        return nav;
    }

    QWidget *screen() const { return stage->screen.get(); }

    QList<kit::Alert *> alerts() const { return kit::testing::findAll<kit::Alert>(screen()); }
    kit::Alert *alert() const
    {
        const auto all = alerts();
        // With several alerts found, the last one in findAll's order is used; null when none is
        // up.
        return all.isEmpty() ? nullptr : all.last();
    }
    // Uses ServerFixture::waitFor, so it gives up after 5000 ms.
    bool waitForAlert() { return waitFor([this] { return alert() != nullptr; }); }
    void tapAlertButton(const QString &title)
    {
        kit::Alert *a = alert();
        // ASSERT_NE returns from this void helper on failure, so no tap is attempted without an
        // alert or a button.
        ASSERT_NE(a, nullptr);
        QWidget *button = kit::testing::findByText(a, title);
        ASSERT_NE(button, nullptr);
        kit::testing::tap(button);
        kit::testing::flush();
    }
    // The notification bar showing, or null.
    kit::NotificationBar *bar() const
    {
        const auto all = kit::testing::findAll<kit::NotificationBar>(screen());
        return all.isEmpty() ? nullptr : all.last();
    }
    kit::Toast *toast() const
    {
        const auto all = kit::testing::findAll<kit::Toast>(screen());
        return all.isEmpty() ? nullptr : all.last();
    }
    static void type(kit::TextField *field, const QString &text)
    {
        // Emptied first so the typed text replaces what the field held instead of adding to it.
        field->setText(QString());
        kit::testing::typeText(field->lineEdit(), text);
    }
    QString shot(const QString &test, const QString &step) { return kit::testing::screenshot(screen(), test, step); }

    RecordingCommentService comments;
    // Declared after comments, so the recorder is built before this slot and outlives it.
    ScopedService<CommentService> commentsInstalled{&comments};
    RecordingShareClient shares;
    ScopedService<ShareClient> sharesInstalled{&shares};
    QList<QUrl> openedUrls;
    // Null until show runs; each show replaces it.
    std::unique_ptr<Stage> stage;
    Host *host = nullptr;
};

}  // namespace account_test
