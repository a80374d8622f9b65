/*
 * Reads Merchant.txt and Npcs.txt through ReadLoaderLines. Each file has a lambda that cuts one
 * trimmed line into fields by their place and builds an Npc of that file's kind. Positions are
 * read as loader numbers, so a missing or bad coordinate becomes 0 instead of dropping the NPC.
 */
#include "server/npc_lists.h"

#include "server/loader_fields.h"
#include "server/loader_lines.h"

namespace kestrune {

namespace {

// An NPC of the fields read from its line.
Npc NpcOf(NpcKind kind, std::string_view name, std::string_view map, std::string_view x,
          std::string_view y) {
    // Source is left empty here; ReadLoaderLines sets it.
    return Npc{{},
               kind,
               std::string(name),
               std::string(map),
               {ReadLoaderNumber(x).Value, ReadLoaderNumber(y).Value}};
}

}  // namespace

ReadResult<std::vector<Npc>> ReadMerchantFile(std::string_view path) {
    return ReadLoaderLines<Npc>(path, [](std::string_view trimmed) -> std::optional<Npc> {
        FieldCursor fields(trimmed);
        const std::string_view script = fields.Next(kBlanks);
        const std::string_view map = fields.Next(kBlanks);
        const std::string_view x = fields.Next(kBlanks);
        const std::string_view y = fields.Next(kBlanks);
        // The name may be quoted, so a merchant name with blanks in it stays one field, and the
        // next field starts after its closing quote.
        const std::string_view name = fields.NextName(kBlanks);
        // Fields that are not used are still taken, so that the appearance is the seventh field in
        // both files.
        fields.Next(kBlanks);  // the flag
        const std::string_view appearance = fields.Next(kBlanks);
        // A line of fewer than seven fields has an empty appearance and is dropped. An empty name,
        // such as a quoted "", does not stop a merchant.
        if (script.empty() || map.empty() || appearance.empty()) {
            return std::nullopt;
        }
        return NpcOf(NpcKind::Merchant, name, map, x, y);
    });
}

ReadResult<std::vector<Npc>> ReadNpcFile(std::string_view path) {
    return ReadLoaderLines<Npc>(path, [](std::string_view trimmed) -> std::optional<Npc> {
        FieldCursor fields(trimmed);
        const std::string_view name = fields.NextName(kBlanks);
        fields.Next(kBlanks);  // the type
        const std::string_view map = fields.Next(kBlanks);
        const std::string_view x = fields.Next(kBlanks);
        const std::string_view y = fields.Next(kBlanks);
        fields.Next(kBlanks);  // the flag
        const std::string_view appearance = fields.Next(kBlanks);
        // Here the name is the first field, so an empty quoted name drops the NPC, unlike a
        // merchant.
        if (name.empty() || map.empty() || appearance.empty()) {
            return std::nullopt;
        }
        return NpcOf(NpcKind::Npc, name, map, x, y);
    });
}

}  // namespace kestrune
