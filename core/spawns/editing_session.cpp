#include "spawns/editing_session.h"

namespace kestrune {

void EditingSession::ShowMap(std::string_view mapItem, const MapEntry& entry) {
    State_.CurrentMapFile = entry.MapFile;
    State_.CurrentMapName = entry.MapName;
    State_.CurrentMapEntry = mapItem;
}

void EditingSession::ShowNoMap() {
    State_.CurrentMapFile.clear();
    State_.CurrentMapName.clear();
}

void EditingSession::ChooseMonster(std::string_view monster) {
    State_.CurrentMonster = monster;
}

std::string EditingSession::TakeHeaderLine() {
    return kestrune::TakeHeaderLine(State_);
}

bool EditingSession::CanPlaceSpawn() const {
    return kestrune::CanPlaceSpawn(State_);
}

std::string EditingSession::PlaceSpawn(std::int32_t x, std::int32_t y, std::string_view rangeText,
                                       std::string_view countText,
                                       std::string_view timeText) const {
    return ComposeSpawnLine(State_, x, y, rangeText, countText, timeText);
}

void EditingSession::CountSpawns(std::int32_t total) {
    State_.SpawnTotal = total;
}

std::string EditingSession::TotalText() const {
    return ComposeTotalText(State_);
}

}  // namespace kestrune
