#pragma once

#include "board/TLBoardCell.h"

// One of the signed-in user's own entries, with its bump and edit buttons
// (their tag is the row).
class TLMyInformCell : public TLBoardCell {
    Q_OBJECT
public:
    explicit TLMyInformCell(QWidget *parent = nullptr);

    kit::Button *updateBtn = nullptr;
    kit::Button *changeBtn = nullptr;

protected:
    void layoutSideButtons() override;
    bool buttonBesideBrief() const override { return true; }
};
