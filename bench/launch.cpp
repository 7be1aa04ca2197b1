// Launch to first frame as a user sees it, on a real display by default: the
// real program started as a process (home shown, its first frame grabbed,
// exit) against two floors built in the same tree, rounds interleaved in one
// run:
//   - bench_bare_window, a plain Qt Widgets window;
//   - bench_web_ready_window, the same window made ready for web content as
//     the app makes its own (shared GL contexts, the GL-capable top level of
//     kit/WebReadyWindow): the floor of any program that embeds the browser
//     engine in its window.
// Wall time from spawn to exit and peak memory (the kernel's ru_maxrss of the
// finished process) are compared; all three print the same line at their
// first frame (see CANYON_FIRST_FRAME_EXIT).
// Then the app runs without exiting at its first frame, ten seconds on the
// home screen (CANYON_LOOP_PROBE), and the memory of its whole process tree,
// browser processes included, is read as it goes: the peak is what a user who
// opens nothing pays.
//   bench_launch [ROUNDS] [--offscreen] [--idle-runs N]
// The real display is a virtual X server with a session bus of its own
// (RealDisplay.h); --offscreen uses Qt's offscreen platform instead, where
// no window has a GL surface.
#include "RealDisplay.h"
#include "SampleServerProcess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTimeGoal = 1.15;
constexpr double kMemoryGoalMiB = 25;
constexpr double kIdleMemoryGoalMiB = 50;
constexpr int kIdleSeconds = 10;

struct Run {
    double wallMs = 0;
    double maxRssMiB = 0;
    double reportedMs = 0;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QByteArray readAll(int fd)
{
    QByteArray printed;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, n);
    return printed;
}

// Spawns `args`, waits for it and returns its figures; false when it did not
// reach its first frame.
bool runOnce(const QList<QByteArray> &args, Run *run)
{
    const double start = nowMs();
    int readFd = -1;
    const pid_t pid = spawnReading(args, &readFd);
    if (pid < 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run->wallMs = nowMs() - start;
    run->maxRssMiB = usage.ru_maxrss / 1024.0;

    const QByteArray printed = readAll(readFd);
    close(readFd);
    static const QRegularExpression line(QStringLiteral("first-frame ms=([0-9.]+)"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(printed));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !m.hasMatch())
        return false;
    run->reportedMs = m.captured(1).toDouble();
    return true;
}

// Every process whose parent is in `tree`, added to it, until none is new.
void addDescendants(QSet<pid_t> &tree)
{
    bool grew = true;
    while (grew) {
        grew = false;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            bool number = false;
            const pid_t pid = entry.toInt(&number);
            if (!number || tree.contains(pid))
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold spaces.
            const QByteArray text = stat.readAll();
            const qsizetype nameEnd = text.lastIndexOf(')');
            const QList<QByteArray> fields = text.mid(nameEnd + 2).split(' ');
            if (fields.size() > 1 && tree.contains(pid_t(fields[1].toInt()))) {
                tree.insert(pid);
                grew = true;
            }
        }
    }
}

