/*
 * Decodes server file bytes as UTF-8 when they are marked or well-formed, and as GBK otherwise,
 * and encodes text back to GBK, all through the platform converter.
 */
#include "gbk.h"

#include <utility>

#include "platform/text_conversion.h"

namespace kestrune {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return platform::DecodeText(bytes, platform::Charset::Gbk);
}

std::string DecodeTextFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
        return platform::DecodeText(bytes, platform::Charset::Utf8);
    }
    // A GBK file usually fails this check and falls through to BytesToText.
    std::optional<std::string> text =
        platform::DecodeWellFormedText(bytes, platform::Charset::Utf8);
    return text ? std::move(*text) : BytesToText(bytes);
}

std::string TextToBytes(std::string_view text) {
    return platform::EncodeGbk(text);
}

}  // namespace kestrune
