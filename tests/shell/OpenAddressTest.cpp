/*
 * Drives the app delegate through three ways an address on the app's own scheme reaches the share
 * client. The address can come in the launch options, through a PushRelay the running app listens
 * on, or from a second run of the real program, which must hand its argument over and exit. The
 * tests also check that the share completion logs only successful shares and that the app store
 * jump only records an analytics event. The last test checks that the navigation bar image is
 * drawn at the screen scale.
 */
#include "ShellFixture.h"

#include "AppSettings.h"
#include "app/TLAppDelegate.h"
#include "core/Device.h"
#include "kit/Screen.h"
#include "kit/testing/Harness.h"
#include "services/PushLaunch.h"
#include "services/PushRelay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QUrl ownAddress()
{
    // The scheme comes from settings::kOpenUrlScheme, so the app treats this address as its own
    // and does not open it outside.
    return QUrl(QString::fromUtf8(settings::kOpenUrlScheme) + QStringLiteral("://response_from_qq?source=qq&error=0"));
}

class OpenAddressTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // The delegate was built with a pointer to the screen, so the delegate goes first, then
        // the screen, and both go before the fixture's own teardown.
        delegate.reset();
        screen.reset();
        ShellFixture::TearDown();
    }
    void launch(const QJsonObject &options = {})
    {
        // Every launch here gets a server error on the ad request (m=ad&a=view), which keeps the
        // ad out of the checks that follow.
        server->setFault(QStringLiteral("/index.php"), SampleFault::of(SampleFault::ServerError),
                         QStringLiteral("m=ad&a=view"));
        screen = std::make_unique<kit::Screen>();
        delegate = std::make_unique<TLAppDelegate>(screen.get());
        delegate->didFinishLaunchingWithOptions(options);
    }
    // The relay name lies in this fixture's temporary runtime folder, so each test has its own,
    // and a child process is given the same folder as XDG_RUNTIME_DIR.
    QString relayName() const { return runtime.path() + QStringLiteral("/canyon-guide-push"); }

    QTemporaryDir runtime;
    std::unique_ptr<kit::Screen> screen;
    std::unique_ptr<TLAppDelegate> delegate;
};

TEST_F(OpenAddressTest, AnAddressTheAppIsStartedWithGoesToTheShareClientOnce)
{
    // The address is handed over during launch, before home appears. Checking again once home is
    // shown proves it was not passed a second time.
    launch(PushLaunch::launchOptions(std::nullopt, ownAddress()));
    EXPECT_EQ(fakes->share.openedUrls, QList<QUrl>{ownAddress()});
    ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
    EXPECT_EQ(fakes->share.openedUrls.size(), 1);
    EXPECT_TRUE(opened.isEmpty()) << "an opened address is not opened outside the app";
}

TEST_F(OpenAddressTest, AStartWithoutAnAddressHandsNothingOver)
{
    launch();
    ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
    EXPECT_TRUE(fakes->share.openedUrls.isEmpty());
}

TEST_F(OpenAddressTest, AddressesFromLaterStartsReachTheHandlerOfTheRunningApp)
{
    launch();
    PushRelay relay(relayName());
    ASSERT_TRUE(relay.listen());
    delegate->listenForAddresses(&relay);

    EXPECT_TRUE(PushRelay::sendAddressToRunning(ownAddress(), relayName()));
    ASSERT_TRUE(waitFor([this] { return !fakes->share.openedUrls.isEmpty(); }));
    EXPECT_EQ(fakes->share.openedUrls, QList<QUrl>{ownAddress()});
    // An address that arrives through the relay goes to the share client, not to the push handler.
    EXPECT_TRUE(fakes->push.handled.isEmpty());
}

