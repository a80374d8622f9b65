/*
 * Replaces a file's whole content by writing the bytes to a new, randomly named hidden file beside
 * the target and then renaming it over the target. Each step goes through a FileWriteSteps object:
 * DiskFileWriteSteps uses C stdio and platform calls, and the three-argument WriteWholeFile takes
 * any other implementation. The order is always create, write, close, rename. Failures become a
 * message in the WriteOutcome, and a temporary that was created is removed when a later step
 * fails.
 */
#include <cerrno>
#include <cstdio>
#include <random>

#include "files.h"
#include "platform/file_open.h"
#include "platform/file_replace.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The error of the last failed C library call, or a general I/O error when
// the library did not say.
std::error_code LastError() {
    return std::error_code(errno != 0 ? errno : static_cast<int>(std::errc::io_error),
                           std::generic_category());
}

std::string RandomSuffix() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    // Zero-padded to 16 hex digits, which with the terminating NUL fill the 17-byte buffer
    // exactly; a 64-bit value never needs more.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return text;
}

std::string Describe(std::string_view what, const fs::path& path, std::error_code error) {
    return std::string(what) + " \"" + TextFromPath(path) + "\": " + error.message();
}

// Creates a new file with an unused name beside `target`.
std::error_code CreateTemporaryBeside(const fs::path& target, FileWriteSteps& steps,
                                      fs::path& temporary) {
    constexpr int kAttempts = 16;
    std::error_code error;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Target notes.ini gives a name such as .notes.ini.00a3f1c2b4d5e6f7.tmp in the target's
        // own folder, so the later rename stays inside one folder.
        fs::path name = ".";
        name += target.filename();
        name += ".";
        name += RandomSuffix();
        name += ".tmp";
        temporary = target.parent_path() / name;
        error = steps.CreateNew(temporary);
        // Only a name clash leads to another try; success or any other error ends the loop at
        // once, and after 16 clashes the last file_exists is returned.
        if (error != std::errc::file_exists) {
            return error;
        }
    }
    return error;
}

// Writes the bytes to the new file and closes it, closing it even when the
// write failed; the first error counts.
std::error_code WriteAndClose(FileWriteSteps& steps, std::string_view bytes) {
    const std::error_code writeError = steps.Write(bytes);
    const std::error_code closeError = steps.Close();
    return writeError ? writeError : closeError;
}

}  // namespace

DiskFileWriteSteps::~DiskFileWriteSteps() {
    if (File_ != nullptr) {
        std::fclose(File_);
    }
}

std::error_code DiskFileWriteSteps::CreateNew(const fs::path& path) {
    // errno is cleared before each C call so that LastError reports this call's error and not one
    // left over from an earlier call.
    errno = 0;
    File_ = platform::CreateNewFile(path);
    return File_ != nullptr ? std::error_code() : LastError();
}

std::error_code DiskFileWriteSteps::Write(std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), File_) == bytes.size();
    return written ? std::error_code() : LastError();
}

std::error_code DiskFileWriteSteps::Close() {
    errno = 0;
    // The flush surfaces buffered write failures; its error wins, and fclose still runs so the
    // handle is released either way.
    const bool flushed = std::fflush(File_) == 0;
    std::error_code error = flushed ? std::error_code() : LastError();
    errno = 0;
    if (std::fclose(File_) != 0 && !error) {
        error = LastError();
    }
    // Cleared so that the destructor does not close the handle a second time.
    File_ = nullptr;
    return error;
}

std::error_code DiskFileWriteSteps::Rename(const fs::path& from, const fs::path& to) {
    return platform::ReplaceAtomically(from, to);
}

void DiskFileWriteSteps::Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes) {
    DiskFileWriteSteps steps;
    return WriteWholeFile(path, bytes, steps);
}

WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes, FileWriteSteps& steps) {
    const fs::path target = PathFromText(path);
    if (!target.has_filename()) {
        return {false, std::string("no file name in \"").append(path).append("\"")};
    }
    fs::path temporary;
    if (const std::error_code error = CreateTemporaryBeside(target, steps, temporary)) {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        return {false, Describe("cannot create a file in", folder, error)};
    }
    std::error_code error = WriteAndClose(steps, bytes);
    WriteOutcome outcome;
    if (error) {
        outcome = {false, Describe("cannot write", target, error)};
    } else if ((error = steps.Rename(temporary, target))) {
        outcome = {false, Describe("cannot replace", target, error)};
    }
    // Remove ignores its own errors, so the outcome keeps the message of the step that failed.
    if (!outcome.Ok) {
        steps.Remove(temporary);
    }
    return outcome;
}

}  // namespace kestrune
