/*
 * Builds and parses the names of the files a save leaves beside its target. The visible copy is
 * the target's name plus a fixed ending. The hidden temporary file is a dot, the target's name, a
 * mark, the writing process id and a hex suffix. ParseTemporarySaveName reverses
 * TemporarySavePath, and also accepts the unmarked 16-hex-digit form, which yields no process.
 */
#include "files/save_file_names.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "files/paths.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCopyEnding = ".kestrune-bak";
constexpr std::string_view kMark = "kestrune-";
constexpr std::string_view kEnding = ".tmp";
constexpr std::size_t kOldSuffixLength = 16;

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A process id written in decimal, with nothing else.
std::optional<std::uint32_t> ProcessId(std::string_view text) {
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Rejects overflow, trailing characters and a leading zero, including a lone "0", so each id
    // has one spelling: "123" gives 123, while "0123" and "12x" give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('0')) {
        return std::nullopt;
    }
    return id;
}

}  // namespace

fs::path SaveCopyPath(const fs::path& file) {
    fs::path copy = file;
    copy += PathFromText(kCopyEnding);
    return copy;
}

fs::path TemporarySavePath(const fs::path& file, std::uint32_t process, std::string_view suffix) {
    const std::string name = "." + TextFromPath(file.filename()) + "." + std::string(kMark) +
                             std::to_string(process) + "-" + std::string(suffix) +
                             std::string(kEnding);
    return file.parent_path() / PathFromText(name);
}

std::optional<TemporarySave> ParseTemporarySaveName(const fs::path& file, const fs::path& name) {
    const std::string prefix = "." + TextFromPath(file.filename()) + ".";
    const std::string text = TextFromPath(name);
    std::string_view rest = text;
    if (!rest.starts_with(prefix) || !rest.ends_with(kEnding)) {
        return std::nullopt;
    }
    // Keeps the middle part: for file "a.txt", the name ".a.txt.kestrune-42-ff.tmp" leaves
    // "kestrune-42-ff".
    rest = rest.substr(prefix.size(), rest.size() - prefix.size() - kEnding.size());
    if (!rest.starts_with(kMark)) {
        if (rest.size() == kOldSuffixLength && IsHex(rest)) {
            return TemporarySave{};
        }
        return std::nullopt;
    }
    rest.remove_prefix(kMark.size());
    // Splits at the first dash; the size check is needed because IsHex accepts empty text, so
    // "42-" is refused while "42-ff" gives process 42.
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || rest.size() == dash + 1 ||
        !IsHex(rest.substr(dash + 1))) {
        return std::nullopt;
    }
    const auto process = ProcessId(rest.substr(0, dash));
    if (!process) {
        return std::nullopt;
    }
    return TemporarySave{process};
}

}  // namespace kestrune
