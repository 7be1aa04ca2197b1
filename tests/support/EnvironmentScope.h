#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <optional>
#include <utility>

// Sets or unsets environment variables for its lifetime and puts back what
// was there before.
class EnvironmentScope {
public:
    EnvironmentScope() = default;
    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;
    ~EnvironmentScope()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }

    void set(const char *name, const QByteArray &value)
    {
        save(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char *name)
    {
        m_saved.append({QByteArray(name), qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                          : std::nullopt});
    }
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// A desktop with no web browser and no opener: PATH is an empty folder, and
// nothing names a browser or a desktop whose opener could stand in.
class NoBrowserScope {
public:
    NoBrowserScope()
    {
        env.set("PATH", QFile::encodeName(emptyBin.path()));
        for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "SNAP"})
            env.unset(name);
    }
    // A folder on PATH to put stand-in programs into.
    QString binPath() const { return emptyBin.path(); }

    EnvironmentScope env;

private:
    QTemporaryDir emptyBin;
};
