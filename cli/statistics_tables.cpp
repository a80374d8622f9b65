/*
 * Lays out spawn statistics as tables in text, CSV or JSON. Each chosen table is first built as a
 * Table of column descriptions and rows of optional texts, with numbers already formatted to fixed
 * decimals. Each format then walks the same Table: text pads columns to their display width, CSV
 * hands each row to CsvRecord, and JSON writes one object per row. A value that is not known stays
 * distinct all the way to the output, where it becomes an empty field or null.
 */
#include "cli/statistics_tables.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_text.h"
#include "core/text/csv.h"
#include "core/text/numbers.h"

namespace kestrune::cli {

namespace {

// A table of texts: the column names, then one row per map or monster. A value that
// is not known is nothing: empty in text and CSV, null in JSON.
struct Column {
    std::string_view Title;  // in text and CSV
    std::string_view Key;    // in JSON
    // A number column is right-aligned in text and written bare in JSON; a text column is
    // left-aligned and quoted.
    bool Number = true;
};
using Value = std::optional<std::string>;
struct Table {
    std::string_view Title;
    std::string_view Key;
    std::vector<Column> Columns;
    // Each row holds one value per column, in the columns' order; every writer matches a cell to
    // its column by that position.
    std::vector<std::vector<Value>> Rows;
};

template <class Number>
Value Known(const std::optional<Number>& number, int decimals) {
    // An absent number stays absent instead of becoming 0, so JSON shows null and text shows a
    // blank.
    return number ? Value(FixedText(static_cast<double>(*number), decimals)) : std::nullopt;
}

Table MapTable(const SpawnStatistics& statistics) {
    Table table{"Maps",
                "maps",
                {{"Map", "map", false},
                 {"Spawn lines", "spawn_lines"},
                 {"Monsters", "monsters"},
                 {"Monsters per hour", "monsters_per_hour"},
                 {"Walkable cells", "walkable_cells"},
                 {"Monsters per 1,000 walkable cells", "monsters_per_1000_walkable_cells"},
                 {"Expected dropped", "expected_dropped"}},
                {}};
    for (const MapStatistics& map : statistics.Maps) {
        // The values must follow the column order above; the first four are always known, while
        // walkable cells, the density and expected dropped may be absent.
        table.Rows.push_back({map.Map, std::to_string(map.SpawnLines), std::to_string(map.Monsters),
                              FixedText(map.MonstersPerHour, 1), Known(map.WalkableCells, 0),
                              Known(map.MonstersPerThousandWalkableCells, 2),
                              Known(map.ExpectedDropped, 1)});
    }
    return table;
}

Table MonsterTable(const SpawnStatistics& statistics) {
    Table table{"Monsters",
                "monsters",
                {{"Monster", "monster", false},
                 {"Monsters", "monsters"},
                 {"Maps", "maps"},
                 {"Spawn lines", "spawn_lines"}},
                {}};
    for (const MonsterStatistics& monster : statistics.Monsters) {
        table.Rows.push_back({monster.Monster, std::to_string(monster.Monsters),
                              std::to_string(monster.Maps), std::to_string(monster.SpawnLines)});
    }
    return table;
}

// The columns that a UTF-8 text takes on a terminal: two for East Asian wide
// characters (from U+1100 on, as near as a table of ranges needs here), else one.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte alone: "é" (two bytes) counts as one column, while a
        // CJK character (three bytes) counts as two.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

void WriteText(const Table& table, std::ostream& out) {
    std::vector<std::size_t> widths;
    for (const Column& column : table.Columns) {
        widths.push_back(DisplayWidth(column.Title));
    }
    for (const auto& row : table.Rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Each width takes the widest of the title and every cell, so the subtraction in
            // writeRow never goes below zero.
            widths[i] = std::max(widths[i], DisplayWidth(row[i].value_or("")));
        }
    }
    const auto writeRow = [&](const std::vector<std::string_view>& cells) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string padding(widths[i] - DisplayWidth(cells[i]), ' ');
            line += i == 0 ? "" : "  ";
            // Numbers are padded on the left and texts on the right, with two spaces between
            // columns: with widths 5 and 3, "Abc" and "7" give "Abc      7".
            line += table.Columns[i].Number ? padding + std::string(cells[i])
                                            : std::string(cells[i]) + padding;
        }
        // Trailing spaces from a left-aligned last column are cut; for a line of only spaces,
        // find_last_not_of gives npos, npos + 1 wraps to 0, and the line ends up empty.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    out << table.Title << '\n';
    std::vector<std::string_view> titles;
    for (const Column& column : table.Columns) {
        titles.push_back(column.Title);
    }
    writeRow(titles);
    for (const auto& row : table.Rows) {
        std::vector<std::string_view> cells;
        for (const Value& value : row) {
            // An absent value prints as an empty cell, padded like empty text.
            cells.push_back(value ? std::string_view(*value) : std::string_view());
        }
        writeRow(cells);
    }
}

void WriteCsv(const Table& table, std::ostream& out) {
    std::vector<std::string> titles;
    for (const Column& column : table.Columns) {
        titles.emplace_back(column.Title);
    }
    out << CsvRecord(titles);
    for (const auto& row : table.Rows) {
        std::vector<std::string> fields;
        for (const Value& value : row) {
            // Absent values become empty CSV fields, which cannot be told apart from empty text.
            fields.push_back(value.value_or(""));
        }
        out << CsvRecord(fields);
    }
}

void WriteJsonRows(const Table& table, std::ostream& out) {
    out << JsonString(table.Key) << ": [";
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        out << (r == 0 ? "\n    {" : ",\n    {");
        for (std::size_t i = 0; i < table.Columns.size(); ++i) {
            const Value& value = table.Rows[r][i];
            out << (i == 0 ? "" : ", ") << JsonString(table.Columns[i].Key) << ": "
                << (!value                    ? "null"
                    : table.Columns[i].Number ? *value
                                              : JsonString(*value));
        }
        out << '}';
    }
    // A table with no rows prints as its key followed by [] on one line.
    out << (table.Rows.empty() ? "]" : "\n  ]");
}

}  // namespace

void WriteStatistics(const SpawnStatistics& statistics, TableFormat format, TableChoice tables,
                     std::ostream& out) {
    // Tables are always written maps first, then monsters, for whichever of the two are chosen.
    std::vector<Table> chosen;
    if (tables.Maps) {
        chosen.push_back(MapTable(statistics));
    }
    if (tables.Monsters) {
        chosen.push_back(MonsterTable(statistics));
    }
    if (format == TableFormat::Json) {
        out << '{';
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            out << (i == 0 ? "\n  " : ",\n  ");
            WriteJsonRows(chosen[i], out);
        }
        // With no table chosen, the JSON output is still an object, "{" followed by a line holding
        // "}".
        out << "\n}\n";
        return;
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (format == TableFormat::Csv) {
            WriteCsv(chosen[i], out);
        } else {
            // Text tables are separated by a blank line, while CSV tables follow one another with
            // nothing between them.
            out << (i == 0 ? "" : "\n");
            WriteText(chosen[i], out);
        }
    }
}

}  // namespace kestrune::cli
