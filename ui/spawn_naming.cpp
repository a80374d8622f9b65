/*
 * Builds the names and tooltips for spawn lines. Each line's text is parsed into fields, and each
 * field's raw text is quoted as written. The block number gives a one-based line number. StackHint
 * joins one line per spawn of a stack, and when walls are given it adds how many monsters
 * placement is expected to drop.
 */
#include "ui/spawn_naming.h"

#include <optional>
#include <string_view>

#include "core/spawns/placement.h"
#include "core/spawns/spawn_lines.h"
#include "core/spawns/spawn_values.h"
#include "core/text/numbers.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// Below this many expected monsters, a line's dropped ones are not worth a word.
constexpr double kDroppedShown = 0.05;

std::string LineNumberText(const QTextBlock& line) {
    return "第 " + std::to_string(line.blockNumber() + 1) + " 行";
}

std::string DroppedText(std::string_view line, std::optional<PlacementMap>& map) {
    const std::optional<SpawnValues> values = ReadSpawnValues(line);
    // Without a map, or for a line that does not read as spawn values or spawns no monsters, there
    // is no drop note.
    if (!map || !values || !SpawnsMonsters(*values)) {
        return {};
    }
    // ExpectedDropped is compared against kDroppedShown: 0.04 adds nothing, while 0.05 or more
    // adds the count to one decimal.
    const double dropped = ExpectedDropped(*map, values->Spread);
    return dropped < kDroppedShown ? "" : "  预计放不下 " + FixedText(dropped, 1) + " 只";
}

}  // namespace

std::string SpawnName(const QTextBlock& line) {
    const std::string text = TextFromQt(line.text());
    const SpawnLine parsed = ParseSpawnLine(text);
    return std::string(parsed.Text(text, SpawnField::Monster)) + " " +
           std::string(parsed.Text(text, SpawnField::Count)) + "只（" + LineNumberText(line) + "）";
}

std::string StackHint(const std::vector<QTextBlock>& stack, const MapWalls* walls) {
    // The placement map is built once from the walls and reused for every line of the stack. With
    // no walls or an empty stack it stays empty, so DroppedText adds nothing.
    std::optional<PlacementMap> map;
    if (walls && !stack.empty()) {
        map.emplace(*walls);
    }
    std::string hint;
    for (const QTextBlock& line : stack) {
        const std::string text = TextFromQt(line.text());
        const SpawnLine parsed = ParseSpawnLine(text);
        if (!hint.empty()) {
            hint += "\n";
        }
        hint += std::string(parsed.Text(text, SpawnField::Monster)) + "  数量 " +
                std::string(parsed.Text(text, SpawnField::Count)) + "  范围 " +
                std::string(parsed.Text(text, SpawnField::Range)) + "  时间 " +
                std::string(parsed.Text(text, SpawnField::Time)) + "  " + LineNumberText(line) +
                DroppedText(text, map);
    }
    return hint;
}

}  // namespace kestrune
