/*
 * Shows a vertical list of buttons, one for each title from the data source, inside a scroll view.
 * One button at a time is selected and marked by fill or border colour. reloadData rebuilds the
 * buttons and reselects the stored index. buttonWasTapped moves the selection, scrolls the button
 * into view and tells the delegate. animateMark fades the changed buttons from their old colours
 * to their new ones along a spring curve. The first layoutSubviews builds the list; later ones
 * only lay it out again.
 */
#include "article/NXVerticalSelectionList.h"

#include "article/NXVerticalSelectionListScrollView.h"
#include "core/Device.h"
#include "core/Font.h"
#include "kit/Animation.h"
#include "kit/Button.h"

#include <QtMath>

namespace {
constexpr double kOuterMargin = 10;
constexpr double kSpacing = 5;
constexpr double kSideMargin = 5;
constexpr double kBorderWidth = 1;
constexpr double kMarkSeconds = 0.4;
constexpr double kDamping = 0.5;

QColor mix(const QColor &from, const QColor &to, double p)
{
    // Each channel is blended linearly and then clamped, because a spring progress above 1 would
    // otherwise push a channel outside 0 to 1.
    auto channel = [p](double a, double b) { return qBound(0.0, a + (b - a) * p, 1.0); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}
}  // namespace

NXVerticalSelectionList::NXVerticalSelectionList(QWidget *parent) : kit::View(parent)
{
    initializeConfig();
}

NXVerticalSelectionList::NXVerticalSelectionList(const QRectF &frame, QWidget *parent) : kit::View(frame, parent)
{
    initializeConfig();
}

void NXVerticalSelectionList::initializeConfig()
{
    setBackgroundColor(Qt::transparent);
    m_itemHeight = kit::Device::isPad() ? 45 : 36;
    m_itemDefaultBackgroundColor = Qt::white;
    m_selectionIndicatorColor = QColor::fromRgbF(1.0, 0.5, 0.0);
    m_scrollView = new NXVerticalSelectionListScrollView(this);
    m_scrollView->setFrame(bounds());
    m_contentView = new kit::View(m_scrollView->contentView());
    m_buttonInsets = {5, 5, 5, 5};
    m_selectionIndicatorStyle = FillStyle;
    // Only the normal-state title colour is set here. setTitleColor adds other states, and they
    // reach only buttons built by the next reloadData.
    m_buttonColorsByState.insert(kit::Button::Normal, Qt::black);
}

QColor NXVerticalSelectionList::defaultBorderColor()
{
    return QColor::fromRgbF(2.0 / 3, 2.0 / 3, 2.0 / 3);
}

QRectF NXVerticalSelectionList::buttonFrame(int index, double listWidth, double itemHeight)
{
    // With height 36, the third button (index 2) starts at 10 + 2 x 41 = 92. The width never goes
    // below zero, even on a narrow list.
    return {kSideMargin, kOuterMargin + index * (itemHeight + kSpacing), qMax(0.0, listWidth - 2 * kSideMargin),
            itemHeight};
}

double NXVerticalSelectionList::contentHeight(int count, double itemHeight)
{
    if (count < 1)
        return 0;
    // Three items of height 36 give 20 + 108 + 10 = 138, which ends 10 below the last button's
    // bottom at 128.
    return 2 * kOuterMargin + count * itemHeight + (count - 1) * kSpacing;
}

double NXVerticalSelectionList::springProgress(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // Natural frequency chosen so the swing has died down (to 0.1 %) by the end.
    const double omega = 6.9 / (kDamping * kMarkSeconds);
    const double damped = omega * qSqrt(1 - kDamping * kDamping);
    const double s = t * kMarkSeconds;
    // This is an underdamped step response. At t 0.5 (s 0.2) it gives about 0.975, and it can pass
    // 1 before settling. At the end the envelope is exp(-6.9), about 0.001.
    return 1 - qExp(-kDamping * omega * s) *
                   (qCos(damped * s) + (kDamping * omega / damped) * qSin(damped * s));
}

void NXVerticalSelectionList::setTitleColor(const QColor &color, int state)
{
    m_buttonColorsByState.insert(state, color);
}

kit::Button *NXVerticalSelectionList::selectionListButtonWithTitle(const QString &title)
{
    auto *button = new kit::Button;
    button->setContentEdgeInsets(m_buttonInsets);
    button->setTitle(title, kit::Button::Normal);
    for (auto it = m_buttonColorsByState.cbegin(); it != m_buttonColorsByState.cend(); ++it)
        button->setTitleColor(it.value(), it.key());
    button->setFont(kit::Font::system(13));
    // The size from sizeToFit is later replaced by layoutButtons, which gives every button the
    // full list width less the side margins.
    button->sizeToFit();
    if (m_selectionIndicatorStyle == FillStyle) {
        button->setBackgroundColor(m_itemDefaultBackgroundColor);
    } else if (m_selectionIndicatorStyle == BorderStyle) {
        // In border style the border starts in the default background colour, the same colour
        // setupSelectedButton gives a deselected border.
        button->setBorder(kBorderWidth, m_itemDefaultBackgroundColor);
        button->setClipsToBounds(true);
    }
    connect(button, &kit::Button::tapped, this, [this, button] { buttonWasTapped(button); });
    return button;
}

void NXVerticalSelectionList::reloadData()
{
    // Old buttons are deleted outright; running mark animations hold them through guarded pointers
    // and skip them.
    for (kit::Button *button : std::as_const(m_buttons))
        delete button;
    m_buttons.clear();
    NXVerticalSelectionListDataSource *source = dataSource();
    const int count = source ? source->numberOfItemsInSelectionList(this) : 0;
    if (count < 1) {
        layoutButtons();
        return;
    }
    for (int i = 0; i < count; ++i) {
        kit::Button *button = selectionListButtonWithTitle(source->selectionListTitleForItem(this, i));
        // Every new button gets the gray default border, whatever the indicator style.
        button->setBorder(kBorderWidth, defaultBorderColor());
        m_contentView->addSubview(button);
        button->show();
        m_buttons.append(button);
    }
    layoutButtons();
    // The list never points past its items, whatever the index was before.
    m_selectedButtonIndex = qBound(0, m_selectedButtonIndex, count - 1);
    // Reselects the clamped index after the rebuild. With 3 items, a stored index of 7 becomes 2
    // and -1 becomes 0.
    buttonWasTapped(m_buttons.at(m_selectedButtonIndex));
}

void NXVerticalSelectionList::setSelectedButtonIndex(int index)
{
    if (index == m_selectedButtonIndex)
        return;
    if (m_buttons.isEmpty()) {
        // Not built yet: the first layout selects it.
        if (index >= 0)
            m_selectedButtonIndex = index;
        return;
    }
    // Once the list is built, indexes outside it are ignored rather than clamped.
    if (index < 0 || index >= m_buttons.size())
        return;
    buttonWasTapped(m_buttons.at(index));
}

void NXVerticalSelectionList::buttonWasTapped(kit::Button *button)
{
    const int index = int(m_buttons.indexOf(button));
    // Tapping the button that is already selected does nothing, so the delegate is not told twice.
    if (index < 0 || button->isSelected())
        return;
    kit::Button *old = (m_selectedButtonIndex >= 0 && m_selectedButtonIndex < m_buttons.size())
                           ? m_buttons.at(m_selectedButtonIndex)
                           : nullptr;
    if (old)
        old->setSelected(false);
    m_selectedButtonIndex = index;
    button->setSelected(true);
    layoutButtons();
    animateMark(button, old);
    const QRectF frame = kit::frameOf(button);
    // The visible rect is padded by the spacing above and below, so the gaps next to the button
    // show as well.
    m_scrollView->scrollRectToVisible(frame.adjusted(0, -kSpacing, 0, kSpacing), true);
    if (NXVerticalSelectionListDelegate *d = delegate())
        d->selectionListDidSelectButton(this, index);
}

void NXVerticalSelectionList::setupSelectedButton(kit::Button *selected, kit::Button *oldSelected)
{
    if (m_selectionIndicatorStyle == FillStyle) {
        selected->setBackgroundColor(m_selectionIndicatorColor);
        selected->setBorder(selected->borderWidth(), m_selectionIndicatorColor);
        if (oldSelected && oldSelected != selected) {
            oldSelected->setBackgroundColor(m_itemDefaultBackgroundColor);
            oldSelected->setBorder(oldSelected->borderWidth(), defaultBorderColor());
        }
    } else if (m_selectionIndicatorStyle == BorderStyle) {
        selected->setBorder(selected->borderWidth(), m_selectionIndicatorColor);
        if (oldSelected && oldSelected != selected)
            oldSelected->setBorder(oldSelected->borderWidth(), m_itemDefaultBackgroundColor);
    }
}

void NXVerticalSelectionList::animateMark(kit::Button *selected, kit::Button *oldSelected)
{
    // A mark still moving ends where it was going before the next one starts.
    if (m_markAnimation) {
        m_markAnimation->stop();
        // Applying progress 1 snaps the interrupted buttons to their final colours, so a quick
        // second tap leaves no button stuck between colours.
        if (m_markApply)
            m_markApply(1);
    }
    auto lookOf = [](kit::Button *b) { return Look{b->backgroundColor(), b->borderColor(), b->borderWidth()}; };
    QList<QPointer<kit::Button>> targets{selected};
    if (oldSelected && oldSelected != selected)
        targets.append(oldSelected);
    QList<Look> from;
    for (kit::Button *b : targets)
        from.append(lookOf(b));
    // The target looks are whatever setupSelectedButton sets; reading them back afterwards keeps
    // the animation correct for both indicator styles.
    setupSelectedButton(selected, oldSelected);
    QList<Look> to;
    for (kit::Button *b : targets)
        to.append(lookOf(b));
    m_markApply = [targets, from, to](double t) {
        const double p = springProgress(t);
        for (int i = 0; i < targets.size(); ++i) {
            kit::Button *b = targets.at(i);
            if (!b)
                continue;
            // At t 1 the exact target colour is set instead of the spring value, so the end state
            // is never slightly off.
            b->setBackgroundColor(t >= 1 ? to.at(i).background : mix(from.at(i).background, to.at(i).background, p));
            // The border width jumps straight to its target; only the colours animate.
            b->setBorder(to.at(i).borderWidth, t >= 1 ? to.at(i).border : mix(from.at(i).border, to.at(i).border, p));
        }
    };
    // Applying 0 first puts the buttons back to their old colours before the first frame, undoing
    // the jump setupSelectedButton just made.
    m_markApply(0);
    m_markAnimation = kit::Animation::run(kMarkSeconds, m_markApply, {}, kit::Curve::Linear, this);
}

void NXVerticalSelectionList::layoutButtons()
{
    const double w = frame().width();
    m_scrollView->setFrame(bounds());
    // The content height and the scroll content height follow the button count, so an empty list
    // gets zero height.
    const double h = contentHeight(int(m_buttons.size()), m_itemHeight);
    m_contentView->setFrame({0, 0, w, h});
    m_scrollView->setContentSize({w, h});
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setFrame(buttonFrame(i, w, m_itemHeight));
}

void NXVerticalSelectionList::layoutSubviews()
{
    // The first layout builds the buttons, which also applies any index set before then.
    if (m_buttons.isEmpty())
        reloadData();
    else
        layoutButtons();
}
