/*
 * Checks a server world's maps, gates, NPCs and guards against the map list and map walls, and
 * checks spawn lines against safe places and gates. CheckWorld runs one WorldCheck over each kind
 * of item in turn, appending to a single problem list. It then adds the MapInfo include files that
 * were not found. CheckSpawnsInWorld works line by line on one spawn file. When the server has no
 * walls for a map, only the map-list check applies to items on it.
 */
#include "spawns/world_checker.h"

#include <unordered_map>

#include "server/map_entry.h"
#include "spawns/message_text.h"
#include "spawns/spawn_lines.h"

namespace kestrune {

namespace {

// "line 12 of /server/Envir/MapInfo.txt".
std::string Where(const SourceLine& source) {
    return "line " + std::to_string(source.Line) + " of " + source.File;
}

// Collects the problems of the world's items.
class WorldCheck {
public:
    // Problems_ refers to the caller's vector, which must outlive the check. Reports are appended
    // in call order.
    WorldCheck(ServerData& server, std::vector<FileProblem>& problems)
        : Server_(server), Problems_(problems) {}

    void Report(const SourceLine& source, ProblemCode code, std::string message) {
        Problems_.push_back({source.File, source.Line, code, std::move(message)});
    }

    void CheckMaps(std::span<const MapDefinition> maps) {
        // Definitions are keyed by MapNameKey, so names with the same key count as one map. The
        // first definition is kept, and each later one is reported with the first one's place.
        std::unordered_map<std::string, const MapDefinition*> first;
        for (const MapDefinition& map : maps) {
            const auto [earlier, added] = first.try_emplace(MapNameKey(map.Name), &map);
            if (!added) {
                Report(map.Source, ProblemCode::MapDefinedTwice,
                       "map " + Quoted(map.Name) + " is defined again: the server keeps its " +
                           "definition on " + Where(earlier->second->Source));
            }
            // Flags are checked on every definition, repeated ones included.
            for (const MapFlag& flag : map.Flags) {
                if (!flag.Known) {
                    Report(map.Source, ProblemCode::UnknownMapFlag,
                           "map flag " + Quoted(flag.Name) + " is none the servers know: they " +
                               "ignore it");
                }
            }
        }
    }

    void CheckGate(const Gate& gate) {
        // A malformed gate gets this one report, and its ends are not checked further.
        if (gate.Malformed) {
            Report(gate.Source, ProblemCode::GateMalformed,
                   "a coordinate of the gate is no whole number: the server reads it as 0, " +
                       std::string("leading from ") + CellText(gate.From.X, gate.From.Y) +
                       " on map " + Quoted(gate.FromMap) + " to " + CellText(gate.To.X, gate.To.Y) +
                       " on map " + Quoted(gate.ToMap));
            return;
        }
        // Each end is checked on its own, so one gate can give two problems.
        CheckGateEnd(gate, "source", gate.FromMap, gate.From);
        CheckGateEnd(gate, "destination", gate.ToMap, gate.To);
    }

    void CheckStanding(const SourceLine& source, std::string_view what, std::string_view name,
                       std::string_view map, Cell at) {
        const std::string who = std::string(what) + " " + Quoted(name);
        // An unknown map is reported only when the map list is known, and the wall checks are then
        // skipped.
        if (Server_.KnowsMaps() && !Server_.HasMap(map)) {
            Report(source, ProblemCode::NpcUnknownMap,
                   who + ": map " + Quoted(map) + " is not in the MapInfo file");
            return;
        }
        const MapWalls* walls = Server_.Walls(map);
        // Without walls for the map, the position is not checked.
        if (!walls) {
            return;
        }
        // Containment is tested first, so IsWall is asked only about cells inside the map.
        if (!walls->Contains(at.X, at.Y)) {
            Report(source, ProblemCode::NpcOnWall,
                   who + " stands at " + CellText(at.X, at.Y) + ", outside map " + Quoted(map));
        } else if (walls->IsWall(at.X, at.Y)) {
            Report(source, ProblemCode::NpcOnWall,
                   who + " stands at " + CellText(at.X, at.Y) + " of map " + Quoted(map) +
                       ", a wall for the server");
        }
    }

    void CheckGuardBrackets(const Guard& guard) {
        // A bracketed guard at Cell{} gets no report, while every unbracketed guard does.
        if (guard.Bracketed && guard.At != Cell{}) {
            Report(guard.Source, ProblemCode::GuardBrackets,
                   "guard " + Quoted(guard.Name) + ": one engine strips the brackets and puts " +
                       "it at " + CellText(guard.At.X, guard.At.Y) + ", another reads the " +
                       "bracketed numbers as 0 and puts it at (0, 0)");
        } else if (!guard.Bracketed) {
            Report(guard.Source, ProblemCode::GuardBrackets,
                   "guard " + Quoted(guard.Name) + ": one engine puts it at " +
                       CellText(guard.At.X, guard.At.Y) + ", another skips a position " +
                       "without brackets and places no guard");
        }
    }

private:
    // `end` names the gate's side in the message, "source" or "destination".
    void CheckGateEnd(const Gate& gate, std::string_view end, std::string_view map, Cell cell) {
        if (Server_.KnowsMaps() && !Server_.HasMap(map)) {
            Report(gate.Source, ProblemCode::GateUnknownMap,
                   "the gate's " + std::string(end) + " map " + Quoted(map) +
                       " is not in the MapInfo file");
            return;
        }
        const MapWalls* walls = Server_.Walls(map);
        if (!walls) {
            return;
        }
        const std::string place = "the gate's " + std::string(end) + " cell " +
                                  CellText(cell.X, cell.Y) + " of map " + Quoted(map);
        // The message gives the map's cell range: a 100 by 80 map runs from cell 0, 0 to cell 99,
        // 79.
        if (!walls->Contains(cell.X, cell.Y)) {
            Report(gate.Source, ProblemCode::GateOutsideMap,
                   place + " lies outside the map, whose cells are " + CellText(0, 0) + " to " +
                       CellText(walls->Width() - 1, walls->Height() - 1));
        } else if (walls->IsWall(cell.X, cell.Y)) {
            Report(gate.Source, ProblemCode::GateOnWall, place + " is a wall for the server");
        }
    }

