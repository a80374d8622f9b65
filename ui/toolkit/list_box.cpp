/*
 * Reads list widget items as std::string through TextFromQt, and clears or fills lists with their
 * signals blocked.
 */
#include "ui/toolkit/list_box.h"

#include <QSignalBlocker>

#include "ui/toolkit/qt_text.h"

namespace kestrune {

std::string ItemText(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    // With no current item, the text is "".
    return item != nullptr ? TextFromQt(item->text()) : std::string();
}

std::vector<std::string> ItemTexts(const QListWidget& list) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row) {
        texts.push_back(TextFromQt(list.item(row)->text()));
    }
    return texts;
}

void ClearItems(QListWidget& list) {
    // The blocker silences the list's signals until the end of the scope, so clearing and adding
    // report no change of current item.
    const QSignalBlocker quiet(list);
    list.clear();
}

void AddItem(QListWidget& list, std::string_view text) {
    const QSignalBlocker quiet(list);
    list.addItem(QtText(text));
}

}  // namespace kestrune
