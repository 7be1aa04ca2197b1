// make-clips DB_FILE ARTICLES_JSON OUT_DIR: short video clips for the sample
// server, drawn by us and encoded with vpxenc (VP8 in WebM, which the browser
// engine plays): OUT_DIR/hero/<id>.webm shows the hero's name and title on its
// role's colour, OUT_DIR/article/<aid>.webm an article's title, for every
// article that holds a video. Each clip is a second and a half, as large as
// the largest video box (the tablet's, 1008 points wide at twice the pixels,
// shows 1280 x 720 scaled down a little), and a few dozen kilobytes.
#include "GameCatalog.h"
#include "PictureMaker.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QSize kSize(1280, 720);
constexpr int kFrames = 12;
constexpr int kFps = 8;
// Height of the bar that grows along the top so the clip visibly moves.
constexpr int kBarHeight = 24;
const QColor kBarColour(0xF2, 0xB2, 0x33);

struct Yuv {
    int y, u, v;
};

Yuv yuv(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return {qBound(0, (77 * r + 150 * g + 29 * b) >> 8, 255), qBound(0, ((-43 * r - 85 * g + 128 * b) >> 8) + 128, 255),
            qBound(0, ((128 * r - 107 * g - 21 * b) >> 8) + 128, 255)};
}

// Y4M with 4:2:0 chroma, the input vpxenc reads. The card is drawn and
// converted once; only the bar differs between frames.
QByteArray y4m(const PictureMaker::Card &card)
{
    const int w = kSize.width();
    const int h = kSize.height();
    const QImage image = PictureMaker::draw(card, kSize).convertToFormat(QImage::Format_RGB32);
    QByteArray y(w * h, 0);
    QByteArray u(w / 2 * (h / 2), 0);
    QByteArray v(w / 2 * (h / 2), 0);
    for (int row = 0; row < h; ++row) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        for (int col = 0; col < w; ++col) {
            const Yuv p = yuv(line[col]);
            y[row * w + col] = char(p.y);
            if (row % 2 == 0 && col % 2 == 0) {
                const int at = row / 2 * (w / 2) + col / 2;
                u[at] = char(p.u);
                v[at] = char(p.v);
            }
        }
    }
    const Yuv bar = yuv(kBarColour.rgb());
    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F%3:1 Ip A1:1 C420jpeg\n").arg(w).arg(h).arg(kFps).toLatin1();
    out.reserve(out.size() + kFrames * (6 + y.size() + u.size() + v.size()));
    for (int f = 0; f < kFrames; ++f) {
        const int width = w * (f + 1) / kFrames / 2 * 2;
        for (int row = 0; row < kBarHeight; ++row)
            std::fill_n(y.data() + row * w, width, char(bar.y));
        for (int row = 0; row < kBarHeight / 2; ++row) {
            std::fill_n(u.data() + row * (w / 2), width / 2, char(bar.u));
            std::fill_n(v.data() + row * (w / 2), width / 2, char(bar.v));
        }
        out += "FRAME\n" + y + u + v;
    }
    return out;
}

struct Clip {
    PictureMaker::Card card;
    QString target;
};

// One vpxenc run, from its frames file to the clip.
class Encoding {
public:
    Encoding(const QString &vpxenc, const Clip &clip, const QString &frames) : m_clip(clip), m_frames(frames)
    {
        // Tuned for a fast build: real-time speed, one thread a clip (the
        // clips are encoded side by side instead), a low rate that still
        // keeps flat cards and their text sharp.
        m_encoder.start(vpxenc, {QStringLiteral("--codec=vp8"), QStringLiteral("--rt"), QStringLiteral("--cpu-used=16"),
                                 QStringLiteral("--threads=1"), QStringLiteral("--passes=1"),
                                 QStringLiteral("--lag-in-frames=0"), QStringLiteral("--static-thresh=1000"),
                                 QStringLiteral("--target-bitrate=300"), QStringLiteral("--kf-max-dist=%1").arg(kFrames),
                                 QStringLiteral("--quiet"), QStringLiteral("-o"), temp(), frames});
    }
    QString temp() const { return m_clip.target + QStringLiteral(".tmp.webm"); }

    bool finish()
    {
        const bool ran = m_encoder.waitForFinished(120000) && m_encoder.exitStatus() == QProcess::NormalExit &&
                         m_encoder.exitCode() == 0;
        QFile::remove(m_frames);
        if (!ran) {
            std::fprintf(stderr, "make-clips: vpxenc failed for %s: %s\n", qPrintable(m_clip.target),
                         m_encoder.readAllStandardError().constData());
            QFile::remove(temp());
            return false;
        }
        QFile::remove(m_clip.target);
        return QFile::rename(temp(), m_clip.target);
    }

private:
    Clip m_clip;
    QString m_frames;
    QProcess m_encoder;
};

// Encodes every clip, a few at a time.
bool encodeAll(const QString &vpxenc, const QList<Clip> &clips, const QTemporaryDir &work)
{
    const int side = qBound(1, QThread::idealThreadCount(), 4);
    QList<std::shared_ptr<Encoding>> running;
    for (int i = 0; i < clips.size(); ++i) {
        const QString frames = work.filePath(QStringLiteral("frames-%1.y4m").arg(i));
        QFile raw(frames);
        if (!raw.open(QIODevice::WriteOnly | QIODevice::Truncate) || raw.write(y4m(clips[i].card)) < 0)
            return false;
        raw.close();
        running.append(std::make_shared<Encoding>(vpxenc, clips[i], frames));
        if (running.size() >= side && !running.takeFirst()->finish())
            return false;
    }
    for (const auto &encoding : running) {
        if (!encoding->finish())
            return false;
    }
    return true;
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
    QList<Clip> clips;
    for (auto it = game.heroes.cbegin(); it != game.heroes.cend(); ++it) {
        clips.append({{it->name, it->title, GameCatalog::roleColour(it->role), false},
                      out.filePath(QStringLiteral("hero/%1.webm").arg(it.key()))});
    }
    for (const QJsonValue &article : articles) {
        if (!article[QStringLiteral("video")].isObject())
            continue;
        clips.append({{article[QStringLiteral("title")].toString(), QStringLiteral("精彩视频"), QColor(), false},
                      out.filePath(QStringLiteral("article/%1.webm").arg(article[QStringLiteral("aid")].toString()))});
    }
    return encodeAll(vpxenc, clips, work) ? 0 : 1;
}
