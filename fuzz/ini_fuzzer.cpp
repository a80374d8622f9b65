// INI files of any content: reading never fails, and a write makes the value
// read back while every other key keeps the value it had.
//
// Input: section, NUL, key, NUL, value, NUL, then the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ini.h"
#include "core/text/gbk.h"
#include "core/text/lines.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::IsValidUtf8;
using kestrune::fuzz::Require;

constexpr std::string_view kBlanks = " \t";
constexpr std::size_t kMostNamesChecked = 4;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Text that a GBK file stores unchanged.
bool SurvivesGbk(std::string_view text) {
    return IsValidUtf8(text) && kestrune::BytesToText(kestrune::TextToBytes(text)) == text;
}

// A section name that its own section line gives back.
bool IsWritableSection(std::string_view section) {
    return SurvivesGbk(section) && section.find(']') == std::string_view::npos;
}

// A key whose line reads as a key line and not as a section line.
bool IsWritableKey(std::string_view key) {
    return SurvivesGbk(key) && key.find('=') == std::string_view::npos &&
           !Trimmed(key).starts_with('[');
}

// A value that reads back as written: reading drops blanks at the ends and a
// pair of enclosing quotes.
bool ReadsBackUnchanged(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return SurvivesGbk(value) && Trimmed(value) == value && !quoted;
}

// The names of the sections and of the keys that the file's lines hold, a few
// of each, as candidates for the keys that a write must leave alone.
void CollectNames(std::string_view bytes, std::vector<std::string>& sections,
                  std::vector<std::string>& keys) {
    for (const std::string& line : kestrune::SplitLines(kestrune::BytesToText(bytes))) {
        const std::string_view trimmed = Trimmed(line);
        const std::size_t close = trimmed.find(']');
        if (trimmed.starts_with('[') && close != std::string_view::npos) {
            if (sections.size() < kMostNamesChecked) {
                sections.emplace_back(trimmed.substr(1, close - 1));
            }
        } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            if (keys.size() < kMostNamesChecked) {
                keys.push_back(line.substr(0, equals));
            }
        }
    }
}

void CheckWrite(std::string_view file, std::string_view section, std::string_view key,
                std::string_view value) {
    const std::optional<std::string> written = kestrune::WithIniValue(file, section, key, value);
    const bool refused = HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value);
    Require(written.has_value() == !refused, "a write is refused exactly for a line break");
    if (!written) {
        return;
    }
    // Names that the file cannot hold as they are (a key that reads as a section
    // line, say) are the caller's to avoid; the program writes fixed names.
    if (!IsWritableSection(section) || !IsWritableKey(key)) {
        return;
    }
    if (ReadsBackUnchanged(value)) {
        Require(kestrune::IniValue(*written, section, key) == value, "the value reads back");
    }
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    CollectNames(file, sections, keys);
    for (const std::string& otherSection : sections) {
        for (const std::string& otherKey : keys) {
            if (SameName(otherSection, section) && SameName(otherKey, key)) {
                continue;
            }
            Require(kestrune::IniValue(*written, otherSection, otherKey) ==
                        kestrune::IniValue(file, otherSection, otherKey),
                    "every other key keeps its value");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = kestrune::fuzz::SplitFields(kestrune::fuzz::AsBytes(data, size), 4);
    const std::string_view section = fields[0];
    const std::string_view key = fields[1];
    const std::string_view value = fields[2];
    const std::string_view file = fields[3];
    Require(IsValidUtf8(kestrune::IniValue(file, section, key)),
            "values read are whole characters");
    CheckWrite(file, section, key, value);
    return 0;
}
