/*
 * Builds the text written beside spawns on the map: one spawn's two lines, or a two-line summary
 * for spawns stacked on one centre.
 */
#include "ui/spawn_caption.h"

#include <string>

namespace kestrune {

namespace {

constexpr std::string_view kCounterWord = "只";

// As many caption lines as the map leaves room for beside a spawn.
constexpr std::size_t kCaptionLines = 2;

// One spawn on one line, as "鸡 2只", for the lines of a stack.
std::string OneLine(const SpawnMark& mark) {
    return mark.Monster + " " + mark.CountText + std::string(kCounterWord);
}

}  // namespace

std::string SpawnCaption(std::string_view monster, std::string_view countText) {
    std::string caption(monster);
    caption += "\r\n";
    caption += countText;
    caption += kCounterWord;
    return caption;
}

// The stack must hold at least one spawn.
std::string StackCaption(const std::vector<const SpawnMark*>& stack) {
    if (stack.size() == 1) {
        return SpawnCaption(stack.front()->Monster, stack.front()->CountText);
    }
    std::string caption = OneLine(*stack.front());
    caption += "\r\n";
    // Two spawns give both lines; four exceed kCaptionLines and give the first line and "+3".
    caption +=
        stack.size() <= kCaptionLines ? OneLine(*stack[1]) : "+" + std::to_string(stack.size() - 1);
    return caption;
}

}  // namespace kestrune
