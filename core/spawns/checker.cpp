/*
 * Checks the lines of a spawn list against what the server will do with them, and collects each
 * problem with its line number and code. CheckSpawnLines runs one LineCheck per line. Each
 * LineCheck parses its line, then checks names, numbers, place and landing, using the ServerData
 * for maps, monsters and walls. One FileByteCounter and one LandingSummaries serve every line of a
 * run. ReadSpawnFileText decodes a file into lines, and CheckSpawnFile reports a UTF-16 file
 * without a byte-order mark instead of checking its lines.
 */
#include "spawns/checker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "files/file_reading.h"
#include "spawns/message_text.h"
#include "spawns/placement.h"
#include "spawns/spawn_lines.h"
#include "spawns/spawn_values.h"
#include "text/control_characters.h"
#include "text/gbk.h"
#include "text/lines.h"

namespace kestrune {

namespace {

// These are the longest names the server keeps, in bytes; a longer name is reported as
// name-too-long.
constexpr std::size_t kLongestMonsterName = 14;  // bytes in GBK
constexpr std::size_t kLongestMapName = 16;
constexpr std::int32_t kLargestRange = 255;

// The name and level shown for one ProblemCode.
struct Rule {
    std::string_view Name;
    ProblemLevel Level;
};

// Indexed by ProblemCode.
constexpr std::array<Rule, 29> kRules = {{
    {"too-few-fields", ProblemLevel::Error},     {"bad-number", ProblemLevel::Error},
    {"unknown-map", ProblemLevel::Error},        {"time-not-positive", ProblemLevel::Error},
    {"unknown-monster", ProblemLevel::Error},    {"outside-map", ProblemLevel::Error},
    {"count-zero", ProblemLevel::Warning},       {"centre-walled", ProblemLevel::Warning},
    {"area-walled", ProblemLevel::Error},        {"range-over-255", ProblemLevel::Warning},
    {"name-too-long", ProblemLevel::Warning},    {"indented-comment", ProblemLevel::Warning},
    {"byte-order-mark", ProblemLevel::Error},    {"control-character", ProblemLevel::Error},
    {"utf16-without-bom", ProblemLevel::Error},  {"gate-malformed", ProblemLevel::Error},
    {"gate-unknown-map", ProblemLevel::Error},   {"gate-outside-map", ProblemLevel::Error},
    {"gate-on-wall", ProblemLevel::Warning},     {"spawn-in-safe-zone", ProblemLevel::Warning},
    {"spawn-on-gate", ProblemLevel::Warning},    {"map-defined-twice", ProblemLevel::Warning},
    {"unknown-map-flag", ProblemLevel::Warning}, {"npc-on-wall", ProblemLevel::Warning},
    {"npc-unknown-map", ProblemLevel::Error},    {"guard-brackets", ProblemLevel::Warning},
    {"include-missing", ProblemLevel::Error},    {"monsters-dropped", ProblemLevel::Warning},
    {"monsters-piled", ProblemLevel::Warning},
}};

const Rule& RuleOf(ProblemCode code) {
    // The table is indexed by the enum's value, so the order of kRules must follow ProblemCode's
    // declaration order exactly.
    return kRules[static_cast<std::size_t>(code)];
}

// A figure with one decimal: "4.2".
std::string Decimal(double value) {
    // Rounds to tenths first: 4.24 gives 42 and "4.2", while 4.25 gives llround(42.5) = 43 and
    // "4.3".
    const auto tenths = static_cast<long long>(std::llround(value * 10));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string CodePoint(char32_t code) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text = "U+00";
    // Two hex digits follow "U+00", so the code 0x1B gives "U+001B".
    text += kHex[code >> 4 & 0xF];
    text += kHex[code & 0xF];
    return text;
}

// Checks one line; the parts of the check share the line, its fields and the output.
class LineCheck {
public:
    LineCheck(std::string_view line, std::size_t number, ServerData& server,
              FileByteCounter& fileBytes, LandingSummaries& landings,
              std::vector<Problem>& problems)
        : Line_(line),
          Number_(number),
          Server_(server),
          FileBytes_(fileBytes),
          Landings_(landings),
          Problems_(problems) {}

