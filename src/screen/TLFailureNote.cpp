/*
 * Places a label-based note in the panel's parent, centred on the panel. The note is stored as a
 * dynamic property on the panel, so showOver reuses one note per panel. An event filter on the
 * panel moves the note along on move or resize and hides it when the panel hides. Destroying the
 * panel deletes the note.
 */
#include "screen/TLFailureNote.h"

#include "core/Font.h"
#include "kit/View.h"

#include <QEvent>

namespace {
const char *const kNoteProperty = "tlFailureNote";
constexpr double kPadX = 16;
constexpr double kPadY = 10;
constexpr double kOuterMargin = 20;
}  // namespace

TLFailureNote::TLFailureNote(QWidget *panel) : kit::Label(panel->parentWidget()), m_panel(panel)
{
    // A dark plate with white words reads on the light and the dark panels alike.
    setFont(kit::Font::system(16));
    setTextColor(Qt::white);
    setBackgroundColor(QColor(0, 0, 0, 150));
    setCornerRadius(6);
    setClipsToBounds(true);
    setTextAlignment(kit::TextAlignment::Center);
    setNumberOfLines(0);
    // Taps go to the list below (a pull to refresh still works).
    setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->installEventFilter(this);
    connect(panel, &QObject::destroyed, this, &QObject::deleteLater);
    panel->setProperty(kNoteProperty, QVariant::fromValue<QObject *>(this));
}

TLFailureNote *TLFailureNote::showOver(QWidget *panel, const QString &text)
{
    // A panel without a parent has no place for the sibling note, so nothing is shown.
    if (!panel || !panel->parentWidget())
        return nullptr;
    TLFailureNote *note = qobject_cast<TLFailureNote *>(panel->property(kNoteProperty).value<QObject *>());
    if (!note)
        note = new TLFailureNote(panel);
    note->setText(text);
    note->follow();
    note->show();
    // raise() puts the note above the panel and any siblings added after it.
    note->raise();
    return note;
}

void TLFailureNote::hideOver(QWidget *panel)
{
    if (!panel)
        return;
    if (auto *note = qobject_cast<TLFailureNote *>(panel->property(kNoteProperty).value<QObject *>()))
        note->setHidden(true);
}

TLFailureNote *TLFailureNote::shownOver(const QWidget *panel)
{
    auto *note = panel ? qobject_cast<TLFailureNote *>(panel->property(kNoteProperty).value<QObject *>()) : nullptr;
    return note && !note->isHidden() ? note : nullptr;
}

void TLFailureNote::follow()
{
    if (!m_panel)
        return;
    // Centred on the panel, as wide as the words need within it.
    const QRectF panel = kit::frameOf(m_panel);
    // For example, a 320-wide panel leaves 320 - 40 - 32 = 248 for the words; a narrow panel is
    // clamped to zero.
    const double maxWidth = qMax(0.0, panel.width() - 2 * kOuterMargin - 2 * kPadX);
    const QSizeF text = sizeThatFits(QSizeF(maxWidth, panel.height()));
    // The padding is added back, but the note never grows larger than the panel in either
    // direction.
    const QSizeF size(qMin(panel.width(), text.width() + 2 * kPadX), qMin(panel.height(), text.height() + 2 * kPadY));
    kit::setFrameOf(this, QRectF(panel.center() - QPointF(size.width() / 2, size.height() / 2), size));
}

bool TLFailureNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::Hide:
            setHidden(true);
            break;
        default:
            break;
        }
    }
    // The filter consumes nothing itself and defers to the base label's filter.
    return kit::Label::eventFilter(watched, event);
}
