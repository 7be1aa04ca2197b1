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

kit::BarButtonItem *wrap(kit::Button *button)
{
    return kit::BarButtonItem::withView(button);
}

kit::Button *imageButton(CustomBarButtonItem::Action action, const QString &image)
{
    const QStringList looks = CustomBarButtonItem::pictures(BarImage{image});
    std::unique_ptr<NavBarButtonItem> builder(
        NavBarButtonItem::defaultItemWithTarget(std::move(action), looks[0], looks[1]));
    return builder->button();
}

kit::Button *titleButton(CustomBarButtonItem::Action action, const QString &title)
{
    std::unique_ptr<NavBarButtonItem> builder(NavBarButtonItem::defaultItemWithTarget(std::move(action), title));
    return builder->button();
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
    item->setLeftBarButtonItem(wrap(titleButton(std::move(action), title.text)));
}

void CustomBarButtonItem::setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image)
{
    kit::Button *button = imageButton(std::move(action), image.name);
    button->setContentEdgeInsets({0, -kEdgeShift, 0, kEdgeShift});
    item->setLeftBarButtonItem(wrap(button));
}

void CustomBarButtonItem::setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image,
                                                const QString &title)
{
    const double w = kit::Device::screenWidth();
    auto *container = new kit::View(QRectF(0, 0, 44, 44));
    kit::Button *button = imageButton(std::move(action), image.name);
    container->addSubview(button);
    button->setFrame(QRectF(0, 0, 44, 44));
    if (!title.isEmpty()) {
        const double size = TLScreenSize::pick(18, 18, 20, 22, 18);
        auto *label = new kit::Label;
        label->setFrame(QRectF(44, 0, 0.3 * w, 44));
        label->setTextColor(Qt::white);
        label->setTextAlignment(kit::TextAlignment::Left);
        label->setFont(kit::Font::system(size));
        label->setText(title);
        container->addSubview(label);
        container->setFrame(QRectF(0, 0, 44 + 0.3 * w, 44));
    }
    item->setLeftBarButtonItem(kit::BarButtonItem::withView(container));
}

void CustomBarButtonItem::setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title)
{
    item->setRightBarButtonItem(wrap(titleButton(std::move(action), title.text)));
}

void CustomBarButtonItem::setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image)
{
    kit::Button *button = imageButton(std::move(action), image.name);
    button->setContentEdgeInsets({0, kEdgeShift, 0, -kEdgeShift});
    item->setRightBarButtonItem(wrap(button));
}

void CustomBarButtonItem::setLeftItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button)
{
    item->setLeftBarButtonItem(wrap(button->button()));
}

void CustomBarButtonItem::setRightItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button)
{
    item->setRightBarButtonItem(wrap(button->button()));
}

void CustomBarButtonItem::setBackItemWithTarget(kit::NavigationItem *item, Action action, const QString &title)
{
    std::unique_ptr<NavBarButtonItem> builder(
        NavBarButtonItem::backItemWithTarget(std::move(action), title.isNull() ? QStringLiteral("返回") : title));
    item->setLeftBarButtonItem(wrap(builder->button()));
}
