/*
 * Lays out the article page's bottom bar: a white, rounded post button with a placeholder label
 * inside, and trailing buttons supplied by the page. layoutSubviews packs the trailing buttons as
 * 44-point squares from the right edge leftwards and gives the post button the width that is left.
 */
#include "article/TLArticleBottomBar.h"

#include "common/Palette.h"
#include "core/Font.h"

TLArticleBottomBar::TLArticleBottomBar(QWidget *parent)
    : kit::View(parent), m_post(new kit::Button(this)),
      m_placeholder(new kit::Label(QStringLiteral("说点什么..."), QRectF(), m_post))
{
    setBackgroundColor(Palette::appBlue());
    m_post->setBackgroundColor(Palette::white());
    m_post->setCornerRadius(5);
    m_placeholder->setTextColor(Palette::placeholderText());
    m_placeholder->setFont(kit::Font::system(15));
    m_placeholder->setUserInteractionEnabled(false);
}

void TLArticleBottomBar::setTrailingButtons(const QList<kit::Button *> &buttons)
{
    m_trailing.clear();
    for (kit::Button *b : buttons)
        m_trailing.append(b);
    // Lays out at once so newly set buttons get frames without waiting for a resize.
    layoutSubviews();
}

void TLArticleBottomBar::layoutSubviews()
{
    const double side = 44;
    const double gap = 4;
    // Example: width 375 with two buttons puts them at x 325 and 277, each 2.5 from the top. The
    // post button then runs from 10 with width 257, ending 10 points before the second button.
    double x = bounds().width() - 6 - side;
    for (kit::Button *button : std::as_const(m_trailing)) {
        // A deleted button reads null through QPointer and is skipped, but still keeps its slot in
        // the row.
        if (button)
            button->setFrame(QRectF(x, (kHeight - side) / 2, side, side));
        x -= side + gap;
    }
    m_post->setFrame(QRectF(10, 7, qMax(0.0, x + side - 10 - 6), kHeight - 14));
    m_placeholder->setFrame(m_post->bounds().adjusted(10, 0, -10, 0));
}
