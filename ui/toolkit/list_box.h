// The list boxes: items, the current selection, and filling without events.
#pragma once

#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The text of the current selection, or "" when no item is selected.
std::string ItemText(const QListWidget& list);

// The texts of all items, in list order.
std::vector<std::string> ItemTexts(const QListWidget& list);

// Clearing and adding leave the list with no selection and report no selection.
void ClearItems(QListWidget& list);
void AddItem(QListWidget& list, std::string_view text);

}  // namespace kestrune
