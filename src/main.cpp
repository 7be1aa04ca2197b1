// Process entry of Canyon Guide.
#include "common/ServerSettings.h"
#include "kit/Device.h"
#include "kit/Font.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("canyon-guide"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("峡谷指南"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Screen profile to lay out for."),
                              QStringLiteral("NAME"), kit::Device::defaultName());
    parser.addOption(device);
    QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Send every request to this server."),
                              QStringLiteral("HOST:PORT"));
    parser.addOption(server);
    parser.process(app);
    if (parser.isSet(server) && !ServerSettings::useSingleServer(parser.value(server))) {
        std::fprintf(stderr, "bad --server value, expected HOST:PORT\n");
        return 2;
    }
    if (!kit::Device::setCurrent(parser.value(device))) {
        std::fprintf(stderr, "unknown device: %s\n", qPrintable(parser.value(device)));
        return 2;
    }
    kit::Font::install();

    QLabel window(QStringLiteral("峡谷指南"));
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(int(kit::Device::screenWidth()), int(kit::Device::screenHeight()));
    window.show();
    return app.exec();
}
