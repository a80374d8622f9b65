/*
 * Checks MatchUnchangedLines, which gives, for each line of the new text, the index of the old
 * line it keeps, or kNoEarlierLine when there is none. Each old line is used at most once and
 * moved lines are still found. Among equal lines the pairing keeps their order, matching from the
 * end where the starts differ.
 */
#include "core/spawns/line_matching.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using Lines = std::vector<std::string_view>;
using Kept = std::vector<std::size_t>;
// A one-letter alias so the expected rows line up.
constexpr std::size_t N = kNoEarlierLine;

TEST(MatchUnchangedLines, KeepsEachEarlierLineOnceAndInPlaceWherePossible) {
    struct Case {
        std::string_view What;
        Lines Before, After;
        Kept Expected;
    };
    const Case cases[] = {
        {"nothing changed", {"a", "b", "c"}, {"a", "b", "c"}, {0, 1, 2}},
        {"one line changed", {"a", "b", "c"}, {"a", "x", "c"}, {0, N, 2}},
        {"a line added", {"a", "b"}, {"a", "x", "b"}, {0, N, 1}},
        {"a line removed", {"a", "b", "c"}, {"a", "c"}, {0, 2}},
        {"lines moved", {"a", "b", "c", "d"}, {"c", "a", "b", "d"}, {2, 0, 1, 3}},
        // The second "x" stays the second one: the end pairs up from the end.
        {"the first of two equal lines removed", {"x", "a", "x"}, {"a", "x"}, {1, 2}},
        {"an equal line added", {"a", "a"}, {"a", "a", "a"}, {0, 1, N}},
        {"equal lines in between, in order",
         {"s", "x", "y", "x", "e"},
         {"s", "x", "x", "e"},
         {0, 1, 3, 4}},
        {"everything new", {}, {"a", "b"}, {N, N}},
        {"everything removed", {"a"}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchUnchangedLines(c.Before, c.After), c.Expected) << c.What;
    }
}

}  // namespace
}  // namespace kestrune
