// The NPC lists: Merchant.txt, "SCRIPT MAP X Y NAME FLAG APPEARANCE ...", and
// Npcs.txt, "NAME TYPE MAP X Y FLAG APPEARANCE ...". Fields are separated by spaces
// and TABs, a name may be quoted; lines are trimmed, ";" first for a comment.
#pragma once

#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/world_items.h"

namespace kestrune {

// The merchants or NPCs of the file, each with the path and its line; or why the file
// cannot be read. A line without the fields that the server needs (script or name,
// map and appearance) is skipped, as the server skips it.
ReadResult<std::vector<Npc>> ReadMerchantFile(std::string_view path);
ReadResult<std::vector<Npc>> ReadNpcFile(std::string_view path);

}  // namespace kestrune
