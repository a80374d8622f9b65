// Removing the temporary files that interrupted saves left beside a file.
#pragma once

#include <chrono>
#include <filesystem>

#include "files/write_steps.h"

namespace kestrune {

// How old a temporary file of a save must be to count as left behind when the
// process that made it cannot be told to have ended.
inline constexpr std::chrono::hours kStaleSaveAge{24};

// Removes the temporary files of saves of `file` that lie beside it and were
// left by a process that has ended, or, when that cannot be told, are older than
// kStaleSaveAge. The files of a save that still runs stay.
void RemoveStaleSaveFiles(FileWriteSteps& steps, const std::filesystem::path& file);

}  // namespace kestrune
