/*
 * Tests an image viewer that covers the whole window above a page. Each fixture builds a
 * screen-sized window with a page 64 points below its top. A text overlay fills the page and
 * counts the taps that reach it, and the viewer is a child of the page. Each test calls present
 * with a picture and a source rectangle in page coordinates. It then drives time with flush or
 * advance, and closes the viewer with tap, dismiss or a key. The appear and disappear callbacks
 * are counted and checked so they come in pairs.
 */
#include "core/Device.h"
#include "kit/Animation.h"
#include "kit/ImageViewer.h"
#include "kit/OverlayText.h"
#include "kit/testing/Harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;
using kit::testing::advance;
using kit::testing::flush;
using kit::testing::tap;

namespace {

// Builds a solid-coloured picture whose size sets the aspect ratio the viewer has to keep.
QPixmap picture(int w, int h)
{
    QPixmap p(w, h);
    p.fill(QColor(0x16, 0x48, 0x79));
    return p;
}

class ImageViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<View>();
        // The window is the device's screen size, so window and screen sizes match in the fit
        // checks.
        window->resize(int(Device::screenWidth()), int(Device::screenHeight()));
        // The page's 64-point offset is why a source in page coordinates has to be moved down by
        // 64 to be in window coordinates.
        page = new View(QRectF(0, 64, window->width(), window->height() - 64), window.get());
        auto *button = new OverlayText(QStringLiteral("下面"), QFont(), Qt::black, page);
        button->setFrame(page->bounds());
        // Counts only the taps that reach the page, to check that the viewer swallows taps while
        // it shows.
        QObject::connect(button, &OverlayText::tapped, [this] { ++pageTaps; });
        viewer = new ImageViewer(page);
        viewer->setDidAppear([this] { ++appeared; });
        viewer->setDidDisappear([this] { ++disappeared; });
        window->show();
    }
    // Tests that switch animations off leave them switched off, so animations are made instant
    // again for the next test.
    void TearDown() override { Animation::setInstant(true); }

    std::unique_ptr<View> window;
    View *page = nullptr;
    // A QPointer turns null when the viewer is destroyed, which is what the last test checks when
    // its page is deleted.
    QPointer<ImageViewer> viewer;
    int appeared = 0;
    int disappeared = 0;
    int pageTaps = 0;
    // Page coordinates: in the window this is (20, 164, 80, 60).
    const QRectF source{20, 100, 80, 60};  // in the page
};

TEST_F(ImageViewerTest, CoversTheWindowAndReportsAppearing)
{
    viewer->present(picture(400, 300), source);
    EXPECT_TRUE(viewer->isShowing());
    EXPECT_EQ(viewer->geometry(), window->rect());
    EXPECT_EQ(appeared, 0);  // only once it has grown
    flush();
    EXPECT_EQ(appeared, 1);
    // Scaled to fit the window, keeping its shape.
    const QRectF r = viewer->imageRect();
    EXPECT_NEAR(r.width(), window->width(), 0.5);
    // A 400x300 picture is width-bound, so its height is 300/400 = 0.75 of the window width.
    EXPECT_NEAR(r.height(), window->width() * 0.75, 0.5);
    EXPECT_NEAR(r.center().y(), window->height() / 2.0, 0.5);
}

TEST_F(ImageViewerTest, ATapOnTheBackdropOrThePictureClosesIt)
{
    for (bool onPicture : {false, true}) {
        SCOPED_TRACE(onPicture ? "picture" : "backdrop");
        appeared = disappeared = 0;
        viewer->present(picture(400, 300), source);
        flush();
        // The point (5, 5) lies on the backdrop above the vertically centred picture.
        const QPointF at = onPicture ? viewer->imageRect().center() : QPointF(5, 5);
        tap(viewer, at);
        EXPECT_EQ(disappeared, 1);
        EXPECT_FALSE(viewer->isShowing());
        EXPECT_FALSE(viewer->isVisible());
        EXPECT_EQ(pageTaps, 0);  // the page below never saw the tap
        // Advancing a full second checks that no callback fires late.
        advance(1);
        EXPECT_EQ(appeared, 1);
        EXPECT_EQ(disappeared, 1);
    }
    // Hidden, it lets the page take touches again.
    tap(page);
    EXPECT_EQ(pageTaps, 1);
}

