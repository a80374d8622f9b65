/*
 * Builds the four menus in the order of the Menu enum, which Of uses as an index, then fills them
 * with commands, shared actions, mirrored check boxes and a recent-files submenu. Commands take
 * their shortcuts only inside their menu, and the keys window text is read back from the menus.
 */
#include "ui/window_menus.h"

#include "ui/toolkit/qt_text.h"

namespace kestrune {

WindowMenus::WindowMenus(QWidget& window) : QObject(&window), Bar_(new QMenuBar(&window)) {
    Bar_->setObjectName(QStringLiteral("menuBar"));
    // Keep this order in step with the Menu enum, since Of indexes Menus_ by the enum's value.
    const std::array<const char*, 4> titles = {"文件(&F)", "编辑(&E)", "视图(&V)", "帮助(&H)"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        Menus_[i] = Bar_->addMenu(QString::fromUtf8(titles[i]));
    }
}

QAction& WindowMenus::Add(Menu menu, const QString& text, const QKeySequence& keys,
                          std::function<void()> act) {
    QAction* action = Of(menu).addAction(text);
    action->setShortcut(keys);
    // With a widget shortcut context, the keys act only while the menu holding the action has
    // focus, that is, while it is open.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, std::move(act));
    return *action;
}

void WindowMenus::AddAction(Menu menu, QAction& action) {
    Of(menu).addAction(&action);
}

void WindowMenus::AddToggle(Menu menu, QAbstractButton& box) {
    QAction* action = Of(menu).addAction(box.text());
    action->setCheckable(true);
    action->setChecked(box.isChecked());
    // The two connections mirror each other without looping: setChecked with an unchanged state
    // emits no toggled signal.
    connect(action, &QAction::toggled, &box, &QAbstractButton::setChecked);
    connect(&box, &QAbstractButton::toggled, action, &QAction::setChecked);
}

void WindowMenus::AddSeparator(Menu menu) {
    Of(menu).addSeparator();
}

void WindowMenus::AddRecentFiles(Menu menu, const QString& text,
                                 std::function<void(const std::string& path)> open) {
    // AddRecentFiles must run before ShowRecentFiles, which uses Recent_.
    Recent_ = Of(menu).addMenu(text);
    OpenRecent_ = std::move(open);
}

void WindowMenus::ShowRecentFiles(const std::vector<std::string>& paths) {
    // clear() removes the previous paths' actions and their connections before the list is
    // rebuilt.
    Recent_->clear();
    for (const std::string& path : paths) {
        // The lambda captures its own copy of path, so it does not depend on the caller's vector
        // after the menu is filled.
        connect(Recent_->addAction(QtText(path)), &QAction::triggered, this,
                [this, path] { OpenRecent_(path); });
    }
    Recent_->setEnabled(!paths.empty());
}

QString WindowMenus::KeysText() const {
    QStringList lines;
    for (const QMenu* menu : Menus_) {
        // "文件(&F)" loses "(&" to become "文件F)", then chopped(2) drops "F)", leaving the menu's
        // name followed by a colon.
        lines << menu->title().remove(QStringLiteral("(&")).chopped(2) + QStringLiteral("：");
        for (const QAction* action : menu->actions()) {
            // Actions without keys, separators and the recent-files submenu are left out.
            if (!action->shortcut().isEmpty()) {
                lines << QStringLiteral("    ") + action->text() + QStringLiteral("    ") +
                             action->shortcut().toString(QKeySequence::NativeText);
            }
        }
    }
    return lines.join(u'\n');
}

}  // namespace kestrune
