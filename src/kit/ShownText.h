#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace kit {

// A widget that draws a text of its own into a room it may not fit (a
// button's title, a bar's title), shortening it to "…", says what the text
// is, what it draws of it and where. Pictures are checked with this: a text
// drawn short or out of its parent is a cut the user sees.
class ShownText {
public:
    struct Text {
        QString whole;
        QString shown;
        // Where `shown` is drawn, in the widget's coordinates.
        QRectF drawn;
    };
    virtual ~ShownText() = default;
    // Only the texts that are drawn now.
    virtual QList<Text> shownTexts() const = 0;
};

}  // namespace kit
