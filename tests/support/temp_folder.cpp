/*
 * TempFolder makes a folder of its own under the system temporary directory and removes it, with
 * all its contents, on destruction. File, Write and Names work inside that folder, and ReadBytes
 * reads any file whole. Failing to make the folder or to write a file throws std::runtime_error,
 * while errors during removal are ignored.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "core/files/paths.h"

namespace kestrune::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // One generator, seeded once, serves every TempFolder, so folders made in one process continue
    // a single sequence of names.
    static std::mt19937_64 generator{std::random_device{}()};
    constexpr int kAttempts = 16;
    const fs::path temporary = fs::temp_directory_path();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "kestrune-%016llx",
                      static_cast<unsigned long long>(generator()));
        const fs::path folder = temporary / name;
        if (fs::create_directory(folder)) {  // false when the name is taken
            Path_ = TextFromPath(folder);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    const fs::path folder = PathFromText(Path_);
    // Owner permissions are added back first, as remove_all cannot clear a folder whose write or
    // search permission a test has taken away.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

std::string TempFolder::File(std::string_view name) const {
    return JoinPath(Path_, name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string target = File(name);
    std::ofstream out(PathFromText(target), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One check after the write covers both a file that failed to open and a failed write.
    if (!out) {
        throw std::runtime_error("cannot write " + target);
    }
    return target;
}

std::vector<std::string> TempFolder::Names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(PathFromText(Path_))) {
        found.push_back(TextFromPath(entry.path().filename()));
    }
    // The names are sorted because directory_iterator gives entries in no set order.
    std::sort(found.begin(), found.end());
    return found;
}

std::string ReadBytes(std::string_view path) {
    std::ifstream in(PathFromText(path), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + std::string(path));
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kestrune::testing
