/*
 * Scans the target's folder for names that parse as its temporary save files and removes those
 * judged stale. A named process decides when its life is known; otherwise the file's age, measured
 * against kStaleSaveAge, decides.
 */
#include "files/stale_save_files.h"

#include "files/save_file_names.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

bool IsStale(FileWriteSteps& steps, const fs::path& path, const TemporarySave& save) {
    if (save.Process) {
        switch (steps.LifeOfProcess(*save.Process)) {
            case platform::ProcessLife::Running:
                return false;
            case platform::ProcessLife::Ended:
                return true;
            case platform::ProcessLife::Unknown:
                break;
        }
    }
    // Reached for unmarked names and for unknown processes; an unknown age keeps the file.
    const auto age = steps.Age(path);
    return age && *age > kStaleSaveAge;
}

}  // namespace

void RemoveStaleSaveFiles(FileWriteSteps& steps, const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const fs::path& name : steps.FolderNames(folder)) {
        const auto save = ParseTemporarySaveName(file, name);
        if (save && IsStale(steps, file.parent_path() / name, *save)) {
            steps.Remove(file.parent_path() / name);
        }
    }
}

}  // namespace kestrune
