/*
 * Static helpers put title views and left or right bar items onto a kit::NavigationItem. Buttons
 * come from a NavBarButtonItem builder; builtButton deletes the builder at once and keeps only its
 * button. itemWith wraps a view in a bar item, routes the button's taps to the item and connects
 * the action to the item's tapped, so the action runs only while the item lives. Image items show
 * two pictures from pictures(): the name and the name with "_click".
 */
#include "screen/CustomBarButtonItem.h"

#include "common/TLScreenSize.h"
#include "core/Device.h"
#include "core/Font.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/Button.h"
#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/NavigationItem.h"
#include "screen/NavBarButtonItem.h"

#include <memory>

namespace {

// The image sits 8.8 points nearer the screen edge it is on.
constexpr double kEdgeShift = 8.8;

// The title beside a left image item.
struct Metrics {
    double sideTitleFont;
};
// Title font size per device class; current() picks the entry for the running device.
const TLScreenSize::PerDevice<Metrics> kMetrics{.pad = {.sideTitleFont = 18},
                                                .phone568 = {.sideTitleFont = 18},
                                                .phone667 = {.sideTitleFont = 20},
                                                .phone736 = {.sideTitleFont = 22},
                                                .phoneOther = {.sideTitleFont = 18}};

// The item shows `view`; taps on `button` are the item's and run `action`
// while the item lives.
kit::BarButtonItem *itemWith(QWidget *view, kit::Button *button, CustomBarButtonItem::Action action)
{
    kit::BarButtonItem *item = kit::BarButtonItem::withView(view);
    item->sendTapsOf(button);
    if (action)
        QObject::connect(item, &kit::BarButtonItem::tapped, item, std::move(action));
    return item;
}

// The builder's destructor leaves the button alive, so the returned button outlives the
// unique_ptr. Builders here get an empty action, so only the bar item's action runs.
kit::Button *builtButton(NavBarButtonItem *builder)
{
    // The builder is not kept, only its button.
    std::unique_ptr<NavBarButtonItem> owned(builder);
    return owned->button();
}

// looks[0] becomes the normal image and looks[1] the pressed one. For example, "sousuo" gives
// "sousuo" and "sousuo_click".
kit::Button *imageButton(const QString &image)
{
    const QStringList looks = CustomBarButtonItem::pictures(BarImage{image});
    return builtButton(NavBarButtonItem::defaultItemWithTarget({}, looks[0], looks[1]));
}

kit::Button *titleButton(const QString &title)
{
    return builtButton(NavBarButtonItem::defaultItemWithTarget({}, title));
}

}  // namespace

QStringList CustomBarButtonItem::pictures(const BarImage &image)
{
    return {image.name, image.name + QStringLiteral("_click")};
}

void CustomBarButtonItem::setNewTitle(kit::NavigationItem *item, const QString &title)
{
    auto *label = new kit::Label;
    label->setFrame(QRectF(0, 0, 180, 20));
    // The tag lets later code find this title view among the item's views.
    label->setTag(kTitleLabelTag);
    label->setFont(kit::Font::system(18));
    label->setTextColor(Qt::white);
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setText(title);
    item->setTitleView(label);
}

void CustomBarButtonItem::setNewTitleImage(kit::NavigationItem *item, const QString &image)
{
    auto *view = new kit::ImageView;
    const QPixmap pixmap = kit::Resources::image(image);
    view->setImage(pixmap);
    view->setTag(kTitleImageTag);
    // Sized to the pixmap's device-independent size; for example, a 200-pixel image at scale 2
    // takes 100 points.
    view->setFrame(QRectF(QPointF(), pixmap.deviceIndependentSize()));
    item->setTitleView(view);
}

void CustomBarButtonItem::setLeftItemWithEmpty(kit::NavigationItem *item)
{
    item->setLeftBarButtonItem(kit::BarButtonItem::empty());
}

void CustomBarButtonItem::setRightItemWithEmpty(kit::NavigationItem *item)
{
    item->setRightBarButtonItem(kit::BarButtonItem::empty());
}

// Does nothing if no left item is set; the right-hand version below does the same.
void CustomBarButtonItem::setLeftItemhidden(kit::NavigationItem *item, bool hidden)
{
    if (kit::BarButtonItem *left = item->leftBarButtonItem())
        left->setHidden(hidden);
}

void CustomBarButtonItem::setRightItemhidden(kit::NavigationItem *item, bool hidden)
{
    if (kit::BarButtonItem *right = item->rightBarButtonItem())
        right->setHidden(hidden);
}

void CustomBarButtonItem::setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title)
{
    kit::Button *button = titleButton(title.text);
    item->setLeftBarButtonItem(itemWith(button, button, std::move(action)));
}

void CustomBarButtonItem::setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image)
{
    kit::Button *button = imageButton(image.name);
    // A negative left inset with a positive right one shifts the image 8.8 points toward the left
    // edge. The right-hand image item mirrors this.
    button->setContentEdgeInsets({0, -kEdgeShift, 0, kEdgeShift});
    item->setLeftBarButtonItem(itemWith(button, button, std::move(action)));
}

void CustomBarButtonItem::setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image,
                                                const QString &title)
{
    // The button fills a 44 x 44 container. With a non-empty title, a label 0.3 of the screen wide
    // sits to its right and the container widens to match; with width 375 that is 44 + 112.5 =
    // 156.5. The action is tied to the button's taps.
    const double w = kit::Device::screenWidth();
    auto *container = new kit::View(QRectF(0, 0, 44, 44));
    kit::Button *button = imageButton(image.name);
    container->addSubview(button);
    button->setFrame(QRectF(0, 0, 44, 44));
    if (!title.isEmpty()) {
        const Metrics metrics = kMetrics.current();
        auto *label = new kit::Label;
        label->setFrame(QRectF(44, 0, 0.3 * w, 44));
        label->setTextColor(Qt::white);
        label->setTextAlignment(kit::TextAlignment::Left);
        label->setFont(kit::Font::system(metrics.sideTitleFont));
        label->setText(title);
        container->addSubview(label);
        container->setFrame(QRectF(0, 0, 44 + 0.3 * w, 44));
    }
    item->setLeftBarButtonItem(itemWith(container, button, std::move(action)));
}

void CustomBarButtonItem::setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title)
{
    kit::Button *button = titleButton(title.text);
    item->setRightBarButtonItem(itemWith(button, button, std::move(action)));
}

void CustomBarButtonItem::setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image)
{
    kit::Button *button = imageButton(image.name);
    button->setContentEdgeInsets({0, kEdgeShift, 0, -kEdgeShift});
    item->setRightBarButtonItem(itemWith(button, button, std::move(action)));
}

void CustomBarButtonItem::setLeftItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button)
{
    // No action is attached here; taps do whatever the builder's setTarget connected to the
    // button.
    item->setLeftBarButtonItem(kit::BarButtonItem::withView(button->button()));
}

void CustomBarButtonItem::setRightItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button)
{
    item->setRightBarButtonItem(kit::BarButtonItem::withView(button->button()));
}

void CustomBarButtonItem::setBackItemWithTarget(kit::NavigationItem *item, Action action, const QString &title)
{
    // A null title, the default {}, gets the built-in text; an empty but non-null string stays
    // empty.
    kit::Button *button =
        builtButton(NavBarButtonItem::backItemWithTarget({}, title.isNull() ? QStringLiteral("返回") : title));
    item->setLeftBarButtonItem(itemWith(button, button, std::move(action)));
}
