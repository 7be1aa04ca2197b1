#pragma once

#include "kit/View.h"

#include <QPointer>

namespace kit {

class Timer;

// A short message centred over its host that goes by itself. Two looks: a
// warning (the default) and a success. One toast per host: a new one
// replaces the one showing. Toasts let touches through.
class Toast : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    enum class Look { Warning, Success };
    static constexpr double kDefaultDuration = 2.0;

    using QWidget::show;
    static Toast *show(QWidget *host, const QString &text, Look look = Look::Warning,
                       double seconds = kDefaultDuration);
    static Toast *showSuccess(QWidget *host, const QString &text, double seconds = kDefaultDuration)
    {
        return show(host, text, Look::Success, seconds);
    }

    QString text() const { return m_text; }
    Look look() const { return m_look; }
    // Fades out now; also what the timer does.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Toast(QWidget *host, const QString &text, Look look);
    void place();

    QString m_text;
    // What is drawn: the lines that fit the host.
    QString m_shown;
    Look m_look;
    QPointer<Timer> m_timer;
    bool m_leaving = false;
};

}  // namespace kit
