#pragma once

#include "kit/View.h"

#include <QPointer>
#include <functional>

namespace kit {

class ScrollView;
class Timer;

// Pull-to-refresh above a vertical scroll view's content. Pulling further
// than the header's height and letting go, or beginRefreshing(), shows it
// with a spinner and runs the action; endRefreshing() puts it away.
class RefreshHeader : public View {
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing };
    static constexpr double kHeight = 60;

    // Lives as long as the scroll view.
    static RefreshHeader *attach(ScrollView *scrollView, std::function<void()> action);

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    QString text() const;
    void beginRefreshing();
    void endRefreshing();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RefreshHeader(ScrollView *scrollView, std::function<void()> action);
    void follow();
    void released();
    void startRefreshing(bool reveal);
    void setState(State state);

    QPointer<ScrollView> m_scrollView;
    std::function<void()> m_action;
    State m_state = State::Idle;
    QPointer<Timer> m_spin;
    int m_spinStep = 0;
};

}  // namespace kit
