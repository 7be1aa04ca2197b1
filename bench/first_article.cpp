// The first article of a run, on a real window: the program is started in a
// virtual display (Xvfb) with a push that opens an article at once, and
// watches its own main loop for ten seconds (CANYON_LOOP_PROBE); meanwhile
// this bench reads the display's frame buffer and counts reads where the
// window shows black rows. The browser engine starts with the article's web
// view; the longest gap is set against the 250 ms a user notices.
//   bench_first_article [ROUNDS] [--taps]
// Each round has settings and caches of its own. Rounds alternate between one
// home folder kept across rounds and a home folder of its own, as a new user's
// first start has (whatever the browser engine and the libraries under it keep
// there is made anew); both are printed. With --taps the article's favourite
// star is tapped every tenth of a second from the start, as a quick user does
// (xdotool).
#include "RealDisplay.h"
#include "SampleServerProcess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWindowWidth = 375;
constexpr int kWindowHeight = 667;
constexpr double kGapGoalMs = 250;

struct Run {
    double firstFrameMs = -1;
    double webMadeMs = -1;
    double webShownMs = -1;
    double longestGapMs = -1;
    double gapAtMs = -1;
    int gapsOver = 0;
    int blackReads = 0;
    int reads = 0;
};

// Rows of the window (at the display's top left: no window manager) that are
// all black, from an XWD dump as Xvfb -fbdir writes it; -1 when unreadable.
int blackRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    if (data.size() < 100)
        return -1;
    auto word = [&](int i) {
        const auto *p = reinterpret_cast<const unsigned char *>(data.constData()) + 4 * i;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    };
    const quint32 headerSize = word(0), bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
    const qsizetype start = qsizetype(headerSize) + qsizetype(colours) * 12;
    if (bitsPerPixel != 32 || data.size() < start + qsizetype(bytesPerLine) * kWindowHeight)
        return -1;
    int rows = 0;
    for (int y = 0; y < kWindowHeight; ++y) {
        const auto *line = reinterpret_cast<const unsigned char *>(data.constData()) + start + qsizetype(y) * bytesPerLine;
        bool black = true;
        for (int x = 0; x < kWindowWidth && black; ++x)
            black = (line[4 * x] | line[4 * x + 1] | line[4 * x + 2]) == 0;
        rows += black;
    }
    return rows;
}

