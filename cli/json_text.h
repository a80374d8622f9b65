// Texts as JSON strings and file paths as URIs, for kestrune-cli's JSON and SARIF.
#pragma once

#include <string>
#include <string_view>

namespace kestrune::cli {

// The UTF-8 text as a JSON string, quotes included: '"', '\' and control characters
// escaped, every other character as it is.
std::string JsonString(std::string_view text);

// A file path as a URI reference: a relative path stays relative, an absolute one
// becomes a "file:" URI; "\" becomes "/", and each byte other than letters, digits,
// "-._~/" (and a drive's ":") is percent-encoded.
std::string PathUri(std::string_view path);

}  // namespace kestrune::cli
