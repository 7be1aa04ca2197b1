/*
 * Wraps one bottom-bar button and an optional count badge. The button is made inside the bar at
 * construction. addBadge creates the badge as the button's sibling and pins it to the button.
 * showCount, markCounted and reset change the image, badge text and badge colour, and they skip
 * any part that was never made or has been deleted, since the QPointer members then read null.
 */
#include "article/TLArticleBarButton.h"

#include "common/TLColorFromHex.h"
#include "core/Font.h"
#include "core/Resources.h"

TLArticleBarButton::TLArticleBarButton(const QString &image, kit::View *bar, QObject *parent)
    : QObject(parent), m_button(new kit::Button(bar))
{
    m_button->setImage(kit::Resources::image(image));
    m_button->setImageContentMode(kit::ContentMode::AspectFit);
    m_button->setContentEdgeInsets({10, 8, 10, 8});
}

void TLArticleBarButton::addBadge(const QSizeF &size)
{
    // Parenting the badge to the button's parent, not the button, keeps it out of the button's own
    // clipping and layering.
    m_badge = new kit::CountBadge(m_button->parentWidget());
    m_badge->setMinimumBadgeSize(size);
    m_badge->setFont(kit::Font::system(11));
    m_badge->setHidesWhenZero(true);
    m_badge->setText(QStringLiteral(""));
    m_badge->pinTo(m_button);
}

void TLArticleBarButton::showCount(const QString &count)
{
    if (m_badge)
        m_badge->setText(count.isNull() ? QStringLiteral("") : count);
}

void TLArticleBarButton::markCounted(const QString &image, const QColor &tint)
{
    if (m_button)
        m_button->setImage(kit::Resources::image(image));
    // The default, invalid QColor leaves the badge's colour as it was.
    if (m_badge && tint.isValid())
        m_badge->setBadgeColor(tint);
}

void TLArticleBarButton::reset(const QString &image)
{
    if (m_button)
        m_button->setImage(kit::Resources::image(image));
    if (m_badge) {
        m_badge->setBadgeColor(kit::CountBadge::defaultColor());
        m_badge->setText(QStringLiteral(""));
    }
}

bool TLArticleBarButton::atLeastOne(const QString &count)
{
    bool ok = false;
    // The comparison is evaluated first, so ok is already filled when it is read. Example: "3"
    // gives true; "0" gives false; "abc" converts to 0 with ok false, so false.
    return count.toLongLong(&ok) >= 1 && ok;
}

QColor TLArticleBarButton::countedColor()
{
    return TLColorFromHex(QStringLiteral("#0096FF"));
}
