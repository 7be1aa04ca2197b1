/*
 * Shows a navigation item's bar button views, title and back button over a painted background.
 * setItem connects to the item's changed signal, so every change runs rebuild. rebuild reparents
 * the item's current views into the bar, unparents views the item dropped, and then layoutSubviews
 * positions them. Left items grow from the left margin and right items from the right margin, and
 * the title is centred in the room left between them. Views that belong to items are unparented
 * before the bar dies, so they outlive it.
 */
#include "kit/NavigationBar.h"

#include "core/Device.h"
#include "core/Font.h"
#include "kit/BarButtonItem.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace kit {

namespace {
// Gap left after each item with a nonzero width.
constexpr double kItemSpacing = 8;
// Extra gap between the title and the items beside it.
constexpr double kTitleGap = 8;
// Applies to the background only when the bar is not opaque.
constexpr double kTranslucentAlpha = 0.85;
// Prefixed to the back title. shownTexts strips it again by its length.
const QString kBackArrow = QStringLiteral("‹ ");
}  // namespace

// Both the title label and the back button are owned children of the bar. They stay hidden until
// layout shows them.
NavigationBar::NavigationBar(QWidget *parent)
    : View(parent), m_look(NavigationBarAppearance::shared()), m_titleLabel(new QLabel(this)),
      m_backButton(new BarButton(this))
{
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->hide();
    m_backButton->hide();
    // A tap on the back button is re-emitted as backRequested.
    connect(m_backButton, &Button::tapped, this, &NavigationBar::backRequested);
}

NavigationBar::~NavigationBar()
{
    // Item views belong to their items, which may outlive the bar.
    detachShown();
}

void NavigationBar::setAppearance(const NavigationBarAppearance &look)
{
    m_look = look;
    // rebuild re-applies the tint colour to every item.
    rebuild();
    update();
}

void NavigationBar::setTitleTextAttributes(const QColor &color, const QFont &font)
{
    m_look.titleColor = color;
    m_look.titleFont = font;
    rebuild();
}

void NavigationBar::setOpaque(bool opaque)
{
    m_opaque = opaque;
    update();
}

void NavigationBar::setBarStyle(Style style)
{
    // Only stored, with no repaint. Painting here reads the opacity flag and the appearance.
    m_style = style;
}

void NavigationBar::setItem(NavigationItem *item, bool showsBack, const QString &backTitle)
{
    // Connections are replaced only when the item changes, so re-setting the same item does not
    // connect changed twice.
    if (m_item != item) {
        if (m_item)
            disconnect(m_item, nullptr, this, nullptr);
        m_item = item;
        if (item)
            connect(item, &NavigationItem::changed, this, &NavigationBar::rebuild);
    }
    m_showsBack = showsBack;
    m_backTitle = backTitle;
    rebuild();
}

void NavigationBar::detachShown()
{
    for (const auto &w : m_shown) {
        // Skips the bar's own label and button, and views already moved under another parent.
        if (w && w != m_titleLabel && w != m_backButton && w->parentWidget() == this) {
            w->hide();
            w->setParent(nullptr);
        }
    }
    m_shown.clear();
}

QString NavigationBar::backTitle() const
{
    // An empty back title falls back to a fixed default.
    return m_backTitle.isEmpty() ? QStringLiteral("返回") : m_backTitle;
}

double NavigationBar::margin() const
{
    // A bar 414 or more wide gets a margin of 20. A 375-wide bar gets 16.
    return width() >= 414 ? 20 : 16;
}

