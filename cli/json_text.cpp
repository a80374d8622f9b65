/*
 * Escapes text for JSON string literals and turns file paths into URI references, each in one pass
 * over the bytes using the same uppercase hex table. Bytes at 0x80 and above pass through
 * JsonString unchanged, so UTF-8 stays whole, while PathUri percent-encodes them byte by byte.
 */
#include "cli/json_text.h"

#include <cstdio>

namespace kestrune::cli {

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";

bool KeptInUri(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos;
}

bool HasDriveLetter(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

std::string PathUri(std::string_view path) {
    std::string uri;
    if (HasDriveLetter(path)) {
        uri = "file:///";
        uri += path.substr(0, 2);
        path.remove_prefix(2);
    } else if (path.starts_with('/') || path.starts_with('\\')) {
        uri = "file://";
    }
    for (const char c : path) {
        // A backslash is turned into '/' before the check, so Windows separators are kept as
        // slashes rather than encoded as %5C.
        const auto byte = static_cast<unsigned char>(c == '\\' ? '/' : c);
        if (KeptInUri(byte)) {
            uri += static_cast<char>(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri;
}

}  // namespace kestrune::cli
