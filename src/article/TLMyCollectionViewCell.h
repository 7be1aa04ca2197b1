#pragma once

#include "kit/CollectionViewCell.h"

namespace kit {
class Label;
}

// A short title on a rounded brown plate.
class TLMyCollectionViewCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static QString identifier() { return QStringLiteral("CVCell"); }

    explicit TLMyCollectionViewCell(QWidget *parent = nullptr);

    kit::Label *titleLabel() const { return m_titleLabel; }

    void layoutSubviews() override;

private:
    kit::Label *m_titleLabel;
};
