/*
 * Encodes the text to GBK with TextToBytes and stores those bytes through TempFolder::Write.
 */
#include "tests/support/gbk_file.h"

#include "core/text/gbk.h"

namespace kestrune::testing {

std::string WriteGbkFile(const TempFolder& folder, std::string_view name, std::string_view text) {
    return folder.Write(name, TextToBytes(text));
}

}  // namespace kestrune::testing
