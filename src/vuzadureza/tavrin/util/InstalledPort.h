#pragma once

#include <utility>

namespace vuzadureza::tavrin::util {

// The one installed implementation of a port (a small interface through which the
// model reaches the application): the application installs it at start-up, tests
// install a fake. A port derives from InstalledPort of itself. The installer keeps
// ownership; nullptr means none is installed.
template <typename Port>
class InstalledPort
{
public:
    // The installed implementation, or nullptr while none is installed.
    static Port* current() { return sCurrent; }
    // Installs an implementation (nullptr removes it) and answers the previous one.
    static Port* setCurrent(Port* aPort) { return std::exchange(sCurrent, aPort); }

private:
    static inline Port* sCurrent = nullptr;
};

// Installs a port implementation for a scope and puts the previous one back.
template <typename Port>
class ScopedPort
{
public:
    explicit ScopedPort(Port* aPort) : mPrevious(Port::setCurrent(aPort)) {}
    ScopedPort(const ScopedPort&) = delete;
    ScopedPort& operator=(const ScopedPort&) = delete;
    ~ScopedPort() { Port::setCurrent(mPrevious); }

private:
    Port* mPrevious;
};

} // namespace vuzadureza::tavrin::util
