// The statistics as the panel's two tables: a row per map and a row per monster, each
// cell with its text as the window shows it and, for sorting, its value (SortRole). A
// figure that is not known is empty and sorts below every other.
#pragma once

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <string>

#include "core/spawns/spawn_statistics.h"

namespace kestrune {

inline constexpr int kSortRole = Qt::UserRole;

void FillMapTable(QStandardItemModel& table, const SpawnStatistics& statistics);
void FillMonsterTable(QStandardItemModel& table, const SpawnStatistics& statistics);

// The table as CSV, its header first and then its rows in the order shown, as UTF-8
// with a byte-order mark, so that spreadsheet programs read the Chinese names.
std::string TableCsv(const QAbstractItemModel& table);

}  // namespace kestrune
