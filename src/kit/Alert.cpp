/*
 * Builds a modal alert as a backdrop view that covers the host's window. A box inside it holds the
 * title, the message and one text button per title, each button with its own separator line.
 * layoutSubviews sizes the box from the texts and the button count and centres it. Taps, Return,
 * Enter and Escape all end in buttonTapped. buttonTapped acts only once: it removes the alert,
 * gives the focus back and then calls the callback with the button's index.
 */
#include "kit/Alert.h"

#include "core/Font.h"
#include "kit/OverlayText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace kit {

namespace {
constexpr double kBoxWidth = 270;
constexpr double kMargin = 20;     // around the texts inside the box
constexpr double kScreenGap = 20;  // least room between box and window edge
constexpr double kTextGap = 6;
constexpr double kButtonHeight = 44;
const QColor kButtonColor(0, 122, 255);
const QColor kLineColor(0, 0, 0, 50);

View *makeLine(QWidget *parent)
{
    auto *line = new View(parent);
    line->setBackgroundColor(kLineColor);
    line->setUserInteractionEnabled(false);
    return line;
}
}  // namespace

// A null host leaves the alert without a parent, so it gets no frame; show() refuses a null host
// before reaching this point.
Alert::Alert(QWidget *host, const QString &title, const QString &message, const QStringList &buttons,
             Callback callback)
    : View(host ? host->window() : nullptr), m_buttonTitles(buttons), m_callback(std::move(callback))
{
    setBackgroundColor(QColor(0, 0, 0, 102));
    // Keys must not reach a text field under the alert either.
    setFocusPolicy(Qt::StrongFocus);

    m_box = new View(this);
    m_box->setBackgroundColor(QColor(248, 248, 248));
    m_box->setCornerRadius(12);

    m_title = new OverlayText(title, Font::boldSystem(17), Qt::black, m_box);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setVisible(!title.isEmpty());
    m_message = new OverlayText(message, Font::system(14), QColor(0x33, 0x33, 0x33), m_box);
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setVisible(!message.isEmpty());

    // Separators and buttons share an index, so layoutSubviews can place separator i with button
    // i.
    for (int i = 0; i < buttons.size(); ++i) {
        m_separators.append(makeLine(m_box));
        auto *button = new OverlayText(buttons[i], Font::system(17), kButtonColor, m_box);
        button->setAlignment(Qt::AlignCenter);
        button->setInsets(8, 0);
        connect(button, &OverlayText::tapped, this, [this, i] { buttonTapped(i); });
        m_buttons.append(button);
    }

    // With buttons {A, B, C}, Return answers 2 and Escape answers 0; with one button both answer
    // 0; with none both are -1.
    m_defaultIndex = int(buttons.size()) - 1;
    m_cancelIndex = buttons.isEmpty() ? -1 : 0;

    // The backdrop covers the whole window, which is what lets it take every touch.
    if (parentWidget()) {
        setFrame(QRectF(QPointF(0, 0), QSizeF(parentWidget()->size())));
        raise();
    }
}

Alert *Alert::show(QWidget *host, const QString &title, const QString &message, const QStringList &buttons,
                   Callback callback)
{
    if (!host)
        return nullptr;
    auto *alert = new Alert(host, title, message, buttons, std::move(callback));
    alert->QWidget::show();
    alert->raise();
    // The focus is recorded before the alert takes it, so buttonTapped can hand it back to the
    // widget that had it.
    alert->m_previousFocus = QApplication::focusWidget();
    alert->setFocus(Qt::OtherFocusReason);
    return alert;
}

void Alert::setDefaultButtonIndex(int index)
{
    // An index out of range becomes -1, so Return then answers nothing rather than a missing
    // button.
    m_defaultIndex = index >= 0 && index < m_buttons.size() ? index : -1;
}

void Alert::setCancelButtonIndex(int index)
{
    m_cancelIndex = index >= 0 && index < m_buttons.size() ? index : -1;
}

