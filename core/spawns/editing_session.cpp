#include "spawns/editing_session.h"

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

std::string EditingSession::TakeClickLines(std::int32_t x, std::int32_t y,
                                           const SpawnFields& fields, bool listEndsWithLineBreak) {
    // A header line is due on the first click on a map item, even one that places nothing.
    std::string lines = TakeHeaderLine();
    if (CanPlaceSpawn()) {
        lines += SpawnLine(x, y, fields);
    }
    // A last line typed without a line break is not glued to the new ones.
    if (!lines.empty() && !listEndsWithLineBreak) {
        lines.insert(0, kLineEnd);
    }
    return lines;
}

}  // namespace kestrune
