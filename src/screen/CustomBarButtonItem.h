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
    using Action = std::function<void()>;

    static void setRightItemWithEmpty(kit::NavigationItem *item);
    static void setRightItemhidden(kit::NavigationItem *item, bool hidden);

    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title);
    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image);
    static void setLeftItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image,
                                      const QString &title);
    static void setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarTitle &title);
    static void setRightItemWithTarget(kit::NavigationItem *item, Action action, const BarImage &image);
    static void setBackItemWithTarget(kit::NavigationItem *item, Action action, const QString &title = {});
    // The pictures an image item shows: its own and its pressed look.
    static QStringList pictures(const BarImage &image);
};
