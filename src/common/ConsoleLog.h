#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The app's console lines: one plain line each on stderr. Tests capture them
// to check what would reach the console.
class ConsoleLog {
public:
    static void write(const QString &line);

    // While a capture lives, lines (and Qt's own debug and warning messages)
    // go to it instead of stderr.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture &) = delete;
        Capture &operator=(const Capture &) = delete;

        const QStringList &lines() const { return m_lines; }
        QString text() const;

    private:
        friend class ConsoleLog;
        QStringList m_lines;
        Capture *m_previous = nullptr;
        QtMessageHandler m_previousHandler = nullptr;
    };
};
