/*
 * Sends the app's console lines to stderr or to the innermost live Capture. Captures form a stack
 * through m_previous: each constructor pushes itself and installs Qt's message handler, and an
 * AllOn capture also installs a category filter. Each destructor restores what it found, so
 * captures must end in reverse order of creation.
 */
#include "common/ConsoleLog.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace {
ConsoleLog::Capture *g_capture = nullptr;
// Captures that switch the app's categories on, and the filter they wrap.
int g_allOnDepth = 0;
QLoggingCategory::CategoryFilter g_baseFilter = nullptr;

// Keeps the earlier filter's decisions, then forces debug and info on, but only for categories
// whose names begin with the app prefix.
void allOnFilter(QLoggingCategory *category)
{
    if (g_baseFilter)
        g_baseFilter(category);
    if (std::strncmp(category->categoryName(), LogCategories::kPrefix, std::strlen(LogCategories::kPrefix)) == 0) {
        category->setEnabled(QtDebugMsg, true);
        category->setEnabled(QtInfoMsg, true);
    }
}
}  // namespace

void ConsoleLog::captureQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_capture)
        g_capture->m_lines.append(message);
}

void ConsoleLog::write(const QLoggingCategory &category, const QString &line)
{
    // Checked before the capture, so an AsConfigured capture records only lines of categories
    // already switched on.
    if (!category.isDebugEnabled())
        return;
    if (g_capture) {
        g_capture->m_lines.append(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

ConsoleLog::Capture::Capture(Categories categories)
    : m_previous(g_capture), m_allOn(categories == Categories::AllOn)
{
    g_capture = this;
    m_previousHandler = qInstallMessageHandler(captureQtMessage);
    // Only the outermost AllOn capture installs the filter; nested ones only count, so
    // g_baseFilter never holds allOnFilter itself.
    if (m_allOn && g_allOnDepth++ == 0)
        g_baseFilter = QLoggingCategory::installFilter(allOnFilter);
}

ConsoleLog::Capture::~Capture()
{
    if (m_allOn && --g_allOnDepth == 0) {
        QLoggingCategory::installFilter(g_baseFilter);
        g_baseFilter = nullptr;
    }
    qInstallMessageHandler(m_previousHandler);
    g_capture = m_previous;
}

QString ConsoleLog::Capture::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}
