// The window's menu bar: 文件, 编辑, 视图 and 帮助, with every command and its keys.
// Each command is one line where the window is wired: its menu, its text, its keys and
// what it does. The keys belong to the part that has the command, which takes them
// in the whole window; the menu shows them, and takes them only while it is open, so
// that a key never belongs to two shortcuts at once.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {

class WindowMenus : public QObject {
    Q_OBJECT

public:
    enum class Menu { File, Edit, View, Help };

    // The menu bar, for the window's layout to put above everything else.
    explicit WindowMenus(QWidget& window);
    QMenuBar& Bar() { return *Bar_; }

    // A command that runs `act` once each time it is chosen.
    QAction& Add(Menu menu, const QString& text, const QKeySequence& keys,
                 std::function<void()> act);
    // An action of another part (a layer toggle), shown in the menu as it is.
    void AddAction(Menu menu, QAction& action);
    // A check box's toggle, which the menu's item and the box share.
    void AddToggle(Menu menu, QAbstractButton& box);
    void AddSeparator(Menu menu);

    // A submenu of the paths given, which opens the one chosen; ShowRecentFiles
    // refills it.
    void AddRecentFiles(Menu menu, const QString& text,
                        std::function<void(const std::string& path)> open);
    void ShowRecentFiles(const std::vector<std::string>& paths);

    // Every command's text and keys, menu by menu, for the keys window.
    QString KeysText() const;

private:
    QMenu& Of(Menu menu) { return *Menus_[static_cast<std::size_t>(menu)]; }

    QMenuBar* Bar_;
    std::array<QMenu*, 4> Menus_{};
    QMenu* Recent_ = nullptr;
    std::function<void(const std::string& path)> OpenRecent_;
};

}  // namespace kestrune
