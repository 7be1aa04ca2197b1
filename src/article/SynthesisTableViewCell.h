#pragma once

#include "kit/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
class View;
}  // namespace kit

// An item row: its picture on a tile, its name and its quality.
class SynthesisTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit SynthesisTableViewCell(QWidget *parent = nullptr);

    kit::ImageView *itemImageView = nullptr;
    kit::Label *itemNameLabel = nullptr;
    kit::Label *itemQualityLabel = nullptr;
    kit::View *iconBG = nullptr;

    // Each setter does nothing for the value already shown.
    QString itemIconUrl() const { return m_itemIconUrl; }
    void setItemIconUrl(const QString &url);
    QString itemName() const { return m_itemName; }
    void setItemName(const QString &name);
    QString itemQuality() const { return m_itemQuality; }
    void setItemQuality(const QString &quality);

    void layoutSubviews() override;

private:
    QString m_itemIconUrl;
    QString m_itemName;
    QString m_itemQuality;
};
