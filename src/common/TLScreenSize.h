#pragma once

namespace kit {
struct DeviceProfile;
}

// Sizes that the screens pick by device: the tablet value, then the phone
// values for 320 x 568, 375 x 667, 414 x 736 and any other phone.
class TLScreenSize {
public:
    TLScreenSize() = delete;

    static double pick(double pad, double phone568, double phone667, double phone736, double phoneOther);
    // The same with the large 1024 x 1366 tablet told apart from the others.
    static double pick(double pad1366, double padOther, double phone568, double phone667, double phone736,
                       double phoneOther);
    // The same for a given profile rather than the current one.
    static double pick(const kit::DeviceProfile &device, double pad1366, double padOther, double phone568,
                       double phone667, double phone736, double phoneOther);
    // One value for tablets, one for phones.
    static double byIdiom(double pad, double phone);

    static double width();
    static double height();
};
