// What the server's files beside its spawn list place on its maps: gates, the maps'
// definitions with their flags, start points, merchants and NPCs, and guards; each
// item with the file and line it was read from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"

namespace kestrune {

// Where an item was read.
struct SourceLine {
    std::string File;      // the file's path
    std::size_t Line = 0;  // from 1
};

struct Cell {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// A MapInfo line "SRCMAP X Y -> DSTMAP X Y": stepping on the source cell takes a
// player to the destination.
struct Gate {
    SourceLine Source;
    std::string FromMap;
    Cell From;
    std::string ToMap;
    Cell To;
    // A coordinate is no clean whole number; the server reads it, as it stands above,
    // as 0.
    bool Malformed = false;
};

// A flag after a map's header: "SAFE", or "MUSIC(3)" with its argument.
struct MapFlag {
    std::string Name;      // before "(", as written
    std::string Argument;  // between "(" and ")"; "" without them
    bool Known = false;    // a flag that the servers act on
};

// A MapInfo line "[NAME DESC SERVERIDX] FLAG...".
struct MapDefinition {
    SourceLine Source;
    std::string Item;         // the line up to "]", as the map list shows it
    std::string Name;         // the map's name, as ParseMapEntry reads the item
    std::string File;         // the base name of its ".MAP" file
    std::string Description;  // the name shown to players
    std::int32_t ServerIndex = 0;
    std::vector<MapFlag> Flags;

    // Whether a flag of this name, letter case aside, is set.
    bool HasFlag(std::string_view name) const;
    // Every cell is safe.
    bool Safe() const { return HasFlag("SAFE"); }
    // Every wall cell can be mined.
    bool Mine() const { return HasFlag("MINE") || HasFlag("MINE2"); }
};

// A StartPoint.txt line "MAP X Y ...": players start and come back here, and the
// cells within SafeZoneSize of it are safe.
struct StartPoint {
    SourceLine Source;
    std::string Map;
    Cell At;
};

enum class NpcKind {
    Merchant,  // from Merchant.txt
    Npc,       // from Npcs.txt
};

struct Npc {
    SourceLine Source;
    NpcKind Kind = NpcKind::Merchant;
    std::string Name;
    std::string Map;
    Cell At;
};

// A GuardList.txt line "NAME MAP [X,Y] : DIRECTION". The engines disagree over the
// brackets: one strips them, another reads "[275" and "210]" as 0 and so puts the
// guard at (0, 0); one that strips them skips a line without them.
struct Guard {
    SourceLine Source;
    std::string Name;
    std::string Map;
    Cell At;  // with the brackets stripped
    std::int32_t Direction = 0;
    bool Bracketed = false;
};

// An include line, "loadmapinfo FILE" in MapInfo or "loadgen FILE" in a spawn list:
// the server reads the named file in a folder of its own as well.
struct IncludeLine {
    SourceLine Source;
    std::string Name;  // the file name as written
    std::string Path;  // the file found, in any letter case, else the path looked for
    bool Found = false;
};

// A file that is there but cannot be read.
struct FileFailure {
    std::string Path;
    ReadFailure Failure;
};

}  // namespace kestrune
