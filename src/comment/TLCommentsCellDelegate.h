#pragma once

namespace kit {
class Button;
}
class TLCommentsCell;

// Told when the reader likes the comment a cell shows.
class TLCommentsCellDelegate {
public:
    virtual ~TLCommentsCellDelegate() = default;
    virtual void zanButtonClicked(kit::Button *button, TLCommentsCell *cell) = 0;
};
