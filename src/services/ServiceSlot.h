#pragma once

#include <QCoreApplication>
#include <QPointer>

// The current implementation of one hosted client: the one a test installed,
// or else the local stand-in, made on first use and owned by the application.
template <class Service>
class ServiceSlot {
public:
    template <class MakeLocal>
    static Service &get(MakeLocal makeLocal)
    {
        if (s_installed)
            return *s_installed;
        if (!s_local) {
            s_local = makeLocal();
            s_local->setParent(QCoreApplication::instance());
        }
        return *s_local;
    }
    static Service *installed() { return s_installed; }
    // Not owned; a destroyed installed client falls back to the local one.
    static void install(Service *service) { s_installed = service; }

private:
    static inline QPointer<Service> s_installed;
    static inline QPointer<Service> s_local;
};
