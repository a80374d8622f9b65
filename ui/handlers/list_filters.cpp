// The filters of the map list and the monster list.
#include "ui/main_window.h"

namespace kestrune {

void MainWindow::FilterList(QListWidget& list, const QLineEdit& filter) {
    // Part of a code or a name, letters without case. Hiding an item never chooses
    // another one: the chosen item stays chosen.
    const QString part = filter.text().trimmed();
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* item = list.item(row);
        item->setHidden(!item->text().contains(part, Qt::CaseInsensitive));
    }
}

}  // namespace kestrune
