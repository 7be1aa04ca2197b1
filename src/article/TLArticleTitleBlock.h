#pragma once

#include "common/TLScreenSize.h"
#include "kit/Label.h"

#include <QObject>
#include <QPointer>

// The article's title (up to two lines) and date above its page, in sizes
// that follow the device.
class TLArticleTitleBlock : public QObject {
    Q_OBJECT
public:
    struct Metrics {
        double titleFont;
        double dateFont;
    };
    static const TLScreenSize::PerDevice<Metrics> kMetrics;

    // Sized for the current device, once.
    explicit TLArticleTitleBlock(QWidget *parent);

    kit::Label *titleLabel() const { return m_title; }
    kit::Label *timeLabel() const { return m_time; }
    const Metrics &metrics() const { return m_metrics; }

    // A title and date the opener knew: the date up to its first space.
    void showKnown(const QString &title, const QString &time);
    // A title and date the server told: the date as it comes.
    void show(const QString &title, const QString &time);
    // Full `width` less the insets, from `top`; returns where the date ends.
    double place(double width, double top);

private:
    Metrics m_metrics;
    QPointer<kit::Label> m_title;
    QPointer<kit::Label> m_time;
};
