/*
 * Cuts loader lines into fields the way the server loaders do. Lines are trimmed of blank and
 * control bytes. A FieldCursor then walks a view of the line, skipping runs of separators before
 * each field and taking one separator after it. Every field is a view into the caller's text, so
 * that text must outlive the fields.
 */
#include "server/loader_fields.h"

#include "spawns/spawn_lines.h"

namespace kestrune {

std::string_view TrimLoaderLine(std::string_view line) {
    // Bytes are compared unsigned, so GBK bytes of 0x80 and up are not taken for control
    // characters.
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') {
        line.remove_prefix(1);
    }
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') {
        line.remove_suffix(1);
    }
    return line;
}

bool IsSkippedLine(std::string_view trimmed) {
    return trimmed.empty() || trimmed.front() == ';';
}

std::string_view FieldCursor::Rest(std::string_view separators) const {
    const std::size_t start = Rest_.find_first_not_of(separators);
    // When only separators or nothing is left, this gives an empty view, which Next and NextName
    // then return as the field.
    return start == std::string_view::npos ? std::string_view() : Rest_.substr(start);
}

std::string_view FieldCursor::Next(std::string_view separators) {
    Rest_ = Rest(separators);
    const std::size_t end = Rest_.find_first_of(separators);
    const std::string_view field = Rest_.substr(0, end);
    // For "a,,b" with "," the first call gives "a" and leaves ",b"; the next call skips that comma
    // and gives "b".
    Rest_.remove_prefix(end == std::string_view::npos ? Rest_.size() : end + 1);
    return field;
}

std::string_view FieldCursor::NextName(std::string_view separators) {
    Rest_ = Rest(separators);
    if (!Rest_.starts_with('"')) {
        return Next(separators);
    }
    const std::size_t close = Rest_.find('"', 1);
    // With no closing quote, the name runs from after the opening quote to the end of the text.
    const std::string_view name =
        Rest_.substr(1, close == std::string_view::npos ? close : close - 1);
    // The cursor resumes right after the closing quote, so text glued to it, as in "a"b, comes
    // next as the field "b".
    Rest_.remove_prefix(close == std::string_view::npos ? Rest_.size() : close + 1);
    return name;
}

LoaderNumber ReadLoaderNumber(std::string_view field) {
    const std::optional<std::int32_t> number = WholeNumber(field);
    // Any text WholeNumber rejects gives Value 0 and Clean false.
    return number ? LoaderNumber{*number, true} : LoaderNumber{};
}

}  // namespace kestrune
