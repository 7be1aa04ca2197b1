/*
 * Checks the launch ad view's layout math and how it is built. pictureFrame leaves a band at the
 * bottom of the screen, and the band's height depends on whether the device is a phone or a pad.
 * skipFrame scales one fixed rectangle with the picture width. build places both widgets, hidden,
 * inside a cover view sized to the current device profile.
 */
#include "app/TLLaunchAdView.h"
#include "core/Device.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"

#include <gtest/gtest.h>

using kit::testing::DeviceScope;

TEST(LaunchAdView, PictureLeavesTheBandOfItsKindOfDevice)
{
    // Each case gives a screen size, whether it is a pad, and the expected picture height. A phone
    // gives up 7/32 of its width, so a 375-wide screen loses 375 * 7 / 32 = 82.03125. A pad gives
    // up 100/768 of its width, so a 1024-wide screen loses 133.33.
    const struct {
        double width, height;
        bool pad;
        double pictureHeight;
    } cases[] = {
        {320, 568, false, 568 - 70},  // 7/32 of 320
        {375, 667, false, 667 - 82.03125},
        {768, 1024, true, 1024 - 100},  // 100/768 of 768
        {1024, 1366, true, 1366 - 133.33333333333334},
    };
    for (const auto &c : cases) {
        const QRectF frame = TLLaunchAdView::pictureFrame(c.width, c.height, c.pad);
        EXPECT_EQ(frame.topLeft(), QPointF(0, 0)) << c.width;
        EXPECT_DOUBLE_EQ(frame.width(), c.width) << c.width;
        EXPECT_NEAR(frame.height(), c.pictureHeight, 1e-9) << c.width;
    }
}

TEST(LaunchAdView, SkipButtonKeepsItsShareOfThePicture)
{
    for (double width : {320.0, 477.0, 1024.0}) {
        const QRectF skip = TLLaunchAdView::skipFrame(width);
        // k scales from a 477-wide reference, so at width 477 the button is exactly (358, 24, 86,
        // 45), and at width 320 every edge shrinks by 320/477.
        const double k = width / 477;
        EXPECT_NEAR(skip.x(), 358 * k, 1e-9) << width;
        EXPECT_NEAR(skip.y(), 24 * k, 1e-9) << width;
        EXPECT_NEAR(skip.width(), 86 * k, 1e-9) << width;
        EXPECT_NEAR(skip.height(), 45 * k, 1e-9) << width;
        EXPECT_LE(skip.right(), width) << "inside the picture";
    }
}

TEST(LaunchAdView, BuiltHiddenInTheCoverForTheCurrentScreen)
{
    for (const char *device : {"iphone6", "ipadpro"}) {
        SCOPED_TRACE(device);
        // While scope lives, kit::Device reports the named profile, so the cover and the expected
        // frames both follow that screen.
        DeviceScope scope(QString::fromLatin1(device));
        kit::View cover(QRectF(0, 0, kit::Device::screenWidth(), kit::Device::screenHeight()));
        const TLLaunchAdView ad = TLLaunchAdView::build(&cover);
        ASSERT_NE(ad.picture, nullptr);
        ASSERT_NE(ad.skipButton, nullptr);
        EXPECT_EQ(ad.picture->parentWidget(), &cover);
        EXPECT_EQ(ad.skipButton->parentWidget(), ad.picture);
        EXPECT_TRUE(ad.picture->isHidden()) << "it shows once an ad arrives";
        EXPECT_TRUE(ad.picture->userInteractionEnabled());
        EXPECT_EQ(ad.picture->frame(), TLLaunchAdView::pictureFrame(kit::Device::screenWidth(),
                                                                   kit::Device::screenHeight(),
                                                                   kit::Device::isPad()));
        EXPECT_EQ(ad.skipButton->frame(), TLLaunchAdView::skipFrame(kit::Device::screenWidth()));
    }
}
