#include "kit/WebReadyWindow.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtOpenGLWidgets/QOpenGLWidget>

// Also built into the launch benchmark's web-ready floor
// (bench_web_ready_window), so it needs nothing else of the kit.
namespace kit {

void prepareWindowForWebContent(QWidget *topLevel)
{
    const QString platform = QGuiApplication::platformName();
    if (!topLevel || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    // Never shown, so never drawn: its presence alone has the window made
    // with the surface web content needs.
    auto *placeholder = new QOpenGLWidget(topLevel);
    placeholder->setObjectName(QStringLiteral("kit-gl-surface"));
    placeholder->setGeometry(0, 0, 1, 1);
    placeholder->hide();
}

}  // namespace kit
