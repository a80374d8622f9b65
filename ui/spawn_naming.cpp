#include "ui/spawn_naming.h"

#include "core/spawns/spawn_lines.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

std::string LineNumberText(const QTextBlock& line) {
    return "第 " + std::to_string(line.blockNumber() + 1) + " 行";
}

}  // namespace

std::string SpawnName(const QTextBlock& line) {
    const std::string text = TextFromQt(line.text());
    const SpawnLine parsed = ParseSpawnLine(text);
    return std::string(parsed.Text(text, SpawnField::Monster)) + " " +
           std::string(parsed.Text(text, SpawnField::Count)) + "只（" + LineNumberText(line) + "）";
}

std::string StackHint(const std::vector<QTextBlock>& stack) {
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
                std::string(parsed.Text(text, SpawnField::Time)) + "  " + LineNumberText(line);
    }
    return hint;
}

}  // namespace kestrune
