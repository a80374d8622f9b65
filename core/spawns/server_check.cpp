/*
 * Runs every check on a server's files. It reads the world once, hands the maps to the server data
 * and checks the world. It then checks each spawn file on its own and against the world's places.
 * Problems, files read and failures from the world and the spawn list are merged, and the problems
 * are ordered by the order in which the files were read.
 */
#include "spawns/server_check.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "server/server_world.h"
#include "server/world_places.h"
#include "spawns/spawn_list_files.h"

namespace kestrune {

namespace {

// Orders the problems by their file's place in `files`, then by line, problems of one
// line keeping their order.
void SortByFileAndLine(std::vector<FileProblem>& problems, const std::vector<std::string>& files) {
    std::unordered_map<std::string_view, std::size_t> rank;
    for (const std::string& file : files) {
        // A file read twice keeps the rank of its first reading.
        rank.try_emplace(file, rank.size());
    }
    const auto rankOf = [&](const FileProblem& problem) {
        const auto found = rank.find(problem.File);
        // Problems of a file never read sort after those of every read file.
        return found == rank.end() ? rank.size() : found->second;
    };
    std::ranges::stable_sort(problems, [&](const FileProblem& a, const FileProblem& b) {
        return std::pair(rankOf(a), a.Line) < std::pair(rankOf(b), b.Line);
    });
}

}  // namespace

ServerCheck CheckServer(const ServerPaths& paths, ServerData& server) {
    ServerCheck check;
    const ServerWorld world = ReadServerWorld(paths);
    // The MapInfo file counts as found only when it was the first file the world reading read.
    check.MapInfoFound = !world.FilesRead.empty() && world.FilesRead.front() == paths.MapInfo;
    if (check.MapInfoFound) {
        server.SetMaps(world.MapItems(), paths.Maps);
    }
    check.Problems = CheckWorld(world, server);
    SpawnListFiles spawns = ReadSpawnListFiles(paths.MonGen, paths.MonGenIncludes);
    check.SpawnListFound = spawns.Reading.FirstFound;
    // Built once from the world, so every spawn file is checked against the same map places.
    const WorldPlaces places(world);
    for (const SpawnListFile& file : spawns.Files) {
        for (Problem& problem : CheckSpawnFile(file.Text, server)) {
            check.Problems.push_back(InFile(file.Path, std::move(problem)));
        }
        std::ranges::move(CheckSpawnsInWorld(file.Path, file.Text.Lines, places),
                          std::back_inserter(check.Problems));
    }
    std::ranges::move(MissingIncludes(spawns.Reading.Includes), std::back_inserter(check.Problems));
    check.FilesRead = world.FilesRead;
    std::ranges::move(spawns.Reading.Read, std::back_inserter(check.FilesRead));
    check.Failures = world.Failures;
    std::ranges::move(spawns.Reading.Failures, std::back_inserter(check.Failures));
    SortByFileAndLine(check.Problems, check.FilesRead);
    return check;
}

}  // namespace kestrune
