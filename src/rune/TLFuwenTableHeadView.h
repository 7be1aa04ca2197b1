#pragma once

#include "kit/ScrollViewDelegate.h"
#include "kit/View.h"

namespace kit {
class Button;
class ImageView;
class Label;
}  // namespace kit

class TLFuwenTableHeadView;

class TLFuwenHeadViewDelegate {
public:
    virtual ~TLFuwenHeadViewDelegate() = default;
    // `button` is null when the screen opens a level by itself.
    virtual void headView(TLFuwenTableHeadView *head, kit::Button *button) = 0;
};

// A level header of the rune list: grey bar, title and an open/closed arrow.
class TLFuwenTableHeadView : public kit::View {
    Q_OBJECT
public:
    TLFuwenTableHeadView(const QRectF &frame, const QString &name, QWidget *parent = nullptr);

    kit::Label *titleLabel = nullptr;
    kit::ImageView *imageView = nullptr;
    kit::Button *headBtn = nullptr;
    kit::ImageView *line = nullptr;

    // The open level points its arrow down ("headOpenImage"), a closed one to
    // the side ("headCloseImage").
    void setOpen(bool open);
    bool isOpen() const { return m_open; }

    void setDelegate(TLFuwenHeadViewDelegate *delegate) { m_delegate.set(delegate); }
    void btnClick(kit::Button *button);

    void layoutSubviews() override;

private:
    kit::DelegateRef<TLFuwenHeadViewDelegate> m_delegate;
    bool m_open = false;
};
