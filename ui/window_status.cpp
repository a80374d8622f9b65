#include "ui/window_status.h"

#include "core/text/numbers.h"

namespace kestrune {

std::string TotalText(std::string_view mapItem, std::int32_t total) {
    return std::string(mapItem) + "      总计刷新怪物数量：" + NumberToText(total) + "只";
}

}  // namespace kestrune
