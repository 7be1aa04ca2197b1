#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

namespace kit {

enum class Idiom { Phone, Pad };

// The phone platform's orientation values, as apps set them.
enum class DeviceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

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
    // Posted after the orientation changed; screens take the new size.
    static constexpr const char *OrientationDidChange = "DeviceOrientationDidChange";

    static const QList<DeviceProfile> &profiles();
    static const DeviceProfile *find(const QString &name);
    // The profile as the device is held now: in landscape its width and
    // height are swapped.
    static const DeviceProfile &current();
    // Returns false (and keeps the current profile) for an unknown name. A
    // device that is picked starts upright.
    static bool setCurrent(const QString &name);
    static QString defaultName() { return QStringLiteral("iphone6"); }

    static DeviceOrientation orientation();
    static bool isLandscape();
    // Turns the device. Unknown is ignored; a change is posted as
    // OrientationDidChange.
    static void setOrientation(DeviceOrientation orientation);

    static double screenWidth() { return current().width; }
    static double screenHeight() { return current().height; }
    static double scale() { return current().scale; }
    static bool isPad() { return current().isPad(); }
};

}  // namespace kit
