#pragma once

#include "kit/TableViewCell.h"

#include <QPixmap>

namespace kit {
class ImageView;
class Label;
class View;
}  // namespace kit

// A row of the left menu: icon, title and a forward arrow over a thin line.
class TLLeftTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit TLLeftTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    void setImage(const QPixmap &image, const QString &title);

    kit::ImageView *imageIcon = nullptr;
    kit::Label *itemDesc = nullptr;
    kit::ImageView *accessView = nullptr;

    void layoutSubviews() override;

private:
    kit::View *m_line = nullptr;
};
