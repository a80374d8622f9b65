/*
 * Turns the reasons a file read or map open was refused into English for the command line's
 * messages. ReadFailureText words a plain read failure. NoMapText wraps it for map files and adds
 * its own wording for refusals that are not about reading. RecordKindNote and SayCannotRead format
 * the record-size note and a complete "cannot read" line.
 */
#include "cli/read_failure_text.h"

#include <cstdint>

namespace kestrune::cli {

namespace {

// Only FIFOs, devices and sockets get a named kind; every other kind gives an empty suffix, so the
// text reads just "not a regular file".
std::string KindText(FileKind kind) {
    switch (kind) {
        case FileKind::Fifo:
            return " (a FIFO)";
        case FileKind::Device:
            return " (a device)";
        case FileKind::Socket:
            return " (a socket)";
        case FileKind::Regular:
        case FileKind::Folder:
        case FileKind::Other:
            break;
    }
    return {};
}

std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    // Whole mebibytes are shown as such: 268435456 gives "256 MiB", while 1048577 or 1000 stay in
    // bytes.
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadFailureText(const ReadFailure& failure) {
    // A missing file and a folder are worded alike on every system; other reasons
    // are the system's own.
    switch (failure.Refusal) {
        case ReadRefusal::NotFound:
            return std::make_error_code(std::errc::no_such_file_or_directory).message();
        case ReadRefusal::NotRegular:
            if (failure.Kind == FileKind::Folder) {
                return std::make_error_code(std::errc::is_a_directory).message();
            }
            return "not a regular file" + KindText(failure.Kind);
        case ReadRefusal::TooLarge:
            return "larger than " + SizeText(failure.Limit);
        case ReadRefusal::None:
        case ReadRefusal::Unreadable:
            break;
    }
    // For an unreadable file, or for no refusal at all, the recorded system error's message is
    // used when there is one, and a fixed fallback when there is none.
    return failure.Error ? failure.Error.message() : "cannot be read";
}

std::string NoMapText(const OpenedMapFile& map, std::string_view path) {
    const std::string quoted = "'" + std::string(path) + "'";
    switch (map.Refusal) {
        case MapRefusal::FileNotFound:
        case MapRefusal::Unreadable:
            return "cannot read " + quoted + ": " + ReadFailureText(map.Failure);
        case MapRefusal::Map2010:
            return quoted + " is a map of the Map 2010 Ver 1.0 format, which is not supported";
        case MapRefusal::None:
        case MapRefusal::NotAMap:
        case MapRefusal::TooLarge:
        case MapRefusal::OutOfMemory:
            break;
    }
    // NotAMap, TooLarge, OutOfMemory and None all share this wording; None is reached when the
    // header passed but the map itself could not be loaded.
    return quoted + " is no map file";
}

std::string RecordKindNote(const OpenedMapFile& map) {
    // There is no note unless the file was read by its size rather than by the record size its
    // header names.
    if (!map.KindBySize) {
        return {};
    }
    return "'" + map.Path + "' names " + std::to_string(map.KindBySize->HeaderRecordSize) +
           "-byte records in its header, but its size fits " +
           std::to_string(map.KindBySize->FileRecordSize) + "-byte records: read as those";
}

bool SayCannotRead(std::ostream& err, std::string_view command, std::string_view what,
                   std::string_view path, std::string_view reason) {
    err << "kestrune-cli " << command << ": cannot read ";
    // An empty `what` or `reason` is dropped together with its space or colon; the MAP-folder
    // check passes no reason, so its line ends at the quoted path.
    if (!what.empty()) {
        err << what << ' ';
    }
    err << "'" << path << "'";
    if (!reason.empty()) {
        err << ": " << reason;
    }
    err << '\n';
    // This is always false, so ReadServerData can `return SayCannotRead(...)` straight from its
    // bool result.
    return false;
}

}  // namespace kestrune::cli
