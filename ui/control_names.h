// The object names of the window's controls, as the layout's table names them: the
// window gives them, and the tests and the screenshot tool find the controls by them.
#pragma once

namespace kestrune::names {

// The room of the layout, below the menu bar.
inline constexpr char kContent[] = "content";

// The map view.
inline constexpr char kMapFrame[] = "外形框1";
inline constexpr char kCanvas[] = "画板1";
inline constexpr char kVerticalScroll[] = "纵向滚动条1";
inline constexpr char kHorizontalScroll[] = "横向滚动条1";
inline constexpr char kPointerLabel[] = "标签7";
inline constexpr char kOnlyChosenMonster[] = "onlyChosenMonster";
inline constexpr char kServerWalls[] = "serverWalls";
inline constexpr char kLayerToggles[] = "layerToggles";
inline constexpr char kHeatLegend[] = "heatLegend";
// The statistics panel.
inline constexpr char kMapStatistics[] = "mapStatistics";
inline constexpr char kMonsterStatistics[] = "monsterStatistics";
inline constexpr char kShowAllMaps[] = "showAllMaps";
inline constexpr char kExportStatistics[] = "exportStatistics";

// The map list and the monster list.
inline constexpr char kMapGroup[] = "分组框3";
inline constexpr char kMapFilter[] = "mapFilter";
inline constexpr char kMapList[] = "列表框2";
inline constexpr char kMonsterGroup[] = "分组框2";
inline constexpr char kMonsterFilter[] = "monsterFilter";
inline constexpr char kMonsterList[] = "列表框1";

// Information settings: the three server paths, the spawn fields, clear, open and save.
inline constexpr char kSettingsGroup[] = "分组框5";
inline constexpr char kMapInfoLabel[] = "标签1";
inline constexpr char kMapInfoPath[] = "编辑框1";
inline constexpr char kBrowseMapInfo[] = "按钮4";
inline constexpr char kMonsterFileLabel[] = "标签2";
inline constexpr char kMonsterFilePath[] = "编辑框2";
inline constexpr char kBrowseMonsterFile[] = "按钮5";
inline constexpr char kMapFolderLabel[] = "标签3";
inline constexpr char kMapFolderPath[] = "编辑框3";
inline constexpr char kBrowseMapFolder[] = "按钮6";
inline constexpr char kRangeLabel[] = "标签4";
inline constexpr char kCountLabel[] = "标签5";
inline constexpr char kTimeLabel[] = "标签6";
inline constexpr char kRangeField[] = "编辑框4";
inline constexpr char kCountField[] = "编辑框5";
inline constexpr char kTimeField[] = "编辑框6";
inline constexpr char kClearButton[] = "按钮3";
inline constexpr char kSaveButton[] = "按钮2";
inline constexpr char kOpenButton[] = "openButton";

// The spawn file.
inline constexpr char kSpawnFileGroup[] = "分组框4";
inline constexpr char kSpawnList[] = "编辑框7";
inline constexpr char kHiddenSaveButton[] = "按钮1";
inline constexpr char kDiskChangeBar[] = "diskChangeBar";

// The area tool.
inline constexpr char kAreaGroup[] = "分组框1";
inline constexpr char kCorner1XLabel[] = "标签11";
inline constexpr char kCorner1X[] = "编辑框8";
inline constexpr char kCorner1YLabel[] = "标签12";
inline constexpr char kCorner1Y[] = "编辑框9";
inline constexpr char kCorner2XLabel[] = "标签10";
inline constexpr char kCorner2X[] = "编辑框10";
inline constexpr char kCorner2YLabel[] = "标签13";
inline constexpr char kCorner2Y[] = "编辑框11";
inline constexpr char kDrawAreaButton[] = "按钮7";

inline constexpr char kStatusBar[] = "状态条1";

}  // namespace kestrune::names
