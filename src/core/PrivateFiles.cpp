#include "core/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
}  // namespace

void PrivateFiles::restrictProcess()
{
    ::umask(077);
}

bool PrivateFiles::makeFolder(const QString &dir)
{
    if (dir.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    // Each missing part is made 0700 as it is created, not opened up first.
    qsizetype at = 0;
    while (at >= 0) {
        at = clean.indexOf(QLatin1Char('/'), at + 1);
        const QString part = at < 0 ? clean : clean.left(at);
        if (::mkdir(QFile::encodeName(part).constData(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    const QByteArray name = QFile::encodeName(clean);
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // A folder of ours an earlier run made open is closed; a shared one
    // (sticky, such as /tmp) or someone else's is left as it is.
    if ((st.st_mode & 07777) != kFolderMode && st.st_uid == ::geteuid() && !(st.st_mode & S_ISVTX))
        ::chmod(name.constData(), kFolderMode);
    return true;
}

bool PrivateFiles::makeFile(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, kFileMode) == 0;
    ::close(fd);
    return ok;
}

bool PrivateFiles::restrict(const QString &file)
{
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & 07777) == kFileMode || ::chmod(name.constData(), kFileMode) == 0;
}

bool PrivateFiles::openForAppend(QFile &file)
{
    if (!makeFolder(QFileInfo(file.fileName()).absolutePath()))
        return false;
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0)
        return false;
    // A file an earlier run made is put right too.
    if (::fchmod(fd, kFileMode) != 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace kit
