#pragma once

// Which of the header's two taps fired: the whole header, or its action line.
enum class TLUserViewTap { Whole, ActionLine };

// Told about taps on the user header; the delegate decides by its own state
// what a tap means.
class TLUserViewDelegate {
public:
    virtual ~TLUserViewDelegate() = default;
    virtual void userViewTouched(TLUserViewTap tap) = 0;
};
