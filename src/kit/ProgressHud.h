#pragma once

#include "kit/SpinnerTicker.h"
#include "kit/View.h"

#include <QPointer>

namespace kit {

class Timer;

// A dark box centred over its host: a spinner while work runs, or a success
// or error mark with a short text once it is done. One HUD per host: showing
// a new one replaces the old. It lets touches through.
class ProgressHud : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    enum class Mode { Spinner, Success, Error };
    static constexpr double kDefaultDelay = 1.5;

    using QWidget::show;
    static ProgressHud *show(QWidget *host, const QString &text = {}, Mode mode = Mode::Spinner);
    // A finished look that goes by itself after `seconds`.
    static ProgressHud *showSuccess(QWidget *host, const QString &text, double seconds = kDefaultDelay);
    static ProgressHud *showError(QWidget *host, const QString &text, double seconds = kDefaultDelay);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    int spinnerStep() const { return m_spinner.step(); }

    // Fades out and goes; dismissAfter replaces any earlier delay.
    void dismiss();
    void dismissAfter(double seconds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProgressHud(QWidget *host, const QString &text, Mode mode);
    void place();
    void updateSpinner();

    QString m_text;
    Mode m_mode;
    SpinnerTicker m_spinner{this};
    QPointer<Timer> m_delay;
    bool m_leaving = false;
};

}  // namespace kit
