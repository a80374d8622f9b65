/*
 * Pairs each line of an edited text with an equal, unused line of the earlier text. The common
 * prefix and suffix are paired first. The middle lines are then paired by text through a hash map
 * of index queues, so duplicates are used up in order.
 */
#include "spawns/line_matching.h"

#include <unordered_map>

namespace kestrune {

namespace {

// The lines of `before` with one text, in order, and the first one not yet kept.
struct EqualLines {
    std::vector<std::size_t> Lines;
    std::size_t Next = 0;
};

}  // namespace

std::vector<std::size_t> MatchUnchangedLines(std::span<const std::string_view> before,
                                             std::span<const std::string_view> after) {
    std::vector<std::size_t> kept(after.size(), kNoEarlierLine);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        kept[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    // The bound is what the prefix left, so no line is claimed by both head and tail. With before
    // A B and after A B B, head is 2, tail 0, and the last B stays new.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        kept[after.size() - 1 - tail] = before.size() - 1 - tail;
        ++tail;
    }
    std::unordered_map<std::string_view, EqualLines> unused;
    for (std::size_t i = head; i < before.size() - tail; ++i) {
        unused[before[i]].Lines.push_back(i);
    }
    for (std::size_t i = head; i < after.size() - tail; ++i) {
        const auto found = unused.find(after[i]);
        // Once Next reaches the end of Lines, further copies of that text stay new.
        if (found != unused.end() && found->second.Next < found->second.Lines.size()) {
            kept[i] = found->second.Lines[found->second.Next++];
        }
    }
    return kept;
}

}  // namespace kestrune
