// The real POSIX write steps flush the folder once the new file has the target's
// name. The test links with -Wl,--wrap=fsync: every fsync of the program comes here
// first, which notes what the descriptor is, then flushes it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/files/whole_file_write.h"
#include "tests/support/temp_folder.h"

namespace {

// What a flushed descriptor was, and which file the watched name held then.
struct Flush {
    struct stat Flushed {};
    ino_t NamedFile = 0;
};

std::vector<Flush>& Flushes() {
    static std::vector<Flush> flushes;
    return flushes;
}

std::string& WatchedName() {
    static std::string name;
    return name;
}

}  // namespace

extern "C" int __real_fsync(int descriptor);

extern "C" int __wrap_fsync(int descriptor) {
    Flush flush;
    if (fstat(descriptor, &flush.Flushed) == 0) {
        struct stat named {};
        if (stat(WatchedName().c_str(), &named) == 0) {
            flush.NamedFile = named.st_ino;
        }
        Flushes().push_back(flush);
    }
    return __real_fsync(descriptor);
}

namespace kestrune {
namespace {

TEST(DiskFileWriteSteps, FlushTheFolderAfterTheNewFileTakesTheName) {
    testing::TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    WatchedName() = path;
    Flushes().clear();

    ASSERT_TRUE(WriteWholeFile(path, "new").Ok);

    struct stat file {};
    struct stat holder {};
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    ASSERT_EQ(stat(folder.Path().c_str(), &holder), 0);
    ASSERT_EQ(Flushes().size(), 2u);
    // First the new file's bytes, before it has the name.
    const Flush& bytes = Flushes()[0];
    EXPECT_TRUE(S_ISREG(bytes.Flushed.st_mode));
    EXPECT_EQ(bytes.Flushed.st_ino, file.st_ino);
    EXPECT_NE(bytes.NamedFile, file.st_ino);
    // Then the folder that holds it, once the name is the new file's.
    const Flush& entries = Flushes()[1];
    EXPECT_TRUE(S_ISDIR(entries.Flushed.st_mode));
    EXPECT_EQ(entries.Flushed.st_dev, holder.st_dev);
    EXPECT_EQ(entries.Flushed.st_ino, holder.st_ino);
    EXPECT_EQ(entries.NamedFile, file.st_ino);
}

// A hard-linked file: the copy's bytes reach the disk, then the folder with the
// copy's name in it, and only then is the file itself flushed, the copy still
// there; the copy goes afterwards.
TEST(DiskFileWriteSteps, FlushTheCopyOfAHardLinkedFileBeforeTheFileItself) {
    testing::TempFolder folder;
    const std::string path = folder.Write("spawn.txt", "old");
    ASSERT_EQ(link(path.c_str(), folder.File("twin.txt").c_str()), 0);
    WatchedName() = folder.File("spawn.txt.kestrune-bak");
    Flushes().clear();

    ASSERT_TRUE(WriteWholeFile(path, "new").Ok);

    struct stat file {};
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    ASSERT_EQ(Flushes().size(), 3u);
    const Flush& copy = Flushes()[0];
    const Flush& entries = Flushes()[1];
    const Flush& inPlace = Flushes()[2];
    EXPECT_TRUE(S_ISREG(copy.Flushed.st_mode));
    EXPECT_NE(copy.Flushed.st_ino, file.st_ino);
    EXPECT_EQ(copy.NamedFile, 0u);  // not yet named
    EXPECT_TRUE(S_ISDIR(entries.Flushed.st_mode));
    EXPECT_EQ(entries.NamedFile, copy.Flushed.st_ino);
    EXPECT_EQ(inPlace.Flushed.st_ino, file.st_ino);
    EXPECT_EQ(inPlace.NamedFile, copy.Flushed.st_ino);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"spawn.txt", "twin.txt"}));
}

}  // namespace
}  // namespace kestrune
