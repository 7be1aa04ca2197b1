#pragma once

#include <QString>

namespace kit {
class Label;
}

// The grey 44-point title strip over the sections of the detail tables.
class TLSectionHeader {
public:
    TLSectionHeader() = delete;

    // A label as wide as the screen; the title keeps its own leading spaces.
    static kit::Label *make(const QString &title, double fontSize);
};
