/*
 * Reads a whole regular file: the path is opened through the platform layer, a failed open becomes
 * a ReadFailure, and an open file is read in growing buffers, then closed. Text reading decodes
 * those bytes and splits them into lines. The Optional wrappers keep the value and drop the
 * reason.
 */
#include "files/file_reading.h"

#include <algorithm>
#include <filesystem>

#include "files/paths.h"
#include "text/gbk.h"
#include "text/lines.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The first read's size when the file claims to be empty, as /proc's files do.
constexpr std::size_t kFirstGuess = 64 * 1024;

// Only the refusal and error are set; Kind and Limit keep their defaults.
ReadFailure Refused(ReadRefusal refusal, std::error_code error = {}) {
    ReadFailure failure;
    failure.Refusal = refusal;
    failure.Error = error;
    return failure;
}

ReadFailure TooLarge(std::uint64_t limit) {
    ReadFailure failure = Refused(ReadRefusal::TooLarge);
    failure.Limit = limit;
    return failure;
}

// Reads the open file to its end, at most limit + 1 bytes: a file that claims
// one size and has another (it grows, or the system does not know) is still
// refused past the limit.
ReadResult<std::string> ReadOpenFile(const platform::OpenedRegularFile& file, std::uint64_t limit) {
    ReadResult<std::string> result;
    // The claimed size refuses a large file before any byte is read.
    if (file.Size > limit) {
        result.Failure = TooLarge(limit);
        return result;
    }
    std::string& bytes = result.Value;
    // A claimed 100 bytes gives a 101-byte buffer: reading 100 leaves got below the size and ends
    // the read, while reading 101 means the file grew, and the loop goes on.
    std::uint64_t wanted = file.Size > 0 ? file.Size + 1 : kFirstGuess;
    std::size_t got = 0;
    for (;;) {
        // Capped at limit + 1, so one byte past the limit is enough to tell that the file is too
        // large.
        bytes.resize(static_cast<std::size_t>(std::min(wanted, limit + 1)));
        std::error_code error;
        const std::optional<std::size_t> n =
            platform::ReadFileAt(file.Handle, got, {bytes.data() + got, bytes.size() - got}, error);
        if (!n) {
            result.Failure = Refused(ReadRefusal::Unreadable, error);
            bytes.clear();
            return result;
        }
        got += *n;
        // A read that leaves the buffer unfilled is taken as the end of the file.
        if (got < bytes.size()) {
            bytes.resize(got);
            return result;
        }
        // The buffer is full here, so got > limit means it reached limit + 1 bytes.
        if (got > limit) {
            result.Failure = TooLarge(limit);
            bytes.clear();
            return result;
        }
        // Doubles the buffer: after 65536 bytes, the next buffer holds 131072.
        wanted = std::uint64_t{got} * 2;
    }
}

}  // namespace

ReadFailure OpenFailure(const platform::OpenedRegularFile& opened) {
    if (opened.Handle != platform::kNoFileHandle) {
        return {};
    }
    if (opened.Kind != FileKind::Regular) {
        ReadFailure failure = Refused(ReadRefusal::NotRegular, opened.Error);
        failure.Kind = opened.Kind;
        return failure;
    }
    // ENOTDIR also counts as missing: a part of the path is not a folder, so nothing is at the
    // path.
    const bool missing = opened.Error == std::errc::no_such_file_or_directory ||
                         opened.Error == std::errc::not_a_directory;
    return Refused(missing ? ReadRefusal::NotFound : ReadRefusal::Unreadable, opened.Error);
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(PathFromText(path), error);
}

ReadResult<std::string> ReadFileBytes(std::string_view path, std::uint64_t limit) {
    const platform::OpenedRegularFile file = platform::OpenRegularFile(PathFromText(path));
    if (file.Handle == platform::kNoFileHandle) {
        return {OpenFailure(file)};
    }
    ReadResult<std::string> result = ReadOpenFile(file, limit);
    // The file is closed whether reading succeeded or not.
    platform::CloseFile(file.Handle);
    return result;
}

ReadResult<std::vector<std::string>> ReadTextFileLines(std::string_view path, std::uint64_t limit) {
    const ReadResult<std::string> bytes = ReadFileBytes(path, limit);
    if (!bytes.Ok()) {
        return {bytes.Failure};
    }
    // A failure is passed on with an empty list of lines.
    return {{}, SplitLines(DecodeTextFile(bytes.Value))};
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    return ReadFileBytes(path).Optional();
}

std::optional<std::vector<std::string>> ReadTextLines(std::string_view path) {
    return ReadTextFileLines(path).Optional();
}

}  // namespace kestrune
