#pragma once

#include "screen/TLBasicViewController.h"
#include "equipment/TLEquipUpCell.h"
#include "gamedb/TLEquipment.h"
#include "kit/TableViewDataSource.h"

#include <QList>

namespace kit {
class ImageView;
class TableView;
}  // namespace kit
class TLEquipHeadView;

// One item of equipment: its description, then the items it is built from
// and the items it upgrades into; a tap on either opens that item on top.
class TLEquipDetailViewController : public TLBasicViewController,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate,
                                    public TLEquipmentUpCellDelegate {
    Q_OBJECT
public:
    explicit TLEquipDetailViewController(QObject *parent = nullptr);

    static constexpr int kGridCellTagBase = 123456;

    const TLEquipment &equipment() const { return m_equipment; }
    void setEquipment(const TLEquipment &equipment) { m_equipment = equipment; }

    struct GridSection {
        QString title;
        QList<TLEquipment> items;
    };
    // The grid sections of an item: build-from ("   基础装备") then upgrade
    // ("   升级装备"); ids the database does not hold are left out, and a list
    // left empty makes no section.
    static QList<GridSection> gridSections(const TLEquipment &equipment);
    static QList<TLEquipment> equipmentForIds(const QString &ids);

    const QList<GridSection> &dataArray() const { return m_sections; }
    kit::TableView *tableView() const { return m_tableView; }
    TLEquipHeadView *headView() const { return m_headView; }

    void cell(TLEquipUpCell *cell, qint32 btnTag) override;

    int numberOfSections(kit::TableView *table) override;
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForHeader(kit::TableView *table, int section) override;
    QWidget *viewForHeader(kit::TableView *table, int section) override;

    // The screen's sizes by device.
    struct Metrics {
        // The font the description's height is measured in.
        double descriptionFont;
    };

    // Text height of the description at the screen's width less 24.
    double descriptionHeight(const QString &text) const;

protected:
    void viewDidLoad() override;

private:
    // Taken once, when the screen is made.
    Metrics m_metrics;
    TLEquipment m_equipment;
    QList<GridSection> m_sections;
    kit::ImageView *m_bgImage = nullptr;
    kit::ImageView *m_headImage = nullptr;
    kit::TableView *m_tableView = nullptr;
    TLEquipHeadView *m_headView = nullptr;
};
