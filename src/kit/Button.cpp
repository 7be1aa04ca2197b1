/*
 * Draws and sizes a control that shows a title, title colour, image and background picked by
 * state. Each setter stores its value in a hash keyed by a combination of State bits. state()
 * builds the current combination from highlight, enabled and selection, and resolve() picks the
 * value to show. layoutContent() centres the image and then the title inside the content-inset
 * bounds. paintEvent(), imageRect(), titleRect() and shownTexts() all use it, so what is drawn
 * matches what is reported. Setters whose value feeds sizeThatFits() also call updateGeometry() so
 * the parent's layout sees the new size hint.
 */
#include "kit/Button.h"

#include "core/Font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace kit {

namespace {

// The pressed look of a picture without a pressed picture of its own.
QPixmap darkened(const QPixmap &source)
{
    QPixmap out(source.size());
    // Copying the ratio keeps deviceIndependentSize() equal to the source's, so the fill below
    // covers the whole picture.
    out.setDevicePixelRatio(source.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, source);
    // With SourceAtop the dark fill lands only on pixels the picture already has, so transparent
    // parts stay transparent and only the shape darkens.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.fillRect(QRectF(QPointF(), source.deviceIndependentSize()), QColor(0, 0, 0, 85));
    return out;
}

}  // namespace

Button::Button(QWidget *parent) : Control(parent)
{
    QWidget::setFont(Font::system(15));
}

Button::Button(const QRectF &frame, QWidget *parent) : Button(parent)
{
    setFrame(frame);
}

// Example: state Highlighted|Selected (5). A value set for 5 wins. Otherwise Disabled is not part
// of 5, so Selected (4) is tried, then Highlighted (1), then Normal. With nothing set for Normal
// either, the result is a default T: an empty string, an invalid colour or a null pixmap.
template <typename T>
T Button::resolve(const QHash<int, T> &values) const
{
    const int s = state();
    if (values.contains(s))
        return values.value(s);
    for (int part : {int(Disabled), int(Selected), int(Highlighted)}) {
        if ((s & part) && values.contains(part))
            return values.value(part);
    }
    return values.value(Normal);
}

void Button::setTitle(const QString &title, int state)
{
    m_titles.insert(state, title);
    // The title's width and height go into sizeThatFits(), so the size hint changes with it.
    updateGeometry();
    update();
}

QString Button::title(int state) const
{
    // Only the value stored for exactly this state, with no fallback; currentTitle() is the
    // resolved one.
    return m_titles.value(state);
}

void Button::setTitleColor(const QColor &color, int state)
{
    m_titleColors.insert(state, color);
    // A colour does not change the size, so a repaint is enough.
    update();
}

QColor Button::titleColor(int state) const
{
    return m_titleColors.value(state);
}

void Button::setImage(const QPixmap &image, int state)
{
    m_images.insert(state, image);
    updateGeometry();
    update();
}

QPixmap Button::image(int state) const
{
    return m_images.value(state);
}

void Button::setBackgroundImage(const QPixmap &image, int state)
{
    m_backgrounds.insert(state, image);
    update();
}

QPixmap Button::backgroundImage(int state) const
{
    return m_backgrounds.value(state);
}

int Button::state() const
{
    // Normal is 0, so each set bit adds one part, for example a disabled selected button is 6.
    int s = Normal;
    if (isHighlighted())
        s |= Highlighted;
    if (!isEnabled())
        s |= Disabled;
    if (m_selected)
        s |= Selected;
    return s;
}

QString Button::currentTitle() const
{
    return resolve(m_titles);
}

QColor Button::currentTitleColor() const
{
    const QColor c = resolve(m_titleColors);
    // With no colour for this state or its parts or Normal, titles draw white.
    return c.isValid() ? c : QColor(Qt::white);
}

QPixmap Button::currentImage() const
{
    return resolve(m_images);
}

QPixmap Button::currentBackgroundImage() const
{
    return resolve(m_backgrounds);
}

void Button::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void Button::setContentEdgeInsets(const EdgeInsets &insets)
{
    m_contentInsets = insets;
    updateGeometry();
    update();
}

void Button::setImageEdgeInsets(const EdgeInsets &insets)
{
    m_imageInsets = insets;
    update();
}

void Button::setImageContentMode(ContentMode mode)
{
    m_imageMode = mode;
    update();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts)
{
    m_adjustWhenHighlighted = adjusts;
    update();
}

void Button::setAdjustsImageWhenDisabled(bool adjusts)
{
    m_adjustWhenDisabled = adjusts;
    update();
}

QSizeF Button::titleSize() const
{
    const QString t = currentTitle();
    if (t.isEmpty())
        return {};
    const QFontMetricsF fm(font());
    return {fm.horizontalAdvance(t), fm.height()};
}