QString Alert::title() const
{
    return m_title->text();
}

QString Alert::message() const
{
    return m_message->text();
}

void Alert::layoutSubviews()
{
    // In a 300-point-wide window the box is min(270, 260) = 260 wide, and the texts get 220 of
    // that.
    const double width = qMin(kBoxWidth, frame().width() - 2 * kScreenGap);
    const double textWidth = width - 2 * kMargin;
    // Up to two buttons share one 44-point row; three or more are stacked, so 3 buttons take 132
    // points.
    const bool sideBySide = m_buttons.size() <= 2;
    const double buttonsHeight = sideBySide ? (m_buttons.isEmpty() ? 0 : kButtonHeight)
                                            : kButtonHeight * m_buttons.size();

    double titleHeight = m_title->isVisibleTo(m_box) ? m_title->textHeightFor(textWidth) : 0;
    double messageHeight = m_message->isVisibleTo(m_box) ? m_message->textHeightFor(textWidth) : 0;
    // The gap is used only when both the title and the message have height.
    const double gap = (titleHeight > 0 && messageHeight > 0) ? kTextGap : 0;
    // A message too long for the window is cut rather than pushing the
    // buttons out of reach.
    const double roomForText = frame().height() - 2 * kScreenGap - buttonsHeight - 2 * kMargin;
    // Only the message is cut; the title keeps its full height, and the message can shrink to
    // zero.
    if (titleHeight + gap + messageHeight > roomForText)
        messageHeight = qMax(0.0, roomForText - titleHeight - gap);
    const double height = 2 * kMargin + titleHeight + gap + messageHeight + buttonsHeight;

    m_box->setFrame(QRectF((frame().width() - width) / 2, (frame().height() - height) / 2, width, height));
    m_title->setFrame(QRectF(kMargin, kMargin, textWidth, titleHeight));
    m_message->setFrame(QRectF(kMargin, kMargin + titleHeight + gap, textWidth, messageHeight));

    // The buttons take the bottom of the box, under the texts and the bottom margin.
    const double top = height - buttonsHeight;
    const double line = 0.5;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRectF cell;
        if (sideBySide) {
            // One line above the row, and one between two buttons.
            const double w = width / m_buttons.size();
            // In a 270-wide box, two buttons get 135 each; the second one's separator is the
            // vertical line at x = 135.
            cell = QRectF(i * w, top, w, kButtonHeight);
            if (i == 0)
                m_separators[i]->setFrame(QRectF(0, top, width, line));
            else
                m_separators[i]->setFrame(QRectF(cell.left(), top, line, kButtonHeight));
        } else {
            cell = QRectF(0, top + i * kButtonHeight, width, kButtonHeight);
            m_separators[i]->setFrame(QRectF(0, cell.top(), width, line));
        }
        m_buttons[i]->setFrame(cell);
    }
}

void Alert::mousePressEvent(QMouseEvent *event)
{
    // The backdrop takes every touch: nothing under the alert reacts.
    event->accept();
}

void Alert::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void Alert::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here, so none reaches a field under the alert.
    event->accept();
    // Any modifier other than the keypad's is ignored; the keypad's Enter carries KeypadModifier
    // and still answers.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return;
    int index = -1;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        index = m_defaultIndex;
    else if (event->key() == Qt::Key_Escape)
        index = m_cancelIndex;
    // Repeats from a held key do not answer; only the first press does.
    if (index >= 0 && !event->isAutoRepeat())
        buttonTapped(index);
}

bool Alert::focusNextPrevChild(bool)
{
    return false;  // Tab must not move the focus out from under the alert
}

void Alert::buttonTapped(int index)
{
    // Only the first answer counts; later taps or keys do nothing.
    if (m_done)
        return;
    m_done = true;
    // Gone before the callback runs, so a callback that shows the next alert
    // or closes the screen finds this one out of the way.
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    // The alert is removed before the callback runs.
    removeFromSuperview();
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    if (callback)
        callback(index);
}

}  // namespace kit
