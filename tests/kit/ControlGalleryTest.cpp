/*
 * Builds one screen holding every basic kit control and screenshots it on each of four simulated
 * devices. buildGallery stacks rows from the top, adding each row's height and gap to a running y
 * offset. On pads it scales fonts and most row heights by 1.4. The parameterised test installs the
 * device and builds the gallery into a white root sized to that screen. It then runs the clock
 * briefly, writes the screenshot and checks that no direct child of the root reaches below the
 * root's height.
 */
#include "core/Device.h"
#include "core/Font.h"
#include "kit/ActivityIndicator.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/SearchBar.h"
#include "kit/SegmentedTabStrip.h"
#include "kit/Switch.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "kit/testing/Harness.h"

#include <QFileInfo>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kit;

namespace {

// Paints a filled disc of the given colour into a side × side pixmap, used as artwork for one
// button and the image view.
QPixmap badge(const QColor &color, int side)
{
    QPixmap p(side, side);
    // A new QPixmap's pixels are uninitialised, so clearing to transparent keeps the corners
    // outside the disc see-through.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, side, side));
    return p;
}

// Every basic control on one screen, in Chinese, for a person to look at.
void buildGallery(View *root)
{
    // Later rows multiply their heights and font sizes by big, so on a pad a 24-point title row
    // becomes 33.6 points tall.
    const double w = Device::screenWidth();
    const double big = Device::isPad() ? 1.4 : 1.0;
    double y = 0;

    auto *bar = new View(QRectF(0, y, w, 44), root);
    bar->setBackgroundColor(QColor(QStringLiteral("#164879")));
    // The field stops 80 points short of the right edge, leaving room for the 60-point button at w
    // - 70 and a 10-point margin.
    auto *search = new SearchBar(QRectF(0, 2, w - 80, 40), bar);
    search->setPlaceholder(QStringLiteral("请输入搜索内容"));
    auto *searchItem = new Button(QRectF(w - 70, 0, 60, 44), bar);
    searchItem->setTitle(QStringLiteral("搜索"));
    searchItem->setFont(Font::system(17));
    y += 44;

    auto *tabs = new SegmentedTabStrip(QRectF(0, y, w, 44), root);
    tabs->setBackgroundColor(QColor(QStringLiteral("#35496D")));
    tabs->setTitleColor(Qt::white);
    tabs->setSelectedTitleColor(QColor(QStringLiteral("#2CFEFB")));
    tabs->setStripeColor(QColor(QStringLiteral("#2CFEFB")));
    tabs->setTitles({QStringLiteral("坦克"), QStringLiteral("战士"), QStringLiteral("刺客"), QStringLiteral("法师"),
                     QStringLiteral("射手")});
    tabs->setSelectedIndex(1);
    // The strip is 44 tall, so adding 48 leaves a 4-point gap before the next strip; the next step
    // of 52 leaves 8.
    y += 48;

    auto *many = new SegmentedTabStrip(QRectF(0, y, w, 44), root);
    many->setBackgroundColor(Qt::white);
    many->setTitleColor(QColor(QStringLiteral("#333333")));
    many->setSelectedTitleColor(QColor(QStringLiteral("#074A84")));
    many->setStripeColor(QColor(QStringLiteral("#2CFEFB")));
    many->setTitles({QStringLiteral("最新资讯"), QStringLiteral("版本爆料"), QStringLiteral("英雄攻略"),
                     QStringLiteral("赛事视频"), QStringLiteral("新手教学"), QStringLiteral("高手进阶"),
                     QStringLiteral("直播平台"), QStringLiteral("娱乐搞笑")});
    many->setSelectedIndex(4);
    y += 52;

    auto *title = new Label(QStringLiteral("英雄介绍：李白"), QRectF(10, y, w - 20, 24 * big), root);
    title->setFont(Font::boldSystem(17 * big));
    y += 28 * big;
    // Starts with zero height; sizeToFit below grows it to the wrapped text, and y then advances
    // by that measured height plus 6.
    auto *body = new Label(QRectF(10, y, w - 20, 0), root);
    body->setFont(Font::system(14 * big));
    body->setTextColor(QColor(0x33, 0x33, 0x33));
    body->setNumberOfLines(0);
    body->setText(QStringLiteral("李白是一名刺客型英雄，拥有极高的机动性。他的技能可以在短时间内多次位移，"
                                 "<b>标记</b>照原样显示。"));
    body->sizeToFit();
    y += body->frame().height() + 6;
    // Fixed at one line's height; its text is the same string the test registers with CutAllowed
    // as allowed to be cut short.
    auto *cut = new Label(QRectF(10, y, w - 20, 20 * big), root);
    cut->setFont(Font::system(14 * big));
    cut->setTextColor(QColor(0, 0, 0, 140));
    cut->setText(QStringLiteral("单行显示的长标题会在末尾截断，并以省略号结束，不会超出边界显示"));
    y += 24 * big;
    // Each half is (w - 20) / 2 wide, so on a 320-point screen this one spans 10–160 and the
    // right-aligned one 160–310.
    auto *centred = new Label(QStringLiteral("居中对齐"), QRectF(10, y, (w - 20) / 2, 30 * big), root);
    centred->setTextAlignment(TextAlignment::Center);
    centred->setBackgroundColor(QColor(QStringLiteral("#E7EADE")));
    auto *right = new Label(QStringLiteral("右对齐"), QRectF(w / 2, y, (w - 20) / 2, 30 * big), root);
    right->setTextAlignment(TextAlignment::Right);
    right->setBackgroundColor(QColor(QStringLiteral("#E7EADE")));
    y += 36 * big;

    // Four buttons with three 10-point gaps and two 10-point margins share the width: on 320
    // points each is 67.5 wide, with button i starting at 10 + i × 77.5.
    const double bw = (w - 50) / 4;
    const QStringList names = {QStringLiteral("登录"), QStringLiteral("已选中"), QStringLiteral("不可用"),
                               QStringLiteral("发表")};
    for (int i = 0; i < 4; ++i) {
        auto *b = new Button(QRectF(10 + i * (bw + 10), y, bw, 36 * big), root);
        b->setTitle(names[i]);
        b->setFont(Font::system(15 * big));
        b->setBackgroundColor(QColor(QStringLiteral("#0080F9")));
        b->setCornerRadius(5);
        // Each index shows a different state: selected with its own title colour, disabled and
        // greyed, or carrying a badge image.
        if (i == 1) {
            b->setTitle(QStringLiteral("已选中"), Button::Selected);
            b->setTitleColor(QColor(QStringLiteral("#2CFEFB")), Button::Selected);
            b->setSelected(true);
        } else if (i == 2) {
            b->setBackgroundColor(QColor(170, 170, 170));
            b->setEnabled(false);
        } else if (i == 3) {
            b->setImage(badge(QColor(QStringLiteral("#2CFEFB")), 18));
            b->setBackgroundColor(QColor(QStringLiteral("#164879")));
        }
    }
    y += 44 * big;

    auto *field = new TextField(QRectF(10, y, w - 20, 32 * big), root);
    field->setBorderStyle(TextField::BorderStyle::RoundedRect);
    field->setPlaceholder(QStringLiteral("说点什么..."));
    y += 36 * big;
    auto *nameLabel = new Label(QStringLiteral("用户名:"), QRectF(10, y, 70 * big, 32 * big), root);
    nameLabel->setFont(Font::system(15 * big));
    // The field starts 74 × big in, just past the 70 × big label plus a 4-point gap, and stretches
    // to 10 points from the right edge.
    auto *name = new TextField(QRectF(10 + 74 * big, y, w - 20 - 74 * big, 32 * big), root);
    name->setText(QStringLiteral("峡谷玩家"));
    y += 32 * big;
    auto *passLabel = new Label(QStringLiteral("密码:"), QRectF(10, y, 70 * big, 32 * big), root);
    passLabel->setFont(Font::system(15 * big));
    auto *pass = new TextField(QRectF(10 + 74 * big, y, w - 20 - 74 * big, 32 * big), root);
    pass->setSecureTextEntry(true);
    pass->setText(QStringLiteral("secret"));
    y += 36 * big;

    auto *text = new TextView(QRectF(10, y, w - 80, 50 * big), root);
    // The text view ends at w - 70, so the 50-wide image starts 10 points after it.
    auto *image = new ImageView(QRectF(w - 60, y, 50, 50 * big), root);
    image->setBackgroundColor(QColor(QStringLiteral("#E7EADE")));
    image->setContentMode(ContentMode::AspectFit);
    image->setImage(badge(QColor(QStringLiteral("#164879")), 40));
    text->setBorder(1, QColor(QStringLiteral("#E9E9E9")));
    text->setFont(Font::system(14 * big));
    text->setText(QStringLiteral("多行文本：写下你的留言，\n支持换行。"));
    y += 56 * big;

    auto *remember = new Label(QStringLiteral("自动登录"), QRectF(10, y, 80 * big, 31), root);
    remember->setFont(Font::system(15 * big));
    auto *sw = new Switch(QRectF(10 + 84 * big, y, Switch::kWidth, Switch::kHeight), root);
    sw->setOn(true);
    // A second switch, 10 points to the right of the first, is left without setOn.
    new Switch(QRectF(20 + 84 * big + Switch::kWidth, y, Switch::kWidth, Switch::kHeight), root);
    auto *grey = new ActivityIndicator(ActivityIndicator::Style::Gray, root);
    grey->setFrame(QRectF(w - 110, y + 5, 20, 20));

    // Indicators stay hidden until started, so both must be started to appear in the screenshot.
    grey->startAnimating();
    auto *dark = new View(QRectF(w - 80, y - 4, 70, 40), root);
    dark->setBackgroundColor(QColor(0, 0, 0, 180));
    dark->setCornerRadius(6);
    auto *white = new ActivityIndicator(ActivityIndicator::Style::White, dark);
    // (70 - 20) / 2 = 25 and (40 - 20) / 2 = 10 centre the 20-point spinner in its 70 × 40 dark
    // box.
    white->setFrame(QRectF(25, 10, 20, 20));
    white->startAnimating();
    y += 40;

    auto *caption = new View(QRectF(0, y, w, 30), root);
    caption->setBackgroundColor(QColor(0, 0, 0, 150));
    auto *desc = new Label(QStringLiteral("轮播图说明文字"), QRectF(8, 0, w - 84, 30), caption);
    desc->setTextColor(Qt::white);
    desc->setFont(Font::system(14));
    // The label stops at w - 76, exactly where the 76-point dot row begins.
    auto *dots = new PageControl(QRectF(w - 76, 0, 76, 30), caption);
    dots->setNumberOfPages(5);
    // 12-point dots on a 375 × 667 screen, otherwise 10; five 12-point dots span exactly the 76
    // points given here.
    dots->setDotDiameter(Device::current().is(375, 667) ? 12 : 10);
    dots->setPageIndicatorTintColor(QColor(255, 255, 255, 120));
    dots->setCurrentPageIndicatorTintColor(QColor(QStringLiteral("#2CFEFB")));
    dots->setCurrentPage(2);
}

}  // namespace

// The parameter is a device name handed to DeviceScope.
class ControlGallery : public ::testing::TestWithParam<const char *> {};

TEST_P(ControlGallery, Screenshot)
{
    // Device answers for the named device while this scope lives.
    kit::testing::DeviceScope device(QString::fromLatin1(GetParam()));
    View root(QRectF(QPointF(), Device::current().size()));
    root.setBackgroundColor(Qt::white);
    buildGallery(&root);
    // The gallery shows how a one-line label ends a long title.
    kit::testing::CutAllowed elided({QStringLiteral("单行显示的长标题会在末尾截断，并以省略号结束，不会超出边界显示")});
    root.show();
    // Lets 0.3 seconds of the test clock pass, so the spinners have run before the capture.
    kit::testing::advance(0.3);
    const QString path = kit::testing::screenshot(&root, QStringLiteral("ControlGallery"), QStringLiteral("all"));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Nothing runs past the bottom of the smallest screen.
    for (QWidget *child : root.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_LE(child->geometry().bottom(), root.height()) << child->metaObject()->className();
}

// One screenshot and bounds check per device name.
INSTANTIATE_TEST_SUITE_P(Devices, ControlGallery, ::testing::Values("iphone5", "iphone6", "ipad", "ipadpro"));
