/*
 * Shows a modal sheet over the host window: a dimmed backdrop and a bottom panel holding a title,
 * an optional preview, a grid of icon buttons and a cancel row. m_shown runs from 0 to 1 and
 * drives both the panel's vertical position and the backdrop's darkness; slide animates it. A
 * button or a cancel goes through choose, which turns off input, restores the earlier focus and
 * slides the panel away. Only after that does choose detach the sheet and report the index.
 */
#include "kit/IconSheet.h"

#include "core/Font.h"
#include "core/LabelLayout.h"
#include "kit/Animation.h"
#include "kit/OverlayText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kit {

namespace {
constexpr double kMaxPanelWidth = 540;  // on a tablet the sheet stays phone-wide
constexpr double kTitleHeight = 44;
constexpr double kInset = 12;
constexpr double kPreviewImage = 44;
constexpr double kPreviewPadding = 8;
constexpr double kPreviewMaxText = 64;  // about four lines; the rest is cut
constexpr double kRowHeight = 96;
constexpr double kGridBottom = 8;
constexpr double kGap = 8;
constexpr double kCancelHeight = 50;
constexpr double kSlideSeconds = 0.25;
constexpr int kBackdropAlpha = 102;
const QColor kPanelColor(0xF4, 0xF4, 0xF4);
const QColor kTextColor(0x33, 0x33, 0x33);
const QColor kPreviewColor(0x66, 0x66, 0x66);

QFont previewFont()
{
    return Font::system(12);
}
}  // namespace

// The sheet is a child of the host's window and covers all of it, so it catches every touch
// outside the panel.
IconSheet::IconSheet(QWidget *host, const QString &title, const QList<Item> &items, const QString &cancelTitle,
                     Callback callback)
    : View(host->window()), m_callback(std::move(callback))
{
    // Keys must not reach a text field under the sheet.
    setFocusPolicy(Qt::StrongFocus);

    m_panel = new View(this);
    m_panel->setBackgroundColor(kPanelColor);

    m_title = new OverlayText(title, Font::system(15), kTextColor, m_panel);
    m_title->setAlignment(Qt::AlignCenter);

    m_previewBox = new View(m_panel);
    m_previewBox->setBackgroundColor(Qt::white);
    m_previewBox->setCornerRadius(8);
    m_previewBox->hide();
    m_previewLabel = new OverlayText(QString(), previewFont(), kPreviewColor, m_previewBox);
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (int i = 0; i < items.size(); ++i) {
        auto *button = new IconSheetButton(items[i], m_panel);
        // Each button reports its own index, which is its position in items.
        connect(button, &IconSheetButton::tapped, this, [this, i] { choose(i); });
        m_buttons.append(button);
    }

    m_gap = new View(m_panel);
    m_gap->setBackgroundColor(QColor(0xE5, 0xE5, 0xE5));
    m_gap->setUserInteractionEnabled(false);
    m_cancel = new OverlayText(cancelTitle, Font::system(17), kTextColor, m_panel);
    m_cancel->setBackgroundColor(Qt::white);
    m_cancel->setAlignment(Qt::AlignCenter);
    connect(m_cancel, &OverlayText::tapped, this, [this] { cancel(); });

    setFrame(QRectF(QPointF(0, 0), QSizeF(parentWidget()->size())));
}

IconSheet *IconSheet::show(QWidget *host, const QString &title, const QList<Item> &items, const QString &cancelTitle,
                           Callback callback)
{
    // Returns null when there is no host, or no window to cover.
    if (!host || !host->window())
        return nullptr;
    auto *sheet = new IconSheet(host, title, items, cancelTitle, std::move(callback));
    sheet->QWidget::show();
    sheet->raise();
    // The focus is read before the sheet takes it, so choose can hand it back to the earlier
    // widget.
    sheet->m_previousFocus = QApplication::focusWidget();
    sheet->setFocus(Qt::OtherFocusReason);
    // Layout runs before the slide, so the panel already has its height when the first frame
    // positions it.
    sheet->layoutIfNeeded();
    sheet->slide(1, {});
    return sheet;
}

void IconSheet::setPreview(const QPixmap &image, const QString &text)
{
    m_previewImage = image;
    m_previewText = text;
    m_previewBox->setContentsImage(QPixmap());
    m_previewLabel->setText(text);
    m_previewBox->setVisible(!text.isEmpty() || !image.isNull());
    // Layout runs at once, so the panel's height follows the new preview size straight away.
    setNeedsLayout();
    layoutIfNeeded();
}

QString IconSheet::title() const
{
    return m_title->text();
}

QStringList IconSheet::itemTitles() const
{
    QStringList titles;
    for (const IconSheetButton *button : m_buttons)
        titles << button->title();
    return titles;
}

QRectF IconSheet::panelFrame() const
{
    return m_panel->frame();
}

double IconSheet::panelWidth() const
{
    // On a wide window the panel stays 540 points wide and is centred.
    return qMin(frame().width(), kMaxPanelWidth);
}

