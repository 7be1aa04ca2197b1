// The user header: its geometry, its two looks and which tap reaches the delegate.
#include "account/TLUserView.h"
#include "app/TLLeftViewController.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/testing/Harness.h"
#include "support/QStringPrint.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

using kit::testing::DeviceScope;
using kit::testing::tap;

namespace {

// TapLog appends every tap kind the header reports, in arrival order, so a test can compare the
// whole sequence at once. The same object is handed to setDelegate as both of its arguments.
class TapLog : public QObject, public TLUserViewDelegate {
public:
    void userViewTouched(TLUserViewTap tap) override { taps.append(tap); }
    QList<TLUserViewTap> taps;
};

class UserViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<kit::View>();
        host->setBackgroundColor(QColor(0x16, 0x48, 0x79));
        host->resize(250, 300);
        // The height 375 / 2.6 ≈ 144.23 matches the phone header height checked in UserViewSize
        // below, and the width of 250 fills the host.
        header = new TLUserView(QRectF(0, 0, 250, 375 / 2.6), host.get());
        header->setDelegate(&log, &log);
        host->show();
        // Flushing here lets the first layout pass finish before any test reads a frame or taps.
        kit::testing::flush();
    }
    // With the header 144.23 high, the usable height h is 144.23 − 20 = 124.23, so the action line
    // starts at x = 124.23. The point (20, 134.23) therefore hits the header left of that line and
    // above the divider at y = 143.23.
    void tapWhole() { tap(header, QPointF(20, header->height() - 10)); }
    void tapActionLine() { tap(header->actionLabel()); }

    std::unique_ptr<kit::View> host;
    TLUserView *header = nullptr;
    TapLog log;
};

}  // namespace

TEST(UserViewSize, TwoThirdsOfTheScreenWide)
{
    {
        DeviceScope phone(QStringLiteral("iphone6"));
        // The same call gives different sizes under each DeviceScope, so the profile set by the
        // scope is what decides width and height.
        const QSizeF s = TLLeftViewController::userViewSize();
        EXPECT_DOUBLE_EQ(s.width(), 250);
        EXPECT_NEAR(s.height(), 144.23, 0.01);
    }
    {
        DeviceScope pad(QStringLiteral("ipad"));
        const QSizeF s = TLLeftViewController::userViewSize();
        EXPECT_DOUBLE_EQ(s.width(), 512);
        EXPECT_NEAR(s.height(), 219.43, 0.01);
    }
}

TEST(UserViewGeometry, LeavesTheStatusBarFree)
{
    // The status bar takes 20 points, so h = 140 − 20 = 120. The avatar is then 80×80 at (20, 40),
    // the disc is 3·120/5 + 4 = 76 wide around the same centre, and the status and action lines
    // start at x = 120 at y = 50 and y = 80, each 30 high. The divider sits 10 in from each side
    // on the last row, y = 139.
    const TLUserView::Geometry g = TLUserView::geometryFor(QSizeF(250, 140));
    const double h = 120;
    EXPECT_EQ(g.avatar, QRectF(h / 6, 20 + h / 6, 80, 80));
    EXPECT_DOUBLE_EQ(g.disc.width(), 3 * h / 5 + 4);
    EXPECT_EQ(g.disc.center(), g.avatar.center());
    EXPECT_EQ(g.statusLine, QRectF(h, 20 + h / 4, 250 - h, h / 4));
    EXPECT_EQ(g.actionLine, QRectF(h, 20 + h / 2, 250 - h, h / 4));
    EXPECT_EQ(g.divider, QRectF(10, 139, 230, 1));
}

TEST_F(UserViewTest, LooksAndDefaults)
{
    EXPECT_FALSE(header->hasSignedIn());
    EXPECT_EQ(header->statusLabel()->text(), "未登录");
    EXPECT_EQ(header->actionLabel()->text(), "立即登陆");
    // Only non-null is checked here, which shows a default picture is loaded before anyone signs
    // in.
    EXPECT_FALSE(header->avatarView()->image().isNull());  // "default_person"
    EXPECT_EQ(header->statusLabel()->font().pixelSize(), 22);
    EXPECT_EQ(header->actionLabel()->font().pixelSize(), 18);
    EXPECT_EQ(header->statusLabel()->textColor(), QColor(Qt::white));

    header->setLoginStatString("峡谷玩家");
    header->setLoginButtonString("点击注销");
    header->setHasSignedIn(true);
    EXPECT_EQ(header->statusLabel()->text(), "峡谷玩家");
    EXPECT_EQ(header->actionLabel()->text(), "点击注销");
    kit::testing::screenshot(host.get(), "UserView", "signed-in");

    // No value shows the defaults again.
    header->setLoginStatString(QString());
    // A null status string makes the label show the signed-out text rather than an empty one.
    EXPECT_EQ(header->statusLabel()->text(), "未登录");

    // Reset shows the signed-out look but keeps the stored values and the state.
    header->setLoginStatString("峡谷玩家");
    // resetSubViews changes only what is shown: the stored status string and the signed-in flag
    // keep their values.
    header->resetSubViews();
    EXPECT_EQ(header->statusLabel()->text(), "未登录");
    EXPECT_EQ(header->actionLabel()->text(), "立即登陆");
    EXPECT_EQ(header->loginStatString(), "峡谷玩家");
    EXPECT_TRUE(header->hasSignedIn());
    kit::testing::screenshot(host.get(), "UserView", "signed-out");
}

