/*
 * Builds the pop-up's close button and paints it as three nested discs with a dark cross. Its
 * place and size come from frame rules installed on the host view, so it follows that view's
 * resizes.
 */
#include "home/KXPopupWindowCloseButton.h"

#include "home/KXPopupWindowLayoutShortcuts.h"

#include <QPainter>

KXPopupWindowCloseButton *KXPopupWindowCloseButton::buttonInView(QWidget *view)
{
    auto *button = new KXPopupWindowCloseButton(view);
    // Right is the view width times 1 minus 5, so the right edge sits 5 inside. Width and height
    // use multiplier 0, which gives a fixed 30 by 30.
    installConstraints(button, view,
                       {{{}, KXLayoutAttribute::Right, 1, -kInset},
                        {{}, KXLayoutAttribute::Top, 1, kInset},
                        {{}, KXLayoutAttribute::Width, 0, kSize},
                        {{}, KXLayoutAttribute::Height, 0, kSize}});
    button->raise();
    button->QWidget::show();
    return button;
}

void KXPopupWindowCloseButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF disc(0, 0, width(), height());
    p.setBrush(QColor::fromRgbF(0.66f, 0.66f, 0.66f));
    p.drawEllipse(disc);
    p.setBrush(QColor::fromRgbF(0.3f, 0.3f, 0.3f));
    p.drawEllipse(disc.adjusted(1, 1, -1, -1));
    p.setBrush(Qt::white);
    p.drawEllipse(disc.adjusted(4, 4, -4, -4));
    p.setPen(QPen(QColor::fromRgbF(0.2f, 0.2f, 0.2f), 3, Qt::SolidLine, Qt::FlatCap));
    // The cross runs between fixed points 8 and 22, so it is centred only while the button stays
    // kSize square.
    p.drawLine(QPointF(8, 8), QPointF(22, 22));
    p.drawLine(QPointF(22, 8), QPointF(8, 22));
}
