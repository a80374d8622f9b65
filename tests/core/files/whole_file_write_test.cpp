#include "core/files/whole_file_write.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>

#include "core/files/file_reading.h"
#include "core/files/interrupted_save.h"
#include "core/files/paths.h"
#include "core/platform/processes.h"
#include "tests/support/failing_write_steps.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::FailingWriteSteps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteStep;
using Names = std::vector<std::string>;

TEST(WriteWholeFile, CreatesOrReplacesTheFileWithExactlyTheBytes) {
    TempFolder folder;
    const std::string path = folder.File("刷怪.txt");
    const std::string bytes("line\r\n\0\xFF", 8);
    ASSERT_TRUE(WriteWholeFile(path, bytes).Ok);
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_TRUE(WriteWholeFile(path, "short").Ok);
    EXPECT_EQ(ReadBytes(path), "short");
    ASSERT_TRUE(WriteWholeFile(path, "").Ok);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Names(), Names{"刷怪.txt"});
}

// Every way a write can fail, on the real disk or at an injected step: each one
// says which step failed, why and where,
// keeps the old file's bytes and leaves no new file behind, except where the
// case says otherwise. The folder holds "spawn.txt" (the old file), "sub" and,
// for a hard-linked file, "twin.txt", a second name of "spawn.txt".
TEST(WriteWholeFile, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    struct Fault {
        WriteStep Step;
        std::errc Error;
    };
    enum class Place { File, Folder };  // the path as given, or the folder it lies in
    constexpr std::string_view kOld = "old bytes";
    constexpr std::string_view kNew = "new bytes, longer than the old";
    struct Case {
        std::string_view What;
        std::optional<std::string_view> Target;  // a name in the folder; none: the path ""
        std::optional<Fault> Injected;           // none: the real disk fails
        WriteFailure Failed;                     // the step the outcome names
        std::optional<std::errc> Error;          // the outcome's error; none: no error
        Place Named;
        bool HardLinked = false;
        std::string_view Left = kOld;  // what "spawn.txt" holds afterwards
        bool CopyKept = false;         // the new bytes stay beside it, named in the outcome
    };
    const Case cases[] = {
        {"a symbolic link that cannot be followed", "spawn.txt",
         Fault{WriteStep::FindTarget, std::errc::too_many_symbolic_link_levels},
         WriteFailure::FindTarget, std::errc::too_many_symbolic_link_levels, Place::File},
        {"read-only folder", "spawn.txt", Fault{WriteStep::CreateNew, std::errc::permission_denied},
         WriteFailure::CreateCopy, std::errc::permission_denied, Place::Folder},
        {"read-only disk", "spawn.txt",
         Fault{WriteStep::CreateNew, std::errc::read_only_file_system}, WriteFailure::CreateCopy,
         std::errc::read_only_file_system, Place::Folder},
        {"the old file's owner and group cannot be kept", "spawn.txt",
         Fault{WriteStep::CopyOwner, std::errc::operation_not_permitted},
         WriteFailure::OwnerNotKept, std::errc::operation_not_permitted, Place::File},
        {"the old file's permissions cannot be given", "spawn.txt",
         Fault{WriteStep::CopyPermissions, std::errc::operation_not_permitted},
         WriteFailure::CopyPermissions, std::errc::operation_not_permitted, Place::File},
        {"disk full half-way through the write", "spawn.txt",
         Fault{WriteStep::Write, std::errc::no_space_on_device}, WriteFailure::Write,
         std::errc::no_space_on_device, Place::File},
        {"disk full when the bytes are flushed to the disk", "spawn.txt",
         Fault{WriteStep::Sync, std::errc::no_space_on_device}, WriteFailure::Sync,
         std::errc::no_space_on_device, Place::File},
        {"an I/O error when the file is closed", "spawn.txt",
         Fault{WriteStep::Close, std::errc::io_error}, WriteFailure::Write, std::errc::io_error,
         Place::File},
        {"the old file cannot be replaced", "spawn.txt",
         Fault{WriteStep::Rename, std::errc::permission_denied}, WriteFailure::Replace,
         std::errc::permission_denied, Place::File},
        // The file has its new name, but the save does not count as done.
        {"the folder cannot be flushed to the disk", "spawn.txt",
         Fault{WriteStep::SyncFolder, std::errc::io_error}, WriteFailure::SyncFolder,
         std::errc::io_error, Place::Folder, false, kNew},
        {"the copy beside a hard-linked file cannot take its name", "spawn.txt",
         Fault{WriteStep::Rename, std::errc::permission_denied}, WriteFailure::CreateCopy,
         std::errc::permission_denied, Place::Folder, true},
        {"the copy beside a hard-linked file cannot be flushed to the disk", "spawn.txt",
         Fault{WriteStep::SyncFolder, std::errc::io_error}, WriteFailure::SyncFolder,
         std::errc::io_error, Place::Folder, true},
        {"a hard-linked file that cannot be opened", "spawn.txt",
         Fault{WriteStep::OpenExisting, std::errc::permission_denied}, WriteFailure::OpenHardLinked,
         std::errc::permission_denied, Place::File, true},
        {"disk full half-way through writing a hard-linked file", "spawn.txt",
         Fault{WriteStep::WriteInPlace, std::errc::no_space_on_device}, WriteFailure::Write,
         std::errc::no_space_on_device, Place::File, true, kNew.substr(0, kNew.size() / 2), true},
        {"a missing folder", "missing/spawn.txt", std::nullopt, WriteFailure::CreateCopy,
         std::errc::no_such_file_or_directory, Place::Folder},
        {"a folder in the file's place", "sub", std::nullopt, WriteFailure::FindTarget,
         std::errc::is_a_directory, Place::File},
        {"a folder's path, ending in a separator", "", std::nullopt, WriteFailure::NoFileName,
         std::nullopt, Place::File},
        {"no path at all", std::nullopt, std::nullopt, WriteFailure::NoFileName, std::nullopt,
         Place::File},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        folder.Write("spawn.txt", kOld);
        fs::create_directory(PathFromText(folder.File("sub")));
        Names names{"spawn.txt", "sub"};
        if (c.HardLinked) {
            fs::create_hard_link(PathFromText(folder.File("spawn.txt")),
                                 PathFromText(folder.File("twin.txt")));
            names.push_back("twin.txt");
        }
        const std::string path = c.Target ? folder.File(*c.Target) : "";

        const WriteOutcome outcome = [&] {
            if (!c.Injected) {
                return WriteWholeFile(path, kNew);
            }
            FailingWriteSteps steps(c.Injected->Step, c.Injected->Error);
            return WriteWholeFile(path, kNew, steps);
        }();

        EXPECT_FALSE(outcome.Ok);
        EXPECT_EQ(outcome.Failure, c.Failed);
        if (c.Error) {
            EXPECT_EQ(outcome.Error, *c.Error) << outcome.Error.message();
        } else {
            EXPECT_FALSE(outcome.Error) << outcome.Error.message();
        }
        const std::string named =
            c.Named == Place::File ? path : TextFromPath(PathFromText(path).parent_path());
        EXPECT_EQ(TextFromPath(outcome.Path), named);
        EXPECT_EQ(ReadBytes(folder.File("spawn.txt")), c.Left);
        if (c.HardLinked) {
            EXPECT_EQ(ReadBytes(folder.File("twin.txt")), c.Left);
        }
        EXPECT_TRUE(fs::is_directory(PathFromText(folder.File("sub"))));
        if (c.CopyKept) {
            const std::string copy = folder.File("spawn.txt.kestrune-bak");
            EXPECT_EQ(ReadBytes(copy), kNew);
            EXPECT_EQ(TextFromPath(outcome.KeptCopy), copy);
            names.insert(names.begin() + 1, "spawn.txt.kestrune-bak");
        } else {
            EXPECT_TRUE(outcome.KeptCopy.empty()) << TextFromPath(outcome.KeptCopy);
        }
        EXPECT_EQ(folder.Names(), names);
    }
}