TEST_F(UserViewTest, SignedOutTheWholeHeaderTapsOnce)
{
    // While signed out, both taps reach the delegate, each exactly once and in the order they were
    // made.
    tapWhole();
    tapActionLine();
    EXPECT_EQ(log.taps, (QList<TLUserViewTap>{TLUserViewTap::Whole, TLUserViewTap::ActionLine}));
}

TEST_F(UserViewTest, SignedInOnlyTheActionLineTaps)
{
    header->setHasSignedIn(true);
    // Signing in turns off the whole-header tap and leaves only the action line live.
    EXPECT_FALSE(header->isWholeTapEnabled());
    EXPECT_TRUE(header->isActionTapEnabled());
    tapWhole();
    EXPECT_TRUE(log.taps.isEmpty());
    tapActionLine();
    EXPECT_EQ(log.taps, QList<TLUserViewTap>{TLUserViewTap::ActionLine});

    // Setting the same state again changes nothing, even after a reset opened both taps.
    header->resetSubViews();
    EXPECT_TRUE(header->isWholeTapEnabled());
    // The setter does nothing when the state is unchanged. Since reset left the flag true, setting
    // true again keeps the whole tap open.
    header->setHasSignedIn(true);
    EXPECT_TRUE(header->isWholeTapEnabled());
    header->setHasSignedIn(false);
    // Setting false only reaches the signed-out state that reset already showed, so the whole tap
    // stays enabled.
    EXPECT_TRUE(header->isWholeTapEnabled());
}

TEST_F(UserViewTest, TapsWithoutADelegateOrAfterItWentDoNothing)
{
    auto gone = std::make_unique<TapLog>();
    header->setDelegate(gone.get(), gone.get());
    gone.reset();
    // The header must notice that the delegate object was destroyed, so the later tap neither
    // crashes nor is recorded.
    tapWhole();  // must not reach the deleted delegate
    header->setDelegate(nullptr, nullptr);
    tapWhole();
    EXPECT_TRUE(log.taps.isEmpty());
}

namespace {

// The header as the left menu sizes it, on every profile.
class UserViewOnEachProfile : public kit::testing::OnEachProfile, public ::testing::Test {};

}  // namespace

TEST_P(UserViewOnEachProfile, BothLooksShowTheirTextWhole)
{
    const QSizeF size = TLLeftViewController::userViewSize();
    kit::View host;
    host.setBackgroundColor(QColor(0x16, 0x48, 0x79));
    host.resize(size.toSize());
    auto *header = new TLUserView(QRectF(QPointF(0, 0), size), &host);
    host.show();
    kit::testing::flush();
    // A null name means the step shows the signed-out look through resetSubViews instead of
    // setting a name.
    const struct {
        const char *step;
        const char *name;  // null: signed out
    } looks[] = {{"signed-out", nullptr}, {"signed-in", "峡谷玩家"}, {"long-name", "峡谷里最会打野的"}};
    for (const auto &look : looks) {
        SCOPED_TRACE(look.step);
        if (look.name) {
            header->setLoginStatString(QString::fromUtf8(look.name));
            header->setLoginButtonString("点击注销");
            header->setHasSignedIn(true);
        } else {
            header->resetSubViews();
        }
        kit::testing::screenshot(&host, "UserView", look.step);
        // An empty list means no label on the host cut off any of its text.
        EXPECT_EQ(kit::testing::cutText(&host), QStringList());
        // Smaller only where it must be, and never below half the size.
        const int size = header->statusLabel()->font().pixelSize();
        EXPECT_GE(size, 11);
        if (kit::Font::textWidth(header->statusLabel()->text(), kit::Font::system(22)) + 2 <=
            header->statusLabel()->width()) {
            EXPECT_EQ(size, 22);
        }
    }
    // Past half the size a name ends in "…" rather than going smaller.
    header->setLoginStatString(QString(40, QChar(0x5CE1)));
    // Forty of the same wide character cannot fit even at 11. The size stops at that floor and the
    // first shown line ends in an ellipsis instead.
    EXPECT_EQ(header->statusLabel()->font().pixelSize(), 11);
    EXPECT_TRUE(header->statusLabel()->displayedLines().value(0).endsWith(QChar(0x2026)));
}

// The suite runs once for each screen profile, and each run is named by profileName.
INSTANTIATE_TEST_SUITE_P(Profiles, UserViewOnEachProfile, ::testing::ValuesIn(kit::testing::screenProfiles()),
                         kit::testing::profileName);
