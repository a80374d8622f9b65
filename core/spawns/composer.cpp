/*
 * Builds the text that clicks add to a spawn list from the shared EditorState: one header line per
 * map item, spawn lines whose fields are joined by single blanks, and the status text for the
 * running total.
 */
#include "spawns/composer.h"

#include "text/numbers.h"

namespace kestrune {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTotalLabel = "      总计刷新怪物数量：";
constexpr std::string_view kCounterWord = "只";

}  // namespace

std::string TakeHeaderLine(EditorState& state) {
    // A header is due only when the shown item differs from the last one headed. Recording it here
    // makes a second call for the same item return "".
    if (state.CurrentMapEntry == state.LastHeaderEntry) {
        return {};
    }
    state.LastHeaderEntry = state.CurrentMapEntry;
    return ";" + state.LastHeaderEntry + std::string(kLineEnd);
}

bool CanPlaceSpawn(const EditorState& state) {
    return !state.CurrentMapFile.empty() && !state.CurrentMonster.empty();
}

std::string ComposeSpawnLine(const EditorState& state, std::int32_t x, std::int32_t y,
                             std::string_view rangeText, std::string_view countText,
                             std::string_view timeText) {
    std::string line = state.CurrentMapName;
    // Each field gets one blank before it, so the fields are joined by single blanks with none
    // before CR LF. For example, map "M" at (10, 20) gives "M 10 20 monster range count time".
    for (const std::string& field :
         {NumberToText(x), NumberToText(y), state.CurrentMonster, std::string(rangeText),
          std::string(countText), std::string(timeText)}) {
        line += ' ';
        line += field;
    }
    line += kLineEnd;
    return line;
}

std::string ComposeTotalText(const EditorState& state) {
    return state.CurrentMapEntry + std::string(kTotalLabel) + NumberToText(state.SpawnTotal) +
           std::string(kCounterWord);
}

}  // namespace kestrune
