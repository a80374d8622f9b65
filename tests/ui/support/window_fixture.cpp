/*
 * Gives each test its own program folder and its own user configuration folder: the temporary
 * folder and its "config" entry. Settings that WriteSettings stores are then the ones the window
 * reads when Open builds it. Open replaces any earlier window together with its controls. The free
 * functions deliver mouse, key and move events directly to a single control, as user input would.
 */
#include "tests/ui/support/window_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <cstdint>

#include "core/config/settings.h"
#include "core/text/gbk.h"
#include "tools/map_file_writer.h"

namespace kestrune::testing {

WindowFixture::WindowFixture()
    : ProgramFolder_(Folder_.Path()), UserConfigFolder_(Folder_.File("config")) {}

WindowFixture::~WindowFixture() = default;

void WindowFixture::ResizeLayout(QSize room) {
    Window_->show();  // a hidden window puts off its resize events
    // The menu bar's height is added because `room` is the space for the layout below it. For
    // example, room 800×600 with a 24-pixel bar gives a window of 800×624.
    Window_->resize(room + QSize(0, Window_->findChild<QMenuBar*>()->sizeHint().height()));
}

MainWindow& WindowFixture::Open() {
    return Open(Disk_);
}

MainWindow& WindowFixture::Open(FileWriteSteps& writeSteps) {
    // The controls are dropped first because they refer into the old window, which the next
    // assignment destroys.
    Controls_.reset();
    Window_ = std::make_unique<MainWindow>(Dialogs, writeSteps);
    // Built after the window, so every named control already exists; otherwise Find throws.
    Controls_ = std::make_unique<WindowControls>(*Window_);
    return *Window_;
}

const EditorState& WindowFixture::State() const {
    // Needs Open to have been called, because Window_ is empty until then. The document is looked
    // up again on every call.
    return Window_->findChild<SpawnDocument*>()->Session().State();
}

std::int32_t WindowFixture::Total() const {
    return Window_->findChild<SpawnOverlay*>()->Total();
}

void WindowFixture::WriteSettings(std::string_view mapInfoFile, std::string_view dbFile,
                                  std::string_view mapDir) {
    WriteSetting(kMapInfoFileKey, mapInfoFile);
    WriteSetting(kDbFileKey, dbFile);
    WriteSetting(kMapDirKey, mapDir);
}

std::string WindowFixture::WriteGbkFile(std::string_view name, std::string_view text) {
    return Folder_.Write(name, TextToBytes(text));
}

std::string WindowFixture::WriteMap(std::string_view name, int width, int height,
                                    const std::function<bool(int x, int y)>& blocked) {
    // Without a `blocked` predicate, every cell is passable.
    const auto open = [](int, int) { return false; };
    // Width and height are narrowed to std::uint16_t before MapFileBytes gets them.
    return Folder_.Write(
        name, tools::MapFileBytes(static_cast<std::uint16_t>(width),
                                  static_cast<std::uint16_t>(height), blocked ? blocked : open));
}

void ChooseItem(QListWidget& list, int row) {
    list.setCurrentRow(row);
}

void Click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

void PressCanvas(Canvas& canvas, int x, int y) {
    // A press and a release at the same point, in the canvas's own pixels, make one left click.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MovePointer(Canvas& canvas, int x, int y) {
    const QPointF local(x, y);
    // The global position is derived from the canvas, so the local and global positions agree.
    // sendEvent delivers the move synchronously, with no button held.
    QMouseEvent move(QEvent::MouseMove, local, canvas.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
}

void PressSpinArrow(NumberField& field, int step) {
    // Only the sign of `step` counts: any positive value sends one Up key, and zero or a negative
    // value sends one Down key.
    QTest::keyClick(&field, step > 0 ? Qt::Key_Up : Qt::Key_Down);
}

QImage Painted(Canvas& canvas) {
    // Converting to RGB32 lets pixel() be compared directly with the qRgb constants.
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string ShownTitle(QWidget& window) {
    window.winId();  // the desktop's window, which gets the title with the marker
    // windowHandle() is available only after winId() above has created the native window.
    return Utf8(window.windowHandle()->title());
}

}  // namespace kestrune::testing
