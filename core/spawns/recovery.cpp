/*
 * Keeps one recovery file per spawn file in the recovery folder, named after the spawn file plus a
 * hash of its full path. WriteRecovery stores a header line, the spawn path and the text.
 * FindRecovery and AllRecoveries read them back through ReadRecovery, which rejects any file
 * lacking the header or the newline that ends the path. IsNewerThanFile and DifferingLines help
 * decide whether a recovery is worth offering.
 */
#include "spawns/recovery.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "files/file_reading.h"
#include "files/paths.h"
#include "files/user_config_folder.h"
#include "text/lines.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// A recovery file: this first line, the spawn file's path on the second, then the text.
constexpr std::string_view kMagic = "Kestrune recovery 1\n";
// AllRecoveries reads only files with this extension, so other files in the folder are skipped.
constexpr std::string_view kExtension = ".recovery";

// The file's name: its spawn file's name, readable, and a hash of the whole path,
// so that files of the same name in other folders keep their own recovery.
std::string RecoveryName(std::string_view filePath) {
    // A list without a spawn file hashes the empty path, so all such lists share one recovery
    // name.
    const std::string name = filePath.empty() ? std::string("untitled") : FileNameOf(filePath);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(std::hash<std::string_view>{}(filePath)));
    return name + "-" + hash + std::string(kExtension);
}

std::string RecoveryPathFor(std::string_view filePath) {
    return JoinPath(RecoveryFolder(), RecoveryName(filePath));
}

std::optional<Recovery> ReadRecovery(const fs::path& path) {
    const std::string text = TextFromPath(path);
    const std::optional<std::string> bytes = ReadWholeFile(text);
    if (!bytes || !bytes->starts_with(kMagic)) {
        return std::nullopt;
    }
    // The spawn path ends at the first newline after the header; everything after it, newlines
    // included, is the text.
    const std::size_t pathEnd = bytes->find('\n', kMagic.size());
    if (pathEnd == std::string::npos) {
        return std::nullopt;
    }
    std::error_code error;
    Recovery recovery;
    recovery.FilePath = bytes->substr(kMagic.size(), pathEnd - kMagic.size());
    recovery.Text = bytes->substr(pathEnd + 1);
    // With an error code, a failed lookup gives file_time_type::min() instead of throwing, so such
    // a recovery sorts last.
    recovery.Written = fs::last_write_time(path, error);
    recovery.RecoveryPath = text;
    return recovery;
}

}  // namespace

std::string RecoveryFolder() {
    if (const auto& folder = ScopedRecoveryFolder::Folder()) {
        return *folder;
    }
    const std::string config = UserConfigFolder();
    return config.empty() ? std::string() : JoinPath(config, "recovery");
}

WriteOutcome WriteRecovery(std::string_view filePath, std::string_view text) {
    std::error_code ignored;  // a folder that cannot be made fails the write below
    fs::create_directories(PathFromText(RecoveryFolder()), ignored);
    std::string bytes(kMagic);
    bytes.append(filePath).append("\n").append(text);
    return WriteWholeFile(RecoveryPathFor(filePath), bytes);
}

std::optional<Recovery> FindRecovery(std::string_view filePath) {
    std::optional<Recovery> recovery = ReadRecovery(PathFromText(RecoveryPathFor(filePath)));
    // Rejects a file found under this name whose stored path belongs to a different spawn file.
    if (!recovery || recovery->FilePath != filePath) {
        return std::nullopt;
    }
    return recovery;
}

std::vector<Recovery> AllRecoveries() {
    std::vector<Recovery> recoveries;
    std::error_code error;
    // With an error code, a missing or unreadable folder ends the loop at once and yields no
    // recoveries.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(PathFromText(RecoveryFolder()), error)) {
        if (entry.path().extension() == fs::path(kExtension)) {
            if (std::optional<Recovery> recovery = ReadRecovery(entry.path())) {
                recoveries.push_back(std::move(*recovery));
            }
        }
    }
    std::sort(recoveries.begin(), recoveries.end(),
              [](const Recovery& a, const Recovery& b) { return a.Written > b.Written; });
    return recoveries;
}

void RemoveRecovery(std::string_view filePath) {
    std::error_code ignored;  // none to remove is the usual case
    fs::remove(PathFromText(RecoveryPathFor(filePath)), ignored);
}

bool IsNewerThanFile(const Recovery& recovery) {
    if (recovery.FilePath.empty()) {
        return true;
    }
    std::error_code error;
    const fs::file_time_type changed = fs::last_write_time(PathFromText(recovery.FilePath), error);
    // A spawn file whose time cannot be read, as when it is gone, counts as older than the
    // recovery.
    return error || recovery.Written > changed;
}

std::size_t DifferingLines(std::string_view text, std::string_view other) {
    // Each line adds one for every copy in text and subtracts one for every copy in other; for
    // example, a,b against a,c leaves b at 1 and c at -1, giving 2.
    std::map<std::string, long> balance;
    for (const std::string& line : SplitLines(text)) {
        ++balance[line];
    }
    for (const std::string& line : SplitLines(other)) {
        --balance[line];
    }
    std::size_t differing = 0;
    for (const auto& [line, count] : balance) {
        differing += static_cast<std::size_t>(count < 0 ? -count : count);
    }
    return differing;
}

}  // namespace kestrune
