/*
 * Builds CSV text: CsvField quotes a field only when it must, and CsvRecord joins the fields of
 * one record through it.
 */
#include "text/csv.h"

namespace kestrune {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    // A field a"b becomes "a""b": each quote is doubled inside the surrounding quotes.
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string CsvRecord(std::span<const std::string> fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record += ',';
        }
        record += CsvField(fields[i]);
    }
    return record + "\r\n";
}

}  // namespace kestrune