    void Run() {
        if (Number_ == 1 && Line_.starts_with(kByteOrderMarkText)) {
            Report(ProblemCode::ByteOrderMark,
                   "the file starts with a byte-order mark, which the server reads as part of "
                   "the first map name");
            Line_.remove_prefix(kByteOrderMarkText.size());
        }
        // Control characters are searched for on the whole line before it is parsed.
        CheckControlCharacters();
        Parsed_ = ParseSpawnLine(Line_);
        // A line the parser does not class as a spawn gets no further checks.
        if (Parsed_.Kind != SpawnLineKind::Spawn) {
            return;
        }
        // A line meant as a comment: its fields would only repeat the one mistake.
        if (Field(SpawnField::Map).starts_with(';')) {
            Report(ProblemCode::IndentedComment,
                   "\";\" after blanks starts no comment: the server reads a spawn on map " +
                       Quoted(Field(SpawnField::Map)));
            return;
        }
        // Too few fields is reported, but checking goes on: each later check tests whether its own
        // field is present.
        if (Parsed_.Fields.size() < kSpawnFieldCount) {
            Report(ProblemCode::TooFewFields,
                   std::to_string(Parsed_.Fields.size()) +
                       " fields where the server reads 7: map x y monster range count time");
        }
        CheckMap();
        const auto x = Number(SpawnField::X, "x");
        const auto y = Number(SpawnField::Y, "y");
        CheckMonster();
        const auto range = Number(SpawnField::Range, "range");
        const auto count = Number(SpawnField::Count, "count");
        const auto time = Number(SpawnField::Time, "time");
        CheckValues(range, count, time);
        // The place is checked whenever x and y are numbers, even when range is bad or missing.
        if (x && y) {
            CheckPlace(*x, *y, range);
        }
        // Landing needs every number and a positive time, since a line with time below 1 never
        // spawns.
        if (x && y && range && count && time && *time > 0) {
            CheckLanding({*x, *y, *range, *count, ConcentrationPercent(Parsed_, Line_)});
        }
    }

private:
    std::string_view Field(SpawnField field) const { return Parsed_.Text(Line_, field); }

    void Report(ProblemCode code, std::string message) {
        // Problems keep the order they are found in, line by line.
        Problems_.push_back({Number_, code, std::move(message)});
    }

    void CheckControlCharacters() {
        // Searching again from one byte past each hit skips TABs, the field separators. Only the
        // first other control character is reported, because the return ends the loop; Offset + 1
        // makes the byte position count from 1.
        for (auto found = FindControlCharacter(Line_); found;
             found = FindControlCharacter(Line_, found->Offset + 1)) {
            if (found->Code != '\t') {
                Report(ProblemCode::ControlCharacter,
                       "control character " + CodePoint(found->Code) + " at byte " +
                           std::to_string(found->Offset + 1) + " of the line");
                return;
            }
        }
    }

    void CheckNameLength(std::string_view what, std::string_view name, std::size_t longest) {
        // The count is in GBK bytes: eight two-byte characters take 16, exactly the map limit,
        // while nine take 18 and are reported.
        const std::size_t bytes = FileBytes_.Count(name);
        if (bytes > longest) {
            Report(ProblemCode::NameTooLong, std::string(what) + " " + Quoted(name) + " takes " +
                                                 std::to_string(bytes) + " bytes in GBK: the " +
                                                 "server keeps only " + std::to_string(longest));
        }
    }

    void CheckMap() {
        const std::string_view map = Field(SpawnField::Map);
        CheckNameLength("map", map, kLongestMapName);
        // Unknown maps are reported only when the server data knows its maps; otherwise every map
        // would count as unknown.
        if (Server_.KnowsMaps() && !Server_.HasMap(map)) {
            Report(ProblemCode::UnknownMap, "map " + Quoted(map) + " is not in the MapInfo file");
        }
    }

