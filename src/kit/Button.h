#pragma once

#include "kit/Control.h"
#include "kit/EdgeInsets.h"
#include "kit/ImageView.h"
#include "kit/ShownText.h"

#include <QColor>
#include <QHash>
#include <QPixmap>

namespace kit {

// A custom button: title, title colour, image and background image per
// control state; pressing and tapping are the Control's. A disabled button
// takes no touches.
class Button : public Control, public ShownText {
    Q_OBJECT
    Q_PROPERTY(QString title READ currentTitle)
public:
    // Control states; combine Highlighted, Disabled and Selected with `|`.
    enum State { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QRectF &frame, QWidget *parent = nullptr);

    void setTitle(const QString &title, int state = Normal);
    QString title(int state = Normal) const;
    void setTitleColor(const QColor &color, int state = Normal);
    QColor titleColor(int state = Normal) const;
    void setImage(const QPixmap &image, int state = Normal);
    QPixmap image(int state = Normal) const;
    void setBackgroundImage(const QPixmap &image, int state = Normal);
    QPixmap backgroundImage(int state = Normal) const;

    // The state the button is in, and what it shows for it: the value set for
    // exactly that state, else for the disabled, selected and highlighted
    // parts of it in that order, else the normal one.
    int state() const;
    QString currentTitle() const;
    QColor currentTitleColor() const;
    QPixmap currentImage() const;
    QPixmap currentBackgroundImage() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Enabled state is the widget's (setEnabled); a disabled button draws its
    // disabled look and sends nothing.

    EdgeInsets contentEdgeInsets() const { return m_contentInsets; }
    void setContentEdgeInsets(const EdgeInsets &insets);
    EdgeInsets imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const EdgeInsets &insets);
    ContentMode imageContentMode() const { return m_imageMode; }
    void setImageContentMode(ContentMode mode);
    // Darkens the image while pressed when no highlighted image is set.
    bool adjustsImageWhenHighlighted() const { return m_adjustWhenHighlighted; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    // Fades the images of a disabled button that has no disabled image.
    bool adjustsImageWhenDisabled() const { return m_adjustWhenDisabled; }
    void setAdjustsImageWhenDisabled(bool adjusts);

    QSizeF sizeThatFits(const QSizeF &size) const;
    void sizeToFit();
    QSize sizeHint() const override;

    // Where the image and the title are drawn in the current bounds.
    QRectF imageRect() const;
    QRectF titleRect() const;
    // The title as drawn: cut to "…" where the title rect is narrower.
    QList<Text> shownTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    template <typename T>
    T resolve(const QHash<int, T> &values) const;
    void layoutContent(QRectF *imageRect, QRectF *titleRect) const;
    QSizeF titleSize() const;

    QHash<int, QString> m_titles;
    QHash<int, QColor> m_titleColors;
    QHash<int, QPixmap> m_images;
    QHash<int, QPixmap> m_backgrounds;
    bool m_selected = false;
    EdgeInsets m_contentInsets;
    EdgeInsets m_imageInsets;
    ContentMode m_imageMode = ContentMode::AspectFit;
    bool m_adjustWhenHighlighted = true;
    bool m_adjustWhenDisabled = true;
};

}  // namespace kit
