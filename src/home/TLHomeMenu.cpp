/*
 * Maps each home menu entry index to the screen it opens, and supplies the entries' titles,
 * request ids, live-stream names and addresses, and icon names. screenForEntry rebuilds titles()
 * and requestIds() on each call and chooses by index. The result is a list screen from articleList
 * or videoList, a pager of hero, equipment, topic or live pages, or a single screen. The title and
 * id lists must keep the same entry order as the switch.
 */
#include "home/TLHomeMenu.h"

#include "article/TLPagerViewController.h"
#include "article/TLTableViewController.h"
#include "common/ServerSettings.h"
#include "equipment/TLEquipListViewController.h"
#include "hero/TLHeroListViewController.h"
#include "home/GameLiveViewController.h"
#include "rune/TLFuwenViewController.h"

namespace {

TLTableViewController *articleList(const QString &name, const QString &id, int requestType, int cellType)
{
    auto *list = new TLTableViewController;
    list->setTitleName(name);
    list->setRequestID(id);
    list->setPageRequestIDType(requestType);
    list->setTableCellType(cellType);
    return list;
}

TLTableViewController *videoList(const QString &name, const QString &id, int cellType)
{
    // Video lists always use request type 2 and are flagged as video.
    TLTableViewController *list = articleList(name, id, 2, cellType);
    list->setIsVideoType(true);
    return list;
}

TLPagerViewController *topicPager(const QString &title, const QStringList &names, const QStringList &ids,
                                  int requestType)
{
    auto *pager = new TLPagerViewController;
    pager->setTitle(title);
    // Names and ids are paired by position, and ids.value(i) yields an empty id when ids is
    // shorter than names. Every page uses cell type 1.
    for (int i = 0; i < names.size(); ++i)
        pager->appendPage(articleList(names[i], ids.value(i), requestType, 1));
    return pager;
}

// These lists are function-local statics, so each is built once. Entries 4 and 6 take their page
// names from them and their ids from requestIds().
const QStringList &topicNames4()
{
    static const QStringList names{QStringLiteral("堕落的废墟"), QStringLiteral("稷下的学院"),
                                   QStringLiteral("灭国的战场"), QStringLiteral("堕落的祸源")};
    return names;
}

const QStringList &topicNames6()
{
    static const QStringList names{QStringLiteral("新手入门"), QStringLiteral("高手进阶")};
    return names;
}

}  // namespace

QStringList TLHomeMenu::titles()
{
    return {QStringLiteral("每日更新"), QStringLiteral("英雄大全"), QStringLiteral("装备图鉴"),
            QStringLiteral("符文模拟"), QStringLiteral("关卡挑战"), QStringLiteral("阵容搭配"),
            QStringLiteral("实用资料"), QStringLiteral("游戏直播"), QStringLiteral("精彩视频")};
}

QVariantList TLHomeMenu::requestIds()
{
    // Each element is either a QString or a QStringList. Positions 4 and 6 hold lists, which
    // screenForEntry reads with toStringList(); the other positions hold single ids, read with
    // toString().
    return {QStringLiteral("31323"),
            QString(""),
            QString(""),
            QString(""),
            QStringList{QStringLiteral("31392"), QStringLiteral("31394"), QStringLiteral("31396"),
                        QStringLiteral("31398")},
            QStringLiteral("35326"),
            QStringList{QStringLiteral("5263"), QStringLiteral("5303")},
            QString(""),
            QStringLiteral("31331")};
}

QStringList TLHomeMenu::liveNames()
{
    return {QStringLiteral("斗鱼"), QStringLiteral("虎牙"), QStringLiteral("龙珠")};
}

QStringList TLHomeMenu::liveUrls()
{
    return ServerSettings::liveStreamUrls();
}

QString TLHomeMenu::iconName(int entry)
{
    // Icons count from 1, so entry 0 gives icon1 and entry 8 gives icon9.
    return QStringLiteral("icon%1").arg(entry + 1);
}

kit::ViewController *TLHomeMenu::screenForEntry(int entry)
{
    const QStringList title = titles();
    const QVariantList ids = requestIds();
    switch (entry) {
    case 0:
        return videoList(title[0], ids[0].toString(), 1);
    case 1: {
        auto *pager = new TLPagerViewController;
        // names and types are paired by index, so both lists must keep six items in the same
        // order.
        const QStringList names{QStringLiteral("战士"), QStringLiteral("法师"), QStringLiteral("坦克"),
                                QStringLiteral("刺客"), QStringLiteral("射手"), QStringLiteral("辅助")};
        const QStringList types{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("7")};
        for (int i = 0; i < names.size(); ++i) {
            auto *page = new TLHeroListViewController;
            page->setTitleName(names[i]);
            page->setHeroType(types[i]);
            pager->appendPage(page);
        }
        return pager;
    }
    case 2: {
        auto *pager = new TLPagerViewController;
        const QStringList names{QStringLiteral("攻击"), QStringLiteral("法术"), QStringLiteral("防御"),
                                QStringLiteral("移动"), QStringLiteral("打野")};
        for (int i = 0; i < names.size(); ++i) {
            auto *page = new TLEquipListViewController;
            page->setTitleName(names[i]);
            // Equipment types are the pages' 1-based positions, 1 to 5.
            page->setEquipType(QString::number(i + 1));
            pager->appendPage(page);
        }
        return pager;
    }
    case 3:
        return new TLFuwenViewController;
    case 4:
        return topicPager(title[4], topicNames4(), ids[4].toStringList(), 2);
    case 5:
        return videoList(title[5], ids[5].toString(), 1);
    case 6:
        return topicPager(title[6], topicNames6(), ids[6].toStringList(), 0);
    case kLiveEntry: {
        auto *pager = new TLPagerViewController;
        pager->setTitleName(QStringLiteral("直播"));
        const QStringList names = liveNames();
        const QStringList urls = liveUrls();
        for (int i = 0; i < names.size(); ++i) {
            auto *page = new GameLiveViewController;
            page->setTitleName(names[i]);
            // urls.value(i) gives an empty address when liveUrls() has fewer items than
            // liveNames().
            page->setUrl(urls.value(i));
            pager->appendPage(page);
        }
        return pager;
    }
    case 8:
        return videoList(title[8], ids[8].toString(), 0);
    default:
        // Indices outside 0 to 8 give no screen, and didSelectItem then does nothing.
        return nullptr;
    }
}
