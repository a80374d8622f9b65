// Processes by their id: the program's own, and whether another still runs.
#pragma once

#include <cstdint>

namespace kestrune::platform {

enum class ProcessLife {
    Running,
    Ended,    // no process has the id
    Unknown,  // the system does not tell
};

std::uint32_t OwnProcessId();

ProcessLife LifeOfProcess(std::uint32_t id);

}  // namespace kestrune::platform
