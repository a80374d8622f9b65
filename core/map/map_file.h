// Opening a ".MAP" file: found as FindFileInAnyCase finds it, its header checked against
// the file's length before anything else is read, then its records mapped into
// memory (see platform::MappedFile) instead of copied.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_reading.h"
#include "map/map_records.h"
#include "platform/mapped_file.h"

namespace kestrune {

// Why a map file gives no map.
enum class MapRefusal {
    None,          // it gives one
    FileNotFound,  // no file at the path, nor one named in other letter case
    Unreadable,    // the file cannot be opened or read, or is no regular file
    NotAMap,       // too short for a header, no title, no cells or records missing
    Map2010,       // a file of the "Map 2010 Ver 1.0" format, which holds no such records
    TooLarge,      // more cells in width or height than a picture is made for
    OutOfMemory,   // no memory for the records or the picture
};

// A file read with another record kind than its header names, as its size fits
// that kind exactly (see RecordSizeForFileSize).
struct RecordKindBySize {
    std::size_t HeaderRecordSize = 0;  // what header byte 28 names
    std::size_t FileRecordSize = 0;    // what the file's size fits, and is read with
};

// A map file whose header has been read and checked; its records are not read yet.
struct OpenedMapFile {
    MapRefusal Refusal = MapRefusal::None;  // FileNotFound, Unreadable, NotAMap, Map2010 or None
    std::string Path;                       // the file found, else the path asked for
    ReadFailure Failure;                    // why, when FileNotFound or Unreadable
    MapHeader Header;                       // read from the file when Refusal is None
    std::optional<RecordKindBySize> KindBySize;  // when the size chose the record kind
    std::optional<platform::MappedFile> File;    // open when Refusal is None
};

OpenedMapFile OpenMapFile(std::string_view path);

// The records of a file that OpenMapFile opened (Refusal None), as its header
// describes them, valid while `file` lives; nothing when they cannot be read. Throws std::bad_alloc
// when they must be read into the heap and there is no memory for them.
std::optional<MapRecords> ReadMapRecords(OpenedMapFile& file);

}  // namespace kestrune
