/*
 * Checks kit::testing::textOffBand, which reports text that sits partly on the band behind it and
 * partly off it. Each Case builds a scene on a white 200×260 root. The loop then flushes, runs the
 * check, and expects one of two results. If leaves is true, it expects exactly one fault that
 * begins with the quoted name; otherwise it expects none. In both cases it expects cutText to
 * report nothing. The last test expects screenshot itself to raise a nonfatal failure for a
 * hanging name.
 */
#include "core/Font.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"
#include "kit/testing/TextBandCheck.h"

#include <QImage>
#include <QPixmap>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// The name serves twice: as the label text and as the quoted prefix the fault message must start
// with.
const QString kName = QStringLiteral("宫本武藏");

// A name label of a tile, white on what lies behind it.
Label *nameLabel(View *root, const QRectF &frame, int pointSize)
{
    auto *label = new Label(kName, frame, root);
    label->setTextColor(Qt::white);
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::system(pointSize));
    return label;
}

View *band(View *root, const QRectF &frame, const QColor &color = Qt::black)
{
    auto *v = new View(frame, root);
    v->setBackgroundColor(color);
    return v;
}

// A picture across the top of the tile: a photo (no alpha channel) or an
// icon with transparency.
ImageView *picture(View *root, bool withAlpha)
{
    // RGB32 gives the photo case no alpha channel. ARGB32, filled with alpha 120, gives the icon a
    // see-through surface.
    QImage pixels(200, 100, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    pixels.fill(withAlpha ? QColor(200, 40, 40, 120) : QColor(200, 40, 40));
    auto *image = new ImageView(QRectF(0, 0, 200, 100), root);
    image->setContentMode(ContentMode::AspectFill);
    image->setImage(QPixmap::fromImage(pixels));
    return image;
}

struct Case {
    const char *name;
    std::function<void(View *root)> make;
    // This is true when the check must report the name exactly once, and false when it must report
    // nothing.
    bool leaves;
};

std::vector<Case> cases()
{
    return {
        {"a name centred on a band that holds it",
         [](View *root) {
             band(root, QRectF(0, 200, 200, 40));
             nameLabel(root, QRectF(0, 200, 200, 40), 17);
         },
         false},
        {"a name taller than its band, hanging out below it",
         [](View *root) {
             // The band is 22 tall (y 200 to 222), but the 40-tall label at 25 points draws its
             // glyphs below y 222.
             band(root, QRectF(0, 200, 200, 22));
             nameLabel(root, QRectF(0, 200, 200, 40), 25);
         },
         true},
        {"a name whose label sits lower than its band",
         [](View *root) {
             band(root, QRectF(0, 200, 200, 30));
             // The label spans y 215 to 245 and the band spans y 200 to 230, so the lower part of
             // the text falls off the band.
             nameLabel(root, QRectF(0, 215, 200, 30), 17);
         },
         true},
        {"a name running off the right end of a short band",
         [](View *root) {
             band(root, QRectF(0, 200, 100, 30));
             // The text is centred in a 200-wide label, at x 100, but the band ends at x 100, so
             // about half the name runs past it.
             nameLabel(root, QRectF(0, 200, 200, 30), 17);
         },
         true},
        {"a name across the lower edge of a photo",
         [](View *root) {
             picture(root, false);
             // The photo spans y 0 to 100 and the label spans y 80 to 120, so the name crosses the
             // photo's lower edge.
             nameLabel(root, QRectF(0, 80, 200, 40), 17);
         },
         true},
        {"a name inside a photo",
         [](View *root) {
             picture(root, false);
             // The label spans y 60 to 100 and lies wholly inside the 100-tall photo.
             nameLabel(root, QRectF(0, 60, 200, 40), 17);
         },
         false},
        {"a name across an icon with transparency",
         [](View *root) {
             picture(root, true);
             // This has the same geometry as the photo case, but the picture has transparency, so
             // it does not count as a band.
             nameLabel(root, QRectF(0, 80, 200, 40), 17);
         },
         false},
        {"a name across a faint tint",
         [](View *root) {
             // A black tint with alpha 60 is too faint to count as a band, so the name hanging
             // below it passes.
             band(root, QRectF(0, 200, 200, 22), QColor(0, 0, 0, 60));
             nameLabel(root, QRectF(0, 200, 200, 40), 25);
         },
         false},
        {"a name on a band of its own over a shorter one",
         [](View *root) {
             band(root, QRectF(0, 200, 200, 22));
             // The label's own opaque background is the band behind its text, so the shorter band
             // under it does not matter.
             nameLabel(root, QRectF(0, 200, 200, 40), 25)->setBackgroundColor(Qt::black);
         },
         false},
        {"a name on a band of its own made translucent, over a shorter one",
         [](View *root) {
             band(root, QRectF(0, 200, 200, 22));
             Label *label = nameLabel(root, QRectF(0, 200, 200, 40), 25);
             label->setBackgroundColor(Qt::black);
             // At alpha 0.8 the label's own background still counts as its band.
             label->setAlpha(0.8);
         },
         false},
        {"a band stacked over the name, not behind it",
         [](View *root) {
             nameLabel(root, QRectF(0, 200, 200, 40), 25);
             // The band is added after the label, so it sits above the text rather than behind it.
             band(root, QRectF(0, 200, 200, 22));
         },
         false},
        {"a name the nearest band holds, over a band it leaves",
         [](View *root) {
             band(root, QRectF(0, 200, 200, 22));
             // This 60-tall band (y 190 to 250) is nearest to the text and holds all of the label
             // (y 200 to 240), so the short band beneath is ignored.
             band(root, QRectF(0, 190, 200, 60), QColor(30, 30, 30));
             nameLabel(root, QRectF(0, 200, 200, 40), 25);
         },
         false},
        {"a name on the band of its parent",
         [](View *root) {
             View *plate = band(root, QRectF(0, 200, 200, 40));
             // The label is a child of the plate at local (0, 0), so in root coordinates it spans
             // y 200 to 240, wholly on the plate.
             auto *label = new Label(kName, QRectF(0, 0, 200, 40), plate);
             label->setTextColor(Qt::white);
         },
         false},
    };
}

}  // namespace

