/*
 * Checks the hex colour parser with and without an alpha argument, and the app-info queries that
 * map device identifiers to names and report app, screen and system identifiers. It also checks
 * per-device value tables that pick a row by device profile. The screen-size test changes the
 * process-wide current device while it runs and sets it back to the default name at its end, so
 * later tests see the default profile again.
 */
#include "AppSettings.h"
#include "common/AppInfo.h"
#include "common/TLColorFromHex.h"
#include "common/TLScreenSize.h"
#include "core/Device.h"

#include <QSysInfo>
#include <QUuid>
#include <gtest/gtest.h>

TEST(ColorFromHex, ThreeOrSixDigitsWithOrWithoutHash)
{
    // Each case pairs an input spelling with the packed RGB it must give. Three-digit forms double
    // each digit, so "F0F" gives ff,00,ff and "abc" gives aa,bb,cc.
    struct Case {
        const char *hex;
        QRgb rgb;
    } cases[] = {
        {"#164879", qRgb(0x16, 0x48, 0x79)}, {"2CFEFB", qRgb(0x2c, 0xfe, 0xfb)}, {"#e7eade", qRgb(0xe7, 0xea, 0xde)},
        {"#F0F", qRgb(0xff, 0x00, 0xff)},    {"abc", qRgb(0xaa, 0xbb, 0xcc)},
    };
    for (const Case &c : cases) {
        const QColor color = TLColorFromHex(QString::fromUtf8(c.hex));
        ASSERT_TRUE(color.isValid()) << c.hex;
        EXPECT_EQ(color.rgb(), c.rgb) << c.hex;
        EXPECT_EQ(color.alpha(), 255) << c.hex;
    }
    // The optional second argument sets alpha as a fraction. 0.5 of 255 is 127.5, so the stored
    // alpha rounds to about 0.498 or 0.502, and the check allows 0.01 either way.
    EXPECT_NEAR(TLColorFromHex(QStringLiteral("#000"), 0.5).alphaF(), 0.5, 0.01);
    // Empty and hash-only input, two-, five- and seven-digit input and non-hex digits all give an
    // invalid colour, so only three or six hex digits are accepted.
    for (const char *bad : {"", "#", "12", "#12345", "#GGGGGG", "1234567"})
        EXPECT_FALSE(TLColorFromHex(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST(AppInfoTest, DeviceNamesAndIdentifiers)
{
    EXPECT_EQ(AppInfo::deviceName(QStringLiteral("iPhone7,2")), QStringLiteral("iPhone 6 GSM"));
    EXPECT_EQ(AppInfo::deviceName(QStringLiteral("iPad4,2")), QStringLiteral("iPad Air LTE"));
    // x86_64 maps to Simulator and an empty identifier to Unknown, while an identifier with no
    // entry, such as aarch64, comes back unchanged.
    EXPECT_EQ(AppInfo::deviceName(QStringLiteral("x86_64")), QStringLiteral("Simulator"));
    EXPECT_EQ(AppInfo::deviceName(QStringLiteral("aarch64")), QStringLiteral("aarch64"));
    EXPECT_EQ(AppInfo::deviceName(QString()), QStringLiteral("Unknown"));
    EXPECT_EQ(AppInfo::screen(), QStringLiteral("750X1334"));
    // The identifier must parse as a non-null UUID and must be equal on a second call, so repeated
    // calls have to agree.
    const QString idfa = AppInfo::idfaString();
    EXPECT_FALSE(QUuid::fromString(idfa).isNull());
    EXPECT_EQ(idfa, AppInfo::idfaString());
    EXPECT_FALSE(AppInfo::bundleId().isEmpty());
    // bunderID must return exactly what bundleId returns.
    EXPECT_EQ(AppInfo::bunderID(), AppInfo::bundleId());
    EXPECT_EQ(AppInfo::appVersion(), QString::fromUtf8(settings::kAppVersion));
    EXPECT_EQ(AppInfo::appname(), QString::fromUtf8(settings::kAppDisplayName));
    EXPECT_EQ(AppInfo::osVersion(), QSysInfo::productVersion());
    // The profile flag reads back the value last written: 3 in, 3 out.
    AppInfo::setProfileFlag(3);
    EXPECT_EQ(AppInfo::profileFlag(), 3);
}

// Every profile finds its own row, and the large
// tablet falls back to the tablet row when it has none of its own.
TEST(ScreenSizeTest, EachDeviceTakesItsNamedRow)
{
    struct Metrics {
        int font;
    };
    // Each row holds a different font number, so picking the wrong row shows up as a wrong number.
    const TLScreenSize::PerDevice<Metrics> withLarge{.pad1366 = Metrics{1},
                                                     .pad = {2},
                                                     .phone568 = {3},
                                                     .phone667 = {4},
                                                     .phone736 = {5},
                                                     .phoneOther = {6}};
    const TLScreenSize::PerDevice<Metrics> withoutLarge{
        .pad = {2}, .phone568 = {3}, .phone667 = {4}, .phone736 = {5}, .phoneOther = {6}};
    const struct {
        const char *device;
        int withLarge;
        int withoutLarge;
    } cases[] = {{"ipadpro", 1, 2}, {"ipad", 2, 2},        {"iphone5", 3, 3},
                 {"iphone6", 4, 4}, {"iphone6plus", 5, 5}, {"iphone4", 6, 6}};
    // Each device is checked twice. The first check passes an explicit profile to of(). The second
    // calls current() after setCurrent has made that device the active one, and its result must
    // match of().
    for (const auto &c : cases) {
        const kit::DeviceProfile *device = kit::Device::find(QString::fromUtf8(c.device));
        ASSERT_NE(device, nullptr) << c.device;
        EXPECT_EQ(withLarge.of(*device).font, c.withLarge) << c.device;
        EXPECT_EQ(withoutLarge.of(*device).font, c.withoutLarge) << c.device;
        ASSERT_TRUE(kit::Device::setCurrent(QString::fromUtf8(c.device)));
        EXPECT_EQ(withLarge.current().font, c.withLarge) << c.device;
    }
    // setCurrent changes state shared by the whole test process, so the default device is put back
    // here.
    kit::Device::setCurrent(kit::Device::defaultName());
}
