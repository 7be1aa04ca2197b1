#include "article/TLArticleNavItems.h"

#include "common/TLGlobal.h"
#include "core/Resources.h"
#include "kit/BarButtonItem.h"
#include "kit/NavigationItem.h"
#include "kit/Toast.h"
#include "screen/NavBarButtonItem.h"

#include <memory>

namespace {
QString starImage(bool favourite)
{
    return favourite ? QStringLiteral("yishoucang") : QStringLiteral("shoucang");
}
}  // namespace

TLArticleNavItems::TLArticleNavItems(kit::NavigationItem *item, bool favourite, std::function<void()> share,
                                     std::function<void()> collect, QWidget *toastHost, QObject *parent)
    : QObject(parent), m_toastHost(toastHost)
{
    std::unique_ptr<NavBarButtonItem> shareItem(
        NavBarButtonItem::defaultItemWithTarget(std::move(share), QStringLiteral("share"), QString()));
    shareItem->button()->setContentEdgeInsets({0, 10, 0, -10});
    std::unique_ptr<NavBarButtonItem> starItem(
        NavBarButtonItem::defaultItemWithTarget(std::move(collect), starImage(favourite), QString()));
    // The star is shifted 25 points right of the button's middle, over the
    // gap and the share item's edge. A widget draws only inside itself, so
    // the button gets that room on its right, which the bar does not count;
    // its content rect stays the one the shift gives a 44-point button.
    const kit::EdgeInsets shift{0, 25, 0, -25};
    const double room = shift.left;
    m_star = starItem->button();
    m_star->setFrame(QRectF(QPointF(0, 0), m_star->frame().size() + QSizeF(room, 0)));
    m_star->setContentEdgeInsets({shift.top, shift.left, shift.bottom, shift.right + room});
    auto *favouriteItem = kit::BarButtonItem::withView(m_star);
    favouriteItem->setAlignmentRectInsets({0, 0, 0, room});
    item->setRightBarButtonItems({kit::BarButtonItem::withView(shareItem->button()), favouriteItem});
}

void TLArticleNavItems::showFavourite(const QString &aid)
{
    if (m_star)
        m_star->setImage(kit::Resources::image(starImage(TLGlobal::isAidInLocalCollection(aid))));
}

void TLArticleNavItems::collect(const QString &aid, const QJsonObject &record)
{
    const bool wasFavourite = TLGlobal::isAidInLocalCollection(aid);
    // The star shows what is stored: a change that could not be saved is not shown as made.
    if (!TLGlobal::setLocalCollection(record, wasFavourite)) {
        kit::Toast::show(m_toastHost, QStringLiteral("保存失败，请重试"));
        return;
    }
    if (m_star)
        m_star->setImage(kit::Resources::image(starImage(!wasFavourite)));
    kit::Toast::showSuccess(m_toastHost, wasFavourite ? QStringLiteral("已取消") : QStringLiteral("已收藏"));
}

QJsonObject TLArticleNavItems::favouriteRecord(const QString &aid, const QString &time, const QString &title,
                                               const QString &litpic)
{
    QJsonObject record;
    const std::pair<const char *, const QString &> values[] = {
        {"aid", aid}, {"time", time}, {"title", title}, {"litpic", litpic}};
    for (const auto &[key, value] : values)
        if (!value.isNull())
            record.insert(QString::fromLatin1(key), value);
    return record;
}
