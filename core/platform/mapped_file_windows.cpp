#include "platform/mapped_file.h"

#include <windows.h>

namespace kestrune::platform {

void* MappedFile::Map(std::size_t length) const {
    // The view keeps the mapping object alive, so its handle is closed at once.
    const HANDLE section = ::CreateFileMappingW(reinterpret_cast<HANDLE>(Handle_), nullptr,
                                                PAGE_READONLY, 0, 0, nullptr);
    if (section == nullptr) {
        return nullptr;
    }
    void* mapping = ::MapViewOfFile(section, FILE_MAP_READ, 0, 0, length);
    ::CloseHandle(section);
    if (mapping != nullptr) {
        // Reads the pages in now, in large requests, instead of one page fault at a
        // time; only a hint, so a failure changes nothing.
        WIN32_MEMORY_RANGE_ENTRY range{mapping, length};
        ::PrefetchVirtualMemory(::GetCurrentProcess(), 1, &range, 0);
    }
    return mapping;
}

void MappedFile::Unmap() const {
    ::UnmapViewOfFile(Mapping_);
}

}  // namespace kestrune::platform
