/*
 * Reads the safe-zone size from the setup file's [Setup] section, falling back to the default.
 */
#include "server/setup_file.h"

#include "config/ini.h"
#include "server/loader_fields.h"

namespace kestrune {

ReadResult<std::int32_t> ReadSafeZoneSize(std::string_view path) {
    const ReadResult<std::string> bytes = ReadFileBytes(path);
    if (!bytes.Ok()) {
        return {bytes.Failure, kDefaultSafeZoneSize};
    }
    const LoaderNumber size = ReadLoaderNumber(IniValue(bytes.Value, "Setup", "SafeZoneSize"));
    // A value that is not clean, or is negative, gives kDefaultSafeZoneSize, so "SafeZoneSize=-3"
    // reads as 10.
    return {{}, size.Clean && size.Value >= 0 ? size.Value : kDefaultSafeZoneSize};
}

}  // namespace kestrune
