// The window's controls as the tests reach them: found once by the object names of
// the layout, and named for their role.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "ui/toolkit/canvas.h"
#include "ui/toolkit/number_field.h"
#include "ui/toolkit/status_bar.h"

namespace kestrune::testing {

// Every member is a reference, so a WindowControls cannot be reassigned. WindowFixture::Open
// builds a new one for each new window instead.
struct WindowControls {
    // Any widget that holds all of the named controls will do. An absent name makes construction
    // throw rather than leave a member unbound.
    explicit WindowControls(QWidget& window);

    QFrame& Viewport;
    Canvas& MapCanvas;
    QScrollBar& VerticalScroll;
    QScrollBar& HorizontalScroll;
    QLabel& PointerLabel;
    QListWidget& MapList;
    QListWidget& MonsterList;
    QLineEdit& MapInfoPath;
    QPushButton& BrowseMapInfoButton;
    QLineEdit& MonsterFilePath;
    QPushButton& BrowseMonsterFileButton;
    QLineEdit& MapFolderPath;
    QPushButton& BrowseMapFolderButton;
    NumberField& RangeField;
    NumberField& CountField;
    NumberField& TimeField;
    QPushButton& ClearButton;
    QPushButton& SaveButton;
    QToolButton& OpenButton;
    QPlainTextEdit& SpawnList;
    QPushButton& HiddenSaveButton;
    NumberField& Corner1X;
    NumberField& Corner1Y;
    NumberField& Corner2X;
    NumberField& Corner2Y;
    QPushButton& DrawAreaButton;
    StatusBar& Status;
};

}  // namespace kestrune::testing