// The band check finds text that sits partly on the band behind it and
// partly off it; text wholly on its band, or over no band, passes.
TEST(TextBandCheck, NamesThatLeaveTheBandBehindThemFail)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        View root(QRectF(0, 0, 200, 260));
        root.setBackgroundColor(Qt::white);
        c.make(&root);
        root.show();
        // The check runs only after pending work has been flushed, so it sees the scene as laid
        // out.
        kit::testing::flush();
        const QStringList faults = kit::testing::textOffBand(&root);
        if (!c.leaves) {
            EXPECT_EQ(faults, QStringList());
            continue;
        }
        // This is a fatal assert so that faults.first() below is only reached when there is
        // exactly one fault.
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults.first().startsWith(QLatin1Char('"') + kName + QLatin1Char('"')))
            << faults.first().toStdString();
        // Text wholly shown is not cut: only the band check sees it.
        EXPECT_EQ(kit::testing::cutText(&root), QStringList());
    }
}

// A picture of a name hanging out of its band fails the running test.
TEST(TextBandCheck, APictureOfANameOffItsBandFails)
{
    View root(QRectF(0, 0, 200, 260));
    root.setBackgroundColor(Qt::white);
    band(&root, QRectF(0, 200, 200, 22));
    nameLabel(&root, QRectF(0, 200, 200, 40), 25);
    root.show();
    // This passes only if the screenshot call records a nonfatal failure whose message contains
    // this text.
    EXPECT_NONFATAL_FAILURE(kit::testing::screenshot(&root, QStringLiteral("TextBand"), QStringLiteral("hanging")),
                            "text leaves its band in");
}