void NavigationBar::rebuild()
{
    // The previous set is kept so that views the item no longer lists can be detached once the new
    // set is collected.
    QList<QPointer<QWidget>> previous = m_shown;
    m_shown.clear();
    m_titleLabel->hide();
    m_backButton->hide();
    if (m_item) {
        auto show = [this](QWidget *w) {
            if (!w)
                return;
            if (w->parentWidget() != this)
                w->setParent(this);
            m_shown.append(w);
        };
        for (BarButtonItem *i : m_item->leftBarButtonItems()) {
            // The tint is set on every rebuild, so an appearance change reaches all items.
            i->setTint(m_look.tintColor);
            show(i->view());
        }
        for (BarButtonItem *i : m_item->rightBarButtonItems()) {
            i->setTint(m_look.tintColor);
            show(i->view());
        }
        if (m_item->titleView())
            show(m_item->titleView());
    }
    for (const auto &w : previous) {
        // A view the item dropped is hidden and unparented, unless something else already took it.
        if (w && !m_shown.contains(w) && w != m_titleLabel && w != m_backButton && w->parentWidget() == this) {
            w->hide();
            w->setParent(nullptr);
        }
    }
    layoutSubviews();
}

void NavigationBar::layoutSubviews()
{
    const double w = width();
    const double top = kStatusBarHeight;
    auto place = [top](QWidget *v, double x, double width, double height) {
        // Heights above the bar height are capped, and the view is centred vertically below the
        // status bar.
        height = qMin(height, kBarHeight);
        setFrameOf(v, QRectF(x, top + (kBarHeight - height) / 2, width, height));
    };
    // An item whose view draws beyond its place: laid out by the place, and
    // stacked under the other items so the room it draws in takes no taps.
    auto placeItem = [top](BarButtonItem *i, QWidget *v, double x, const QSizeF &size) {
        const EdgeInsets room = i->alignmentRectInsets();
        const double height = qMin(size.height(), kBarHeight);
        // The frame grows by the insets, so the item's visible content starts at x. For example, a
        // left inset of 4 moves the frame to x - 4.
        setFrameOf(v, QRectF(x - room.left, top + (kBarHeight - height) / 2 - room.top,
                             size.width() + room.horizontal(), height + room.vertical()));
        v->setVisible(!i->isHidden());
        // Items without insets go on top. Items with extra drawing room go below, so that room
        // takes no taps.
        if (room == EdgeInsets{})
            v->raise();
        else
            v->lower();
    };
    auto placedSize = [](BarButtonItem *i, QWidget *v) {
        const EdgeInsets room = i->alignmentRectInsets();
        // This subtracts the insets placeItem added, so repeated layouts keep the same content
        // size instead of growing.
        return QSizeF(v->width() - room.horizontal(), v->height() - room.vertical());
    };
    double leftEnd = margin();
    double rightStart = w - margin();
    // With no item, nothing is placed; rebuild has already hidden the title and the back button.
    if (!m_item)
        return;

    const QList<BarButtonItem *> lefts = m_item->leftBarButtonItems();
    for (BarButtonItem *i : lefts) {
        QWidget *v = i->view();
        const QSizeF size = placedSize(i, v);
        placeItem(i, v, leftEnd, size);
        // Zero-width items take no spacing.
        if (size.width() > 0)
            leftEnd += size.width() + kItemSpacing;
    }
    // The back button appears only when there are no left items, a back button is wanted, and the
    // item does not hide it.
    if (lefts.isEmpty() && m_showsBack && !m_item->hidesBackButton()) {
        const QString text = kBackArrow + backTitle();
        const QFont font = Font::system(17);
        m_backButton->setFont(font);
        m_backButton->setTitleColor(m_look.tintColor);
        // The button is the text width plus 16, capped at a third of the bar. On a 375-wide bar
        // the cap is 125, so 150 of text gives a width of 125 and is elided to 109.
        const double bw = qMin(Font::textWidth(text, font) + 16, w / 3);
        m_backButton->setTitle(QFontMetricsF(font).elidedText(text, Qt::ElideRight, bw - 16));
        place(m_backButton, margin() / 2, bw, kBarHeight);
        m_backButton->show();
        m_backButton->raise();
        // Left items end past the back button.
        leftEnd = margin() / 2 + bw + kItemSpacing;
    }
    for (BarButtonItem *i : m_item->rightBarButtonItems()) {
        QWidget *v = i->view();
        const QSizeF size = placedSize(i, v);
        // Right items are placed from the right edge inward.
        placeItem(i, v, rightStart - size.width(), size);
        if (size.width() > 0)
            rightStart -= size.width() + kItemSpacing;
    }

    // The title is centred on the bar, pushed aside and narrowed as the
    // items leave room.
    const double availLeft = leftEnd - kItemSpacing + kTitleGap;
    // Undoes the last item's spacing and applies the title gap. With both at 8, the two cancel.
    const double availRight = rightStart + kItemSpacing - kTitleGap;
    // If the items overlap, the room is 0, not negative.
    const double avail = qMax(0.0, availRight - availLeft);
    auto centre = [&](QWidget *v, double width, double height) {
        width = qMin(width, avail);
        double x = (w - width) / 2;
        // The title moves off centre only as far as needed to stay in the room. With w 375, width
        // 200, availLeft 120 and availRight 330, the centred x of 87.5 is clamped to 120. The qMax
        // keeps the bounds ordered when the title is wider than the room.
        x = qBound(availLeft, x, qMax(availLeft, availRight - width));
        place(v, x, width, height);
        v->show();
        v->raise();
    };
    if (QWidget *tv = m_item->titleView()) {
        // A title view keeps its own size, capped at the free width.
        centre(tv, tv->width(), tv->height());
    } else if (!m_item->title().isEmpty()) {
        m_titleLabel->setFont(m_look.titleFont);
        QPalette pal = m_titleLabel->palette();
        pal.setColor(QPalette::WindowText, m_look.titleColor);
        m_titleLabel->setPalette(pal);
        const QFontMetrics fm(m_look.titleFont);
        // The extra 2 points keep text of exactly this width from being elided.
        const double tw = Font::textWidth(m_item->title(), m_look.titleFont) + 2;
        // The title is elided only when it exceeds the free width.
        m_titleLabel->setText(tw > avail ? fm.elidedText(m_item->title(), Qt::ElideRight, int(avail))
                                         : m_item->title());
        centre(m_titleLabel, tw, kBarHeight);
    }
}

