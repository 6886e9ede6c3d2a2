#pragma once
// Pictures taken from legacy documents come as bytes with a blip type of the
// Office drawing format: 2 EMF, 3 WMF, 5 JPEG, 6 PNG, 7 DIB, 17 TIFF,
// 18 CMYK JPEG.
#include <cstddef>
#include <cstdint>
#include <string>

namespace SimpleTypes {

// The content type to declare for a blip type; "image/png" for unknown ones.
std::wstring BlipTypeToContentType(int blipType);

// What a picture of unknown kind that may start with a bitmap header is:
// 6 for a bitmap of 24 or more bits per pixel whose data is large enough,
// 7 for any other bitmap (also no bytes, too few bytes or a zero height),
// 3 for bytes that do not start with a bitmap header (a metafile).
int BlipTypeOfDib(const uint8_t* data, std::size_t size);

} // namespace SimpleTypes
