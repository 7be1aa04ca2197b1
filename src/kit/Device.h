#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace kit {

enum class Idiom { Phone, Pad };

// A screen the app lays itself out for: size in points, pixel scale, idiom.
// One Qt logical pixel is one point.
struct DeviceProfile {
    QString name;
    double width = 0;
    double height = 0;
    double scale = 1;
    Idiom idiom = Idiom::Phone;

    QSizeF size() const { return {width, height}; }
    bool isPad() const { return idiom == Idiom::Pad; }
    bool is(double w, double h) const { return width == w && height == h; }
};

class Device {
public:
    static const QList<DeviceProfile> &profiles();
    static const DeviceProfile *find(const QString &name);
    static const DeviceProfile &current();
    // Returns false (and keeps the current profile) for an unknown name.
    static bool setCurrent(const QString &name);
    static QString defaultName() { return QStringLiteral("iphone6"); }

    static double screenWidth() { return current().width; }
    static double screenHeight() { return current().height; }
    static double scale() { return current().scale; }
    static bool isPad() { return current().isPad(); }
};

}  // namespace kit
