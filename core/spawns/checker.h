// The spawn checker: each line of a spawn list checked by the rules by which the game
// servers read their monster-generation lists. Each problem has a fixed code and level.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/server_data.h"
#include "spawns/placement.h"

namespace kestrune {

enum class ProblemLevel { Error, Warning };

enum class ProblemCode {
    TooFewFields,      // error: fewer than 7 fields
    BadNumber,         // error: x, y, range, count or time is no whole decimal number
    UnknownMap,        // error: no MapInfo item names the map
    TimeNotPositive,   // error: time below 1, the line never spawns
    UnknownMonster,    // error: the monster list has no such name
    OutsideMap,        // error: x or y outside the map
    CountZero,         // warning: nothing spawns
    CentreWalled,      // warning: range 0 on a cell that is a wall for the server
    AreaWalled,        // error: every cell the server may pick is a wall
    RangeOver255,      // warning: the servers keep the range in one byte
    NameTooLong,       // warning: monster over 14 or map over 16 bytes in GBK
    IndentedComment,   // warning: ";" after blanks, read as a spawn
    ByteOrderMark,     // error: the server glues the mark to the first map name
    ControlCharacter,  // error: a control character other than TAB
    Utf16WithoutBom,   // error: the file is UTF-16 without a mark, which the server reads as GBK
    // Checks across the server's files (see world_checker.h):
    GateMalformed,    // error: a gate's coordinate is no whole number, read as 0
    GateUnknownMap,   // error: a gate's source or destination map is not in MapInfo
    GateOutsideMap,   // error: a gate's source or destination cell lies outside its map
    GateOnWall,       // warning: a gate's source or destination cell is a wall for the server
    SpawnInSafeZone,  // warning: the spawn's centre is in a safe zone or on a SAFE map
    SpawnOnGate,      // warning: a spawn of range 0 on a gate's source cell
    MapDefinedTwice,  // warning: a second header of a map, which the server passes over
    UnknownMapFlag,   // warning: a map flag that the servers ignore
    NpcOnWall,        // warning: a merchant, NPC or guard on a wall or outside its map
    NpcUnknownMap,    // error: a merchant, NPC or guard on a map not in MapInfo
    GuardBrackets,    // warning: the engines read the guard's position differently
    IncludeMissing,   // error: an include line names no file that is there
    // Where the server's regeneration leaves a line's monsters (see placement.h):
    MonstersDropped,  // warning: over a tenth of the count expected never to be placed
    MonstersPiled,    // warning: over half the count expected on a tenth of the walkable cells
};

// The code as the command line prints it, such as "too-few-fields".
std::string_view ProblemCodeName(ProblemCode code);
ProblemLevel LevelOf(ProblemCode code);
// "error" or "warning".
std::string_view ProblemLevelName(ProblemLevel level);

struct Problem {
    std::size_t Line = 0;  // from 1
    ProblemCode Code = ProblemCode::TooFewFields;
    std::string Message;  // in English: what is wrong and what the server makes of it
};

// The problems of the lines of a spawn list, ordered by line. A line that starts
// with U+FEFF, the first line only, has a byte-order mark: it is reported, and the
// line's other checks read the line without it. Map names, monster names and map
// files are checked only as far as `server` knows them; the walls it reads stay in
// it for the next check. Once `stop` is asked to stop, the check ends at the next line
// with the problems found so far.
std::vector<Problem> CheckSpawnLines(std::span<const std::string> lines, ServerData& server,
                                     std::stop_token stop = {});
// As above, with where each line's monsters land kept in `landings` for the next check
// against the same server, which then works out only the lines that are new.
std::vector<Problem> CheckSpawnLines(std::span<const std::string> lines, ServerData& server,
                                     LandingSummaries& landings, std::stop_token stop = {});

// U+FEFF in UTF-8: a byte-order mark, as ReadSpawnFileText keeps one at the start of
// the first line.
inline constexpr std::string_view kByteOrderMarkText = "\xEF\xBB\xBF";

// A spawn-list file as the checker reads it.
struct SpawnFileText {
    // Decoded as the server's list files are; a byte-order mark at the start of the
    // file is kept as U+FEFF at the start of the first line, for the checker to report.
    std::vector<std::string> Lines;
    bool Utf16WithoutBom = false;  // as LooksLikeUtf16WithoutBom finds
};

// The spawn-list file at `path`, or why it cannot be read.
ReadResult<SpawnFileText> ReadSpawnFileText(std::string_view path);

// The lines of ReadSpawnFileText, or nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadSpawnFile(std::string_view path);

// The problems of a spawn-list file: for a file that looks like UTF-16 without a
// byte-order mark one Utf16WithoutBom error on line 1, as its lines are no text
// and their checks would only repeat it; else those of CheckSpawnLines.
std::vector<Problem> CheckSpawnFile(const SpawnFileText& file, ServerData& server);

}  // namespace kestrune
