/*
 * Recognises the map flags that the MapInfo loader acts on, ignoring ASCII letter case, except in
 * the level flag. A flag counts when it is a level flag, equals a name in the first table, or
 * begins with a name in the second table, whose flags carry an argument.
 */
#include "server/map_flags.h"

#include <algorithm>
#include <array>

#include "text/text.h"

namespace kestrune {

namespace {

// Flags the loader compares whole.
constexpr std::array<std::string_view, 22> kWholeFlags = {
    "SAFE",           "DARK",           "FIGHT",    "FIGHT3",   "DAY",           "QUIZ",
    "RUNHUMAN",       "RUNMON",         "NEEDHOLE", "NORECALL", "NOGUILDRECALL", "NODEARRECALL",
    "NOMASTERRECALL", "NORANDOMMOVE",   "NODRUG",   "MINE",     "MINE2",         "NOTHROWITEM",
    "NODROPITEM",     "NOPOSITIONMOVE", "NOHORSE",  "NOCHAT",
};

// Flags the loader recognises by their start, as they carry an argument: "MUSIC(3)".
constexpr std::array<std::string_view, 18> kFlagStarts = {
    "NORECONNECT", "CHECKQUEST",   "NEEDSET_ON",  "NEEDSET_OFF",  "MUSIC",    "EXPRATE",
    "PKWINLEVEL",  "PKWINEXP",     "PKLOSTLEVEL", "PKLOSTEXP",    "DECHP",    "INCHP",
    "DECGAMEGOLD", "DECGAMEPOINT", "INCGAMEGOLD", "INCGAMEPOINT", "KILLFUNC", "NOHUMNOMON",
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    // A start longer than the text cannot match, so "MUS" does not count as "MUSIC".
    return text.size() >= start.size() &&
           EqualIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// "L" and digits: the level a player needs to enter.
bool IsLevelFlag(std::string_view flag) {
    // Only an upper-case "L" counts here, and at least one byte must follow it: "L40" counts,
    // while "L", "l40" and "L4a" do not.
    return flag.size() > 1 && flag.front() == 'L' &&
           flag.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}  // namespace

bool IsKnownMapFlag(std::string_view flag) {
    return IsLevelFlag(flag) ||
           std::ranges::any_of(
               kWholeFlags,
               [flag](std::string_view known) { return EqualIgnoringAsciiCase(flag, known); }) ||
           std::ranges::any_of(kFlagStarts, [flag](std::string_view start) {
               // Only the start is compared, so anything may follow: "MUSICBOX" counts as well as
               // "MUSIC(3)".
               return StartsWithIgnoringCase(flag, start);
           });
}

}  // namespace kestrune
