// UTF-16 text, as Windows editors save "Unicode" text files.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

enum class ByteOrder { LittleEndian, BigEndian };

// Decodes UTF-16 code units to UTF-8. A surrogate without its partner and an odd
// last byte each become U+FFFD, and decoding goes on after them.
std::string Utf16ToText(std::string_view bytes, ByteOrder order);

}  // namespace kestrune
