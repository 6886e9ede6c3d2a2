#pragma once
// Base64 text of bytes (RFC 4648): the standard alphabet, not the URL-safe
// one, "=" padding to a multiple of four characters, no line breaks.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace NSCommon {

// Four characters for every started group of three bytes; no bytes give
// empty text. Never fails short of running out of memory.
std::string Base64Encode(const void* bytes, std::size_t count);

// Bytes of base64 text; any character outside the alphabet (padding, white
// space, line breaks) is skipped, and decoding stops at a zero byte.
std::vector<unsigned char> Base64Decode(std::string_view text);

} // namespace NSCommon
