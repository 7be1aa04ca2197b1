#pragma once

#include "kit/CollectionViewCell.h"

#include <QColor>

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// A short title on a button picture, for the title grids.
class TLChooseCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static QString identifier() { return QStringLiteral("chooseCollectionViewCell"); }

    explicit TLChooseCollectionViewCell(QWidget *parent = nullptr);

    kit::ImageView *itemIcon() const { return m_itemIcon; }
    kit::Label *titleLabel() const { return m_titleLabel; }

    // The title's colour, and its colour while the cell is pressed (the
    // normal one when not valid).
    void setTitleColors(const QColor &normal, const QColor &highlighted = QColor());

    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    void applyTitleColor();

    kit::ImageView *m_itemIcon;
    kit::Label *m_titleLabel;
    QColor m_titleColor = Qt::white;
    QColor m_highlightedTitleColor;
    bool m_pictured = false;
};
