#pragma once

#include <QString>

class QFile;

namespace kit {

// What the app keeps of the user's (settings, local databases, logs, caches)
// is readable by the user only: files 0600, folders 0700, whatever the
// process umask, and put right where an earlier run left them open.
class PrivateFiles {
public:
    // From now on the process creates files and folders for the user only,
    // whoever writes them: the browser engine and the libraries keep files of
    // their own that no writer of ours sees. Called once, first thing at start.
    static void restrictProcess();

    // Makes `dir` and its missing parents 0700, and sets an existing `dir`
    // of the user's to 0700 (not a shared one such as /tmp). False if it is
    // not a folder afterwards.
    static bool makeFolder(const QString &dir);
    // Creates an empty `file` 0600 when it is missing, or sets it to 0600.
    static bool makeFile(const QString &file);
    // Sets `file` to 0600 when it is there; true when it is missing.
    static bool restrict(const QString &file);
    // Opens `file` for appending, creating it 0600 (and its folder 0700).
    static bool openForAppend(QFile &file);
};

}  // namespace kit
