/*
 * Builds a table row from three child views stacked in creation order: a selected-background view,
 * the content view above it, and a separator line that layout raises over both. Selection,
 * highlight and selection style all feed one visibility rule for the background. The separator's
 * shown flag, colour and inset are stored, so layout can place the line and hasSeparator can
 * compare a wanted look against the current one.
 */
#include "kit/TableViewCell.h"

namespace kit {

TableViewCell::TableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : View(parent), m_reuseIdentifier(reuseIdentifier)
{
    setBackgroundColor(Qt::white);
    m_selectedBackground = new View(this);
    m_selectedBackground->setBackgroundColor(QColor(0xD9, 0xD9, 0xD9));
    m_selectedBackground->hide();
    m_contentView = new View(this);
    m_separator = new View(this);
    m_separator->hide();
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    updateSelectionLook();
}

void TableViewCell::setSelected(bool selected, bool)
{
    m_selected = selected;
    updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool)
{
    m_highlighted = highlighted;
    updateSelectionLook();
}

void TableViewCell::updateSelectionLook()
{
    // A highlighted row shows the same background as a selected one, and the None style hides it
    // even while the row is selected.
    const bool show = m_selectionStyle != SelectionStyle::None && (m_selected || m_highlighted);
    m_selectedBackground->setVisible(show);
}

void TableViewCell::setSeparator(bool shown, const QColor &color, double leftInset)
{
    m_separator->setVisible(shown);
    m_separator->setBackgroundColor(color);
    m_separatorShown = shown;
    m_separatorColor = color;
    m_separatorInset = leftInset;
    layoutSubviews();
}

void TableViewCell::layoutSubviews()
{
    const QRectF b = bounds();
    m_selectedBackground->setFrame(b);
    m_contentView->setFrame(b);
    // Thin, drawn over the content, as on a phone.
    m_separator->setFrame(QRectF(m_separatorInset, b.height() - 1, qMax(0.0, b.width() - m_separatorInset), 1));
    // Raised on every layout so that views added directly to the cell after construction do not
    // cover the line.
    m_separator->raise();
}

}  // namespace kit
