/*
 * On POSIX systems a single rename gives `from` the name `to`, reporting failure as an error code.
 */
#include "file_replace.h"

namespace kestrune::platform {

std::error_code ReplaceAtomically(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

}  // namespace kestrune::platform