// While it shows the viewer has the keyboard: Escape closes it as a tap
// does, other keys and Tab reach nothing under it, and the field that had
// the keyboard has it back afterwards.
TEST_F(ImageViewerTest, EscapeClosesItAndTheKeyboardComesBack)
{
    auto *field = new QLineEdit(page);
    field->setGeometry(10, 10, 200, 30);
    field->show();
    // The window must be active before the field can take the keyboard focus.
    QApplication::setActiveWindow(window.get());
    field->setFocus();

    struct Case {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"a letter", Qt::Key_A, Qt::NoModifier, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
        {"Return", Qt::Key_Return, Qt::NoModifier, false},
        {"Ctrl+Escape", Qt::Key_Escape, Qt::ControlModifier, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        appeared = disappeared = 0;
        viewer->present(picture(400, 300), source);
        flush();
        ASSERT_EQ(QApplication::focusWidget(), viewer.data());
        kit::testing::pressKey(window.get(), c.key, c.modifiers);
        // The field stays empty for every key, so no key press passed through the viewer.
        EXPECT_EQ(field->text(), QString());
        EXPECT_EQ(viewer->isShowing(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(QApplication::focusWidget(), viewer.data());
            // Keys that do not close the viewer leave it showing, so it is closed by a call. The
            // focus must return to the field either way.
            viewer->dismiss();
            flush();
        }
        EXPECT_EQ(disappeared, 1);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    EXPECT_EQ(pageTaps, 0);
}

TEST_F(ImageViewerTest, GrowsOutOfTheSourceAndShrinksBackIntoIt)
{
    Animation::setInstant(false);
    viewer->present(picture(400, 300), source);
    // The first frame puts the picture exactly over the source, moved into window coordinates by
    // the page's 64-point offset.
    const QRectF inWindow = source.translated(0, 64);
    EXPECT_EQ(viewer->imageRect(), inWindow);
    advance(0.1);
    EXPECT_GT(viewer->imageRect().width(), source.width());
    EXPECT_LT(viewer->imageRect().width(), window->width());
    advance(0.5);
    EXPECT_EQ(appeared, 1);

    viewer->dismiss();
    viewer->dismiss();  // a second request changes nothing
    // The shrink has not finished after 0.29 seconds, but it has finished by 0.39 seconds. A
    // second dismiss would restart or extend it.
    advance(0.29);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_NEAR(viewer->imageRect().width(), source.width(), 5);
    advance(0.1);
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(disappeared, 1);
}

TEST_F(ImageViewerTest, ShowsASpinnerUntilThePictureArrives)
{
    viewer->present(QPixmap(), source);
    flush();
    EXPECT_TRUE(viewer->isLoading());
    // With no picture yet, the image rectangle is null and only the spinner shows.
    EXPECT_TRUE(viewer->imageRect().isNull());
    advance(3);  // a slow loader

    viewer->setImage(picture(300, 600));
    EXPECT_FALSE(viewer->isLoading());
    // A 300x600 picture is taller than the window's shape, so the height is the bound and matches
    // the window height.
    EXPECT_NEAR(viewer->imageRect().height(), window->height(), 0.5);

    tap(viewer, QPointF(2, 2));
    EXPECT_EQ(disappeared, 1);
}

TEST_F(ImageViewerTest, ClosedWhileLoadingALatePictureIsNotShown)
{
    viewer->present(QPixmap(), source);
    flush();
    tap(viewer, QPointF(2, 2));
    // The picture arrives after the tap. It must not bring the viewer back or fire another
    // disappear.
    viewer->setImage(picture(300, 600));  // the loader answers after all
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_EQ(disappeared, 1);
}

TEST_F(ImageViewerTest, CanBeShownAgainAfterClosing)
{
    for (int i = 1; i <= 3; ++i) {
        viewer->present(picture(100, 100), source);
        flush();
        tap(viewer, QPointF(2, 2));
        EXPECT_EQ(appeared, i);
        EXPECT_EQ(disappeared, i);
    }
}

TEST_F(ImageViewerTest, PresentedWhileClosingTheCallbacksStayPaired)
{
    Animation::setInstant(false);
    viewer->present(picture(100, 100), source);
    advance(1);
    viewer->dismiss();
    advance(0.1);
    // Presenting again cuts the shrink short. The interrupted dismissal still counts as one
    // disappearance, and the new showing counts as a second appearance.
    viewer->present(picture(200, 100), source);
    advance(1);
    EXPECT_EQ(appeared, 2);
    EXPECT_EQ(disappeared, 1);
    EXPECT_TRUE(viewer->isShowing());
}

TEST_F(ImageViewerTest, GoesWithTheScreenThatMadeIt)
{
    viewer->present(picture(100, 100), source);
    flush();
    // The viewer is a child of the page, so deleting the page destroys it. Advancing five seconds
    // then runs pending timers with no viewer left.
    delete page;
    flush();
    EXPECT_TRUE(viewer.isNull());
    advance(5);
}

}  // namespace
