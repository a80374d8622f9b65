/*
 * Holds the EditorState behind the window and turns a click into spawn-list text. ShowMap,
 * ShowNoMap and ChooseMonster set the two fields that CanPlaceSpawn and WhyNoSpawn read. TakeClick
 * chooses one of two paths. With the map's last line, it copies that line's layout through
 * ReplaceFields. Otherwise TakeClickLines appends a header and a fresh line, and only that path
 * moves LastHeaderEntry.
 */
#include "spawns/editing_session.h"

#include "spawns/spawn_edits.h"
#include "text/numbers.h"

namespace kestrune {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void EditingSession::ShowMap(std::string_view mapItem, const MapEntry& entry) {
    State_.CurrentMapFile = entry.MapFile;
    State_.CurrentMapName = entry.MapName;
    State_.CurrentMapEntry = mapItem;
    ShownMapName_ = entry.MapName;
}

// CurrentMapEntry and ShownMapName_ keep the previous item. Clearing CurrentMapFile is what stops
// placements.
void EditingSession::ShowNoMap() {
    State_.CurrentMapFile.clear();
    State_.CurrentMapName.clear();
}

void EditingSession::ChooseMonster(std::string_view monster) {
    State_.CurrentMonster = monster;
}

bool EditingSession::CanPlaceSpawn() const {
    return !State_.CurrentMapFile.empty() && !State_.CurrentMonster.empty();
}

// The map is checked before the monster, so with neither chosen the refusal is NoMap.
std::optional<ClickRefusal> EditingSession::WhyNoSpawn() const {
    if (State_.CurrentMapFile.empty()) {
        return ClickRefusal::NoMap;
    }
    if (State_.CurrentMonster.empty()) {
        return ClickRefusal::NoMonster;
    }
    return std::nullopt;
}

std::string EditingSession::TakeHeaderLine() {
    if (State_.CurrentMapEntry == State_.LastHeaderEntry) {
        return {};
    }
    State_.LastHeaderEntry = State_.CurrentMapEntry;
    return ";" + State_.LastHeaderEntry + std::string(kLineEnd);
}

std::string EditingSession::SpawnLine(std::int32_t x, std::int32_t y,
                                      const SpawnFields& fields) const {
    const std::string xText = NumberToText(x);
    const std::string yText = NumberToText(y);
    std::string line = State_.CurrentMapName;
    for (std::string_view field :
         {std::string_view(xText), std::string_view(yText), std::string_view(State_.CurrentMonster),
          fields.Range, fields.Count, fields.Time}) {
        line += ' ';
        line += field;
    }
    line += kLineEnd;
    return line;
}

std::string EditingSession::SpawnLineLike(std::string_view neighbour, std::int32_t x,
                                          std::int32_t y, const SpawnFields& fields) const {
    const std::string xText = NumberToText(x);
    const std::string yText = NumberToText(y);
    // The map name stays as the neighbour spells it: it names the same map.
    return ReplaceFields(neighbour, {std::nullopt, xText, yText, State_.CurrentMonster,
                                     fields.Range, fields.Count, fields.Time});
}

EditingSession::ClickLines EditingSession::TakeClick(std::int32_t x, std::int32_t y,
                                                     const SpawnFields& fields,
                                                     std::optional<std::string_view> mapsLastLine,
                                                     bool listEndsWithLineBreak) {
    // The neighbour path writes no header and leaves LastHeaderEntry alone. When no spawn can be
    // placed, it falls through to TakeClickLines, which returns "".
    if (mapsLastLine && CanPlaceSpawn()) {
        return {true, SpawnLineLike(*mapsLastLine, x, y, fields)};
    }
    return {false, TakeClickLines(x, y, fields, listEndsWithLineBreak)};
}

std::string EditingSession::TakeClickLines(std::int32_t x, std::int32_t y,
                                           const SpawnFields& fields, bool listEndsWithLineBreak) {
    // This is checked before TakeHeaderLine, so a refused click leaves the header due for the next
    // click.
    if (!CanPlaceSpawn()) {
        return {};
    }
    std::string lines = TakeHeaderLine() + SpawnLine(x, y, fields);
    // A last line typed without a line break is not glued to the new ones.
    if (!listEndsWithLineBreak) {
        // The break goes before the header too. A list ending "A 1 2 m 0 1 1" gets CR LF, then
        // ";item" CR LF, then the spawn line.
        lines.insert(0, kLineEnd);
    }
    return lines;
}

}  // namespace kestrune
