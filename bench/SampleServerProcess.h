#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <cstdio>

// Starts the sample server on a free port with its data under `dataDir` and
// returns the "127.0.0.1:PORT" it listens on, or an empty array (having said
// why) when it did not start.
inline QByteArray startSampleServer(QProcess &server, const QDir &bin, const QString &dataDir)
{
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setReadChannel(QProcess::StandardError);
    server.start(bin.filePath(QStringLiteral("sample-server")),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"), dataDir});
    QByteArray said;
    while (server.waitForReadyRead(30000)) {
        said += server.readAllStandardError();
        if (said.contains('\n'))
            break;
    }
    static const QRegularExpression listening(QStringLiteral("127\\.0\\.0\\.1:([0-9]+)"));
    const QRegularExpressionMatch port = listening.match(QString::fromUtf8(said));
    if (!port.hasMatch()) {
        std::fprintf(stderr, "sample server did not start: %s\n", said.constData());
        return {};
    }
    return "127.0.0.1:" + port.captured(1).toUtf8();
}
