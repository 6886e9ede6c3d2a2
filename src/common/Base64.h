#pragma once
// Base64 text of bytes (RFC 4648): the standard alphabet, not the URL-safe
// one, "=" padding to a multiple of four characters, no line breaks.
#include <cstddef>
#include <string>

namespace NSCommon {

// Four characters for every started group of three bytes; no bytes give
// empty text. Never fails short of running out of memory.
std::string Base64Encode(const void* bytes, std::size_t count);

} // namespace NSCommon
