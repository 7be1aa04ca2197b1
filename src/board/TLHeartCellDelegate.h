#pragma once

class TLHeartCell;

// Told when a board cell's copy button is tapped.
class TLHeartCellDelegate {
public:
    virtual ~TLHeartCellDelegate() = default;
    virtual void duplicateBtnPressed(TLHeartCell *cell) = 0;
};
