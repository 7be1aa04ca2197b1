#pragma once

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace kit {

// Where a pop-up menu goes: at the press, but inside the top-level window,
// which is the phone's screen; Qt keeps menus only inside the desktop's
// screen. Header-only, so the engine library, which links nothing of the
// kit, places the web view's menu by the same rule.
class MenuPlacement {
public:
    // The text size of a web view's menus, which the kit puts on the
    // engine's view: the engine library cannot read the device profile.
    static constexpr char kTextSizeProperty[] = "kitMenuTextSize";

    // The top-left corner, in the coordinates of `area`, of a menu of `size`
    // asked for at `at`: below and right of the press when it fits, else
    // above or left of it, and clamped to `area` (its top-left corner when
    // the menu is larger than it).
    static QPoint inside(const QRect &area, const QSize &size, const QPoint &at)
    {
        auto place = [](int start, int length, int first, int end) {
            if (start + length <= end)
                return qMax(start, first);
            if (start - length >= first)
                return start - length;
            return qMax(first, end - length);
        };
        const int x = place(at.x(), size.width(), area.left(), area.right() + 1);
        const int y = place(at.y(), size.height(), area.top(), area.bottom() + 1);
        return {x, y};
    }

    // Pops `menu` up at `globalAt` inside `anchor`'s top-level window, its
    // text in the app's font `textSize` points high (the desktop's menu font
    // when 0, which is far smaller than a phone's text).
    static void popup(QMenu *menu, const QWidget *anchor, const QPoint &globalAt, double textSize)
    {
        if (textSize > 0) {
            QFont font = QApplication::font();
            font.setPixelSize(qRound(textSize));
            menu->setFont(font);
        }
        const QWidget *top = anchor->window();
        const QRect area(top->mapToGlobal(QPoint(0, 0)), top->size());
        menu->ensurePolished();
        menu->popup(inside(area, menu->sizeHint(), globalAt));
    }
};

}  // namespace kit
