#pragma once

#include "kit/IconSheetButton.h"
#include "kit/View.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace kit {

class Animation;
class OverlayText;

// A sheet of icon choices that rises from the bottom of the host's window
// over a dim backdrop: a title, an optional preview (picture and text) of
// what the choice applies to, the icons four to a row, and a cancel button.
// A tap on a choice, on cancel, on the backdrop or the Escape key ends the
// sheet: it slides away and then reports the index, or kCancelled.
class IconSheet : public View {
    Q_OBJECT
public:
    using Item = IconSheetButton::Item;
    using Callback = std::function<void(int index)>;
    static constexpr int kCancelled = -1;
    static constexpr int kColumns = 4;

    // `host` must not be null: the sheet sits on its window.
    static IconSheet *show(QWidget *host, const QString &title, const QList<Item> &items,
                           const QString &cancelTitle, Callback callback);

    // What the choices apply to, shown under the title.
    void setPreview(const QPixmap &image, const QString &text);

    QString title() const;
    QStringList itemTitles() const;
    QString previewText() const { return m_previewText; }
    QList<IconSheetButton *> buttons() const { return m_buttons; }
    // The white panel the choices sit on, in the sheet's coordinates.
    QRectF panelFrame() const;
    bool isEnding() const { return m_done; }

    // What a tap does: ends the sheet with that choice.
    void choose(int index);
    void cancel() { choose(kCancelled); }

    void layoutSubviews() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    IconSheet(QWidget *host, const QString &title, const QList<Item> &items, const QString &cancelTitle,
              Callback callback);
    double panelWidth() const;
    void slide(double to, std::function<void()> done);

    View *m_panel = nullptr;
    OverlayText *m_title = nullptr;
    View *m_previewBox = nullptr;
    QPixmap m_previewImage;
    QString m_previewText;
    OverlayText *m_previewLabel = nullptr;
    View *m_gap = nullptr;
    OverlayText *m_cancel = nullptr;
    QList<IconSheetButton *> m_buttons;
    Callback m_callback;
    QPointer<QWidget> m_previousFocus;
    QPointer<Animation> m_animation;
    double m_shown = 0;  // 0 below the window, 1 fully up
    bool m_pressedOutside = false;
    bool m_done = false;
    int m_chosen = kCancelled;
};

}  // namespace kit
