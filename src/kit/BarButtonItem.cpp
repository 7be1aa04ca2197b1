/*
 * Makes navigation bar items of three kinds. Custom items wrap a given view, while Text and Empty
 * items create their view on first request: a BarButton, or a zero-size widget that lets clicks
 * through. The item owns its view and deletes it. Taps from a control pass through controlTapped,
 * which emits tapped only while the item is enabled. A change of title, hiding or alignment insets
 * emits changed.
 */
#include "kit/BarButtonItem.h"

#include "core/Font.h"
#include "kit/BarButton.h"
#include "kit/View.h"

namespace kit {

namespace {
constexpr double kTextPadding = 8;
constexpr double kBarItemHeight = 44;
}  // namespace

BarButtonItem::BarButtonItem(Kind kind, QObject *parent) : QObject(parent), m_kind(kind) {}

BarButtonItem::~BarButtonItem()
{
    // The view is deleted here whether it was given or made by view().
    delete m_view.data();
}

BarButtonItem *BarButtonItem::withView(QWidget *view, QObject *parent)
{
    auto *item = new BarButtonItem(Kind::Custom, parent);
    item->m_view = view;
    // Each view starts hidden.
    if (view)
        view->hide();
    if (auto *control = qobject_cast<Control *>(view))
        item->sendTapsOf(control);
    return item;
}

BarButtonItem *BarButtonItem::withTitle(const QString &title, QObject *parent)
{
    auto *item = new BarButtonItem(Kind::Text, parent);
    item->m_title = title;
    return item;
}

void BarButtonItem::sendTapsOf(Control *control)
{
    // Once per control, however often asked (withView may have asked already).
    connect(control, &Control::tapped, this, &BarButtonItem::controlTapped, Qt::UniqueConnection);
}

BarButtonItem *BarButtonItem::empty(QObject *parent)
{
    return new BarButtonItem(Kind::Empty, parent);
}

void BarButtonItem::setAlignmentRectInsets(const EdgeInsets &insets)
{
    if (m_alignmentInsets == insets)
        return;
    m_alignmentInsets = insets;
    emit changed();
}

QRectF BarButtonItem::placedFrame() const
{
    // Without a view the placed frame is an empty rectangle.
    return m_view ? m_alignmentInsets.inset(frameOf(m_view)) : QRectF();
}

QWidget *BarButtonItem::view()
{
    // A Custom item with no view returns null and never makes one.
    if (m_view || m_kind == Kind::Custom)
        return m_view;
    if (m_kind == Kind::Empty) {
        m_view = new QWidget;
        m_view->resize(0, 0);
        m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        auto *button = new BarButton;
        sendTapsOf(button);
        m_view = button;
        applyLook();
    }
    // A new view stays hidden, like a given one.
    m_view->hide();
    return m_view;
}

void BarButtonItem::applyLook()
{
    auto *button = qobject_cast<Button *>(m_view.data());
    // Only Text items have their look set here; Custom and Empty views are left as they are.
    if (!button || m_kind != Kind::Text)
        return;
    const QFont font = Font::system(17);
    button->setFont(font);
    button->setTitle(m_title);
    // The title colour wins, then the tint, then the default blue; Highlighted is drawn at half
    // that alpha and Disabled at 0.35 of it.
    const QColor color = m_titleColor.isValid() ? m_titleColor : (m_tint.isValid() ? m_tint : QColor(0, 122, 255));
    QColor pressed = color;
    pressed.setAlphaF(color.alphaF() * 0.5);
    QColor disabled = color;
    disabled.setAlphaF(color.alphaF() * 0.35);
    button->setTitleColor(color, Button::Normal);
    button->setTitleColor(pressed, Button::Highlighted);
    button->setTitleColor(disabled, Button::Disabled);
    button->setEnabled(m_enabled);
    // A title 40 points wide gives a button of 56 by 44.
    button->resize(qRound(Font::textWidth(m_title, font) + 2 * kTextPadding), int(kBarItemHeight));
}

void BarButtonItem::setTitle(const QString &title)
{
    m_title = title;
    applyLook();
    emit changed();
}

void BarButtonItem::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    applyLook();
}

void BarButtonItem::setTint(const QColor &tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    applyLook();
}

void BarButtonItem::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    applyLook();
}

void BarButtonItem::trigger()
{
    // Only Text items trigger, and the trigger goes through the same enabled check as a real tap.
    if (m_kind == Kind::Text)
        controlTapped();
}

void BarButtonItem::controlTapped()
{
    // While the item is disabled, taps are dropped.
    if (m_enabled)
        emit tapped();
}

}  // namespace kit
