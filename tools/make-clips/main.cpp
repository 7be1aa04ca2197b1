// make-clips DB_FILE ARTICLES_JSON OUT_DIR: short, tiny video clips for the
// sample server, drawn by us and encoded with vpxenc (VP8 in WebM, which the
// browser engine plays): OUT_DIR/hero/<id>.webm shows the hero's name and
// title on its role's colour, OUT_DIR/article/<aid>.webm an article's title,
// for every article that holds a video. Each clip is a second and a half.
#include "GameCatalog.h"
#include "PictureMaker.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QSize kSize(320, 180);
constexpr int kFrames = 12;
constexpr int kFps = 8;

// One frame: the card, and a bar that grows along the bottom so the clip
// visibly moves.
QImage frame(const PictureMaker::Card &card, int index)
{
    QImage image = PictureMaker::draw(card, kSize);
    QPainter p(&image);
    const int height = 6;
    p.fillRect(QRect(0, 0, kSize.width() * (index + 1) / kFrames, height), QColor(0xF2, 0xB2, 0x33));
    return image;
}

// Y4M with 4:2:0 chroma, the input vpxenc reads.
QByteArray y4m(const PictureMaker::Card &card)
{
    const int w = kSize.width();
    const int h = kSize.height();
    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F%3:1 Ip A1:1 C420jpeg\n").arg(w).arg(h).arg(kFps).toLatin1();
    for (int f = 0; f < kFrames; ++f) {
        const QImage image = frame(card, f).convertToFormat(QImage::Format_RGB32);
        QByteArray y(w * h, 0);
        QByteArray u(w / 2 * (h / 2), 0);
        QByteArray v(w / 2 * (h / 2), 0);
        for (int row = 0; row < h; ++row) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
            for (int col = 0; col < w; ++col) {
                const int r = qRed(line[col]), g = qGreen(line[col]), b = qBlue(line[col]);
                y[row * w + col] = char(qBound(0, (77 * r + 150 * g + 29 * b) >> 8, 255));
                if (row % 2 == 0 && col % 2 == 0) {
                    const int at = row / 2 * (w / 2) + col / 2;
                    u[at] = char(qBound(0, ((-43 * r - 85 * g + 128 * b) >> 8) + 128, 255));
                    v[at] = char(qBound(0, ((128 * r - 107 * g - 21 * b) >> 8) + 128, 255));
                }
            }
        }
        out += "FRAME\n" + y + u + v;
    }
    return out;
}

bool encode(const QString &vpxenc, const PictureMaker::Card &card, const QString &target, const QTemporaryDir &work)
{
    const QString input = work.filePath(QStringLiteral("frames.y4m"));
    QFile raw(input);
    if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate) || raw.write(y4m(card)) < 0)
        return false;
    raw.close();
    const QString temp = target + QStringLiteral(".tmp.webm");
    QProcess encoder;
    encoder.start(vpxenc, {QStringLiteral("--codec=vp8"), QStringLiteral("--good"), QStringLiteral("--cpu-used=4"),
                           QStringLiteral("--passes=1"), QStringLiteral("--target-bitrate=150"),
                           QStringLiteral("--kf-max-dist=%1").arg(kFrames), QStringLiteral("--quiet"),
                           QStringLiteral("-o"), temp, input});
    if (!encoder.waitForFinished(60000) || encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
        std::fprintf(stderr, "make-clips: vpxenc failed for %s: %s\n", qPrintable(target),
                     encoder.readAllStandardError().constData());
        QFile::remove(temp);
        return false;
    }
    QFile::remove(target);
    return QFile::rename(temp, target);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: make-clips DB_FILE ARTICLES_JSON OUT_DIR\n");
        return 2;
    }
    const QString vpxenc = QStandardPaths::findExecutable(QStringLiteral("vpxenc"));
    if (vpxenc.isEmpty()) {
        std::fprintf(stderr, "make-clips: vpxenc not found; install the vpx-tools package (scripts/deps.sh)\n");
        return 1;
    }
    const GameCatalog game(args[1], QString());
    if (game.heroes.isEmpty()) {
        std::fprintf(stderr, "make-clips: no heroes in %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile articlesFile(args[2]);
    if (!articlesFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-clips: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    const QJsonArray articles =
        QJsonDocument::fromJson(articlesFile.readAll()).object().value(QStringLiteral("articles")).toArray();

    const QDir out(args[3]);
    QTemporaryDir work;
    if (!work.isValid() || !out.mkpath(QStringLiteral("hero")) || !out.mkpath(QStringLiteral("article"))) {
        std::fprintf(stderr, "make-clips: cannot write under %s\n", qPrintable(args[3]));
        return 1;
    }
    for (auto it = game.heroes.cbegin(); it != game.heroes.cend(); ++it) {
        const PictureMaker::Card card{it->name, it->title, GameCatalog::roleColour(it->role), false};
        if (!encode(vpxenc, card, out.filePath(QStringLiteral("hero/%1.webm").arg(it.key())), work))
            return 1;
    }
    for (const QJsonValue &article : articles) {
        if (!article[QStringLiteral("video")].isObject())
            continue;
        const PictureMaker::Card card{article[QStringLiteral("title")].toString(), QStringLiteral("精彩视频"), QColor(),
                                      false};
        if (!encode(vpxenc, card,
                    out.filePath(QStringLiteral("article/%1.webm").arg(article[QStringLiteral("aid")].toString())),
                    work))
            return 1;
    }
    return 0;
}
