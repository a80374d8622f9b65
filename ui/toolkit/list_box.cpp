#include "ui/toolkit/list_box.h"

#include <QSignalBlocker>

#include "ui/toolkit/qt_text.h"

namespace kestrune {

std::string ItemText(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item != nullptr ? TextFromQt(item->text()) : std::string();
}

void ClearItems(QListWidget& list) {
    const QSignalBlocker quiet(list);
    list.clear();
}

void AddItem(QListWidget& list, std::string_view text) {
    const QSignalBlocker quiet(list);
    list.addItem(QtText(text));
}

}  // namespace kestrune
