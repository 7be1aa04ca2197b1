#pragma once

#include "kit/SpinnerTicker.h"
#include "kit/View.h"

#include <QPixmap>
#include <QPointer>
#include <functional>

namespace kit {

class Animation;

// A full-window picture on black. It grows out of the place the picture was
// tapped and shrinks back there when tapped anywhere. The picture may come
// later (setImage, when a loader delivers it); a spinner shows until then.
// While it shows it has the keyboard: Escape closes it, as a tap does.
// Made once and reused; it goes with its host.
class ImageViewer : public View {
    Q_OBJECT
public:
    explicit ImageViewer(QWidget *host);

    // `from` is in the host's coordinates. A null image shows the spinner.
    void present(const QPixmap &image, const QRectF &from);
    void setImage(const QPixmap &image);
    void dismiss();

    bool isShowing() const { return m_state != State::Hidden; }
    QPixmap image() const { return m_image; }
    // Where the picture is drawn now, in the viewer's coordinates.
    QRectF imageRect() const;
    bool isLoading() const { return isShowing() && m_image.isNull(); }

    void setDidAppear(std::function<void()> callback) { m_didAppear = std::move(callback); }
    void setDidDisappear(std::function<void()> callback) { m_didDisappear = std::move(callback); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum class State { Hidden, Appearing, Shown, Disappearing };
    QRectF fittedRect() const;
    void animateTo(double progress, std::function<void()> done);
    void finishDisappearing();
    void updateSpinner();

    QPointer<QWidget> m_host;
    QPixmap m_image;
    QRectF m_from;  // in the viewer's coordinates
    double m_progress = 0;  // 0 at the source rect on clear, 1 full screen on black
    State m_state = State::Hidden;
    SpinnerTicker m_spinner{this};
    QPointer<Animation> m_animation;
    QPointer<QWidget> m_previousFocus;
    std::function<void()> m_didAppear;
    std::function<void()> m_didDisappear;
};

}  // namespace kit
