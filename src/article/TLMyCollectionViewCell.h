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
    // Sets the title, drawn smaller when the plate cannot hold it whole.
    void setTitle(const QString &title);

    void layoutSubviews() override;

private:
    void fitTitle();

    kit::Label *m_titleLabel;
};
