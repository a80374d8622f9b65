// The GBK converter on any bytes, in both directions: decoding gives
// well-formed text, and text that went through a file once comes back the
// same from every further round trip. Whole files may be UTF-8 or UTF-16
// instead. Decoding that keeps bytes gives them back in every character set.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/gbk.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::BytesToText;
using kestrune::TextToBytes;
using kestrune::fuzz::IsValidUtf8;
using kestrune::fuzz::Require;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr kestrune::Charset kCharsets[] = {kestrune::Charset::Gbk, kestrune::Charset::Utf8,
                                           kestrune::Charset::Utf16Le, kestrune::Charset::Utf16Be};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = kestrune::fuzz::AsBytes(data, size);

    // File bytes to text and back.
    const std::string text = BytesToText(bytes);
    Require(IsValidUtf8(text), "decoded text is well-formed");
    Require(text.empty() == bytes.empty(), "every byte yields text");
    const std::string stored = TextToBytes(text);
    Require(BytesToText(stored) == text, "decoded text survives being stored");
    // A few characters have two byte forms (a four-byte one and the two-byte one
    // that older tables gave a private-use character), so a file is not always
    // written back byte for byte; the bytes written are the same every time.
    Require(TextToBytes(BytesToText(stored)) == stored, "stored bytes are stable");

    // The input as a whole text file: UTF-8 as it stands, anything else as GBK.
    const std::string fileText = kestrune::DecodeTextFile(bytes);
    Require(IsValidUtf8(fileText), "a decoded file is well-formed");
    const bool marked = bytes.starts_with(kByteOrderMark);
    const std::string_view content = marked ? bytes.substr(kByteOrderMark.size()) : bytes;
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (utf16) {
        Require(kestrune::DetectTextFileEncoding(bytes).ByteOrderMark.size() == 2,
                "a UTF-16 mark is found");
    } else if (IsValidUtf8(content)) {
        Require(fileText == content, "a UTF-8 file reads as it stands, without its mark");
    } else if (marked) {
        Require(fileText.find(kReplacement) != std::string::npos, "bad UTF-8 is marked");
    } else {
        Require(fileText == text, "any other file reads as GBK");
    }

    // The input read as text, as the window gives it.
    const std::string encoded = TextToBytes(bytes);
    if (IsValidUtf8(bytes)) {
        // A few private-use characters have no GB18030 bytes in the platform's
        // converter (their old bytes now stand for standard characters), and are
        // stored as "?"; the bytes of a GB18030 character never hold a "?".
        if (std::ranges::count(encoded, '?') == std::ranges::count(bytes, '?')) {
            Require(BytesToText(encoded) == bytes, "well-formed text survives being stored");
        }
    } else {
        Require(encoded.find('?') != std::string::npos, "malformed text is marked");
    }

    for (const kestrune::Charset charset : kCharsets) {
        const std::string kept = kestrune::DecodeKeepingBytes(bytes, charset);
        Require(IsValidUtf8(kept), "text that keeps bytes is well-formed");
        Require(kestrune::EncodeKeepingBytes(kept, charset) == bytes, "every byte comes back");
    }
    return 0;
}
