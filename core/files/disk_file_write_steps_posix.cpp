// The steps of a whole-file write on a POSIX file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/write_steps.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// How many symbolic links a path may pass through, as the system allows.
constexpr int kMaxLinks = 40;

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// The result of a system call that gives -1 and sets errno on failure.
std::error_code Checked(int result) {
    return result == -1 ? LastError() : std::error_code();
}

// Whether the process may write the existing file, as its effective user: a
// privileged process may write any file.
bool MayWrite(const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
}

}  // namespace

DiskFileWriteSteps::~DiskFileWriteSteps() {
    if (Descriptor_ != -1) {
        close(Descriptor_);
    }
}

std::error_code DiskFileWriteSteps::FindTarget(const fs::path& path, WriteTarget& target) {
    fs::path current = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_type::not_found) {
            target = {current, false, true, false, false};
            return {};
        }
        if (error) {
            return error;
        }
        if (status.type() == fs::file_type::directory) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        if (status.type() != fs::file_type::symlink) {
            const bool regular = status.type() == fs::file_type::regular;
            const bool hardLinked = regular && fs::hard_link_count(current, error) > 1;
            target = {current, true, regular, hardLinked, !MayWrite(current)};
            return error;
        }
        if (links == kMaxLinks) {
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        }
        const fs::path link = fs::read_symlink(current, error);
        if (error) {
            return error;
        }
        // A relative link is relative to the folder that holds it.
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
}

std::error_code DiskFileWriteSteps::CreateNew(const fs::path& path) {
    Descriptor_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return Checked(Descriptor_);
}

// Only a privileged process may give a file away; others may still set a group
// they belong to. What counts is whether the new file ends up with the
// original's owner and group: it may have them already, as a folder's set-group-ID
// bit or a file system without owners gives them.
std::error_code DiskFileWriteSteps::CopyOwner(const fs::path& original) {
    struct stat wanted {};
    if (stat(original.c_str(), &wanted) == -1) {
        return LastError();
    }
    std::error_code refused = Checked(fchown(Descriptor_, wanted.st_uid, wanted.st_gid));
    if (refused) {
        fchown(Descriptor_, static_cast<uid_t>(-1), wanted.st_gid);
    }
    struct stat made {};
    if (fstat(Descriptor_, &made) == -1) {
        return LastError();
    }
    if (made.st_uid == wanted.st_uid && made.st_gid == wanted.st_gid) {
        return {};
    }
    return refused ? refused : std::make_error_code(std::errc::operation_not_permitted);
}

// After the owner, as changing that may clear the set-user-ID and set-group-ID bits.
std::error_code DiskFileWriteSteps::CopyPermissions(const fs::path& original) {
    struct stat status {};
    if (stat(original.c_str(), &status) == -1) {
        return LastError();
    }
    return Checked(fchmod(Descriptor_, status.st_mode & 07777));
}

std::error_code DiskFileWriteSteps::OpenExisting(const fs::path& path) {
    Descriptor_ = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return Checked(Descriptor_);
}

std::error_code DiskFileWriteSteps::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(Descriptor_, bytes.data(), bytes.size());
        if (written == -1) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code DiskFileWriteSteps::Sync() {
    return Checked(fsync(Descriptor_));
}

std::error_code DiskFileWriteSteps::Close() {
    const int result = close(Descriptor_);
    Descriptor_ = -1;
    return Checked(result);
}

std::error_code DiskFileWriteSteps::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::error_code DiskFileWriteSteps::SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor == -1) {
        return LastError();
    }
    // A file system that cannot flush folders says EINVAL; it offers nothing more.
    std::error_code error = Checked(fsync(descriptor));
    if (error == std::errc::invalid_argument) {
        error.clear();
    }
    close(descriptor);
    return error;
}

}  // namespace kestrune
