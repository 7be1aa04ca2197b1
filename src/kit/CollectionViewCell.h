#pragma once

#include "kit/View.h"

namespace kit {

// A grid item. Put the item's views into contentView(); the collection
// view sizes the cell from its layout and highlights it while pressed.
class CollectionViewCell : public View {
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    View *contentView() const { return m_contentView; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString &identifier) { m_reuseIdentifier = identifier; }

    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

    virtual void prepareForReuse() {}

    void layoutSubviews() override;

private:
    View *m_contentView;
    QString m_reuseIdentifier;
    bool m_highlighted = false;
    bool m_selected = false;
};

}  // namespace kit
