/*
 * Tests writing CSV. A field is quoted only when it holds a comma, a quote, LF or CR, and quotes
 * inside it are doubled. A record joins its fields with commas and ends in CR LF.
 */
#include "core/text/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

TEST(Csv, QuotesOnlyTheFieldsThatNeedItAndEndsEachRecordWithCrLf) {
    const struct {
        std::string field;
        std::string written;
    } cases[] = {
        {"比奇省", "比奇省"},
        {"", ""},
        {"12.5", "12.5"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.written) << c.field;
    }
    const std::vector<std::string> fields = {"Map", "Monsters per 1,000", ""};
    // An empty last field still leaves its comma before the CR LF.
    EXPECT_EQ(CsvRecord(fields), "Map,\"Monsters per 1,000\",\r\n");
}

}  // namespace
}  // namespace kestrune
