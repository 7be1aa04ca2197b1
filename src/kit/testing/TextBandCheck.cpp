/*
 * Checks that label text laid over an opaque band stays inside it. drawnText rebuilds where a
 * Label draws its lines, and bandOf finds the part of a widget that covers what lies behind it.
 * textOffBand pairs each label with the nearest earlier sibling whose band meets its text, and
 * reports text that runs past that band.
 */
#include "kit/testing/TextBandCheck.h"

#include "kit/ImageView.h"
#include "kit/Label.h"
#include "kit/View.h"

#include <QFontMetricsF>
#include <QWidget>

namespace kit::testing {

namespace {

// Under half covering, what lies behind reads through more than the band.
constexpr double kOpaqueEnough = 0.5;

QString rectText(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

}  // namespace

QRectF drawnText(const Label *label)
{
    const QStringList lines = label->displayedLines();
    const QFontMetricsF fm(label->font());
    const QRectF b = label->rect();
    // Lines are stacked as one block centred vertically: 2 lines of height 20 in a label 60 high
    // start at top 10.
    const double top = (b.height() - lines.size() * fm.height()) / 2;
    QRectF drawn;
    for (int i = 0; i < lines.size(); ++i) {
        const double w = fm.horizontalAdvance(lines[i]);
        double x = 0;
        // Left alignment keeps x at 0; centred text 40 wide in a label 100 wide starts at 30.
        if (label->textAlignment() == TextAlignment::Center)
            x = (b.width() - w) / 2;
        else if (label->textAlignment() == TextAlignment::Right)
            x = b.width() - w;
        drawn |= QRectF(x, top + i * fm.height(), w, fm.height());
    }
    return drawn;
}

QRectF bandOf(const QWidget *w)
{
    const auto *view = qobject_cast<const View *>(w);
    if (!view || w->rect().isEmpty())
        return {};
    // Alphas multiply: a background alpha of 0.8 in a view of alpha 0.5 gives 0.4, under the
    // threshold, so the background alone makes no band.
    if (view->backgroundColor().alphaF() * view->alpha() >= kOpaqueEnough
        || (!view->contentsImage().isNull() && view->alpha() >= kOpaqueEnough))
        return QRectF(w->rect());
    const auto *image = qobject_cast<const ImageView *>(w);
    if (!image || view->alpha() < kOpaqueEnough)
        return {};
    const QPixmap picture = image->displayedImage();
    // A picture with an alpha channel may let what lies behind show through, so it is not taken as
    // a band.
    if (picture.isNull() || picture.hasAlphaChannel())
        return {};
    // Only the part where the fitted image lands, cut to the widget's rectangle, covers.
    return ImageView::rectForImage(image->contentMode(), picture.deviceIndependentSize(), QRectF(w->rect()))
           & QRectF(w->rect());
}

QStringList textOffBand(QWidget *root)
{
    QStringList faults;
    if (!root)
        return faults;
    for (Label *label : root->findChildren<Label *>()) {
        QWidget *parent = label->parentWidget();
        // A label that is itself a band carries its own backdrop, so it is skipped.
        if (!parent || !label->isVisibleTo(root) || label->text().isEmpty() || label->width() <= 0
            || label->alpha() <= 0 || !bandOf(label).isEmpty())
            continue;
        // In the parent's coordinates, less what the parent clips; a point of
        // slack on each side, as glyph boxes carry a little air.
        const QRectF text = drawnText(label).translated(label->pos()).adjusted(1, 1, -1, -1) & QRectF(parent->rect());
        if (text.isEmpty())
            continue;
        const QObjectList &siblings = parent->children();
        // Earlier children are painted beneath the label, so walking back from it finds the
        // nearest one below first.
        for (qsizetype i = siblings.indexOf(label) - 1; i >= 0; --i) {
            auto *sibling = qobject_cast<QWidget *>(siblings[i]);
            if (!sibling || sibling->isHidden() || sibling->isWindow())
                continue;
            const QRectF band = bandOf(sibling).translated(sibling->pos());
            if (band.isEmpty() || !band.intersects(text))
                continue;
            if (!band.contains(text))
                faults << QStringLiteral("\"%1\" drawn at %2 leaves the %3 behind it at %4")
                              .arg(label->text().left(24).replace(QLatin1Char('\n'), QLatin1Char(' ')), rectText(text),
                                   QString::fromLatin1(sibling->metaObject()->className()), rectText(band));
            // Only the nearest band under the text is judged; bands further back are not looked
            // at.
            break;
        }
    }
    return faults;
}

}  // namespace kit::testing
