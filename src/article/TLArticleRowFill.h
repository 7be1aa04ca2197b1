#pragma once

#include <QString>

namespace kit {
class ImageView;
class Label;
}  // namespace kit

// How every article list fills a row, whatever the cell.

// A list shows a date up to its first blank: "2016-05-03 10:22:01" is "2016-05-03".
QString TLCutDate(const QString &date);

// Thumbnail through the image loader with "default" as placeholder, the title
// as it comes and the cut date. Any of the three views may be missing.
void TLFillArticleRow(kit::ImageView *thumb, kit::Label *title, kit::Label *date, const QString &litpic,
                      const QString &titleText, const QString &dateText);