QList<ShownText::Text> NavigationBar::shownTexts() const
{
    QList<Text> texts;
    // Each entry holds the requested text, the text actually shown, and where it is shown.
    if (m_item && !m_titleLabel->isHidden())
        texts.append({m_item->title(), m_titleLabel->text(), m_titleLabel->geometry()});
    if (!m_backButton->isHidden())
        texts.append({backTitle(), m_backButton->currentTitle().mid(kBackArrow.size()), m_backButton->geometry()});
    if (m_item) {
        for (BarButtonItem *i : m_item->leftBarButtonItems() + m_item->rightBarButtonItems()) {
            // Only text-kind items whose view is a Button report text.
            auto *button = i->kind() == BarButtonItem::Kind::Text ? qobject_cast<Button *>(i->view()) : nullptr;
            if (button && !button->isHidden())
                texts.append({i->title(), button->currentTitle(), button->geometry()});
        }
    }
    return texts;
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Translucency applies only to the background.
    if (!m_opaque)
        p.setOpacity(kTranslucentAlpha);
    if (!m_look.backgroundImage.isNull())
        p.drawPixmap(rect(), m_look.backgroundImage);
    else
        p.fillRect(rect(), m_look.backgroundColor);
    // Resets opacity so the shadow is drawn fully opaque.
    p.setOpacity(1);
    if (!m_look.shadowImage.isNull()) {
        // The image's pixel height is converted to points. For example, 2 pixels at a device pixel
        // ratio of 2 is 1 point high.
        const double h = m_look.shadowImage.height() / m_look.shadowImage.devicePixelRatio();
        p.drawPixmap(QRectF(0, height() - h, width(), h), m_look.shadowImage, m_look.shadowImage.rect());
    } else {
        // With no shadow image, a 1-point line in shadowColor is drawn along the bottom edge.
        p.fillRect(QRectF(0, height() - 1, width(), 1), m_look.shadowColor);
    }
}

}  // namespace kit