    void CheckMonster() {
        if (!Parsed_.Has(SpawnField::Monster)) {
            return;
        }
        const std::string_view monster = Field(SpawnField::Monster);
        CheckNameLength("monster", monster, kLongestMonsterName);
        if (Server_.KnowsMonsters() && !Server_.HasMonster(monster)) {
            Report(ProblemCode::UnknownMonster,
                   "monster " + Quoted(monster) + " is not in the monster list");
        }
    }

    // The field's whole number; a present field that holds none is reported.
    std::optional<std::int32_t> Number(SpawnField field, std::string_view name) {
        // An absent field gives nullopt with no report, since too-few-fields already covers it.
        if (!Parsed_.Has(field)) {
            return std::nullopt;
        }
        const std::string_view text = Field(field);
        const std::optional<std::int32_t> number = WholeNumber(text);
        if (!number) {
            // The message shows what the server makes of the text, as ServerNumber works it out.
            Report(ProblemCode::BadNumber, std::string(name) + " " + Quoted(text) +
                                               " is no whole decimal number: the server reads " +
                                               std::to_string(ServerNumber(text, field)));
        }
        return number;
    }

    void CheckValues(std::optional<std::int32_t> range, std::optional<std::int32_t> count,
                     std::optional<std::int32_t> time) {
        // Zero and negative times both land here.
        if (time && *time < 1) {
            Report(ProblemCode::TimeNotPositive,
                   "time " + std::to_string(*time) + " is below 1: the server never spawns it");
        }
        // Only a count of exactly 0 is reported here.
        if (count && *count == 0) {
            Report(ProblemCode::CountZero, "count 0: nothing spawns");
        }
        if (range && *range > kLargestRange) {
            Report(ProblemCode::RangeOver255, "range " + std::to_string(*range) +
                                                  " is above 255: the server keeps it in one byte");
        }
    }

    // The spawn's cells against the map's size and walls, when its file can be read.
    void CheckPlace(std::int32_t x, std::int32_t y, std::optional<std::int32_t> range) {
        const MapWalls* walls = Server_.Walls(Field(SpawnField::Map));
        if (!walls) {
            return;
        }
        // A centre outside the map skips the wall checks, as there are no cells to look at.
        if (!walls->Contains(x, y)) {
            Report(ProblemCode::OutsideMap,
                   CellText(x, y) + " lies outside the map, whose cells are " + CellText(0, 0) +
                       " to " + CellText(walls->Width() - 1, walls->Height() - 1));
            return;
        }
        // This compares the optional with 0, so it is true only when a range was read and is 0.
        if (range == 0 && walls->IsWall(x, y)) {
            Report(
                ProblemCode::CentreWalled,
                CellText(x, y) + " is a wall for the server: a spawn of range 0 stands on a wall");
        }
        if (range && *range > 0) {
            // The square may reach past the map and past 32 bits; the map bounds it.
            const auto clampX = [&](std::int64_t v) {
                return static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(v, 0, walls->Width() - 1));
            };
            const auto clampY = [&](std::int64_t v) {
                return static_cast<std::int32_t>(
                    std::clamp<std::int64_t>(v, 0, walls->Height() - 1));
            };
            // For example, on a 100×100 map with x 5, y 5 and range 10, the square becomes (0, 0)
            // to (15, 15).
            const std::int32_t left = clampX(std::int64_t{x} - *range);
            const std::int32_t top = clampY(std::int64_t{y} - *range);
            const std::int32_t right = clampX(std::int64_t{x} + *range);
            const std::int32_t bottom = clampY(std::int64_t{y} + *range);
            if (walls->AllWalls(left, top, right, bottom)) {
                Report(ProblemCode::AreaWalled,
                       "every cell from " + CellText(left, top) + " to " + CellText(right, bottom) +
                           " is a wall for the server: nothing ever spawns");
            }
        }
    }

