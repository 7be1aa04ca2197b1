#include "kit/Button.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationItem.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/TextField.h"
#include "kit/View.h"
#include "kit/testing/Harness.h"

#include <QImage>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

// One kind of text a widget draws itself: made, on a shown root, in a room
// wide enough for it and in one too narrow, where the widget cuts it to "…".
struct Case {
    const char *kind;
    QString text;
    std::function<void(View *root, double width)> make;
    double wide;
    double narrow;
    const char *fault;
};

const QString kTitle = QStringLiteral("记住密码");
const QString kLong = QStringLiteral("请输入英雄名称或者装备名称");

std::vector<Case> cases()
{
    return {
        {"button title", kTitle,
         [](View *root, double w) {
             auto *b = new Button(QRectF(10, 10, w, 40), root);
             b->setTitle(kTitle);
             b->show();
         },
         120, 30, "cut by its kit::Button"},
        {"tab title", kTitle,
         [](View *root, double w) {
             auto *strip = new SegmentedTabStrip(QRectF(0, 10, 300, 44), root);
             strip->setTitles({kTitle, QStringLiteral("装备")});
             strip->setStripeColor(QColor(QStringLiteral("#2CFEFB")));
             strip->show();
             // As a strip that gave a title less than it needs would.
             kit::testing::findByText(strip, kTitle)->setGeometry(5, 0, int(w), 44);
         },
         120, 30, "cut by its label"},
        {"bar title", kLong,
         [](View *root, double w) {
             auto *item = new NavigationItem(root);
             item->setTitle(kLong);
             auto *bar = new NavigationBar(root);
             bar->setGeometry(0, 0, int(w), int(NavigationBar::kHeight));
             bar->setItem(item);
             bar->show();
         },
         320, 150, "cut by its kit::NavigationBar"},
        {"back title", kLong,
         [](View *root, double w) {
             auto *item = new NavigationItem(root);
             auto *bar = new NavigationBar(root);
             bar->setGeometry(0, 0, int(w), int(NavigationBar::kHeight));
             bar->setItem(item, true, kLong);
             bar->show();
         },
         1000, 320, "cut by its kit::NavigationBar"},
        {"text field placeholder", kLong,
         [](View *root, double w) {
             auto *field = new TextField(QRectF(10, 10, w, 40), root);
             field->setPlaceholder(kLong);
             field->show();
         },
         300, 120, "cut by its line edit"},
        {"search bar placeholder", kLong,
         [](View *root, double w) {
             auto *bar = new SearchBar(QRectF(0, 10, w, 44), root);
             bar->setPlaceholder(kLong);
             bar->show();
         },
         320, 150, "cut by its line edit"},
    };
}

}  // namespace

// Every text the pictures show passes the cut check when the widget draws it
// whole and fails it when the widget draws it cut to "…"; a picture lets it
// through only where the test names it.
TEST(CutText, TitlesAndPlaceholdersThatAWidgetCutsFail)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.kind);
        {
            View root(QRectF(0, 0, 1024, 200));
            root.show();
            c.make(&root, c.wide);
            kit::testing::flush();
            EXPECT_EQ(kit::testing::cutText(&root), QStringList());
        }
        View root(QRectF(0, 0, 1024, 200));
        root.show();
        c.make(&root, c.narrow);
        kit::testing::flush();
        const QStringList faults = kit::testing::cutText(&root);
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults.first().startsWith(QString::fromLatin1(c.fault))) << faults.first().toStdString();
        const QString step = QString::fromLatin1(c.kind).replace(QLatin1Char(' '), QLatin1Char('-'));
        EXPECT_NONFATAL_FAILURE(kit::testing::screenshot(&root, QStringLiteral("CutText"), step), c.fault);
        kit::testing::CutAllowed byDesign({c.text});
        kit::testing::screenshot(&root, QStringLiteral("CutText"), step + QStringLiteral("-by-design"));
    }
}

// A title drawn whole but out of its button's parent is clipped there.
TEST(CutText, AButtonTitleItsParentClipsFails)
{
    View root(QRectF(0, 0, 320, 200));
    auto *box = new View(QRectF(10, 10, 100, 60), &root);
    auto *button = new Button(QRectF(0, 10, 100, 40), box);
    button->setTitle(kTitle);
    root.show();
    EXPECT_EQ(kit::testing::cutText(&root), QStringList());
    button->setFrame(QRectF(60, 10, 100, 40));
    ASSERT_EQ(kit::testing::cutText(&root).size(), 1);
    EXPECT_TRUE(kit::testing::cutText(&root).first().startsWith(QStringLiteral("clipped by kit::View")));
}

// The check reads a placeholder as the line edit draws it: at the narrowest
// width the check passes, the edit draws the placeholder as a wide one does;
// a point narrower, it draws something else ("…").
TEST(CutText, ThePlaceholderCheckMatchesWhatTheLineEditDraws)
{
    View root(QRectF(0, 0, 600, 100));
    auto *field = new TextField(QRectF(0, 0, 100, 40), &root);
    field->setPlaceholder(kLong);
    root.show();
    double fits = 0;
    for (double w = 100; w < 600 && fits == 0; ++w) {
        field->setFrame(QRectF(0, 0, w, 40));
        if (kit::testing::cutText(&root).isEmpty())
            fits = w;
    }
    ASSERT_GT(fits, 100);
    const auto drawnAt = [&](double w) {
        field->setFrame(QRectF(0, 0, w, 40));
        return field->grab().toImage().copy(0, 0, int(fits) - 1, 40);
    };
    const QImage wide = drawnAt(fits + 100);
    EXPECT_EQ(drawnAt(fits), wide);
    EXPECT_NE(drawnAt(fits - 1), wide);
}
