#pragma once

#include "screen/TLBasicViewController.h"
#include "article/TLArticlePaging.h"
#include "screen/TLPagerPage.h"
#include "gamedb/TLEquipment.h"
#include "gamedb/TLHero.h"
#include "gamedb/TLHeroType.h"
#include "hero/TLHeroConfrontCell.h"
#include "hero/TLHeroDetailMetrics.h"
#include "hero/TLSkillDescCell.h"
#include "hero/TLTJEquipmentCell.h"
#include "kit/TableViewDataSource.h"
#include "net/TLKorvashItem.h"

#include <QList>
#include <QStringList>

namespace kit {
class ImageView;
class TableView;
}  // namespace kit

// One tab of the hero detail, told apart by heroAttributeType: 0 介绍
// (attribute bars, video, story), 1 技能, 2 装备, 3 技巧 (tips, partners and
// counters), 4 攻略 (guide articles paged from the content API).
class TLHeroIntroduceViewController : public TLBasicViewController,
                                      public TLPagerPage,
                                      public kit::TableViewDataSource,
                                      public kit::TableViewDelegate,
                                      public TLSkillDescCellDelegate,
                                      public TLTJEquipmentCellDelegate,
                                      public TLHeroConfrontCellDelegate {
    Q_OBJECT
public:
    enum Tab { Introduce = 0, Skills = 1, Equipment = 2, Tips = 3, Guides = 4 };
    static constexpr int kEquipCellTagBase = 40000;
    static constexpr int kHeroCellTagBase = 100;
    static constexpr int kGuidePageSize = 10;
    static const QString kGuideTypeId;

    explicit TLHeroIntroduceViewController(QObject *parent = nullptr);

    const TLHero &hero() const { return m_hero; }
    void setHero(const TLHero &hero) { m_hero = hero; }
    qint64 heroAttributeType() const { return m_heroAttributeType; }
    void setHeroAttributeType(qint64 type) { m_heroAttributeType = type; }
    QString titleName() const override { return m_titleName; }
    void setTitleName(const QString &name) { m_titleName = name; }

    kit::TableView *tableView() const { return m_tableView; }
    const QList<TLHeroType> &heroSkillArray();
    const QList<TLKorvashItem> &raidersArray() const { return m_raidersArray; }
    int guidePage() const { return m_paging.page(); }
    int guideHasNext() const { return m_paging.next(); }
    bool isLoadingGuides() const { return m_paging.isLoading(); }

    // Section titles of tabs 0 to 3.
    static QList<QStringList> sectionHeadTexts();
    // The records behind a list of ids, in list order; unknown ids are skipped.
    static QList<TLEquipment> equipmentForIds(const QString &ids);
    static QList<TLHero> heroesForIds(const QString &ids);
    // "2016-01-02 10:00" shows as "2016-01-02".
    static QString dateOf(const QString &pubdate);
    double plotCellHeightWithText(const QString &text) const;

    void loadDataWithID(const QString &id, bool isReload);

    // Cell delegates.
    void cell(TLSkillDescCell *cell, int btnTag) override;
    void tjEquipmentCell(TLTJEquipmentCell *cell, int btnTag) override;
    void clickHeroCell(TLHeroConfrontCell *cell, int btnTag) override;

    int numberOfSections(kit::TableView *table) override;
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForHeader(kit::TableView *table, int section) override;
    QWidget *viewForHeader(kit::TableView *table, int section) override;
    void willDisplayCell(kit::TableView *table, kit::TableViewCell *cell, const kit::IndexPath &indexPath) override;
    void didSelectRow(kit::TableView *table, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString equipIdsForRow(int row) const;
    QString heroIdsForRow(int row) const;
    kit::TableViewCell *introduceCell(kit::TableView *table, const kit::IndexPath &indexPath);
    kit::TableViewCell *storyCell(kit::TableView *table, const QString &text);

    // Taken once, when the tab is made.
    TLHeroDetailMetrics m_metrics;
    TLHero m_hero;
    qint64 m_heroAttributeType = 0;
    QString m_titleName;
    kit::ImageView *m_bgImage = nullptr;
    kit::TableView *m_tableView = nullptr;
    QList<TLHeroType> m_heroSkillArray;
    bool m_skillsMade = false;
    QList<TLKorvashItem> m_raidersArray;
    // One guide page out at a time; the counter moves only with a reply.
    TLArticlePaging m_paging;
    // The heroes behind each partner / counter row's buttons, in button order.
    QList<QList<TLHero>> m_confrontHeroes;
};
