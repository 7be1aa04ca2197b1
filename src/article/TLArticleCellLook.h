#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

namespace kit {
class ImageView;
class Label;
class View;
}  // namespace kit

// Small shared pieces of the article cells: the screen checks of their font
// tables, the builders of their subviews and the layouts and looks that the
// phone and tablet variants share.
namespace TLArticleCellLook {

// The large tablet: exactly 1024 x 1366 points.
bool isLargePad();
// The list font size of this screen.
double listFontSize();
// The phone row without picture's date and summary sizes, which follow the
// phone's screen.
struct NoPicPhoneSizes {
    double dateFont;
    double summaryFont;
};
const NoPicPhoneSizes &noPicPhoneSizes();
QFont cellFont(double size);

kit::Label *makeLabel(QWidget *parent, int lines, const QColor &textColor);
kit::ImageView *makeThumb(QWidget *parent);
kit::ImageView *makeVideoIcon(QWidget *parent);
kit::View *makeLine(QWidget *parent);

// Thumbnail, title and date of a picture row inside `area`: the picture on
// the left at 4:3, the title from the top and the date at the bottom beside it.
struct PictureRow {
    QRectF thumb;
    QRectF title;
    QRectF date;
};
PictureRow pictureRow(const QRectF &area, double titleSize, double dateSize);
// What a picture cell's phone and tablet variants differ in. The sizes are
// asked on every layout pass: the tablet ones follow the screen.
struct PictureMetrics {
    double (*titleFontSize)();
    double (*dateFontSize)();
    double inset;
};
// Sets the fonts of a picture cell's title and date and lays out the picture
// row of a cell of `bounds`, `inset` from its edges and clear of its bottom line.
PictureRow layOutPictureRow(const PictureMetrics &metrics, const QRectF &bounds, kit::ImageView *thumb,
                            kit::Label *title, kit::Label *date);
// The one-point line along the bottom of a cell.
QRectF bottomLineRect(const QRectF &bounds);
// Title, date and summary of a row without picture, one under the other,
// `inset` inside `bounds`: the date line is `dateLine` times its font size
// high and the summary starts `gap` below it.
struct TextRow {
    QRectF title;
    QRectF date;
    QRectF summary;
};
TextRow textRow(const QRectF &bounds, double inset, double titleSize, double dateSize, double dateLine, double gap);
// The fonts and the light-on-dark colours of a row's title and date.
void applyTitleDateLook(kit::Label *title, kit::Label *date, double titleSize, double dateSize);
// Fonts and colours a row without picture puts back on every layout pass.
void applyTextRowLook(kit::Label *title, kit::Label *date, kit::Label *summary, kit::View *line, double titleSize,
                      double dateSize, double summarySize);
// The badge over the middle of a thumbnail.
QRectF videoIconRect(const QRectF &thumb);

}  // namespace TLArticleCellLook
