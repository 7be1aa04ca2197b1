/*
 * Helpers for the hero screen tests: fetch one hero row by id, build a hero list page, and open a
 * hero's detail on a stage at a chosen introduction tab. The events are flushed after each step,
 * so the views exist before the caller reads them.
 */
#pragma once

#include "gamedb/TLHeroOperation.h"
#include "hero/TLHeroDetailViewController.h"
#include "hero/TLHeroIntroduceViewController.h"
#include "hero/TLHeroListViewController.h"
#include "support/ScreenStage.h"

inline TLHero heroById(qint32 id)
{
    const QList<TLHero> rows = TLHeroOperation::SelectWZRYTableViewWithHeroId(id);
    // An unknown id gives a default-constructed hero instead of failing, and only the first
    // matching row is used.
    return rows.isEmpty() ? TLHero{} : rows.first();
}

inline TLHeroListViewController *heroPage(const QString &type, const QString &name)
{
    auto *page = new TLHeroListViewController;
    page->setHeroType(type);
    page->setTitleName(name);
    return page;
}

// Opens the detail of `hero` over a 战士 list page and shows tab `tab`.
inline TLHeroIntroduceViewController *openTab(ScreenStage &stage, const TLHero &hero, int tab)
{
    // A stage with no navigation controller gets a list page first, because the detail opens from
    // the top controller.
    if (!stage.nav)
        stage.show(heroPage(QStringLiteral("1"), QStringLiteral("战士")));
    TLHeroDetailViewController *detail = TLHeroDetailViewController::openHeroDetail(stage.top(), hero);
    kit::testing::flush();
    if (!detail)
        return nullptr;
    detail->setSelectedPageIndex(tab, false);
    kit::testing::flush();
    // Null when the selected page is not an introduction controller.
    return qobject_cast<TLHeroIntroduceViewController *>(detail->selectedController());
}

// Real time for pictures to come from the server.
inline bool waitForPicture(const std::function<bool()> &loaded)
{
    return kit::testing::runUntil(loaded, 3000);
}
