/*
 * Registers the two search-screen makers: the generic one returns a table screen with a fixed
 * title and request type, and the equipment one returns a search screen preset with the given text
 * and the equipment type.
 */
#include "app/ScreenFactories.h"

#include "article/TLNormalTableViewViewController.h"
#include "equipment/TLEquipListViewController.h"
#include "hero/TLSearchViewController.h"

void ScreenFactories::registerAll()
{
    TLBasicViewController::setSearchScreenMaker([] {
        auto *search = new TLNormalTableViewViewController;
        search->setPageTitle(QStringLiteral("搜索"));
        search->setRequestTypeID(QStringLiteral("31323"));
        return search;
    });
    TLEquipListViewController::setSearchScreenMaker([](const QString &text) {
        auto *search = new TLSearchViewController;
        search->setSearchStr(text);
        search->setSearchType(TLSearchViewController::Equipment);
        return search;
    });
}
