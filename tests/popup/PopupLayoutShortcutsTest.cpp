/*
 * Tests the free layout helpers, which place a receiver inside a view and apply their rules again
 * whenever the view is resized. The first test runs a table of helpers on a 200 x 100 view and
 * checks the frame once placed and again after a resize to 300 x 60. The second test shows that
 * replaceConstraint swaps a rule only for the same item and attribute, lays nothing out on its
 * own, and ignores a rule with a null item or a null view.
 */
#include "home/KXPopupWindowLayoutShortcuts.h"
#include "kit/View.h"

#include <functional>
#include <gtest/gtest.h>

// Each shortcut on a 200 x 100 view, and again once the view is 300 x 60.
TEST(PopupLayoutShortcuts, EachShortcutPlacesTheReceiverAndFollowsTheView)
{
    const struct {
        const char *name;
        std::function<void(QWidget *, QWidget *)> layout;
        QRectF start;  // the receiver's frame before
        // For example, centring a 20 x 10 receiver gives (200-20)/2 = 90 and (100-10)/2 = 45, and
        // after the resize (300-20)/2 = 140 and (60-10)/2 = 25; an inset of 15 puts 7.5 on each
        // side, giving a width of 200-15 = 185.
        QRectF placed, resized;
    } cases[] = {
        {"centre", [](QWidget *r, QWidget *v) { layoutCenterInView(r, v); }, QRectF(0, 0, 20, 10),
         QRectF(90, 45, 20, 10), QRectF(140, 25, 20, 10)},
        {"size", [](QWidget *r, QWidget *v) { layoutInViewSetSize(r, v, QSizeF(40, 20)); }, QRectF(7, 3, 1, 1),
         QRectF(7, 3, 40, 20), QRectF(7, 3, 40, 20)},
        {"inset", [](QWidget *r, QWidget *v) { layoutMaximizeInView(r, v, 15.f); }, QRectF(),
         QRectF(7.5, 7.5, 185, 85), QRectF(7.5, 7.5, 285, 45)},
        {"inset size", [](QWidget *r, QWidget *v) { layoutMaximizeInView(r, v, QSizeF(18, 50)); }, QRectF(),
         QRectF(9, 25, 182, 50), QRectF(9, 25, 282, 10)},
        {"corner", [](QWidget *r, QWidget *v) {
             // As the expected frames show, each rule sets the attribute to the multiplier times
             // the view's same attribute plus the constant: Right = 200 - 5 = 195 puts x at 165,
             // and Width = 0 x width + 30 is a fixed 30.
             installConstraints(r, v,
                                {{{}, KXLayoutAttribute::Right, 1, -5},
                                 {{}, KXLayoutAttribute::Top, 1, 5},
                                 {{}, KXLayoutAttribute::Width, 0, 30},
                                 {{}, KXLayoutAttribute::Height, 0, 30}});
         }, QRectF(), QRectF(165, 5, 30, 30), QRectF(265, 5, 30, 30)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh view, so no rules carry over from the case before.
        kit::View view(QRectF(0, 0, 200, 100));
        view.show();  // a hidden view gets no resize events
        auto *receiver = new kit::View(c.start, &view);
        c.layout(receiver, &view);
        EXPECT_EQ(receiver->frame(), c.placed);
        view.setFrame(QRectF(0, 0, 300, 60));
        EXPECT_EQ(receiver->frame(), c.resized);
    }
}

TEST(PopupLayoutShortcuts, ReplaceConstraintSwapsOnlyTheSameItemAndAttributeAndLaysNothingOut)
{
    kit::View view(QRectF(0, 0, 200, 100));
    view.show();
    auto *a = new kit::View(QRectF(0, 0, 10, 10), &view);
    auto *b = new kit::View(QRectF(0, 0, 10, 10), &view);
    replaceConstraint(&view, {a, KXLayoutAttribute::Width, 0, 50});
    replaceConstraint(&view, {b, KXLayoutAttribute::Width, 0, 60});
    EXPECT_EQ(a->frame(), QRectF(0, 0, 10, 10)) << "installing lays nothing out";
    // Same item and attribute as the first rule, so it replaces the width of 50.
    replaceConstraint(&view, {a, KXLayoutAttribute::Width, 0, 70});
    replaceConstraint(&view, {a, KXLayoutAttribute::Height, 0, 20});
    view.setFrame(QRectF(0, 0, 300, 100));  // a resize applies every rule
    EXPECT_EQ(a->frame(), QRectF(0, 0, 70, 20)) << "the later width replaced the earlier one";
    EXPECT_EQ(b->frame(), QRectF(0, 0, 60, 10)) << "another item keeps its own";
    replaceConstraint(&view, {nullptr, KXLayoutAttribute::Width, 0, 1});  // no item: ignored
    // With no view the rule is dropped as well: after the next resize the width stays 70.
    replaceConstraint(nullptr, {a, KXLayoutAttribute::Width, 0, 1});
    view.setFrame(QRectF(0, 0, 310, 100));
    EXPECT_EQ(a->frame(), QRectF(0, 0, 70, 20));
}
