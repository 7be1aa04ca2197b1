#include "core/StoredFile.h"

#include "core/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSaveFile>

namespace kit {

namespace {
StoredFile::MovedAsideHandler g_handler;
QList<QPair<QString, QString>> g_pending;

void tell(const QString &path, const QString &movedTo)
{
    if (g_handler)
        g_handler(path, movedTo);
    else
        g_pending.append({path, movedTo});
}

QString asideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("%1.unreadable-%2").arg(path, stamp);
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = QStringLiteral("%1.unreadable-%2-%3").arg(path, stamp).arg(i);
    return name;
}
}  // namespace

StoredFile::Contents StoredFile::read(const QString &path)
{
    Contents out;
    if (!QFileInfo::exists(path))
        return out;
    // One an earlier run left open to others is closed before it is read.
    PrivateFiles::restrict(path);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        if (error.error == QJsonParseError::NoError && doc.isObject()) {
            out.state = State::Read;
            out.values = doc.object();
            return out;
        }
    }
    f.close();
    const QString aside = moveAside(path);
    if (aside.isEmpty()) {
        out.state = State::Locked;
        return out;
    }
    out.state = State::MovedAside;
    out.movedTo = aside;
    return out;
}

QString StoredFile::moveAside(const QString &path, const QStringList &companionSuffixes)
{
    const QString aside = asideName(path);
    if (!QFile::rename(path, aside))
        return {};
    // Still the user's data, whatever mode an earlier run gave it.
    PrivateFiles::restrict(aside);
    // Beside the file under the name that goes with it, so that the pair
    // still reads together and none of them is taken up by a new file.
    for (const QString &suffix : companionSuffixes) {
        if (QFileInfo::exists(path + suffix) && QFile::rename(path + suffix, aside + suffix))
            PrivateFiles::restrict(aside + suffix);
    }
    tell(path, aside);
    return aside;
}

bool StoredFile::write(const QString &path, const QJsonObject &values, QJsonDocument::JsonFormat format)
{
    if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Before any data: the new file takes the place of the old one with
    // this mode, whatever the old one had.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(QJsonDocument(values).toJson(format)) < 0) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

void StoredFile::setMovedAsideHandler(MovedAsideHandler handler)
{
    g_handler = std::move(handler);
    if (!g_handler)
        return;
    const auto pending = std::exchange(g_pending, {});
    for (const auto &entry : pending)
        g_handler(entry.first, entry.second);
}

}  // namespace kit
