#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace kit {

// A JSON object kept in a file of the user's (settings, secrets): written
// atomically and readable by the user only. A file that is there but cannot be
// read is moved aside with the time in its name, never overwritten, and the
// user is told once through the handler the app installs.
class StoredFile {
public:
    enum class State {
        Missing,     // no file yet: start empty
        Read,        // read whole
        MovedAside,  // unreadable, now under `movedTo`: start empty
        Locked,      // unreadable and could not be moved: writes are refused
    };
    struct Contents {
        State state = State::Missing;
        QJsonObject values;
        QString movedTo;
    };

    static Contents read(const QString &path);
    static bool write(const QString &path, const QJsonObject &values,
                      QJsonDocument::JsonFormat format = QJsonDocument::Indented);

    // Moves a damaged file of the user's aside under a name with the time, with
    // the companions a library keeps beside it (`path` + suffix) renamed to
    // match, and tells the handler of `path`. The new name, or empty when the
    // file could not be moved.
    static QString moveAside(const QString &path, const QStringList &companionSuffixes = {});

    // Told of every file moved aside; files moved before a handler exists are
    // handed to it as soon as it is installed. An empty handler uninstalls.
    using MovedAsideHandler = std::function<void(const QString &path, const QString &movedTo)>;
    static void setMovedAsideHandler(MovedAsideHandler handler);
};

}  // namespace kit
