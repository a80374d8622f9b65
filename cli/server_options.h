// The options that name the server's files, one reading of them for every command
// that needs the server: check and stats. An option that names the server's folder
// belongs here, so that each of those commands takes it at once.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/arguments.h"
#include "core/server/server_data.h"
#include "core/server/server_folders.h"

namespace kestrune::cli {

inline constexpr std::array<KnownOption, 4> kServerOptions = {
    {{"mapinfo", true}, {"monsters", true}, {"maps", true}, {"server", true}}};

// Reads the server's data that the options name, or, for an option not given, the
// settings file beside the program, into `server`; false, with a message on `err`
// that names `command`, when a path that is given cannot be read.
bool ReadServerData(std::string_view command, const CommandArguments& arguments, ServerData& server,
                    std::ostream& err);

// As ReadServerData, for the monster export alone: with --server the maps come
// from the server's folder.
bool ReadMonsterNames(std::string_view command, const CommandArguments& arguments,
                      ServerData& server, std::ostream& err);

// The files of the server whose folder --server names (the folder holding Envir and
// Map, or Envir itself); nothing, with a message on `err` that names `command`, when
// spawn files, --mapinfo or --maps come with it, or the folder holds no server.
std::optional<ServerPaths> ServerFolderPaths(std::string_view command,
                                             const CommandArguments& arguments, std::ostream& err);

}  // namespace kestrune::cli
