#pragma once

#include <QRectF>
#include <QStringList>

class QWidget;

namespace kit {
class Label;
}

namespace kit::testing {

// Where `label` draws its lines (as its paint does), in its own coordinates.
QRectF drawnText(const Label *label);

// Where a widget paints a band a text can sit on, in its own coordinates;
// empty when it paints none: an opaque enough background colour or contents
// image over its rectangle, or a picture without transparency where the
// picture lands. Translucent colours and pictures with an alpha channel
// (icons) let what lies behind show and are no band.
QRectF bandOf(const QWidget *w);

// Text drawn partly off the band behind it under `root`: every visible label
// that paints no band of its own and whose drawn lines lie partly on the
// band of a sibling stacked below it, but not wholly inside it. The nearest
// such sibling is the one the text is read on. (A label's parent clips its
// text, which cutText reports.) One line per fault, naming the text.
QStringList textOffBand(QWidget *root);

}  // namespace kit::testing
