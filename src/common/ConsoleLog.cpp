#include "common/ConsoleLog.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>

namespace {
ConsoleLog::Capture *g_capture = nullptr;

void captureQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    ConsoleLog::write(message);
}
}  // namespace

void ConsoleLog::write(const QString &line)
{
    if (g_capture) {
        g_capture->m_lines.append(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

ConsoleLog::Capture::Capture() : m_previous(g_capture)
{
    g_capture = this;
    m_previousHandler = qInstallMessageHandler(captureQtMessage);
}

ConsoleLog::Capture::~Capture()
{
    qInstallMessageHandler(m_previousHandler);
    g_capture = m_previous;
}

QString ConsoleLog::Capture::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}
