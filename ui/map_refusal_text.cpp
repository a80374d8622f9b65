/*
 * Turns a map load result into the window's text: MapRefusalText gives one message for each
 * refusal, most of them ending with the file's path, and MapKindNoteText says when the record size
 * was taken from the file's size rather than from its header.
 */
#include "ui/map_refusal_text.h"

#include <string>

#include "core/text/numbers.h"

namespace kestrune {

std::string MapRefusalText(const MapLoadResult& result) {
    switch (result.Refusal) {
        case MapRefusal::None:
            return {};
        case MapRefusal::FileNotFound:
            return "找不到地图文件：" + result.Path;
        case MapRefusal::Unreadable:
            return "无法读取地图文件：" + result.Path;
        case MapRefusal::NotAMap:
            return "不是地图文件：" + result.Path;
        case MapRefusal::Map2010:
            return "地图文件是 Map 2010 Ver 1.0 格式，暂不支持：" + result.Path;
        case MapRefusal::TooLarge:
            // Gives the size the file claims, and the one limit that holds for both sides.
            return "地图太大（" + NumberToText(result.ClaimedWidth) + " × " +
                   NumberToText(result.ClaimedHeight) + "）：最大 " +
                   NumberToText(kLargestShownSide) + " × " + NumberToText(kLargestShownSide);
        case MapRefusal::OutOfMemory:
            return "内存不足，无法显示地图";
    }
    // Reached only by a Refusal value outside the listed cases.
    return {};
}

std::string MapKindNoteText(const MapLoadResult& result) {
    if (!result.KindBySize) {
        return {};
    }
    return "按文件大小读作 " + std::to_string(result.KindBySize->FileRecordSize) +
           " 字节记录（文件头标明 " + std::to_string(result.KindBySize->HeaderRecordSize) +
           " 字节）";
}

}  // namespace kestrune
