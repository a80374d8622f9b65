#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/files.h"

namespace kestrune::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestrune-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempFolder::file(std::string_view name) const {
    return JoinPath(path_, name);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const std::string target = file(name);
    std::ofstream out(PathFromText(target), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + target);
    }
    return target;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(PathFromText(path_))) {
        found.push_back(TextFromPath(entry.path().filename()));
    }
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