// A FIFO or a device stays what it is: a save never puts a regular file in its place.
TEST(WriteWholeFile, RefusesToReplaceANonRegularFile) {
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs to make";
#else
    TempFolder folder;
    const std::string fifo = folder.File("MonGen.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const WriteOutcome outcome = WriteWholeFile(fifo, "0 1 1 鸡 1 1 1\r\n");
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(outcome.Failure, WriteFailure::NotRegular);
    EXPECT_TRUE(fs::is_fifo(PathFromText(fifo)));
    EXPECT_EQ(folder.Names(), Names{"MonGen.txt"});
#endif
}

TEST(WriteWholeFile, WritesThroughSymbolicLinksToTheFileTheyEndAt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows writes a symbolic link's own path: making links needs a privilege "
                    "there, and the write steps do not follow them";
#endif
    TempFolder folder;
    fs::create_directory(PathFromText(folder.File("data")));
    const std::string file = folder.Write("data/spawn.txt", "old");
    const fs::path link = PathFromText(folder.File("link.txt"));
    const fs::path chain = PathFromText(folder.File("chain.txt"));
    const fs::path dangling = PathFromText(folder.File("dangling.txt"));
    fs::create_symlink("data/spawn.txt", link);  // relative to the link's folder
    fs::create_symlink(link, chain);             // absolute
    fs::create_symlink("data/new.txt", dangling);

    ASSERT_TRUE(WriteWholeFile(TextFromPath(chain), "new bytes").Ok);
    ASSERT_TRUE(WriteWholeFile(TextFromPath(dangling), "made").Ok);

    EXPECT_EQ(ReadBytes(file), "new bytes");
    EXPECT_EQ(fs::read_symlink(link), "data/spawn.txt");
    EXPECT_EQ(fs::read_symlink(chain), link);
    EXPECT_EQ(ReadBytes(folder.File("data/new.txt")), "made");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(folder.Names(), (Names{"chain.txt", "dangling.txt", "data", "link.txt"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(PathFromText(folder.File("data"))),
                            fs::directory_iterator()),
              2);

    // Links in a circle end nowhere: nothing is written.
    fs::create_symlink("b.txt", PathFromText(folder.File("a.txt")));
    fs::create_symlink("a.txt", PathFromText(folder.File("b.txt")));
    const WriteOutcome loop = WriteWholeFile(folder.File("a.txt"), "x");
    EXPECT_FALSE(loop.Ok);
    EXPECT_EQ(loop.Error, std::errc::too_many_symbolic_link_levels) << loop.Error.message();
    EXPECT_EQ(folder.Names().size(), 6u);
}

TEST(WriteWholeFile, KeepsTheFilesPermissionsOwnerAndGroup) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX permissions, owner or group";
#else
    const bool privileged = geteuid() == 0;
    std::vector<fs::perms> modes{fs::perms(0600), fs::perms(0754), fs::perms(0640)};
    if (privileged) {
        modes.push_back(fs::perms(0444));  // only a privileged process may write it
    }
    for (const fs::perms mode : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        TempFolder folder;
        const std::string path = folder.Write("spawn.txt", "old");
        fs::permissions(PathFromText(path), mode);
        // Only a privileged process can give a file to someone else, and keep it theirs.
        constexpr uid_t kOwner = 4321;
        constexpr gid_t kGroup = 8765;
        if (privileged) {
            ASSERT_EQ(chown(path.c_str(), kOwner, kGroup), 0);
        }

        ASSERT_TRUE(WriteWholeFile(path, "new").Ok);

        EXPECT_EQ(ReadBytes(path), "new");
        EXPECT_EQ(fs::status(PathFromText(path)).permissions(), mode);
        if (privileged) {
            struct stat status {};
            ASSERT_EQ(stat(path.c_str(), &status), 0);
            EXPECT_EQ(status.st_uid, kOwner);
            EXPECT_EQ(status.st_gid, kGroup);
        }
    }
#endif
}

TEST(WriteWholeFile, WritesAHardLinkedFileInPlaceSoEveryNameKeepsIt) {
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old bytes, long ones");
    const std::string twin = folder.File("twin.txt");
    fs::create_hard_link(PathFromText(path), PathFromText(twin));
    fs::permissions(PathFromText(path), fs::perms(0640));

    ASSERT_TRUE(WriteWholeFile(path, "new").Ok);
    EXPECT_EQ(ReadBytes(twin), "new");
    ASSERT_TRUE(WriteWholeFile(twin, "newer").Ok);
    EXPECT_EQ(ReadBytes(path), "newer");

    EXPECT_TRUE(fs::equivalent(PathFromText(path), PathFromText(twin)));
#ifndef _WIN32
    // MinGW's standard library counts one name for every file, and Windows files
    // have no mode bits.
    EXPECT_EQ(fs::hard_link_count(PathFromText(path)), 2u);
    EXPECT_EQ(fs::status(PathFromText(path)).permissions(), fs::perms(0640));
#endif
    EXPECT_EQ(folder.Names(), (Names{"spawn.txt", "twin.txt"}));
}

// The new file's data reaches the disk before it takes the old file's name, and
// the folder's entries after; a hard-linked file is overwritten only once a
// complete copy is on the disk.
TEST(WriteWholeFile, FlushesTheDataBeforeTheNameChangesAndTheFolderAfter) {
    class RecordingSteps : public DiskFileWriteSteps {
    public:
        std::vector<std::string> Steps;

        std::error_code CreateNew(const fs::path& path) override {
            return Record("CreateNew", DiskFileWriteSteps::CreateNew(path));
        }
        std::error_code CopyOwner(const fs::path& original) override {
            return Record("CopyOwner", DiskFileWriteSteps::CopyOwner(original));
        }
        std::error_code CopyPermissions(const fs::path& original) override {
            return Record("CopyPermissions", DiskFileWriteSteps::CopyPermissions(original));
        }
        std::error_code OpenExisting(const fs::path& path) override {
            return Record("OpenExisting", DiskFileWriteSteps::OpenExisting(path));
        }
        std::error_code Write(std::string_view bytes) override {
            return Record("Write", DiskFileWriteSteps::Write(bytes));
        }
        std::error_code Sync() override { return Record("Sync", DiskFileWriteSteps::Sync()); }
        std::error_code Close() override { return Record("Close", DiskFileWriteSteps::Close()); }
        std::error_code Rename(const fs::path& from, const fs::path& to) override {
            return Record("Rename", DiskFileWriteSteps::Rename(from, to));
        }
        std::error_code SyncFolder(const fs::path& folder) override {
            return Record("SyncFolder", DiskFileWriteSteps::SyncFolder(folder));
        }
        void Remove(const fs::path& path) override {
            Record("Remove", {});
            DiskFileWriteSteps::Remove(path);
        }

    private:
        std::error_code Record(std::string step, std::error_code error) {
            Steps.push_back(std::move(step));
            return error;
        }
    };
    TempFolder folder;
    RecordingSteps steps;
    ASSERT_TRUE(WriteWholeFile(folder.File("new.txt"), "x", steps).Ok);
    // The last step removes a copy that an earlier, broken-off save left.
    EXPECT_EQ(steps.Steps,
              (Names{"CreateNew", "Write", "Sync", "Close", "Rename", "SyncFolder", "Remove"}));

    steps.Steps.clear();
    ASSERT_TRUE(WriteWholeFile(folder.File("new.txt"), "y", steps).Ok);
    EXPECT_EQ(steps.Steps, (Names{"CreateNew", "CopyOwner", "CopyPermissions", "Write", "Sync",
                                  "Close", "Rename", "SyncFolder", "Remove"}));

    // A hard-linked file keeps its own owner: the copy, named and on the disk
    // before the file is overwritten, goes once the file is flushed.
    steps.Steps.clear();
    fs::create_hard_link(PathFromText(folder.File("new.txt")), PathFromText(folder.File("twin")));
    ASSERT_TRUE(WriteWholeFile(folder.File("new.txt"), "z", steps).Ok);
    EXPECT_EQ(steps.Steps,
              (Names{"CreateNew", "CopyPermissions", "Write", "Sync", "Close", "Rename",
                     "SyncFolder", "OpenExisting", "Write", "Sync", "Close", "Remove"}));
}

TEST(WriteWholeFile, TriesAnotherTemporaryNameWhenOneIsTaken) {
    // Refuses the first temporary name as taken, then behaves like the disk.
    class OneNameTaken : public DiskFileWriteSteps {
    public:
        std::error_code CreateNew(const fs::path& path) override {
            if (Refused_.empty()) {
                Refused_ = path;
                return std::make_error_code(std::errc::file_exists);
            }
            EXPECT_NE(path, Refused_);
            return DiskFileWriteSteps::CreateNew(path);
        }

    private:
        fs::path Refused_;
    };
    TempFolder folder;
    OneNameTaken steps;
    ASSERT_TRUE(WriteWholeFile(folder.File("a.txt"), "x", steps).Ok);
    EXPECT_EQ(ReadBytes(folder.File("a.txt")), "x");
}

// A write that breaks off, wherever it does, leaves the old file, or, when the
// bytes were going over a hard-linked file itself, the complete new content in
// the visible copy beside it that the outcome names; never part of the new bytes
// under a name that claims them whole.
TEST(WriteWholeFile, AWriteThatBreaksOffLeavesTheOldFileOrTheWholeNewOne) {
    constexpr std::string_view kOld = "old bytes";
    constexpr std::string_view kNew = "the new bytes, longer than the old ones";
    const struct {
        std::string_view What;
        bool HardLinked;
        WriteStep Step;
    } targets[] = {
        {"a plain file", false, WriteStep::Write},
        {"the copy of a hard-linked file", true, WriteStep::Write},
        {"a hard-linked file itself", true, WriteStep::WriteInPlace},
    };
    for (const auto& target : targets) {
        for (const testing::WriteFault& fault : testing::kWriteFaults) {
            SCOPED_TRACE(std::string(target.What) + ", " + std::string(fault.What));
            TempFolder folder;
            const std::string path = folder.Write("spawn.txt", kOld);
            Names names{"spawn.txt"};
            if (target.HardLinked) {
                fs::create_hard_link(PathFromText(path), PathFromText(folder.File("twin.txt")));
                names.push_back("twin.txt");
            }
            FailingWriteSteps steps(target.Step, fault.Error, fault.Written);

            const WriteOutcome outcome = WriteWholeFile(path, kNew, steps);

            EXPECT_FALSE(outcome.Ok);
            EXPECT_EQ(outcome.Failure, WriteFailure::Write);
            EXPECT_EQ(outcome.Error, fault.Error) << outcome.Error.message();
            EXPECT_EQ(TextFromPath(outcome.Path), path);
            if (target.Step == WriteStep::WriteInPlace) {
                const std::string copy = folder.File("spawn.txt.kestrune-bak");
                EXPECT_EQ(TextFromPath(outcome.KeptCopy), copy);
                EXPECT_EQ(ReadBytes(copy), kNew);
                EXPECT_EQ(InterruptedSaveCopy(path), copy);
                names.insert(names.begin() + 1, "spawn.txt.kestrune-bak");
            } else {
                EXPECT_EQ(ReadBytes(path), kOld);
                EXPECT_TRUE(outcome.KeptCopy.empty());
                EXPECT_EQ(InterruptedSaveCopy(path), std::nullopt);
            }
            EXPECT_EQ(folder.Names(), names);
        }
    }
}

// While a hard-linked file is written over, the visible copy beside it already
// holds the complete new content; once the file is done, the copy is gone.
TEST(WriteWholeFile, TheCopyBesideAHardLinkedFileLastsWhileTheFileIsWritten) {
    class WatchingSteps : public DiskFileWriteSteps {
    public:
        explicit WatchingSteps(std::string copy) : Copy_(std::move(copy)) {}
        std::vector<std::optional<std::string>> Seen;  // the copy's bytes at each step in place

        std::error_code OpenExisting(const fs::path& path) override {
            InPlace_ = true;
            Look();
            return DiskFileWriteSteps::OpenExisting(path);
        }
        std::error_code Write(std::string_view bytes) override {
            if (InPlace_) {
                Look();
            }
            return DiskFileWriteSteps::Write(bytes);
        }

    private:
        void Look() {
            Seen.push_back(FileExists(Copy_) ? std::optional(ReadBytes(Copy_)) : std::nullopt);
        }
        std::string Copy_;
        bool InPlace_ = false;
    };
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    fs::create_hard_link(PathFromText(path), PathFromText(folder.File("twin.txt")));
    WatchingSteps steps(folder.File("spawn.txt.kestrune-bak"));

    ASSERT_TRUE(WriteWholeFile(path, "new bytes", steps).Ok);

    using Seen = std::vector<std::optional<std::string>>;
    EXPECT_EQ(steps.Seen, (Seen{"new bytes", "new bytes"}));
    EXPECT_EQ(ReadBytes(folder.File("twin.txt")), "new bytes");
    EXPECT_EQ(folder.Names(), (Names{"spawn.txt", "twin.txt"}));
    EXPECT_EQ(InterruptedSaveCopy(path), std::nullopt);
}

TEST(WriteWholeFile, ASuccessfulSaveRemovesACopyAnEarlierOneLeft) {
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "half of th");
    const std::string copy = folder.Write("spawn.txt.kestrune-bak", "half of the new");
    EXPECT_EQ(InterruptedSaveCopy(path), copy);
    // Found through a symbolic link too, beside the file it ends at.
#ifndef _WIN32
    fs::create_symlink("spawn.txt", PathFromText(folder.File("link.txt")));
    EXPECT_EQ(InterruptedSaveCopy(folder.File("link.txt")), copy);
    fs::remove(PathFromText(folder.File("link.txt")));
#endif

    ASSERT_TRUE(WriteWholeFile(path, "newer").Ok);

    EXPECT_EQ(folder.Names(), Names{"spawn.txt"});
    EXPECT_EQ(InterruptedSaveCopy(path), std::nullopt);
}