    // Where the server puts the line's monsters, on a map whose walls are known.
    void CheckLanding(const SpawnSpread& spread) {
        const MapWalls* walls = Server_.Walls(Field(SpawnField::Map));
        // The check is skipped off the map, without walls, or with no monsters to place; a count
        // of 0 is reported elsewhere.
        if (!walls || !walls->Contains(spread.X, spread.Y) || spread.Count <= 0) {
            return;
        }
        // The summary comes from Landings_, which lasts the whole run.
        const LandingSummary& landing = Landings_.Of(*walls, spread);
        const double count = spread.Count;
        // More than a tenth dropped is reported: with count 30, a Dropped of 3.1 is reported and
        // 3.0 is not.
        if (landing.Dropped > count / 10) {
            Report(ProblemCode::MonstersDropped,
                   "about " + Decimal(landing.Dropped) + " of " + std::to_string(spread.Count) +
                       " monsters are never placed: the server's walk from a wall finds no "
                       "walkable cell within 31 looks");
        }
        // This is set only when the summary finds piling; the cell count shown is
        // SquareWalkableCells divided by 10 in whole numbers.
        if (landing.PiledOnTenth) {
            Report(ProblemCode::MonstersPiled,
                   "about " + Decimal(*landing.PiledOnTenth) + " of " +
                       std::to_string(spread.Count) + " monsters land on " +
                       std::to_string(landing.SquareWalkableCells / 10) +
                       " cells, a tenth of the " + std::to_string(landing.SquareWalkableCells) +
                       " walkable cells of the square");
        }
    }

    // The line, with any byte-order mark already removed by Run.
    std::string_view Line_;
    std::size_t Number_;
    ServerData& Server_;
    FileByteCounter& FileBytes_;
    LandingSummaries& Landings_;
    std::vector<Problem>& Problems_;
    // Filled by Run; Field and the checks read the line's fields from it.
    SpawnLine Parsed_;
};

}  // namespace

std::string_view ProblemCodeName(ProblemCode code) {
    return RuleOf(code).Name;
}

ProblemLevel LevelOf(ProblemCode code) {
    return RuleOf(code).Level;
}

std::string_view ProblemLevelName(ProblemLevel level) {
    // Any level other than Error is named "warning".
    return level == ProblemLevel::Error ? "error" : "warning";
}

std::vector<Problem> CheckSpawnLines(std::span<const std::string> lines, ServerData& server,
                                     std::stop_token stop) {
    // A fresh LandingSummaries, so nothing is shared with other calls.
    LandingSummaries landings;
    return CheckSpawnLines(lines, server, landings, stop);
}

std::vector<Problem> CheckSpawnLines(std::span<const std::string> lines, ServerData& server,
                                     LandingSummaries& landings, std::stop_token stop) {
    std::vector<Problem> problems;
    // One byte counter for the whole run, shared by all its lines.
    FileByteCounter fileBytes;
    // A stop request ends the loop before the next line and returns the problems found so far;
    // lines are numbered from 1.
    for (std::size_t i = 0; i < lines.size() && !stop.stop_requested(); ++i) {
        LineCheck(lines[i], i + 1, server, fileBytes, landings, problems).Run();
    }
    return problems;
}

ReadResult<SpawnFileText> ReadSpawnFileText(std::string_view path) {
    const ReadResult<std::string> bytes = ReadFileBytes(path);
    if (!bytes.Ok()) {
        return {bytes.Failure};
    }
    std::string text = DecodeTextFile(bytes.Value);
    if (StartsWithByteOrderMark(bytes.Value)) {
        text.insert(0, kByteOrderMarkText);
    }
    // The UTF-16 guess is made on the raw bytes, not on the decoded text.
    return {{}, {SplitLines(text), LooksLikeUtf16WithoutBom(bytes.Value)}};
}

std::optional<std::vector<std::string>> ReadSpawnFile(std::string_view path) {
    ReadResult<SpawnFileText> file = ReadSpawnFileText(path);
    if (!file.Ok()) {
        // The reason for a failed read is dropped; callers only see that no lines came back.
        return std::nullopt;
    }
    return std::move(file.Value.Lines);
}

std::vector<Problem> CheckSpawnFile(const SpawnFileText& file, ServerData& server) {
    if (file.Utf16WithoutBom) {
        return {{1, ProblemCode::Utf16WithoutBom,
                 "the file looks like UTF-16 without a byte-order mark; the server reads it as "
                 "GBK and breaks every character"}};
    }
    return CheckSpawnLines(file.Lines, server);
}

}  // namespace kestrune
