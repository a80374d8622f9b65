#include "platform/mapped_file.h"

#include <sys/mman.h>

namespace kestrune::platform {

void* MappedFile::Map(std::size_t length) const {
    // MAP_POPULATE reads the pages in and maps them now, instead of one page fault
    // at a time while the bytes are read.
    void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                           static_cast<int>(Handle_), 0);
    return mapping != MAP_FAILED ? mapping : nullptr;
}

void MappedFile::Unmap() const {
    ::munmap(Mapping_, MappedLength_);
}

}  // namespace kestrune::platform
