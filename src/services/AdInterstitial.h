#pragma once

#include <QObject>
#include <QRectF>

class QWidget;

// A full-screen ad of the ad network, loaded for a frame and presented from
// a host view.
class AdInterstitial : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load(const QRectF &frame) = 0;
    virtual void presentFrom(QWidget *host) = 0;

signals:
    void loadFailed();
    void presentFailed(int code);
    void presented();
    void dismissed();
};
