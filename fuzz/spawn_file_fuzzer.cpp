// Any bytes as a spawn file read for editing: the edit box's text is well-formed,
// its lines end in CR LF alone and hold no character that the edit box takes for
// a line break; the text unchanged gives exactly the bytes back; and a line added
// at the start is saved so that the file reads back as the edited text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/spawns/spawn_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::IsValidUtf8;
using kestrune::fuzz::Require;

// True when every CR in the text starts a CR LF and every LF ends one.
bool OnlyCrLfBreaks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool crLf = cr && i + 1 < text.size() && text[i + 1] == '\n';
        if ((cr && !crLf) || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) {
            return false;
        }
    }
    return true;
}

bool HasEditorBreakCharacter(std::string_view text) {
    for (const std::string_view character : {"\u2028", "\u2029", "\uFDD0", "\uFDD1"}) {
        if (text.find(character) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = kestrune::fuzz::AsBytes(data, size);
    const kestrune::SpawnFile file{std::string(bytes)};
    const std::string& text = file.Text();
    Require(IsValidUtf8(text), "the text is well-formed");
    Require(OnlyCrLfBreaks(text), "lines end in CR LF");
    Require(!HasEditorBreakCharacter(text), "no character that the edit box breaks lines at");
    Require(file.Bytes(text) == bytes, "the unchanged text gives the bytes read");

    const std::string edited = "0 1 2 \xE9\xB8\xA1 3 4 5\r\n" + text;  // 鸡
    const std::string saved = file.Bytes(edited);
    Require(kestrune::SpawnFile(saved).Text() == edited, "an edit reads back as made");
    return 0;
}
