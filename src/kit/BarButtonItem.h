#pragma once

#include "kit/EdgeInsets.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kit {

class Control;

// One item of a navigation bar: a view the app made (usually a 44 x 44
// button), a text button, or an empty item that takes no room. The item owns
// its view; the bar only shows it. A tap on the item's control is the item's
// tapped().
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Custom, Text, Empty };

    // A view that is a control taps for the item; a view that holds one
    // names it with sendTapsOf.
    static BarButtonItem *withView(QWidget *view, QObject *parent = nullptr);
    static BarButtonItem *withTitle(const QString &title, QObject *parent = nullptr);
    static BarButtonItem *empty(QObject *parent = nullptr);
    ~BarButtonItem() override;

    Kind kind() const { return m_kind; }
    // The widget the bar shows; made on first use for text and empty items.
    QWidget *view();

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // An invalid colour means the bar's tint colour.
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);

    // A hidden item keeps its place on the bar.
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Room the view draws in beyond its place on the bar: the bar lays out
    // the view's frame less these insets as if that were the view, so a
    // picture shifted past a 44-point button shows whole. The room lies under
    // the neighbouring items, which keep their taps.
    EdgeInsets alignmentRectInsets() const { return m_alignmentInsets; }
    void setAlignmentRectInsets(const EdgeInsets &insets);
    // Where the bar has placed the item, in the bar's coordinates: the
    // view's frame less the alignment insets.
    QRectF placedFrame() const;

    // Taps on `control` (inside the item's view) are the item's.
    void sendTapsOf(Control *control);
    // A tap on a text item's button, sent by the program. A custom item is
    // tapped only through its own control.
    void trigger();

signals:
    void changed();
    void tapped();

private:
    BarButtonItem(Kind kind, QObject *parent);
    void applyLook();
    void controlTapped();

    Kind m_kind;
    QPointer<QWidget> m_view;
    QString m_title;
    QColor m_titleColor;
    QColor m_tint;
    bool m_hidden = false;
    bool m_enabled = true;
    EdgeInsets m_alignmentInsets;

    friend class NavigationBar;
    void setTint(const QColor &tint);
};

}  // namespace kit
