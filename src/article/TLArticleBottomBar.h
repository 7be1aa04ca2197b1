#pragma once

#include "kit/Button.h"
#include "kit/Label.h"
#include "kit/View.h"

#include <QPointer>

// The article page's bottom bar: the field-like control that opens the
// comments ("说点什么...") and, at the right end, the bar's buttons.
class TLArticleBottomBar : public kit::View {
    Q_OBJECT
public:
    static constexpr double kHeight = 49;

    explicit TLArticleBottomBar(QWidget *parent = nullptr);

    kit::Button *postButton() const { return m_post; }
    kit::Label *postButtonPlaceholderLabel() const { return m_placeholder; }
    // The buttons at the right end, from the right edge inwards.
    void setTrailingButtons(const QList<kit::Button *> &buttons);

protected:
    void layoutSubviews() override;

private:
    QPointer<kit::Button> m_post;
    QPointer<kit::Label> m_placeholder;
    QList<QPointer<kit::Button>> m_trailing;
};
