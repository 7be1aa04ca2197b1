// Screen tests of the app's own screens see the navigation bar as the app
// sets it at launch, so what they assert and photograph is what users see.
#include "kit/NavigationBarAppearance.h"
#include "screen/TLNavigationBarLook.h"

#include <gtest/gtest.h>

namespace {

class AppBarLook : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { TLNavigationBarLook::apply(); }
    void OnTestEnd(const ::testing::TestInfo &) override { kit::NavigationBarAppearance::resetShared(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new AppBarLook);
    return true;
}();

}  // namespace
