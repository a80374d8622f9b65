// Records of a CSV file as RFC 4180 writes them: fields separated by commas, a field
// that holds a comma, a quote or a line break quoted with its quotes doubled, and
// CRLF after each record. The text stays as it is given (UTF-8 here).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kestrune {

std::string CsvField(std::string_view text);

// The fields as one record, its CRLF included.
std::string CsvRecord(std::span<const std::string> fields);

}  // namespace kestrune