double residentMiB(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Proportional set size: pages shared between the processes of the tree
// (the engine's libraries, mapped by the browser and its children) count
// once, split among them.
double proportionalMiB(pid_t pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

struct Idle {
    double peakMiB = 0;
    double peakProportionalMiB = 0;
    int mostProcesses = 0;
    double firstFrameMs = -1;
    double longestGapMs = -1;
};

// The app left on the home screen for kIdleSeconds (its loop probe ends it):
// the resident memory of its whole process tree, read every few
// milliseconds, at its highest.
bool idleOnce(const QList<QByteArray> &args, Idle *idle)
{
    int readFd = -1;
    const pid_t pid = spawnReading(args, &readFd);
    if (pid < 0)
        return false;
    const double start = nowMs();
    int status = 0;
    QSet<pid_t> tree{pid};
    double lookedAt = -1e9;
    double weighedAt = -1e9;
    bool ended = false;
    while (!ended) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        if (nowMs() - start > (kIdleSeconds + 50) * 1000.0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        // New processes are rare: looked for less often than memory is read.
        if (nowMs() - lookedAt >= 100) {
            lookedAt = nowMs();
            addDescendants(tree);
        }
        double sum = 0;
        int alive = 0;
        for (pid_t p : std::as_const(tree)) {
            const double mib = residentMiB(p);
            sum += mib;
            alive += mib > 0;
        }
        idle->peakMiB = std::max(idle->peakMiB, sum);
        idle->mostProcesses = std::max(idle->mostProcesses, alive);
        // Slow to read (the kernel walks every mapping): less often still.
        if (nowMs() - weighedAt >= 250) {
            weighedAt = nowMs();
            double proportional = 0;
            for (pid_t p : std::as_const(tree))
                proportional += proportionalMiB(p);
            idle->peakProportionalMiB = std::max(idle->peakProportionalMiB, proportional);
        }
        QThread::msleep(10);
    }
    const QByteArray printed = readAll(readFd);
    close(readFd);
    static const QRegularExpression line(
        QStringLiteral("loop-probe first-frame-ms=([-0-9.]+) .* longest-gap-ms=([-0-9.]+)"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(printed));
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !m.hasMatch())
        return false;
    idle->firstFrameMs = m.captured(1).toDouble();
    idle->longestGapMs = m.captured(2).toDouble();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

struct Program {
    const char *name;
    QList<QByteArray> args;
    std::vector<double> wall, rss, self;
    Run first;
    void add(const Run &r)
    {
        wall.push_back(r.wallMs);
        rss.push_back(r.maxRssMiB);
        self.push_back(r.reportedMs);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 21;
    int idleRuns = 3;
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--offscreen"))
            offscreen = true;
        else if (!std::strcmp(argv[i], "--idle-runs") && i + 1 < argc)
            idleRuns = std::max(0, atoi(argv[++i]));
        else if (atoi(argv[i]) > 0)
            rounds = atoi(argv[i]);
        else {
            std::fprintf(stderr, "usage: bench_launch [ROUNDS] [--offscreen] [--idle-runs N]\n");
            return 2;
        }
    }
    const QDir bin(QCoreApplication::applicationDirPath());
    const QByteArray program = bin.filePath(QStringLiteral("canyon-guide")).toLocal8Bit();
    const QByteArray bare = bin.filePath(QStringLiteral("bench_bare_window")).toLocal8Bit();
    const QByteArray webReady = bin.filePath(QStringLiteral("bench_web_ready_window")).toLocal8Bit();
    for (const QByteArray &p : {program, bare, webReady}) {
        if (!QFileInfo(QString::fromLocal8Bit(p)).isExecutable()) {
            std::fprintf(stderr, "missing %s\n", p.constData());
            return 1;
        }
    }

    // The programs see the same display and a home of their own.
    QTemporaryDir home;
    RealDisplay display;
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A relay of its own, so a running app never takes the bench's push.
        QDir(home.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toUtf8());
    } else if (!display.start(home.path() + QStringLiteral("/display"))) {
        return 1;
    }
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());

    // The home screen asks the server for its carousel, as it would at a
    // user's start; a local sample server answers.
    QProcess server;
    const QByteArray address = startSampleServer(server, bin, home.path() + QStringLiteral("/server"));
    if (address.isEmpty())
        return 1;
    // A push launch shows the home screen at once, without the launch cover.
    const QList<QByteArray> appArgs{program, "--server", address, "--push", R"({"aps":{}})"};
    Program bareWindow{"plain Qt window", {bare}, {}, {}, {}, {}};
    Program webWindow{"web-ready window", {webReady}, {}, {}, {}, {}};
    Program canyon{"canyon-guide", appArgs, {}, {}, {}, {}};
    Program *const programs[] = {&bareWindow, &webWindow, &canyon};

    // One unmeasured round of each fills the page cache, the font and GL
    // shader caches and the app's kept decoded pictures, as any start after
    // a user's first.
    qputenv("CANYON_FIRST_FRAME_EXIT", "1");
    for (Program *p : programs) {
        if (!runOnce(p->args, &p->first)) {
            std::fprintf(stderr, "%s did not reach its first frame\n", p->name);
            return 1;
        }
    }
    for (int i = 0; i < rounds; ++i) {
        for (Program *p : programs) {
            Run r;
            if (!runOnce(p->args, &r)) {
                std::fprintf(stderr, "%s did not reach its first frame in round %d\n", p->name, i + 1);
                return 1;
            }
            p->add(r);
        }
    }

    // The app left on its home screen.
    qunsetenv("CANYON_FIRST_FRAME_EXIT");
    qputenv("CANYON_LOOP_PROBE", QByteArray::number(kIdleSeconds));
    std::vector<Idle> idles;
    for (int i = 0; i < idleRuns; ++i) {
        Idle idle;
        if (!idleOnce(appArgs, &idle)) {
            std::fprintf(stderr, "canyon-guide did not finish its %d s on the home screen (run %d)\n", kIdleSeconds,
                         i + 1);
            return 1;
        }
        idles.push_back(idle);
    }
    qunsetenv("CANYON_LOOP_PROBE");
    server.terminate();
    server.waitForFinished(3000);

    std::printf("launch to first frame, %s, whole process, median of %d rounds:\n",
                offscreen ? "offscreen platform" : "real display (Xvfb, xcb)", rounds);
    std::printf("                    wall ms   (in-process ms)   peak MiB\n");
    for (const Program *p : programs)
        std::printf("  %-17s %8.2f   %8.2f          %8.1f\n", p->name, median(p->wall), median(p->self),
                    median(p->rss));
    const double aw = median(canyon.wall), am = median(canyon.rss);
    const double bw = median(bareWindow.wall), bm = median(bareWindow.rss);
    const double ww = median(webWindow.wall), wm = median(webWindow.rss);
    std::printf("  against the plain window:     time %.2fx, memory %+.1f MiB\n", aw / bw, am - bm);
    if (offscreen) {
        // No window has a GL surface here: the goals are the real display's.
        std::printf("  against the web-ready window: time %.2fx, memory %+.1f MiB (offscreen it is the plain window;\n"
                    "  the goals, <= %.2fx and <= +%.0f MiB, are measured on the real display)\n",
                    aw / ww, am - wm, kTimeGoal, kMemoryGoalMiB);
    } else {
        std::printf("  against the web-ready window: time %.2fx (goal <= %.2f: %s), memory %+.1f MiB (goal <= +%.0f: "
                    "%s)\n",
                    aw / ww, kTimeGoal, verdict(aw / ww <= kTimeGoal), am - wm, kMemoryGoalMiB,
                    verdict(am - wm <= kMemoryGoalMiB));
    }
    std::printf("  first round (nothing kept yet): plain %.2f ms, web-ready %.2f ms, canyon-guide %.2f ms, one run each\n",
                bareWindow.first.wallMs, webWindow.first.wallMs, canyon.first.wallMs);
    if (idles.empty())
        return 0;

    std::vector<double> peaks, proportional, gaps;
    int processes = 0;
    for (const Idle &idle : idles) {
        peaks.push_back(idle.peakMiB);
        proportional.push_back(idle.peakProportionalMiB);
        gaps.push_back(idle.longestGapMs);
        processes = std::max(processes, idle.mostProcesses);
    }
    const double idlePeak = median(peaks);
    std::printf("canyon-guide on the home screen for %d s from its start, nothing opened, median of %d runs:\n",
                kIdleSeconds,
                int(idles.size()));
    std::printf("  peak memory, whole process tree: %.1f MiB (runs:", idlePeak);
    for (double p : peaks)
        std::printf(" %.1f", p);
    std::printf(")\n  goal <= web-ready window + %.0f MiB = %.1f MiB: %s (%+.1f MiB over the web-ready window)\n",
                kIdleMemoryGoalMiB, wm + kIdleMemoryGoalMiB, verdict(idlePeak <= wm + kIdleMemoryGoalMiB),
                idlePeak - wm);
    std::printf("  the same with shared pages counted once (PSS, read every 250 ms): %.1f MiB\n",
                median(proportional));
    std::printf("  processes in the tree at most: %d (1: no browser process started)\n", processes);
    std::printf("  longest main-loop gap after the first frame: median %.0f ms, worst %.0f ms\n", median(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
    return 0;
}
