#pragma once

#include "kit/CollectionViewCell.h"

#include <QColor>
#include <QSizeF>

namespace kit {
class Label;
class View;
}  // namespace kit

// A grid tile showing an article's short title alone on a coloured tile,
// which lightens while pressed.
class TLCollectionTitleCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit TLCollectionTitleCell(QWidget *parent = nullptr);

    kit::Label *titleLabel = nullptr;
    kit::View *backView = nullptr;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

    struct Look {
        QColor tile;
        QColor text;
    };
    static Look lookFor(bool highlighted);
    // Title size in points for a screen of that size.
    static double titleFontSize(const QSizeF &screen);

private:
    void applyLook(bool highlighted);

    QString m_title;
};
