#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

// Every entry under `root` that is not the user's only (a folder not 0700, a
// file not 0600), as "path mode", paths relative to `root`; the root itself
// counts when `withRoot`. An entry gone between listing and looking (a file
// the browser engine removed meanwhile) counts as a fault only when
// `goneIsFault`.
inline QStringList openEntries(const QString &root, bool withRoot = true, bool goneIsFault = true)
{
    QStringList found;
    QStringList paths;
    if (withRoot)
        paths << root;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    const QDir base(root);
    for (const QString &path : paths) {
        const QString shown = base.relativeFilePath(path);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            if (goneIsFault)
                found << shown + QStringLiteral(" gone");
            continue;
        }
        const mode_t mode = st.st_mode & 07777;
        const bool ok = S_ISDIR(st.st_mode) ? mode == 0700 : S_ISREG(st.st_mode) ? mode == 0600 : true;
        if (!ok)
            found << QStringLiteral("%1 %2").arg(shown).arg(mode, 4, 8, QLatin1Char('0'));
    }
    return found;
}
