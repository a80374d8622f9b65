// A monster-generation list as a live server keeps it, made in code for the
// spawn-file tests and benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace kestrune::testing {

// The line that holds the byte 0xFF, which is no GBK text.
inline constexpr std::size_t kServerListBadByteLine = 7;

// `lines` lines (at least 8) of GBK bytes with LF line ends and no line break
// after the last line: spawn lines of eight fields, separated by TABs, spaces or
// both; comment lines and monster names in Chinese; a few empty lines; and one
// byte that is no GBK text, in the comment on line kServerListBadByteLine.
std::string ServerSpawnListBytes(std::size_t lines);

}  // namespace kestrune::testing
