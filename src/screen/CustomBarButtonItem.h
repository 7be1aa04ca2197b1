#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kit {
class NavigationItem;
}
class NavBarButtonItem;

// Puts title views and left or right items onto a screen's navigation item.
// Image and text items take the same arguments, so the kind of the last one
// is told by a small wrapper: setRightItemWithTarget(item, action, BarImage{"sousuo"}).
struct BarTitle {
    QString text;
};
struct BarImage {
    QString name;
};

class CustomBarButtonItem {
public:
    // Runs on the bar item's tapped() for as long as the item lives.
    using Action = std::function<void()>;

    // Title views: a 180 x 20 white label, or a view of a named picture.
    static void setNewTitle(kit::NavigationItem *item, const QString &title);
    static void setNewTitleImage(kit::NavigationItem *item, const QString &image);

    static void setLeftItemWithEmpty(kit::NavigationItem *item);
    static void setRightItemWithEmpty(kit::NavigationItem *item);
    static void setLeftItemhidden(kit::NavigationItem *item, bool hidden);
    static void setRightItemhidden(kit::NavigationItem *item, bool hidden);

    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title);
    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image);
    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image,
                                      const QString &title);
    static void setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title);
    static void setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image);
    // The item shows the builder's button; the builder stays the caller's.
    static void setLeftItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button);
    static void setRightItemWithButtonItem(kit::NavigationItem *item, NavBarButtonItem *button);
    static void setBackItemWithTarget(kit::NavigationItem *item, Action action, const QString &title = {});
    // The pictures an image item shows: its own and its pressed look.
    static QStringList pictures(const BarImage &image);

    // Tags of the two title views.
    static constexpr int kTitleLabelTag = 99901;
    static constexpr int kTitleImageTag = 99902;
};
