/*
 * Maps the checker's levels and problem codes to fixed Chinese texts and builds the window's
 * combined strings from them. ProblemLine joins the text for the code's level, taken from LevelOf
 * in the checker, with the code's own text, and ProblemCountsText puts each count after its level
 * word. Every result is a literal or a string built from literals, so nothing here depends on the
 * checked file.
 */
#include "ui/problem_texts.h"

namespace kestrune {

std::string_view LevelText(ProblemLevel level) {
    // Any level other than Error gets the warning word, so a level added to ProblemLevel later
    // would read as a warning here.
    return level == ProblemLevel::Error ? "错误" : "警告";
}

std::string_view ProblemText(ProblemCode code) {
    // Every code has its case, so that the compiler names a code added without a text.
    switch (code) {
        case ProblemCode::TooFewFields:
            return "字段不足 7 个（地图 X Y 怪物 范围 数量 时间）";
        case ProblemCode::BadNumber:
            return "X、Y、范围、数量或时间不是整数：服务器读作 0（时间读作 -1）";
        case ProblemCode::UnknownMap:
            return "地图不在 MapInfo 文件中";
        case ProblemCode::TimeNotPositive:
            return "时间小于 1：服务器永不刷出此怪";
        case ProblemCode::UnknownMonster:
            return "怪物不在怪物列表中";
        case ProblemCode::OutsideMap:
            return "坐标在地图之外";
        case ProblemCode::CountZero:
            return "数量为 0：不刷怪";
        case ProblemCode::CentreWalled:
            return "范围为 0 而中心格是服务器的阻挡：怪物站在墙上";
        case ProblemCode::AreaWalled:
            return "服务器可选的格子全是阻挡：永不刷怪";
        case ProblemCode::RangeOver255:
            return "范围大于 255：服务器只保存一个字节";
        case ProblemCode::NameTooLong:
            return "名称过长（怪物超过 14 字节或地图超过 16 字节，按 GBK 计）：服务器会截断";
        case ProblemCode::IndentedComment:
            return "分号前有空白，不是注释：服务器把它读作一个刷怪行";
        case ProblemCode::ByteOrderMark:
            return "文件以字节顺序标记开头：服务器把它并入第一个地图名";
        case ProblemCode::ControlCharacter:
            return "含有控制字符（TAB 除外）";
        case ProblemCode::Utf16WithoutBom:
            return "文件像是没有字节顺序标记的 UTF-16：服务器按 GBK 读取，文字全部错乱";
        case ProblemCode::GateMalformed:
            return "地图连接的坐标不是整数：服务器读作 0";
        case ProblemCode::GateUnknownMap:
            return "地图连接的起点或终点地图不在 MapInfo 文件中";
        case ProblemCode::GateOutsideMap:
            return "地图连接的起点或终点坐标在地图之外";
        case ProblemCode::GateOnWall:
            return "地图连接的起点或终点是服务器的阻挡";
        case ProblemCode::SpawnInSafeZone:
            return "刷怪中心在安全区内或在安全地图（SAFE）上";
        case ProblemCode::SpawnOnGate:
            return "范围为 0 的刷怪点在地图连接的起点上";
        case ProblemCode::MapDefinedTwice:
            return "地图重复定义：服务器只用第一个";
        case ProblemCode::UnknownMapFlag:
            return "服务器不认识的地图属性：被忽略";
        case ProblemCode::NpcOnWall:
            return "NPC 或守卫站在阻挡上或地图之外";
        case ProblemCode::NpcUnknownMap:
            return "NPC 或守卫的地图不在 MapInfo 文件中";
        case ProblemCode::GuardBrackets:
            return "守卫坐标的方括号：各版本服务器读出的位置不同";
        case ProblemCode::IncludeMissing:
            return "包含的文件不存在";
        case ProblemCode::MonstersDropped:
            return "预计超过一成的怪物刷不出来：服务器从阻挡格向右找了 31 次仍无可走的格子";
        case ProblemCode::MonstersPiled:
            return "预计过半的怪物挤在范围内一成的可走格子上：落在阻挡上的怪物被服务器移到右侧";
    }
    // Reached only by a value outside the named cases, such as an integer cast to ProblemCode. The
    // caller then gets an empty view, and ProblemLine would give the level word and the colon
    // alone.
    return {};
}

std::string ProblemLine(ProblemCode code) {
    // LevelText returns a view into a literal. Building a std::string from it gives the owned
    // string that the colon and the problem text are appended to.
    std::string line(LevelText(LevelOf(code)));
    // A full-width colon joins level and text, as in "错误：地图不在 MapInfo 文件中".
    line += "：";
    line += ProblemText(code);
    return line;
}

std::string ProblemCountsText(std::size_t errors, std::size_t warnings) {
    // Two spaces separate the error part from the warning part: 3 errors and 5 warnings give "错误 3
    // 警告 5".
    return std::string(LevelText(ProblemLevel::Error)) + " " + std::to_string(errors) + "  " +
           std::string(LevelText(ProblemLevel::Warning)) + " " + std::to_string(warnings);
}

}  // namespace kestrune
