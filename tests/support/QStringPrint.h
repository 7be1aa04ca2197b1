#pragma once

// GoogleTest shows a QString that fails a check as text, not as bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