// The temporary files that saves of the same file left behind are removed when
// the process that made them has ended, or, when that cannot be told, once they
// are old; those of a save that still runs, and every other file, stay.
TEST(WriteWholeFile, RemovesTheTemporaryFilesOfSavesThatNoLongerRun) {
    constexpr std::uint32_t kEnded = 4000001;
    constexpr std::uint32_t kUntold = 4000002;
    // Tells of the two made-up processes; asks the system of every other.
    class MadeUpProcesses : public DiskFileWriteSteps {
    public:
        platform::ProcessLife LifeOfProcess(std::uint32_t id) override {
            if (id == kEnded) {
                return platform::ProcessLife::Ended;
            }
            if (id == kUntold) {
                return platform::ProcessLife::Unknown;
            }
            return DiskFileWriteSteps::LifeOfProcess(id);
        }
    };
    const std::string running = std::to_string(platform::OwnProcessId());
    const auto temporary = [](std::string_view process) {
        return ".spawn.txt.kestrune-" + std::string(process) + "-0123456789abcdef.tmp";
    };
    const struct {
        std::string Name;
        bool Old;
        bool Stays;
    } files[] = {
        {temporary(std::to_string(kEnded)), false, false},
        {temporary(running), true, true},
        {temporary(std::to_string(kUntold)), false, true},
        {".spawn.txt.kestrune-" + std::to_string(kUntold) + "-abc.tmp", true, false},
        // The names that earlier versions gave, which carry no process.
        {".spawn.txt.fedcba9876543210.tmp", true, false},
        {".spawn.txt.0123456789abcdef.tmp", false, true},
        // Only a save's own names.
        {".spawn.txt.kestrune-" + std::to_string(kEnded) + "-xyz.tmp", true, true},
        {".spawn.txt.kestrune--0123.tmp", true, true},
        {".spawn.txt.0123456789abcdeg.tmp", true, true},
        {".other.txt.kestrune-" + std::to_string(kEnded) + "-0123.tmp", true, true},
        {"spawn.txt.kestrune-" + std::to_string(kEnded) + "-0123.tmp", true, true},
    };
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    Names staying{"spawn.txt"};
    for (const auto& file : files) {
        const fs::path made = PathFromText(folder.Write(file.Name, "left"));
        if (file.Old) {
            fs::last_write_time(made, fs::file_time_type::clock::now() - std::chrono::hours(25));
        }
        if (file.Stays) {
            staying.push_back(file.Name);
        }
    }
    std::sort(staying.begin(), staying.end());
    MadeUpProcesses steps;

    ASSERT_TRUE(WriteWholeFile(path, "new", steps).Ok);

    EXPECT_EQ(folder.Names(), staying);
    EXPECT_EQ(ReadBytes(path), "new");
}

