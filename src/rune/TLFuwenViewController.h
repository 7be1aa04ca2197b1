#pragma once

#include "screen/TLBasicViewController.h"
#include "kit/TableViewDataSource.h"
#include "rune/TLFuwenCell.h"
#include "rune/TLFuwenPlacements.h"
#include "rune/TLFuwenTableHeadView.h"

#include <QList>
#include <QStringList>

namespace kit {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace kit

// The rune simulator: three colour tabs over an accordion of five level
// lists on the left, the live totals and "clear all" on the right.
class TLFuwenViewController : public TLBasicViewController,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate,
                              public TLFuwenCellDelegate,
                              public TLFuwenHeadViewDelegate {
    Q_OBJECT
public:
    explicit TLFuwenViewController(QObject *parent = nullptr);

    static constexpr int kTabTagBase = 1000;
    static constexpr int kHeadTagBase = 100000;

    const TLFuwenPlacements &placements() const { return m_placements; }
    int selectedBtnTag() const { return m_selectedBtnTag; }
    int selectSection() const { return m_selectSection; }

    kit::ImageView *bgImage() const { return m_bgImage; }
    kit::Label *hejiLabel() const { return m_hejiLabel; }
    kit::TableView *fuwenTableView() const { return m_fuwenTableView; }
    kit::TableView *hejiTableView() const { return m_hejiTableView; }
    kit::Button *cleanBtn() const { return m_cleanBtn; }
    TLFuwenTableHeadView *headView(int section) const { return m_heads.value(section); }
    kit::Button *tabButton(int colour) const { return m_tabs.value(colour); }

    void headerBtnClick(kit::Button *button);
    void headView(TLFuwenTableHeadView *head, kit::Button *button) override;
    void fuwenCell(TLFuwenCell *cell, kit::Button *button) override;
    void cleanBtnClick();

    // Row text of a rune: "name:" and its common attributes one per line.
    static QString rowText(const TLFuwen &rune);
    // The row text as the row shows it: a line too wide for the row breaks
    // between words ("锋芒·" / "一级:") rather than inside one.
    QString shownRowText(const TLFuwen &rune) const;
    static QFont measureFont();
    // The rune's icon on the image host: "/uploads/wzry/fw/", its id, ".png".
    static QString iconAddress(const TLFuwen &rune);
    double plotCellHeightWithText(const QString &text, kit::TableView *table) const;
    // Titles then values of the three totals rows, also re-laying the totals table.
    QList<QStringList> getHejiCellValuewithHejidataArray();

    // kit::TableViewDataSource / Delegate
    int numberOfRows(kit::TableView *table, int section) override;
    kit::TableViewCell *cellForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;
    double heightForRow(kit::TableView *table, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    const QList<TLFuwen> &shownRunes() const;
    double k() const;
    double headHeight() const;
    double paneWidth() const;
    double fuwenAreaHeight() const;
    double hejiMaxHeight() const;
    void reloadBoth();
    void relayHejiTable(const QList<QStringList> &values);

    // Taken once, when the screen is made.
    TLFuwenMetrics m_metrics = TLFuwenMetrics::current();
    TLFuwenPlacements m_placements;
    int m_selectedBtnTag = 0;
    int m_selectSection = 0;
    QStringList m_headName;

    kit::ImageView *m_bgImage = nullptr;
    kit::Label *m_hejiLabel = nullptr;
    kit::TableView *m_fuwenTableView = nullptr;
    kit::TableView *m_hejiTableView = nullptr;
    kit::Button *m_cleanBtn = nullptr;
    QList<kit::Button *> m_tabs;
    QList<TLFuwenTableHeadView *> m_heads;
};
