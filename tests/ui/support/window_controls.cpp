/*
 * Finds every control the tests use by its object name, once, while WindowControls is built, and
 * binds each one to a reference member. A missing or renamed control throws std::logic_error
 * carrying its name. The test that builds the fixture therefore stops there, not at the control's
 * first use. The references are valid only while that window lives, which is why WindowFixture
 * resets its controls before it replaces the window.
 */
#include "tests/ui/support/window_controls.h"
#include "ui/control_names.h"

#include <stdexcept>
#include <string>

namespace kestrune::testing {

namespace {

// The one control of this kind and object name; a missing one fails the test at once.
template <class Control>
Control& Find(QWidget& window, const char* objectName) {
    // findChild searches all descendants for that object name. If the name exists but the object
    // is not of type Control, the cast fails and the control counts as missing.
    auto* control = window.findChild<Control*>(QString::fromUtf8(objectName));
    if (control == nullptr) {
        throw std::logic_error(std::string("no control named ") + objectName);
    }
    return *control;
}

}  // namespace

// The order follows the member declarations in the header, which is the order the references are
// bound in. Each lookup happens only here, so the tests never search the widget tree again.
WindowControls::WindowControls(QWidget& window)
    : Viewport(Find<QFrame>(window, names::kMapFrame)),
      MapCanvas(Find<Canvas>(window, names::kCanvas)),
      VerticalScroll(Find<QScrollBar>(window, names::kVerticalScroll)),
      HorizontalScroll(Find<QScrollBar>(window, names::kHorizontalScroll)),
      PointerLabel(Find<QLabel>(window, names::kPointerLabel)),
      MapList(Find<QListWidget>(window, names::kMapList)),
      MonsterList(Find<QListWidget>(window, names::kMonsterList)),
      MapInfoPath(Find<QLineEdit>(window, names::kMapInfoPath)),
      BrowseMapInfoButton(Find<QPushButton>(window, names::kBrowseMapInfo)),
      MonsterFilePath(Find<QLineEdit>(window, names::kMonsterFilePath)),
      BrowseMonsterFileButton(Find<QPushButton>(window, names::kBrowseMonsterFile)),
      MapFolderPath(Find<QLineEdit>(window, names::kMapFolderPath)),
      BrowseMapFolderButton(Find<QPushButton>(window, names::kBrowseMapFolder)),
      RangeField(Find<NumberField>(window, names::kRangeField)),
      CountField(Find<NumberField>(window, names::kCountField)),
      TimeField(Find<NumberField>(window, names::kTimeField)),
      ClearButton(Find<QPushButton>(window, names::kClearButton)),
      SaveButton(Find<QPushButton>(window, names::kSaveButton)),
      OpenButton(Find<QToolButton>(window, names::kOpenButton)),
      SpawnList(Find<QPlainTextEdit>(window, names::kSpawnList)),
      HiddenSaveButton(Find<QPushButton>(window, names::kHiddenSaveButton)),
      Corner1X(Find<NumberField>(window, names::kCorner1X)),
      Corner1Y(Find<NumberField>(window, names::kCorner1Y)),
      Corner2X(Find<NumberField>(window, names::kCorner2X)),
      Corner2Y(Find<NumberField>(window, names::kCorner2Y)),
      DrawAreaButton(Find<QPushButton>(window, names::kDrawAreaButton)),
      Status(Find<StatusBar>(window, names::kStatusBar)) {}

}  // namespace kestrune::testing