void IconSheet::layoutSubviews()
{
    const double width = panelWidth();
    double y = 0;
    m_title->setFrame(QRectF(0, y, width, kTitleHeight));
    y += kTitleHeight;

    if (m_previewBox->isVisibleTo(m_panel)) {
        const bool picture = !m_previewImage.isNull();
        const double textLeft = kPreviewPadding + (picture ? kPreviewImage + kPreviewPadding : 0);
        const double boxWidth = width - 2 * kInset;
        const double textWidth = qMax(0.0, boxWidth - textLeft - kPreviewPadding);
        // Only the lines that can show are laid out: the preview is an
        // article's title, and a reply's title may be megabytes long.
        const QFont font = previewFont();
        // If a line were 15 points tall, the cap would be int(64 / 15) + 1 = 5 lines, and their 75
        // points would be cut to 64.
        const int lineCap = int(kPreviewMaxText / QFontMetricsF(font).height()) + 1;
        const qsizetype lines =
            m_previewText.isEmpty() || textWidth <= 0 ? 0 : LabelLayout::wrap(m_previewText, font, textWidth, lineCap).lines.size();
        const double textHeight = qMin(kPreviewMaxText, std::ceil(lines * QFontMetricsF(font).height()));
        // A picture keeps the box at least 44 points plus padding tall; with text alone, the box
        // is sized to its lines.
        const double boxHeight = qMax(picture ? kPreviewImage : 0.0, textHeight) + 2 * kPreviewPadding;
        m_previewBox->setFrame(QRectF(kInset, y, boxWidth, boxHeight));
        m_previewLabel->setFrame(QRectF(textLeft, kPreviewPadding, textWidth, boxHeight - 2 * kPreviewPadding));
        // The picture is the box's own child so it clips with the box.
        View *pictureView = m_previewBox->findChild<View *>(QStringLiteral("previewImage"));
        // The picture view is made once and found again by its object name on later layouts.
        // Without a picture it is hidden, not removed.
        if (picture && !pictureView) {
            pictureView = new View(m_previewBox);
            pictureView->setObjectName(QStringLiteral("previewImage"));
            pictureView->setCornerRadius(6);
            pictureView->setClipsToBounds(true);
            pictureView->show();
        }
        if (pictureView) {
            pictureView->setVisible(picture);
            pictureView->setContentsImage(m_previewImage);
            pictureView->setFrame(QRectF(kPreviewPadding, (boxHeight - kPreviewImage) / 2, kPreviewImage,
                                          kPreviewImage));
        }
        y += boxHeight;
    }

    const double cell = width / kColumns;
    const double gridTop = y;
    // Item i goes to column i % kColumns and row i / kColumns, and each cell gets an equal share
    // of the panel width.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setFrame(QRectF((i % kColumns) * cell, gridTop + (i / kColumns) * kRowHeight, cell, kRowHeight));
    // The row count rounds up, so a partly filled last row still takes a full row height.
    const int rows = int((m_buttons.size() + kColumns - 1) / kColumns);
    y = gridTop + rows * kRowHeight + kGridBottom;

    m_gap->setFrame(QRectF(0, y, width, kGap));
    y += kGap;
    m_cancel->setFrame(QRectF(0, y, width, kCancelHeight));
    y += kCancelHeight;

    const double height = y;
    // At m_shown 0 the panel's top sits on the window's bottom edge, out of view; at 1 the panel's
    // bottom rests on that edge.
    m_panel->setFrame(QRectF((frame().width() - width) / 2, frame().height() - height * m_shown, width, height));
}

void IconSheet::slide(double to, std::function<void()> done)
{
    if (m_animation)
        m_animation->stop();
    // Starting from the current value lets a dismissal that interrupts the entrance slide back
    // from wherever the panel is.
    const double from = m_shown;
    m_animation = Animation::run(
        kSlideSeconds,
        [this, from, to](double t) {
            m_shown = from + (to - from) * t;
            setNeedsLayout();
            layoutIfNeeded();
            update();
        },
        [done = std::move(done)](bool) {
            if (done)
                done();
        },
        to > from ? Curve::EaseOut : Curve::EaseIn, this);
}

void IconSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The backdrop darkens along with the panel: at half shown, the alpha is 51.
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::lround(kBackdropAlpha * m_shown))));
}

void IconSheet::mousePressEvent(QMouseEvent *event)
{
    // The backdrop takes every touch; a tap on it (outside the panel) cancels.
    m_pressedOutside = event->button() == Qt::LeftButton && !m_panel->geometry().contains(event->position().toPoint());
    event->accept();
}

void IconSheet::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool outside = !m_panel->geometry().contains(event->position().toPoint());
    // Both the press and the release must be outside the panel, so a drag that begins on the panel
    // does not cancel.
    if (m_pressedOutside && outside && event->button() == Qt::LeftButton)
        cancel();
    m_pressedOutside = false;
}

void IconSheet::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted, so none passes to the widgets underneath; only Escape does anything.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        cancel();
}

bool IconSheet::focusNextPrevChild(bool)
{
    return false;  // Tab must not move the focus out from under the sheet
}

void IconSheet::choose(int index)
{
    // Only the first choice counts. Later taps and cancels during the slide-out are ignored.
    if (m_done)
        return;
    // An out-of-range index is ignored and leaves the sheet open; kCancelled is let through.
    if (index != kCancelled && (index < 0 || index >= m_buttons.size()))
        return;
    m_done = true;
    setUserInteractionEnabled(false);
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    m_chosen = index;
    // Out of the way before the choice is reported, so what the choice opens
    // (a toast, a browser) is not covered by a sheet on its way out.
    slide(0, [this] {
        // The callback is taken out and the index is read before the sheet is detached, and the
        // callback is then called last.
        auto callback = std::move(m_callback);
        m_callback = nullptr;
        const int chosen = m_chosen;
        removeFromSuperview();
        if (callback)
            callback(chosen);
    });
}

}  // namespace kit
