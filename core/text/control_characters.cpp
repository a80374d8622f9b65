/*
 * Scans UTF-8 text byte by byte for the first control character and reports its byte offset and
 * its code point.
 */
#include "text/control_characters.h"

namespace kestrune {

namespace {

constexpr char kDelete = 0x7F;
constexpr char kC1Lead = '\xC2';  // the UTF-8 lead byte of U+0080 to U+00BF

}  // namespace

std::optional<ControlCharacter> FindControlCharacter(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || text[i] == kDelete) {
            return ControlCharacter{i, byte};
        }
        // A C1 character is C2 followed by a byte from 80 to 9F. That second byte equals the code
        // point, and the offset reported is the C2 lead's.
        if (text[i] == kC1Lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                return ControlCharacter{i, next};
            }
        }
    }
    return std::nullopt;
}

}  // namespace kestrune
