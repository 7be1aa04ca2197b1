/*
 * Checks how TLNumberText reads the number at the start of a text and splits comma-separated id
 * lists, and how TLPictureAddress joins a base host with a relative picture path. The base is
 * static state, so the address test ends by restoring the default with an empty setBase.
 */
#include "AppSettings.h"
#include "gamedb/TLNumberText.h"
#include "gamedb/TLPictureAddress.h"
#include "support/GameDbFixture.h"

#include <gtest/gtest.h>
#include <limits>

TEST(NumberText, ReadsTheLeadingNumber)
{
    // The integer and float readings stop at different places: "1.6%" gives 1 and 1.6, and "1e2"
    // gives 1 and 100.
    const struct {
        const char *text;
        qint32 integer;
        // Out-of-range integers clamp to qint32 limits, so "99999999999" gives 2147483647, while
        // the float keeps the value.
        float decimal;
    } cases[] = {
        {"12", 12, 12.0f},
        {"  7abc", 7, 7.0f},
        {"-3", -3, -3.0f},
        {"1.6%", 1, 1.6f},
        {".5", 0, 0.5f},
        {"1e2", 1, 100.0f},
        {"2e", 2, 2.0f},  // no exponent digits: the number ends before "e"
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {"+", 0, 0.0f},
        {"99999999999", std::numeric_limits<qint32>::max(), 99999999999.0f},
        {"-99999999999", std::numeric_limits<qint32>::min(), -99999999999.0f},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TLNumberText::intValue(text), c.integer) << c.text;
        EXPECT_FLOAT_EQ(TLNumberText::floatValue(text), c.decimal) << c.text;
    }
}

TEST(NumberText, IdListKeepsEveryPiece)
{
    EXPECT_EQ(TLNumberText::idList(QStringLiteral("1111,1112")), QList<qint32>({1111, 1112}));
    // Empty and broken pieces read 0, which no row has; callers skip them.
    EXPECT_EQ(TLNumberText::idList(QStringLiteral("1,,x,")), QList<qint32>({1, 0, 0, 0}));
    // Both a null and an empty string give no ids, not a single 0.
    EXPECT_TRUE(TLNumberText::idList(QString()).isEmpty());
    EXPECT_TRUE(TLNumberText::idList(QStringLiteral("")).isEmpty());
}

TEST(PictureAddress, BaseSlashPath)
{
    const QString host = QString::fromUtf8(settings::kImageHost);
    const QString expectedBase = host.contains(QLatin1String("://")) ? host : QStringLiteral("http://") + host;
    EXPECT_EQ(TLPictureAddress::base(), expectedBase);
    EXPECT_EQ(TLPictureAddress::forPath(QStringLiteral("uploads/wzry/equip/1111.png")),
              expectedBase + QStringLiteral("/uploads/wzry/equip/1111.png"));
    // An empty path gives an empty address, not the bare base.
    EXPECT_EQ(TLPictureAddress::forPath(QString()), QString());
    EXPECT_EQ(TLPictureAddress::forPath(QStringLiteral("")), QString());

    // The sample server replaces the base; an https base is kept as it is.
    TLPictureAddress::setBase(QStringLiteral("127.0.0.1:8080"));
    EXPECT_EQ(TLPictureAddress::forPath(QStringLiteral("a.png")), QStringLiteral("http://127.0.0.1:8080/a.png"));
    // A trailing '/' on the base does not double the slash.
    TLPictureAddress::setBase(QStringLiteral("https://pics.example/"));
    EXPECT_EQ(TLPictureAddress::forPath(QStringLiteral("a.png")), QStringLiteral("https://pics.example/a.png"));
    // An empty base restores the default, so later tests in the process see the configured host
    // again.
    TLPictureAddress::setBase(QString());
    EXPECT_EQ(TLPictureAddress::base(), expectedBase);
}