    ServerData& Server_;
    std::vector<FileProblem>& Problems_;
};

std::string_view NpcWord(NpcKind kind) {
    // Every kind other than Merchant is called an NPC.
    return kind == NpcKind::Merchant ? "merchant" : "NPC";
}

}  // namespace

FileProblem InFile(std::string_view file, Problem problem) {
    // Gives a problem that carries only a line number its file; the message is moved out of the
    // argument.
    return {std::string(file), problem.Line, problem.Code, std::move(problem.Message)};
}

std::vector<FileProblem> CheckWorld(const ServerWorld& world, ServerData& server) {
    std::vector<FileProblem> problems;
    WorldCheck check(server, problems);
    check.CheckMaps(world.Maps);
    for (const Gate& gate : world.Gates) {
        check.CheckGate(gate);
    }
    for (const Npc& npc : world.Npcs) {
        check.CheckStanding(npc.Source, NpcWord(npc.Kind), npc.Name, npc.Map, npc.At);
    }
    // A guard goes through both the bracket check and the standing check, so it can give two
    // problems.
    for (const Guard& guard : world.Guards) {
        check.CheckGuardBrackets(guard);
        check.CheckStanding(guard.Source, "guard", guard.Name, guard.Map, guard.At);
    }
    // The missing MapInfo includes come last, after every item's problems.
    for (FileProblem& missing : MissingIncludes(world.MapInfoIncludes)) {
        problems.push_back(std::move(missing));
    }
    return problems;
}

std::vector<FileProblem> CheckSpawnsInWorld(std::string_view file,
                                            std::span<const std::string> lines,
                                            const WorldPlaces& places) {
    std::vector<FileProblem> problems;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (i == 0 && line.starts_with(kByteOrderMarkText)) {
            line.remove_prefix(kByteOrderMarkText.size());
        }
        const SpawnLine parsed = ParseSpawnLine(line);
        // The numbers are read before the kind is tested. A skipped line has no fields, so it
        // yields no numbers and is dropped below.
        const auto x = WholeNumber(parsed.Text(line, SpawnField::X));
        const auto y = WholeNumber(parsed.Text(line, SpawnField::Y));
        const auto range = WholeNumber(parsed.Text(line, SpawnField::Range));
        // x, y and range must all be whole numbers; a line whose fields the server would read as 0
        // is not checked.
        if (parsed.Kind != SpawnLineKind::Spawn || !x || !y || !range) {
            continue;
        }
        const std::string_view map = parsed.Text(line, SpawnField::Map);
        const auto report = [&](ProblemCode code, std::string message) {
            // Line numbers count from 1.
            problems.push_back({std::string(file), i + 1, code, std::move(message)});
        };
        const std::string centre = "the centre " + CellText(*x, *y) + " of map " + Quoted(map);
        // A safe map gives one report, and start-point zones are looked up only on other maps.
        if (places.IsSafeMap(map)) {
            report(ProblemCode::SpawnInSafeZone, centre + " is on a SAFE map, which is all safe");
        } else if (const StartPoint* point = places.SafeZoneAt(map, *x, *y)) {
            report(ProblemCode::SpawnInSafeZone,
                   centre + " lies within " + std::to_string(places.SafeZoneSize()) +
                       " cells of the start point " + CellText(point->At.X, point->At.Y) + " on " +
                       Where(point->Source) + ", which is safe");
        }
        // Only range 0 keeps the monsters on the centre cell, so only then is a gate there
        // reported. Such a line can also have a safe-zone report.
        const Gate* gate = *range == 0 ? places.GateAt(map, *x, *y) : nullptr;
        if (gate) {
            report(ProblemCode::SpawnOnGate,
                   "a spawn of range 0 on " + CellText(*x, *y) + ", the source cell of the gate " +
                       "to map " + Quoted(gate->ToMap) + " on " + Where(gate->Source) +
                       ": its monsters stand on the gate");
        }
    }
    return problems;
}

std::vector<FileProblem> MissingIncludes(std::span<const IncludeLine> includes) {
    std::vector<FileProblem> problems;
    for (const IncludeLine& include : includes) {
        // An include line with no name gets its own message. Otherwise the message shows the path
        // that was looked for.
        if (!include.Found) {
            problems.push_back(
                {include.Source.File, include.Source.Line, ProblemCode::IncludeMissing,
                 include.Name.empty()
                     ? "the include line names no file"
                     : "the included file " + Quoted(include.Name) +
                           " is not there: " + "the server looks for " + include.Path});
        }
    }
    return problems;
}

}  // namespace kestrune
