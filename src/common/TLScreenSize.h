#pragma once

#include <optional>

namespace kit {
struct DeviceProfile;
}

// Sizes that the screens take by device: tablets, and the phones of
// 320 x 568, 375 x 667, 414 x 736 and any other size.
class TLScreenSize {
public:
    TLScreenSize() = delete;

    // The kinds of device the screens size for.
    enum class Kind { Pad1366, Pad, Phone568, Phone667, Phone736, PhoneOther };
    static Kind kindOf(const kit::DeviceProfile &device);
    static Kind currentKind();

    // A screen's sizes for each kind of device, each given by name:
    //   static const TLScreenSize::PerDevice<Metrics> sizes{
    //       .pad = {...}, .phone568 = {...}, .phone667 = {...}, .phone736 = {...}, .phoneOther = {...}};
    //   const Metrics m = sizes.current();
    // The large 1024 x 1366 tablet takes `pad` unless `pad1366` is given.
    template <typename T>
    struct PerDevice {
        std::optional<T> pad1366;
        T pad;
        T phone568;
        T phone667;
        T phone736;
        T phoneOther;

        const T &of(Kind kind) const
        {
            switch (kind) {
            case Kind::Pad1366:
                return pad1366 ? *pad1366 : pad;
            case Kind::Pad:
                return pad;
            case Kind::Phone568:
                return phone568;
            case Kind::Phone667:
                return phone667;
            case Kind::Phone736:
                return phone736;
            case Kind::PhoneOther:
                break;
            }
            return phoneOther;
        }
        const T &of(const kit::DeviceProfile &device) const { return of(kindOf(device)); }
        const T &current() const { return of(currentKind()); }
    };

    // One value for tablets, one for phones.
    static double byIdiom(double pad, double phone);

    static double width();
    static double height();
};
