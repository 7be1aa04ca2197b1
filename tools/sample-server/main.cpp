// The sample server as a program, for ./run.sh: every server role on one
// loopback port.
#include "SampleServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Request bodies of up to 8 MB come and go: a fixed threshold keeps every
    // large buffer in its own mapping, given back when the connection ends,
    // where glibc's sliding one would move them into the heap, which keeps
    // what it once held.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sample-server"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                            QStringLiteral("N"), QStringLiteral("8737"));
    parser.addOption(port);
    QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Folder that keeps registered users and board entries across runs "
                       "(default: $XDG_DATA_HOME/canyon-guide-sample-server)."),
        QStringLiteral("DIR"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/canyon-guide-sample-server"));
    parser.addOption(dataDir);
    parser.process(app);

    bool ok = false;
    const int wanted = parser.value(port).toInt(&ok);
    if (!ok || wanted < 0 || wanted > 65535) {
        std::fprintf(stderr, "sample-server: bad port\n");
        return 2;
    }
    SampleServer server;
    QString error;
    if (!server.store().keepIn(parser.value(dataDir), &error)) {
        std::fprintf(stderr, "sample-server: %s\n", qPrintable(error));
        return 1;
    }
    const quint16 bound = server.start(quint16(wanted));
    if (bound == 0) {
        std::fprintf(stderr, "sample-server: cannot listen on port %d\n", wanted);
        return 1;
    }
    std::fprintf(stderr, "sample-server: listening on 127.0.0.1:%u, keeping users and board entries in %s\n",
                 unsigned(bound), qPrintable(server.store().stateDir()));
    return app.exec();
}
