#pragma once

#include "kit/Control.h"

#include <QPixmap>

namespace kit {

// One choice of an icon sheet: a round icon with its title underneath. The
// icon is a picture when one is given, else a disc in the item's colour with
// a short glyph on it, drawn here so it scales with any screen.
class IconSheetButton : public Control {
    Q_OBJECT
    Q_PROPERTY(QString title READ title)
public:
    struct Item {
        QString title;
        QColor color;
        QString glyph;
        QPixmap image;
    };
    static constexpr double kIconSize = 54;

    IconSheetButton(const Item &item, QWidget *parent = nullptr);

    QString title() const { return m_item.title; }
    const Item &item() const { return m_item; }
    // Where the icon is drawn, in the button's coordinates.
    QRectF iconRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Item m_item;
};

}  // namespace kit