#ifndef _WIN32
// Runs `body` in a child process, as an unprivileged user when this one is
// privileged, and gives the value it returns (0 to 125).
int RunUnprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(126);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

// The outcome's failure and error as one number for an exit status.
int FailureCode(const WriteOutcome& outcome, WriteFailure expected, std::errc error) {
    if (outcome.Failure != expected) {
        return 1;
    }
    return outcome.Error == error ? 0 : 2;
}
#endif

// A file that the process may not write is refused before anything is written,
// even where the folder would let a new file take its name. Where permissions
// bind is up to the system; the refusal itself is WriteWholeFile's.
TEST(WriteWholeFile, RefusesAFileThatMayNotBeWritten) {
    // Reports the target read-only, and notes whether a new file was made.
    class ReadOnlyTarget : public DiskFileWriteSteps {
    public:
        bool Created = false;
        std::error_code FindTarget(const fs::path& path, WriteTarget& target) override {
            const std::error_code error = DiskFileWriteSteps::FindTarget(path, target);
            target.ReadOnly = true;
            return error;
        }
        std::error_code CreateNew(const fs::path& path) override {
            Created = true;
            return DiskFileWriteSteps::CreateNew(path);
        }
    };
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard-linked" : "one name");
        TempFolder folder;
        const std::string path = folder.Write("spawn.txt", "old");
        Names names{"spawn.txt"};
        if (hardLinked) {
            fs::create_hard_link(PathFromText(path), PathFromText(folder.File("twin.txt")));
            names.push_back("twin.txt");
        }
        ReadOnlyTarget steps;
        const WriteOutcome outcome = WriteWholeFile(path, "new", steps);
        EXPECT_EQ(outcome.Failure, WriteFailure::ReadOnly);
        EXPECT_EQ(outcome.Error, std::errc::permission_denied);
        EXPECT_EQ(TextFromPath(outcome.Path), path);
        EXPECT_FALSE(steps.Created);
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(folder.Names(), names);
    }

    // On the disk: a file without write permission (as an unprivileged user,
    // for whom permissions bind), or with the read-only attribute on Windows.
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    fs::permissions(PathFromText(folder.Path()), fs::perms::all);
    fs::permissions(PathFromText(path), fs::perms(0444));
