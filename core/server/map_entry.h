// Map list items: the map file name and the map name they carry.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

struct MapEntry {
    std::string MapFile;  // base name of the ".MAP" file, may be empty
    std::string MapName;  // name written into spawn lines; empty only with MapFile
};

MapEntry ParseMapEntry(std::string_view item);

// The key under which a map name is looked up: ASCII letters in lower case, every
// other byte as it is, as the servers find their maps.
std::string MapNameKey(std::string_view name);

// folder + mapFile + ".MAP", with a separator between folder and file name
// unless the folder ends in one or is "" (a MAP folder chosen by hand or edited
// in the settings file often lacks it).
std::string MapFilePath(std::string_view folder, std::string_view mapFile);

}  // namespace kestrune
