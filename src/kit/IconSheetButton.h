#pragma once

#include "kit/View.h"

#include <QPixmap>
#include <functional>

namespace kit {

// One choice of an icon sheet: a round icon with its title underneath. The
// icon is a picture when one is given, else a disc in the item's colour with
// a short glyph on it, drawn here so it scales with any screen.
class IconSheetButton : public View {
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
    void setOnTap(std::function<void()> action) { m_onTap = std::move(action); }
    // Where the icon is drawn, in the button's coordinates.
    QRectF iconRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setPressed(bool pressed);

    Item m_item;
    bool m_pressed = false;
    std::function<void()> m_onTap;
};

}  // namespace kit
