#pragma once

#include "comment/TLCommentsCellDelegate.h"
#include "kit/ScrollViewDelegate.h"
#include "kit/TableViewCell.h"

#include <QPointer>

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

// One comment: the author's picture, name and posting time on the first
// lines, the like button and count at the right, the text below, wrapped
// at the cell's width.
class TLCommentsCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "TLCommentsCell";

    explicit TLCommentsCell(QWidget *parent = nullptr);

    kit::ImageView *userHeadIcon() const { return m_userHeadIcon; }
    kit::Label *userNameLabel() const { return m_userNameLabel; }
    kit::Label *postTimeLabel() const { return m_postTimeLabel; }
    kit::Label *commentLabel() const { return m_commentLabel; }
    kit::Label *zanCountLabel() const { return m_zanCountLabel; }
    kit::Button *zanButton() const { return m_zanButton; }

    TLCommentsCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TLCommentsCellDelegate *delegate) { m_delegate.set(delegate); }

    // The like button's action: an unselected button tells the delegate,
    // then stays selected, so one cell gives one like.
    void zanClicked();

    void layoutSubviews() override;
    // The smallest height that shows all of the content at the current
    // width, after layoutSubviews.
    double compressedFittingHeight() const;

private:
    kit::ImageView *m_userHeadIcon;
    kit::Label *m_userNameLabel;
    kit::Label *m_postTimeLabel;
    kit::Label *m_commentLabel;
    kit::Label *m_zanCountLabel;
    kit::Button *m_zanButton;
    kit::DelegateRef<TLCommentsCellDelegate> m_delegate;
};