// The program itself, started a second time with an address: it hands the
// address to the app that listens and ends at once.
TEST_F(OpenAddressTest, TheProgramStartedAgainHandsItsArgumentOverAndExits)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/canyon-guide");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);
    launch();
    PushRelay relay(relayName());
    ASSERT_TRUE(relay.listen());
    delegate->listenForAddresses(&relay);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    // The second process gets the same runtime folder and an offscreen platform, so it can reach
    // the relay without a display. Exit code 0 means it handed the address over and quit.
    second.start(program, {ownAddress().toString()});
    ASSERT_TRUE(waitFor([&] { return second.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    ASSERT_TRUE(waitFor([this] { return !fakes->share.openedUrls.isEmpty(); }));
    EXPECT_EQ(fakes->share.openedUrls, QList<QUrl>{ownAddress()});

    // Arguments that are no address are refused before anything starts.
    for (const QStringList &args : {QStringList{QStringLiteral("just words")},
                                    QStringList{ownAddress().toString(), ownAddress().toString()}}) {
        QProcess refused;
        refused.setProcessEnvironment(env);
        refused.start(program, args);
        ASSERT_TRUE(waitFor([&] { return refused.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(refused.exitCode(), 2) << qPrintable(args.join(QLatin1Char(' ')));
    }
    EXPECT_EQ(fakes->share.openedUrls.size(), 1);
}

TEST_F(OpenAddressTest, TheShareCompletionLogsOnlyASuccessfulShare)
{
    launch();
    // Only a kShared response writes a line, and that line names the first platform in its list.
    // Cancelled and failed responses write nothing, even when they name a platform.
    const struct {
        ShareResponse response;
        const char *line;  // null: nothing written
    } cases[] = {
        {{ShareClient::kShared, {"qq"}}, "share to sns name is qq"},
        {{ShareClient::kShared, {"sina", "qq"}}, "share to sns name is sina"},
        {{ShareClient::kCancelled, {}}, nullptr},
        {{ShareClient::kFailed, {"douban"}}, nullptr},
    };
    for (const auto &c : cases) {
        ConsoleLog::Capture log;
        delegate->didFinishShare(c.response);
        if (c.line)
            EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.line)});
        else
            EXPECT_TRUE(log.lines().isEmpty()) << qPrintable(log.text());
    }
}

TEST_F(OpenAddressTest, JumpToAppstoreRecordsTheClickAndOpensNothing)
{
    launch();
    ASSERT_TRUE(waitFor([this] { return delegate->isHomeShown(); }));
    // Events recorded during launch are cleared, so only the click's event is compared.
    fakes->analytics.events.clear();
    delegate->jumpToAppstore();
    EXPECT_EQ(fakes->analytics.events, QStringList{QStringLiteral("CLICK_LOGO_AD")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST(NaviBarImage, TheImageFillsAScreenWideBarAtTheScreenScale)
{
    // The 4x2 image has an opaque red top row and a clear bottom row. After it is stretched to the
    // bar, the middle column must stay red near the top and clear near the bottom.
    QImage half(4, 2, QImage::Format_ARGB32_Premultiplied);
    half.fill(QColor(200, 0, 0));
    for (int x = 0; x < 4; ++x)
        half.setPixelColor(x, 1, Qt::transparent);
    const QPixmap image = QPixmap::fromImage(half);
    for (const char *device : {"iphone6", "iphone6plus", "ipad"}) {
        SCOPED_TRACE(device);
        kit::testing::DeviceScope scope(QString::fromLatin1(device));
        const QPixmap bar = TLAppDelegate::getNaviBarImageWithImage(image);
        const double scale = kit::Device::scale();
        EXPECT_EQ(bar.devicePixelRatio(), scale);
        // The bar is the screen width by 64 points, counted in device pixels. For example, at
        // scale 2 a 375-point width gives 750 x 128.
        EXPECT_EQ(bar.size(), QSize(qRound(kit::Device::screenWidth() * scale), qRound(64 * scale)));
        const QImage drawn = bar.toImage();
        EXPECT_TRUE(drawn.hasAlphaChannel());
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, 2), QColor(200, 0, 0)) << "top half: the picture";
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() - 2).alpha(), 0) << "bottom half: clear";
    }
}

}  // namespace
