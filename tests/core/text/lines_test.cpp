/*
 * Checks SplitLines against a table: CRLF, LF and a lone CR each end one line, a break at the very
 * end adds no empty last line, and LF followed by CR counts as two breaks.
 */
#include "core/text/lines.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, EveryLineBreakEndsALine) {
    struct Case {
        std::string_view Text;
        Lines Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.Text), c.Expected);
    }
}

}  // namespace
}  // namespace kestrune
