/*
 * Tests the command-line side of push launches and the relay that hands a second start's payload
 * or address to the running app. PushLaunch turns --push text and address arguments into checked
 * JSON objects and URLs, and combines them into launch options. PushRelay listens on a socket and
 * passes payloads to the installed push client and addresses out through a signal; the fixture
 * installs a recording client and collects what reaches its receive handler. The last test checks
 * that the local push client answers only after a run-loop flush, and not at all once the
 * handler's context is gone.
 */
#include "core/RunLoop.h"
#include "kit/testing/Harness.h"
#include "services/LocalPushClient.h"
#include "services/PushLaunch.h"
#include "services/PushRelay.h"
#include "services/fakes/RecordingPushClient.h"
#include "services/fakes/ScopedService.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::runUntil;

namespace {
// The relay closes its end of a connection once it has read it to the end:
// back at the count it started with, it has taken everything sent to it.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size());
}
}  // namespace

namespace {

TEST(PushLaunch, TakesAJsonObjectAndRefusesEverythingElseWithAMessage)
{
    QString message;
    // A raw string keeps the JSON quotes, and the non-ASCII alert checks that the text comes
    // through parsing unchanged.
    const auto payload =
        PushLaunch::parsePayload(QStringLiteral(R"({"aps":{"alert":"新版本"},"aid":"123"})"), &message);
    ASSERT_TRUE(payload.has_value());
    EXPECT_EQ((*payload)[QStringLiteral("aps")][QStringLiteral("alert")].toString(), QStringLiteral("新版本"));
    EXPECT_EQ((*payload)[QStringLiteral("aid")].toString(), QStringLiteral("123"));

    // Each refused text is paired with a phrase its message must contain; a bare JSON string is
    // expected to be reported as not valid JSON, and kMaxPayloadBytes letters inside a value, plus
    // the braces and key around them, put the text over the limit.
    const struct {
        QString text;
        const char *says;
    } refused[] = {
        {QStringLiteral("{\"aid\": 1"), "not valid JSON"},
        {QStringLiteral(""), "not valid JSON"},
        {QStringLiteral("aid=1"), "not valid JSON"},
        {QStringLiteral("[{\"aid\":\"1\"}]"), "must be a JSON object"},
        {QStringLiteral("\"text\""), "not valid JSON"},
        {QStringLiteral("{\"x\":\"%1\"}").arg(QString(PushLaunch::kMaxPayloadBytes, QLatin1Char('a'))), "larger than"},
    };
    for (const auto &c : refused) {
        message.clear();
        EXPECT_FALSE(PushLaunch::parsePayload(c.text, &message).has_value()) << qPrintable(c.text.left(20));
        // Every refusal names the --push option, whatever the reason.
        EXPECT_TRUE(message.startsWith(QStringLiteral("--push"))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << qPrintable(message);
    }
}

TEST(PushLaunch, TheCommandLinePayloadBecomesTheLaunchOptionsRemoteNotification)
{
    QCommandLineParser parser;
    parser.addOption(PushLaunch::option());
    // The first argument stands for the program name, which QCommandLineParser skips.
    ASSERT_TRUE(parser.parse({QStringLiteral("canyon-guide"), QStringLiteral("--push"),
                              QStringLiteral(R"({"url":"http://example.com/","aps":{"alert":"hi"}})")}));
    // The option is looked up by its first name, so the test does not depend on how many names it
    // has.
    ASSERT_TRUE(parser.isSet(PushLaunch::option().names().first()));
    QString message;
    const auto payload = PushLaunch::parsePayload(parser.value(PushLaunch::option().names().first()), &message);
    ASSERT_TRUE(payload.has_value()) << qPrintable(message);
    // The payload sits under the remote-notification key, where the check finds its url.
    const QJsonObject options = PushLaunch::launchOptions(*payload);
    EXPECT_EQ(options.value(PushClient::kRemoteNotificationKey).toObject()[QStringLiteral("url")].toString(),
              QStringLiteral("http://example.com/"));
}

TEST(PushLaunch, AnAddressArgumentMustBeAnAbsoluteAddress)
{
    QString message;
    // A custom scheme with a query, a web address and a mailto address all come back unchanged
    // through toString().
    for (const char *good : {"tencent1000000000://response_from_qq?source=qq&error=0", "https://example.com/a?b=c",
                             "mailto:someone@example.com"}) {
        const auto url = PushLaunch::parseAddress(QString::fromLatin1(good), &message);
        ASSERT_TRUE(url.has_value()) << good;
        EXPECT_EQ(url->toString(), QString::fromLatin1(good));
    }
    // The prefix is ASCII, so its characters and bytes count the same, and with kMaxAddressBytes
    // letters added the whole is over the limit.
    const QString tooLong = QStringLiteral("tencent1://x?") + QString(PushLaunch::kMaxAddressBytes, QLatin1Char('a'));
    for (const QString &bad : {QStringLiteral(""), QStringLiteral("just words"), QStringLiteral("/home/user/file"),
                               QStringLiteral("relative/path"), QStringLiteral("tencent1://x y"), tooLong}) {
        message.clear();
        EXPECT_FALSE(PushLaunch::parseAddress(bad, &message).has_value()) << qPrintable(bad.left(30));
        EXPECT_FALSE(message.isEmpty());
        // The empty case is left out because every string contains the empty one.
        EXPECT_FALSE(message.contains(bad.left(30)) && !bad.isEmpty()) << "the address is not echoed";
    }
}

TEST(PushLaunch, LaunchOptionsCarryThePayloadAndTheAddress)
{
    // The query is already percent-encoded, so launchUrl must give back this same address.
    const QUrl address(QStringLiteral("tencent1000000000://response?msg=%E5%88%86%E4%BA%AB&x=1"));
    const QJsonObject payload{{QStringLiteral("aid"), QStringLiteral("5")}};
    const QJsonObject both = PushLaunch::launchOptions(payload, address);
    EXPECT_EQ(both.value(PushClient::kRemoteNotificationKey).toObject(), payload);
    EXPECT_EQ(PushLaunch::launchUrl(both), address);
    const QJsonObject onlyAddress = PushLaunch::launchOptions(std::nullopt, address);
    EXPECT_FALSE(onlyAddress.contains(PushClient::kRemoteNotificationKey));
    EXPECT_EQ(PushLaunch::launchUrl(onlyAddress), address);
    // With no address given, launchUrl gives an empty URL.
    EXPECT_TRUE(PushLaunch::launchUrl(PushLaunch::launchOptions(payload)).isEmpty());
    EXPECT_TRUE(PushLaunch::launchOptions(std::nullopt, std::nullopt).isEmpty());
}

class PushRelayTest : public ::testing::Test {
protected:
    // The handler is tied to app, which lives as long as the fixture.
    void SetUp() override { push.onReceive(&app, [this](const QJsonObject &p) { received.append(p); }); }
    QString name() const { return dir.path() + QStringLiteral("/push.sock"); }

    QTemporaryDir dir;
    QObject app;
    RecordingPushClient push;
    // Members are built in order, so push exists before it is installed, and installed is
    // destroyed, uninstalling it, before push.
    ScopedService<PushClient> installed{&push};
    QList<QJsonObject> received;
};

TEST_F(PushRelayTest, ASecondStartHandsItsPayloadToTheRunningApp)
{
    PushRelay running(name());
    ASSERT_TRUE(running.listen());
    const QJsonObject payload{{QStringLiteral("aid"), QStringLiteral("77")},
                              {QStringLiteral("aps"), QJsonObject{{QStringLiteral("alert"), QStringLiteral("看看")}}}};
    EXPECT_TRUE(PushRelay::sendToRunning(payload, name()));
    // sendToRunning returns before delivery; the payload only arrives on a later loop turn.
    EXPECT_TRUE(received.isEmpty());
    ASSERT_TRUE(runUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first(), payload);

    EXPECT_TRUE(PushRelay::sendToRunning(QJsonObject{{QStringLiteral("aid"), QStringLiteral("78")}}, name()));
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received.last()[QStringLiteral("aid")].toString(), QStringLiteral("78"));
}

TEST_F(PushRelayTest, NobodyRunningMeansTheSecondStartRunsItself)
{
    // Nothing listens on the name, so the send reports false.
    EXPECT_FALSE(PushRelay::sendToRunning(QJsonObject{{QStringLiteral("aid"), QStringLiteral("1")}}, name()));
}

TEST_F(PushRelayTest, OnlyOneAppListensAndAStaleSocketFileIsTakenOver)
{
    {
        // An ordinary file at the socket's name, standing for one left over from earlier.
        QFile stale(name());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    PushRelay first(name());
    ASSERT_TRUE(first.listen());
    PushRelay second(name());
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(first.isListening());
}

TEST_F(PushRelayTest, GarbageOnTheSocketIsDroppedAndTheRelayKeepsWorking)
{
    PushRelay running(name());
    ASSERT_TRUE(running.listen());
    // Counted after listen, so only the ends of connections change the count.
    const int before = openDescriptors();
    // A line that is not JSON, a JSON array instead of an object, and 70000 bytes with no newline.
    for (const QByteArray &junk : {QByteArray("not json\n"), QByteArray("[1,2]\n"), QByteArray(70000, 'x')}) {
        QLocalSocket s;
        s.connectToServer(name());
        ASSERT_TRUE(s.waitForConnected(1000));
        s.write(junk);
        s.waitForBytesWritten(1000);
        s.disconnectFromServer();
    }
    // Garbage raises no signal, so the only sign the relay is done is that it has closed every
    // connection.
    ASSERT_TRUE(runUntil([&] { return openDescriptors() == before; }));
    EXPECT_TRUE(received.isEmpty());
    // After all three, the relay still delivers a valid payload.
    EXPECT_TRUE(PushRelay::sendToRunning(QJsonObject{{QStringLiteral("url"), QStringLiteral("http://a.example/")}}, name()));
    ASSERT_TRUE(runUntil([&] { return received.size() == 1; }));
}

TEST_F(PushRelayTest, ASecondStartHandsItsAddressToTheRunningApp)
{
    PushRelay running(name());
    ASSERT_TRUE(running.listen());
    const int before = openDescriptors();
    QList<QUrl> addresses;
    QObject::connect(&running, &PushRelay::addressReceived, [&](const QUrl &url) { addresses << url; });
    // A space and non-ASCII text in the query check that the address arrives intact.
    const QUrl address(QStringLiteral("tencent1000000000://response_from_qq?msg=分享 成功&error=0"));
    EXPECT_TRUE(PushRelay::sendAddressToRunning(address, name()));
    ASSERT_TRUE(runUntil([&] { return !addresses.isEmpty(); }));
    EXPECT_EQ(addresses.first(), address);
    EXPECT_TRUE(received.isEmpty()) << "an address is no payload";

    // A payload still goes to the push client, and a bad address is dropped.
    EXPECT_TRUE(PushRelay::sendToRunning(QJsonObject{{QStringLiteral("aid"), QStringLiteral("9")}}, name()));
    {
        QLocalSocket s;
        s.connectToServer(name());
        ASSERT_TRUE(s.waitForConnected(1000));
        s.write("url not an address\n");
        s.waitForBytesWritten(1000);
        s.disconnectFromServer();
    }
    // Waits for the payload and for the bad address's connection to close, so the address count
    // below is final.
    ASSERT_TRUE(runUntil([&] { return received.size() == 1 && openDescriptors() == before; }));
    EXPECT_EQ(addresses.size(), 1);
    // A name nobody listens on makes the send fail.
    EXPECT_FALSE(PushRelay::sendAddressToRunning(address, name() + QStringLiteral(".none")));
}

TEST(PushClient, HandlersAnswerLaterAndNotAfterTheirContextIsGone)
{
    LocalPushClient push;
    push.setLogEnabled(false);
    QByteArray token;
    auto app = std::make_unique<QObject>();
    push.onDeviceToken(app.get(), [&](const QByteArray &t) { token = t; });
    push.registerSettings(PushSettings{});
    EXPECT_TRUE(token.isEmpty());
    kit::RunLoop::flush();
    // A 32-byte token, delivered only on the flush.
    EXPECT_EQ(token.size(), 32);

    int payloads = 0;
    push.onReceive(app.get(), [&](const QJsonObject &) { ++payloads; });
    push.deliverPayload(QJsonObject{{QStringLiteral("aid"), QStringLiteral("1")}});
    EXPECT_EQ(payloads, 0);
    kit::RunLoop::flush();
    EXPECT_EQ(payloads, 1);
    push.deliverPayload(QJsonObject{{QStringLiteral("aid"), QStringLiteral("2")}});
    // The payload is queued before app goes; after the reset its handler must not run.
    app.reset();
    kit::RunLoop::flush();
    EXPECT_EQ(payloads, 1);
}

}  // namespace
