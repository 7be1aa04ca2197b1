/*
 * Holds what a navigation bar shows for one controller and reports every change through the single
 * changed signal. Bar button items are kept weakly per side and filtered on read. Items without a
 * parent are adopted, and replaced items and title views are discarded.
 */
#include "kit/NavigationItem.h"

#include "kit/BarButtonItem.h"

#include <QWidget>

namespace kit {

namespace {
// Drops items deleted elsewhere, so the getters never return dangling pointers.
QList<BarButtonItem *> live(const QList<QPointer<BarButtonItem>> &items)
{
    QList<BarButtonItem *> out;
    for (const auto &i : items) {
        if (i)
            out.append(i);
    }
    return out;
}

// Hiding and unparenting take the widget out of the bar at once; deletion waits for the event
// loop.
void discardWidget(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}
}  // namespace

NavigationItem::NavigationItem(QObject *parent) : QObject(parent) {}

NavigationItem::~NavigationItem()
{
    // Nothing parents the title view to the item, so it is deleted here explicitly.
    delete m_titleView.data();
}

void NavigationItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void NavigationItem::setTitleView(QWidget *view)
{
    if (view == m_titleView)
        return;
    // The old title view is discarded here; the new one starts hidden.
    discardWidget(m_titleView);
    m_titleView = view;
    if (view)
        view->hide();
    emit changed();
}

QList<BarButtonItem *> NavigationItem::leftBarButtonItems() const
{
    return live(m_left);
}

QList<BarButtonItem *> NavigationItem::rightBarButtonItems() const
{
    return live(m_right);
}

BarButtonItem *NavigationItem::leftBarButtonItem() const
{
    const auto items = leftBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

BarButtonItem *NavigationItem::rightBarButtonItem() const
{
    const auto items = rightBarButtonItems();
    return items.isEmpty() ? nullptr : items.first();
}

void NavigationItem::replace(QList<QPointer<BarButtonItem>> &side, const QList<BarButtonItem *> &items)
{
    // Items that are also in the new list survive; the others are disconnected and deleted only
    // when this item owns them.
    for (BarButtonItem *old : live(side)) {
        if (items.contains(old))
            continue;
        disconnect(old, nullptr, this, nullptr);
        if (old->parent() == this) {
            discardWidget(old->view());
            old->deleteLater();
        }
    }
    side.clear();
    for (BarButtonItem *item : items) {
        if (!item)
            continue;
        // Parentless items become owned here; UniqueConnection keeps kept items from being
        // connected twice.
        if (!item->parent())
            item->setParent(this);
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
        side.append(item);
    }
    // changed is emitted even when the new list equals the old one.
    emit changed();
}

void NavigationItem::setLeftBarButtonItems(const QList<BarButtonItem *> &items)
{
    replace(m_left, items);
}

void NavigationItem::setRightBarButtonItems(const QList<BarButtonItem *> &items)
{
    replace(m_right, items);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem *item)
{
    replace(m_left, item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setRightBarButtonItem(BarButtonItem *item)
{
    replace(m_right, item ? QList<BarButtonItem *>{item} : QList<BarButtonItem *>{});
}

void NavigationItem::setHidesBackButton(bool hides)
{
    if (m_hidesBackButton == hides)
        return;
    m_hidesBackButton = hides;
    emit changed();
}

}  // namespace kit
