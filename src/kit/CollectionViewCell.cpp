/*
 * Builds a cell whose content view always fills the cell's bounds after layout.
 */
#include "kit/CollectionViewCell.h"

namespace kit {

CollectionViewCell::CollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : View(parent), m_contentView(new View(this)), m_reuseIdentifier(reuseIdentifier)
{
}

void CollectionViewCell::layoutSubviews()
{
    m_contentView->setFrame(bounds());
}

}  // namespace kit
