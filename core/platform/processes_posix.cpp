// Processes on a POSIX system.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/processes.h"

namespace kestrune::platform {

std::uint32_t OwnProcessId() {
    return static_cast<std::uint32_t>(getpid());
}

// Signal 0 only asks whether the process could be signalled: EPERM means it
// runs under another user.
ProcessLife LifeOfProcess(std::uint32_t id) {
    const auto pid = static_cast<pid_t>(id);
    if (pid <= 0 || static_cast<std::uint32_t>(pid) != id) {
        return ProcessLife::Unknown;
    }
    if (kill(pid, 0) == 0 || errno == EPERM) {
        return ProcessLife::Running;
    }
    return errno == ESRCH ? ProcessLife::Ended : ProcessLife::Unknown;
}

}  // namespace kestrune::platform