#ifdef _WIN32
    const WriteOutcome outcome = WriteWholeFile(path, "new");
    EXPECT_EQ(outcome.Failure, WriteFailure::ReadOnly);
#else
    EXPECT_EQ(RunUnprivileged([&] {
                  return FailureCode(WriteWholeFile(path, "new"), WriteFailure::ReadOnly,
                                     std::errc::permission_denied);
              }),
              0);
#endif
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Names(), Names{"spawn.txt"});
    fs::permissions(PathFromText(path), fs::perms(0644));
}

// A process that may write a file but not give a new one its owner does not
// replace it: the file would change hands.
TEST(WriteWholeFile, RefusesToReplaceAFileWhoseOwnerCannotBeKept) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX owner; ReplaceFileW keeps their security";
#else
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a privileged process can make a file that someone else owns";
    }
    TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    fs::permissions(PathFromText(folder.Path()), fs::perms::all);
    fs::permissions(PathFromText(path), fs::perms(0666));
    ASSERT_EQ(chown(path.c_str(), 4321, 8765), 0);

    EXPECT_EQ(RunUnprivileged([&] {
                  return FailureCode(WriteWholeFile(path, "new"), WriteFailure::OwnerNotKept,
                                     std::errc::operation_not_permitted);
              }),
              0);

    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Names(), Names{"spawn.txt"});
    // Written in place, a hard-linked file keeps its owner by itself.
    fs::create_hard_link(PathFromText(path), PathFromText(folder.File("twin.txt")));
    EXPECT_EQ(RunUnprivileged([&] { return WriteWholeFile(path, "new").Ok ? 0 : 1; }), 0);
    EXPECT_EQ(ReadBytes(folder.File("twin.txt")), "new");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
#endif
}

}  // namespace
}  // namespace kestrune
