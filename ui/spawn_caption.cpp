#include "ui/spawn_caption.h"

namespace kestrune {

namespace {

constexpr std::string_view kCounterWord = "只";

}  // namespace

std::string SpawnCaption(std::string_view monster, std::string_view countText) {
    std::string caption(monster);
    caption += "\r\n";
    caption += countText;
    caption += kCounterWord;
    return caption;
}

}  // namespace kestrune
