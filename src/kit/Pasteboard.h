#pragma once

#include <QString>

namespace kit {

// The general pasteboard's text, over the system clipboard. Where the
// clipboard does not keep what it is given (no clipboard service), the text
// is kept in the process instead.
class Pasteboard {
public:
    static void setString(const QString &text);
    static QString string();
};

}  // namespace kit