void Button::layoutContent(QRectF *imageRect, QRectF *titleRect) const
{
    // avail can come out negative when the insets exceed the bounds; expandedTo(0,0) below keeps
    // the scaled image size from going negative.
    const QRectF avail = m_contentInsets.inset(bounds());
    QSizeF img = currentImage().isNull() ? QSizeF(0, 0) : currentImage().deviceIndependentSize();
    // An image larger than the available area shrinks to fit, keeping its aspect ratio; a smaller
    // one keeps its own size.
    if (img.width() > avail.width() || img.height() > avail.height())
        img = img.scaled(avail.size().expandedTo(QSizeF(0, 0)), Qt::KeepAspectRatio);
    const QSizeF title = titleSize();
    // The title gets only the width the image leaves, never below zero; shownTexts() elides it to
    // that width.
    const double titleWidth = qMax(0.0, qMin(title.width(), avail.width() - img.width()));
    // Image and title are centred as one block. Example: avail from 0 to 100, image 24 wide, title
    // 40: left = 50 - 32 = 18, so the image spans 18 to 42 and the title 42 to 82.
    const double left = avail.center().x() - (img.width() + titleWidth) / 2;
    const double midY = avail.center().y();
    *imageRect = m_imageInsets.inset(QRectF(left, midY - img.height() / 2, img.width(), img.height()));
    *titleRect = QRectF(left + img.width(), midY - title.height() / 2, titleWidth, title.height());
}

QRectF Button::imageRect() const
{
    QRectF image, title;
    layoutContent(&image, &title);
    return image;
}

QRectF Button::titleRect() const
{
    QRectF image, title;
    layoutContent(&image, &title);
    return title;
}

QSizeF Button::sizeThatFits(const QSizeF &) const
{
    const QPixmap img = currentImage();
    const QSizeF imageSize = img.isNull() ? QSizeF(0, 0) : img.deviceIndependentSize();
    const QSizeF title = titleSize();
    QSizeF size(imageSize.width() + title.width() + m_contentInsets.horizontal(),
                qMax(imageSize.height(), title.height()) + m_contentInsets.vertical());
    const QPixmap bg = currentBackgroundImage();
    if (!bg.isNull())
        size = size.expandedTo(bg.deviceIndependentSize());
    // Rounded up to whole units, for example 57.3 becomes 58, so the fitted frame never cuts the
    // content.
    return {std::ceil(size.width()), std::ceil(size.height())};
}

void Button::sizeToFit()
{
    // Keeps the top-left corner and changes only the size.
    setFrame(QRectF(frame().topLeft(), sizeThatFits(bounds().size())));
}

QSize Button::sizeHint() const
{
    return sizeThatFits({}).toSize();
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintLayer(painter);
    const int s = state();
    const bool dimmed = (s & Disabled) && m_adjustWhenDisabled;
    const bool pressedLook = (s & Highlighted) && m_adjustWhenHighlighted;
    auto look = [&](const QHash<int, QPixmap> &set, QPixmap pixmap) {
        // The darkened picture is used only when the pressed look is on and no picture was set for
        // this exact state or for Highlighted.
        if (pressedLook && !set.contains(s) && !set.contains(Highlighted))
            pixmap = darkened(pixmap);
        return pixmap;
    };
    auto opacityFor = [&](const QHash<int, QPixmap> &set) {
        // Example: a disabled button with only a Normal image draws it at half opacity; setting a
        // Disabled image draws that at full opacity.
        return dimmed && !set.contains(s) && !set.contains(Disabled) ? 0.5 : 1.0;
    };

    const QPixmap bg = currentBackgroundImage();
    if (!bg.isNull()) {
        // save/restore keeps each picture's opacity from reaching the title, which is drawn
        // undimmed in its resolved colour.
        painter.save();
        painter.setOpacity(opacityFor(m_backgrounds));
        ImageView::drawImage(painter, look(m_backgrounds, bg), ContentMode::ScaleToFill, bounds());
        painter.restore();
    }
    QRectF imageArea, titleArea;
    layoutContent(&imageArea, &titleArea);
    const QPixmap img = currentImage();
    if (!img.isNull()) {
        painter.save();
        painter.setOpacity(opacityFor(m_images));
        ImageView::drawImage(painter, look(m_images, img), m_imageMode, imageArea);
        painter.restore();
    }
    for (const Text &title : shownTexts()) {
        painter.setFont(font());
        painter.setPen(currentTitleColor());
        // drawText at a point takes the baseline, so the ascent is added to the rect's top.
        painter.drawText(QPointF(title.drawn.left(), title.drawn.top() + QFontMetricsF(font()).ascent()), title.shown);
    }
}

QList<ShownText::Text> Button::shownTexts() const
{
    const QString t = currentTitle();
    const QRectF area = titleRect();
    if (t.isEmpty() || area.width() <= 0)
        return {};
    const QFontMetricsF fm(font());
    // Allows half a unit beyond the area before eliding, so a title that fits except for rounding
    // stays whole.
    const QString shown = fm.elidedText(t, Qt::ElideRight, area.width() + 0.5);
    const double w = fm.horizontalAdvance(shown);
    // The shown text is centred in the title area; an elided text is narrower than the area, so
    // its drawn rect is narrower too.
    return {{t, shown, QRectF(area.center().x() - w / 2, area.top(), w, area.height())}};
}

void Button::changeEvent(QEvent *event)
{
    // The disabled look is painted from state(), so enabling or disabling needs only a repaint; a
    // font change also changes the title's size.
    if (event->type() == QEvent::EnabledChange) {
        update();
    } else if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    // Control also handles the change, dropping a press when the button is disabled.
    Control::changeEvent(event);
}

}  // namespace kit
