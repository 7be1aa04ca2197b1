// Launch to first frame as a user sees it: the real program started as a
// process (home shown, its first frame grabbed, exit) against a bare Qt
// Widgets window program built in the same tree, alternately, in one run.
// Wall time from spawn to exit and peak memory (the kernel's ru_maxrss of the
// finished process) are compared; both programs print the same line at
// their first frame (see CANYON_FIRST_FRAME_EXIT).
//   bench_launch [ROUNDS]
#include "SampleServerProcess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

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

// Spawns `argv`, waits for it and returns its figures; false when it did not
// reach its first frame.
bool runOnce(const QList<QByteArray> &args, Run *run)
{
    std::vector<char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const double start = nowMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run->wallMs = nowMs() - start;
    run->maxRssMiB = usage.ru_maxrss / 1024.0;

    QByteArray printed;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, n);
    close(out[0]);
    static const QRegularExpression line(QStringLiteral("first-frame ms=([0-9.]+)"));
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(printed));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !m.hasMatch())
        return false;
    run->reportedMs = m.captured(1).toDouble();
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QDir bin(QCoreApplication::applicationDirPath());
    const QByteArray program = bin.filePath(QStringLiteral("canyon-guide")).toLocal8Bit();
    const QByteArray bare = bin.filePath(QStringLiteral("bench_bare_window")).toLocal8Bit();
    for (const QByteArray &p : {program, bare}) {
        if (!QFileInfo(QString::fromLocal8Bit(p)).isExecutable()) {
            std::fprintf(stderr, "missing %s\n", p.constData());
            return 1;
        }
    }

    // Both programs see the same display and a home of their own.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    // A relay of its own, so a running app never takes the bench's push.
    QDir(home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toUtf8());
    qputenv("CANYON_FIRST_FRAME_EXIT", "1");

    // The home screen asks the server for its carousel, as it would at a
    // user's start; a local sample server answers.
    QProcess server;
    const QByteArray address = startSampleServer(server, bin, home.path() + QStringLiteral("/server"));
    if (address.isEmpty())
        return 1;
    // A push launch shows the home screen at once, without the launch cover.
    const QList<QByteArray> appArgs{program, "--server", address, "--push",
                                    R"({"aps":{}})"};
    const QList<QByteArray> bareArgs{bare};

    // One unmeasured round of each fills the page cache, the font cache and
    // the app's kept decoded pictures, as any start after a user's first.
    Run firstBare, firstApp;
    if (!runOnce(bareArgs, &firstBare) || !runOnce(appArgs, &firstApp)) {
        std::fprintf(stderr, "a program did not reach its first frame\n");
        return 1;
    }
    std::vector<double> bareWall, bareRss, bareSelf, appWall, appRss, appSelf;
    for (int i = 0; i < rounds; ++i) {
        Run b, a;
        if (!runOnce(bareArgs, &b) || !runOnce(appArgs, &a)) {
            std::fprintf(stderr, "a program did not reach its first frame in round %d\n", i + 1);
            return 1;
        }
        bareWall.push_back(b.wallMs);
        bareRss.push_back(b.maxRssMiB);
        bareSelf.push_back(b.reportedMs);
        appWall.push_back(a.wallMs);
        appRss.push_back(a.maxRssMiB);
        appSelf.push_back(a.reportedMs);
    }
    server.terminate();
    server.waitForFinished(3000);

    const double bw = median(bareWall), aw = median(appWall);
    const double bm = median(bareRss), am = median(appRss);
    std::printf("launch to first frame, whole process, median of %d rounds:\n", rounds);
    std::printf("                  wall ms   (in-process ms)   peak MiB\n");
    std::printf("  bare Qt window  %8.2f   %8.2f          %8.1f\n", bw, median(bareSelf), bm);
    std::printf("  canyon-guide    %8.2f   %8.2f          %8.1f\n", aw, median(appSelf), am);
    std::printf("  time ratio      %8.2f   (goal <= 1.50)\n", aw / bw);
    std::printf("  memory over bare %+7.1f MiB (goal <= +20)\n", am - bm);
    std::printf("  first round (nothing kept yet): bare %.2f ms, canyon-guide %.2f ms, one run each\n",
                firstBare.wallMs, firstApp.wallMs);
    return 0;
}
