/*
 * Fills the panel's two QStandardItemModels from SpawnStatistics, with one row per map or monster
 * in the statistics' order, and writes any model as CSV. Each cell holds two values: its shown
 * text, and a separate sort value under kSortRole.
 */
#include "ui/statistics_tables.h"

#include <QStandardItem>
#include <limits>
#include <optional>
#include <vector>

#include "core/text/csv.h"
#include "core/text/numbers.h"
#include "ui/toolkit/qt_text.h"

namespace kestrune {

namespace {

// The sort value is the same text, so text columns sort by name.
QStandardItem* TextCell(const std::string& text) {
    auto* cell = new QStandardItem(QtText(text));
    cell->setData(QtText(text), kSortRole);
    cell->setEditable(false);
    return cell;
}

// The sort value is the unrounded number, so rows that round to the same text still sort by their
// true values. A missing value gets empty text and negative infinity.
QStandardItem* NumberCell(std::optional<double> value, int decimals) {
    auto* cell = new QStandardItem(value ? QtText(FixedText(*value, decimals)) : QString());
    cell->setData(value.value_or(-std::numeric_limits<double>::infinity()), kSortRole);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setEditable(false);
    return cell;
}

// Turns an optional integer into the optional double that NumberCell takes, with nothing staying
// nothing.
template <class Number>
std::optional<double> Known(const std::optional<Number>& number) {
    return number ? std::optional<double>(static_cast<double>(*number)) : std::nullopt;
}

void Start(QStandardItemModel& table, const QStringList& titles) {
    // clear() removes the header labels as well as the rows, so the titles are set again each
    // time.
    table.clear();
    table.setHorizontalHeaderLabels(titles);
}

}  // namespace

void FillMapTable(QStandardItemModel& table, const SpawnStatistics& statistics) {
    Start(table, {QStringLiteral("地图"), QStringLiteral("刷怪行"), QStringLiteral("怪物数"),
                  QStringLiteral("每小时怪物"), QStringLiteral("可走格"),
                  QStringLiteral("每千可走格怪物"), QStringLiteral("预计放不下")});
    for (const MapStatistics& map : statistics.Maps) {
        // Line and monster counts are always known, so only some columns can be empty.
        table.appendRow({TextCell(map.Map), NumberCell(static_cast<double>(map.SpawnLines), 0),
                         NumberCell(static_cast<double>(map.Monsters), 0),
                         NumberCell(map.MonstersPerHour, 1),
                         NumberCell(Known(map.WalkableCells), 0),
                         NumberCell(map.MonstersPerThousandWalkableCells, 2),
                         NumberCell(map.ExpectedDropped, 1)});
    }
}

void FillMonsterTable(QStandardItemModel& table, const SpawnStatistics& statistics) {
    Start(table, {QStringLiteral("怪物"), QStringLiteral("总数"), QStringLiteral("地图数"),
                  QStringLiteral("刷怪行")});
    for (const MonsterStatistics& monster : statistics.Monsters) {
        table.appendRow({TextCell(monster.Monster),
                         NumberCell(static_cast<double>(monster.Monsters), 0),
                         NumberCell(static_cast<double>(monster.Maps), 0),
                         NumberCell(static_cast<double>(monster.SpawnLines), 0)});
    }
}

// Each cell is read with data(), which returns the display text, so the file holds numbers as
// rounded on screen and empty fields for unknown figures.
std::string TableCsv(const QAbstractItemModel& table) {
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> fields;
    for (int column = 0; column < table.columnCount(); ++column) {
        fields.push_back(TextFromQt(table.headerData(column, Qt::Horizontal).toString()));
    }
    csv += CsvRecord(fields);
    for (int row = 0; row < table.rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < table.columnCount(); ++column) {
            fields.push_back(TextFromQt(table.index(row, column).data().toString()));
        }
        csv += CsvRecord(fields);
    }
    return csv;
}

}  // namespace kestrune
