#pragma once

#include "board/TLBoardCell.h"

#include <QPointer>

class TLHeartCellDelegate;

// A board entry with a button that copies its number.
class TLHeartCell : public TLBoardCell {
    Q_OBJECT
public:
    explicit TLHeartCell(QWidget *parent = nullptr);

    kit::Button *duplicateBtn = nullptr;

    TLHeartCellDelegate *delegate() const { return m_guard ? m_delegate : nullptr; }
    // Not owned; `guard` is the QObject the delegate is.
    void setDelegate(TLHeartCellDelegate *delegate, QObject *guard);

    void duplicateBtnClick();

protected:
    void layoutSideButtons() override;

private:
    TLHeartCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_guard;
};
