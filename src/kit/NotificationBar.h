#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {

class Animation;
class Timer;

// A coloured bar that slides out from under the navigation bar, stays a
// moment and slides back. It lies over the host's content and lets every
// touch through, so nothing under the pointer moves or stops answering while
// it shows. One bar per host: a new one replaces the old.
class NotificationBar : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    enum Style { Success = 0, Warning = 1, Error = 2 };
    static constexpr double kDuration = 2.0;
    static constexpr double kDefaultOffset = 64;  // status bar and navigation bar

    using QWidget::show;
    static NotificationBar *show(QWidget *host, const QString &text, Style style,
                                 double yOffset = kDefaultOffset, double seconds = kDuration);

    QString text() const { return m_text; }
    Style style() const { return m_style; }
    static QColor colorOf(Style style);
    // Slides out now; also what the timer does.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NotificationBar(QWidget *host, const QString &text, Style style, double yOffset);
    void slideTo(double shown, double seconds, std::function<void()> done);

    QString m_text;
    QString m_shownText;  // the lines that fit the host
    Style m_style;
    double m_barHeight = 0;
    double m_shown = 0;  // 0 tucked under the navigation bar, 1 fully out
    QPointer<Timer> m_timer;
    QPointer<Animation> m_slide;
    bool m_leaving = false;
};

}  // namespace kit
