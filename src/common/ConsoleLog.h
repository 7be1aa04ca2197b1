#pragma once

#include "common/LogCategories.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The app's console lines: one plain line each on stderr, as debug lines of
// their area's category, so they print only when that category is on
// (--verbose or QT_LOGGING_RULES). Tests capture them to check what would
// reach the console.
class ConsoleLog {
public:
    static void write(const QLoggingCategory &category, const QString &line);

    // While a capture lives, lines (and Qt's own debug and warning messages)
    // go to it instead of stderr. By default it switches every app category
    // on, so it sees each line the app would print with --verbose;
    // AsConfigured leaves the categories as they are.
    class Capture {
    public:
        enum class Categories { AllOn, AsConfigured };
        explicit Capture(Categories categories = Categories::AllOn);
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
        bool m_allOn = false;
    };

private:
    static void captureQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
};
