#include "core/UrlOpener.h"
#include "kit/Pasteboard.h"

#include <QList>
#include <gtest/gtest.h>

using kit::Pasteboard;
using kit::UrlOpener;

TEST(Pasteboard, KeepsTheLastStringSet)
{
    for (const QString &text : {QStringLiteral("123456789"), QStringLiteral("QQ：群 12345\n第二行"), QString()}) {
        Pasteboard::setString(text);
        EXPECT_EQ(Pasteboard::string(), text);
    }
}

TEST(UrlOpener, HandsOnOnlyWebAndStoreAddresses)
{
    QList<QUrl> opened;
    UrlOpener::setHandler([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    const struct {
        const char *url;
        bool opens;
    } cases[] = {
        {"http://example.com/ad?id=1", true},
        {"HTTPS://example.com/", true},
        {"itms-apps://itunes.example.com/app/id123", true},
        {"itms-appss://itunes.example.com/app/id123", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"tel:10086", false},
        {"http://", false},
        {"example.com/no-scheme", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        opened.clear();
        EXPECT_EQ(UrlOpener::canOpen(url), c.opens);
        EXPECT_EQ(UrlOpener::open(url), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }
}

TEST(UrlOpener, HandlerFailureIsReported)
{
    UrlOpener::setHandler([](const QUrl &) { return false; });
    EXPECT_FALSE(UrlOpener::open(QUrl("https://example.com/")));
}
