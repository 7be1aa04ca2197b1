#pragma once

#include "kit/Button.h"
#include "kit/CountBadge.h"

#include <QObject>
#include <QPointer>

// A button of the article page's bottom bar with a count badge on its
// top-right corner. The badge hides while its count is "0"; with no count
// yet it stays out of sight too.
class TLArticleBarButton : public QObject {
    Q_OBJECT
public:
    TLArticleBarButton(const QString &image, kit::View *bar, QObject *parent = nullptr);

    kit::Button *button() const { return m_button; }
    kit::CountBadge *badge() const { return m_badge; }
    // The badge is made apart from the button, so the bar can put every
    // badge above every button.
    void addBadge(const QSizeF &size);
    // A null count (not yet known) shows as no count.
    void showCount(const QString &count);
    // A count of 1 or more: the button takes `image` and, when `tint` is
    // given, the badge takes that colour.
    void markCounted(const QString &image, const QColor &tint = QColor());
    // Back to the look before any count: `image` and an empty default badge.
    void reset(const QString &image);

    // Whether a count's text is a number of 1 or more.
    static bool atLeastOne(const QString &count);
    // The colour of a badge with something counted.
    static QColor countedColor();

private:
    QPointer<kit::Button> m_button;
    QPointer<kit::CountBadge> m_badge;
};
