#include "tests/ui/support/window_controls.h"

#include <stdexcept>
#include <string>

namespace kestrune::testing {

namespace {

// The one control of this kind and object name; a missing one fails the test at once.
template <class Control>
Control& Find(QWidget& window, const char* objectName) {
    auto* control = window.findChild<Control*>(QString::fromUtf8(objectName));
    if (control == nullptr) {
        throw std::logic_error(std::string("no control named ") + objectName);
    }
    return *control;
}

}  // namespace

WindowControls::WindowControls(QWidget& window)
    : Viewport(Find<QFrame>(window, "外形框1")),
      MapCanvas(Find<Canvas>(window, "画板1")),
      VerticalScroll(Find<QScrollBar>(window, "纵向滚动条1")),
      HorizontalScroll(Find<QScrollBar>(window, "横向滚动条1")),
      PointerLabel(Find<QLabel>(window, "标签7")),
      MapList(Find<QListWidget>(window, "列表框2")),
      MonsterList(Find<QListWidget>(window, "列表框1")),
      MapInfoPath(Find<QLineEdit>(window, "编辑框1")),
      BrowseMapInfoButton(Find<QPushButton>(window, "按钮4")),
      MonsterFilePath(Find<QLineEdit>(window, "编辑框2")),
      BrowseMonsterFileButton(Find<QPushButton>(window, "按钮5")),
      MapFolderPath(Find<QLineEdit>(window, "编辑框3")),
      BrowseMapFolderButton(Find<QPushButton>(window, "按钮6")),
      RangeField(Find<NumberField>(window, "编辑框4")),
      CountField(Find<NumberField>(window, "编辑框5")),
      TimeField(Find<NumberField>(window, "编辑框6")),
      ClearButton(Find<QPushButton>(window, "按钮3")),
      SaveButton(Find<QPushButton>(window, "按钮2")),
      OpenButton(Find<QToolButton>(window, "openButton")),
      SpawnList(Find<QPlainTextEdit>(window, "编辑框7")),
      HiddenSaveButton(Find<QPushButton>(window, "按钮1")),
      Corner1X(Find<NumberField>(window, "编辑框8")),
      Corner1Y(Find<NumberField>(window, "编辑框9")),
      Corner2X(Find<NumberField>(window, "编辑框10")),
      Corner2Y(Find<NumberField>(window, "编辑框11")),
      DrawAreaButton(Find<QPushButton>(window, "按钮7")),
      Status(Find<StatusBar>(window, "状态条1")) {}

}  // namespace kestrune::testing
