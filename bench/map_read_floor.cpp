/*
 * Counts the wall cells of a map file by mapping it read-only with its pages loaded up front, then
 * reading one byte per cell record. An empty file fails the mapping and gives nothing.
 */
#include "bench/map_read_floor.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/map_file_writer.h"

namespace kestrune {

std::optional<std::size_t> ReadFlagBytes(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // MAP_POPULATE loads the pages during the mapping, so the loop below times only the byte
    // reads. The mapping stays valid after the descriptor is closed.
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    ::close(file);
    if (mapping == MAP_FAILED) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const unsigned char*>(mapping);
    std::size_t walls = 0;
    // The flag is the second byte of each record, and the shift keeps only its top bit, 0 or 1.
    for (std::size_t at = tools::kMapHeaderSize + 1; at < size; at += tools::kMapCellSize) {
        walls += bytes[at] >> 7;
    }
    ::munmap(mapping, size);
    return walls;
}

}  // namespace kestrune
