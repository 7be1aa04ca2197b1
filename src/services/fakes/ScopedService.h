#pragma once

// Installs a client (normally a recording fake) as the current one for a
// scope and puts the previous one back afterwards.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(Service *service) : m_previous(Service::installed()) { Service::install(service); }
    ~ScopedService() { Service::install(m_previous); }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

private:
    Service *m_previous;
};
