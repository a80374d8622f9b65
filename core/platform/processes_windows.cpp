// Processes on Windows.
#include <windows.h>

#include "platform/processes.h"

namespace kestrune::platform {

std::uint32_t OwnProcessId() {
    return GetCurrentProcessId();
}

// An id that names no process is refused as an invalid parameter; a process of
// another user or a protected one may refuse access, which says nothing. A
// handle may still be held on a process that has exited, so its exit code tells.
ProcessLife LifeOfProcess(std::uint32_t id) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) {
        return GetLastError() == ERROR_INVALID_PARAMETER ? ProcessLife::Ended
                                                         : ProcessLife::Unknown;
    }
    DWORD exitCode = 0;
    const bool known = GetExitCodeProcess(process, &exitCode) != 0;
    CloseHandle(process);
    if (!known) {
        return ProcessLife::Unknown;
    }
    return exitCode == STILL_ACTIVE ? ProcessLife::Running : ProcessLife::Ended;
}

}  // namespace kestrune::platform
