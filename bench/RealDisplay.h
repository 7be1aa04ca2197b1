#pragma once

// A real display for the benches that start the program: a virtual X server
// (Xvfb) on a display number it picks itself, a session bus of its own and a
// private runtime folder, as a desktop session has and as the real-window
// tests set up (tests/window/session.sh). Programs spawned after start()
// inherit it through the environment.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

// Spawns `args` (searched on PATH) with stderr to /dev/null, stdout to
// `stdoutFd` (or /dev/null when negative) and `extraFd`, when given, as
// descriptor 5; -1 when it could not start.
inline pid_t spawnProcess(const QList<QByteArray> &args, int stdoutFd, int extraFd = -1)
{
    std::vector<char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, 5);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Spawns `args` with its standard output on a pipe; the read end goes to
// `*readFd`, for the caller to read and close. -1 when it could not start.
inline pid_t spawnReading(const QList<QByteArray> &args, int *readFd)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = spawnProcess(args, out[1]);
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return -1;
    }
    *readFd = out[0];
    return pid;
}

class RealDisplay {
public:
    RealDisplay() = default;
    RealDisplay(const RealDisplay &) = delete;
    RealDisplay &operator=(const RealDisplay &) = delete;
    ~RealDisplay() { stop(); }

    // Starts the display and the bus with their files under `dir`, and sets
    // DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR for what is
    // spawned next. With `frameBufferDir`, Xvfb keeps its screen there as an
    // XWD file (Xvfb_screen0). False, having said why, when one did not start.
    bool start(const QString &dir, const QString &frameBufferDir = {})
    {
        const QString runtime = dir + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("WAYLAND_DISPLAY");

        // Xvfb writes the display number it took on descriptor 5.
        int numberPipe[2];
        if (pipe(numberPipe) != 0)
            return false;
        QList<QByteArray> xvfb{"Xvfb", "-displayfd", "5", "-screen", "0", "800x900x24", "-nolisten", "tcp"};
        if (!frameBufferDir.isEmpty())
            xvfb << "-fbdir" << frameBufferDir.toLocal8Bit();
        m_xvfb = spawnProcess(xvfb, -1, numberPipe[1]);
        close(numberPipe[1]);
        char number[32] = {};
        const ssize_t got = m_xvfb > 0 ? read(numberPipe[0], number, sizeof number - 1) : -1;
        close(numberPipe[0]);
        if (got <= 0) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return false;
        }
        qputenv("DISPLAY", ":" + QByteArray(number).trimmed());

        // Without a session bus libdbus forks a bus of its own (X11
        // autolaunch) when the window is first shown, and the start waits.
        const QByteArray bus = (runtime + QStringLiteral("/bus")).toLocal8Bit();
        m_bus = spawnProcess({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus}, -1);
        for (int i = 0; i < 100 && m_bus > 0 && !QFileInfo::exists(QString::fromLocal8Bit(bus)); ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(QString::fromLocal8Bit(bus))) {
            std::fprintf(stderr, "the session bus did not start\n");
            return false;
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus);
        return true;
    }

    void stop()
    {
        for (pid_t *p : {&m_bus, &m_xvfb}) {
            if (*p > 0) {
                kill(*p, SIGTERM);
                waitpid(*p, nullptr, 0);
                *p = -1;
            }
        }
    }

private:
    pid_t m_xvfb = -1;
    pid_t m_bus = -1;
};
