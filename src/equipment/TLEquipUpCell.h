#pragma once

#include "gamedb/TLEquipment.h"
#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

#include <QList>

namespace kit {
class Button;
class Label;
}  // namespace kit

class TLEquipUpCell;

class TLEquipmentUpCellDelegate {
public:
    virtual ~TLEquipmentUpCellDelegate() = default;
    virtual void cell(TLEquipUpCell *cell, qint32 btnTag) = 0;
};

// A grid of equipment icons with names, four to a line; item i has a button
// tagged i + 1 and a label tagged i + 100.
class TLEquipUpCell : public kit::TableViewCell {
    Q_OBJECT
public:
    TLEquipUpCell(const QString &reuseIdentifier, const QList<TLEquipment> &dataArray, QWidget *parent = nullptr);

    static constexpr int kButtonTagBase = 1;
    static constexpr int kLabelTagBase = 100;

    // The last button and label made.
    kit::Button *equipBtn = nullptr;
    kit::Label *equipLabel = nullptr;

    const QList<TLEquipment> &dataArray() const { return m_items; }
    void setDelegate(TLEquipmentUpCellDelegate *delegate) { m_delegate.set(delegate); }
    void btnClick(kit::Button *button);

    // Row height for n items (four to a line).
    static double rowHeight(int items);

private:
    QList<TLEquipment> m_items;
    kit::DelegateRef<TLEquipmentUpCellDelegate> m_delegate;
};
