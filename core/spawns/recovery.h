// Recovery files: the unsaved text of a spawn list, written a few seconds after each
// edit to a folder of the user's, one file for each spawn file (and one for a list
// that has none), so that a crash or a power cut loses at most those seconds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/scoped_folder_override.h"
#include "files/whole_file_write.h"

namespace kestrune {

// The folder that ScopedRecoveryFolder sets, else "recovery" in the user's
// configuration folder; "" when there is none.
std::string RecoveryFolder();

// Points RecoveryFolder elsewhere while the object lives: the window passes the
// toolkit's data folder, tests a temporary one.
using ScopedRecoveryFolder = ScopedFolderOverride<class RecoveryFolderTag>;

struct Recovery {
    std::string FilePath;  // the spawn file it belongs to; "" for a list without one
    std::string Text;      // the list's text as the window held it
    std::filesystem::file_time_type Written{};
    std::string RecoveryPath;  // where it is kept
};

// Writes the list's text for the spawn file at `filePath` ("" for none), replacing
// the one written before. The folder is made when it is missing.
WriteOutcome WriteRecovery(std::string_view filePath, std::string_view text);

// The recovery of the spawn file at `filePath` ("" for a list without one), if any.
std::optional<Recovery> FindRecovery(std::string_view filePath);

// Every readable recovery in the folder, the newest first.
std::vector<Recovery> AllRecoveries();

// Removes the recovery of the spawn file at `filePath`, if any.
void RemoveRecovery(std::string_view filePath);

// True when the recovery was written after the spawn file was last changed, or the
// spawn file is gone.
bool IsNewerThanFile(const Recovery& recovery);

// How many lines one text has that the other lacks, counted both ways: a line that
// moved counts nowhere, a changed line twice.
std::size_t DifferingLines(std::string_view text, std::string_view other);

}  // namespace kestrune
