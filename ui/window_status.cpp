/*
 * Assembles the total part's text from the map item, any notes after two spaces, and the formatted
 * total.
 */
#include "ui/window_status.h"

#include "core/text/numbers.h"

namespace kestrune {

std::string TotalText(std::string_view mapItem, std::string_view notes, std::int32_t total) {
    std::string text(mapItem);
    if (!notes.empty()) {
        text += "  ";
        text += notes;
    }
    return text + "      总计刷新怪物数量：" + NumberToText(total) + "只";
}

}  // namespace kestrune