bool runOnce(const QList<QByteArray> &args, const QString &frame, const QList<QByteArray> &taps, Run *run)
{
    int readFd = -1;
    const pid_t pid = spawnReading(args, &readFd);
    if (pid < 0)
        return false;
    const pid_t tapper = taps.isEmpty() ? -1 : spawnProcess(taps, -1);
    // The frame buffer is read as often as it can be until the program ends.
    // Counted: reads from the first that shows the window drawn whole to the
    // last that shows it drawn (before, the display is empty and black; at
    // the end, the window goes).
    std::vector<bool> black;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        const int rows = blackRows(frame);
        if (rows == 0 || (rows > 0 && !black.empty()))
            black.push_back(rows > kWindowHeight / 4);
        QThread::msleep(5);
    }
    if (tapper > 0) {
        kill(tapper, SIGTERM);
        waitpid(tapper, nullptr, 0);
    }
    while (!black.empty() && black.back())
        black.pop_back();
    run->reads = int(black.size());
    run->blackReads = int(std::count(black.begin(), black.end(), true));
    QByteArray printed;
    char buffer[4096];
    for (ssize_t n; (n = read(readFd, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, n);
    close(readFd);
    static const QRegularExpression line(QStringLiteral(
        "loop-probe first-frame-ms=([-0-9.]+) web-made-ms=([-0-9.]+) web-shown-ms=([-0-9.]+) "
        "longest-gap-ms=([-0-9.]+) gap-at-ms=([-0-9.]+) gaps-over-250=([0-9]+)"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(printed));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !m.hasMatch()) {
        std::fprintf(stderr, "the program ended with %s %d, printing: %s\n", WIFEXITED(status) ? "status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), printed.constData());
        return false;
    }
    run->firstFrameMs = m.captured(1).toDouble();
    run->webMadeMs = m.captured(2).toDouble();
    run->webShownMs = m.captured(3).toDouble();
    run->longestGapMs = m.captured(4).toDouble();
    run->gapAtMs = m.captured(5).toDouble();
    run->gapsOver = m.captured(6).toInt();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

struct Figures {
    std::vector<double> firstFrame, webShown, gap, gapAt;
    int blackReads = 0, reads = 0, gapsOver = 0, runsOver = 0;
    void add(const Run &r)
    {
        firstFrame.push_back(r.firstFrameMs);
        webShown.push_back(r.webShownMs - r.webMadeMs);
        gap.push_back(r.longestGapMs);
        gapAt.push_back(r.gapAtMs);
        blackReads += r.blackReads;
        reads += r.reads;
        gapsOver += r.gapsOver;
        runsOver += r.longestGapMs > kGapGoalMs;
    }
    void print(const char *name) const
    {
        std::printf("  %-22s %8.0f %10.0f %10.0f %10.0f %6.0f %6d/%d %5d/%d\n", name, median(firstFrame),
                    median(webShown), median(gap), *std::max_element(gap.begin(), gap.end()), median(gapAt),
                    blackReads, reads, runsOver, int(gap.size()));
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 5;
    bool tapping = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--taps") == 0)
            tapping = true;
        else
            rounds = std::max(1, atoi(argv[i]));
    }
    const QDir bin(QCoreApplication::applicationDirPath());
    const QByteArray program = bin.filePath(QStringLiteral("canyon-guide")).toLocal8Bit();
    if (!QFileInfo(QString::fromLocal8Bit(program)).isExecutable()) {
        std::fprintf(stderr, "missing %s\n", program.constData());
        return 1;
    }

    QTemporaryDir home;
    const QString fb = home.path() + QStringLiteral("/fb");
    QDir(home.path()).mkpath(QStringLiteral("fb"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("CANYON_LOOP_PROBE", "10");
    // A display of its own, whose frame buffer is read as a file.
    RealDisplay display;
    if (!display.start(home.path() + QStringLiteral("/display"), fb))
        return 1;

    QProcess server;
    const QByteArray address = startSampleServer(server, bin, home.path() + QStringLiteral("/server"));
    auto stop = [&] {
        server.terminate();
        server.waitForFinished(3000);
        display.stop();
    };
    if (address.isEmpty()) {
        stop();
        return 1;
    }
    const QList<QByteArray> args{program, "--server", address, "--push",
                                 R"({"aps":{"alert":"x"},"aid":"1001"})"};
    const QString frame = fb + QStringLiteral("/Xvfb_screen0");
    // The star in the article's bar: no window manager, the window at the top left.
    QList<QByteArray> taps;
    if (tapping) {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty()) {
            std::fprintf(stderr, "--taps needs xdotool\n");
            stop();
            return 1;
        }
        taps = {xdotool.toLocal8Bit(), "mousemove", "309", "42", "click", "--repeat", "70", "--delay", "100", "1"};
    }

    Figures kept, fresh;
    for (int i = 0; i < 2 * rounds; ++i) {
        const bool freshHome = i % 2 == 1;
        // Each start gets settings and caches of its own, as a first run.
        const QString data = home.path() + QStringLiteral("/run");
        QDir(data).removeRecursively();
        Run run;
        qputenv("XDG_DATA_HOME", (data + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (data + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (data + QStringLiteral("/config")).toUtf8());
        QDir(data).mkpath(QStringLiteral("home"));
        qputenv("HOME", (freshHome ? data + QStringLiteral("/home") : home.path()).toUtf8());
        if (!runOnce(args, frame, taps, &run)) {
            std::fprintf(stderr, "the program did not report in round %d\n", i + 1);
            stop();
            return 1;
        }
        (freshHome ? fresh : kept).add(run);
    }
    stop();

    std::printf("first article at launch (push), real window, 10 s watched, %d rounds each%s:\n", rounds,
                tapping ? ", the star tapped every 0.1 s" : "");
    std::printf("  %-22s %8s %10s %10s %10s %6s %8s %7s\n", "", "frame ms", "web ms", "gap ms", "worst ms",
                "gap at", "black", ">250ms");
    kept.print("one home");
    fresh.print("a new home each");
    std::printf("  (frame: first frame since spawn; web: first web view made to its page loaded; gap: longest\n"
                "   main-loop gap after the first frame, median and worst; black: frame-buffer reads with a\n"
                "   quarter of the window black; >250ms: runs whose longest gap passed the goal)\n");
    for (const auto &[name, f] : {std::pair{"one home", &kept}, std::pair{"a new home each", &fresh}})
        std::printf("  %s: gap ratio to the 250 ms goal: median %.2f, worst %.2f\n", name, median(f->gap) / kGapGoalMs,
                    *std::max_element(f->gap.begin(), f->gap.end()) / kGapGoalMs);
    return 0;
}
