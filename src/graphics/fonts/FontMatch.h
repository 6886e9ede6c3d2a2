#pragma once
// Face matching: a request (family name, style wishes, PANOSE, ranges,
// metrics) against every catalogue entry by a penalty score; the lowest
// score wins. CFontCatalog::GetByParams is the entry point.
#include "graphics/fonts/ApplicationFonts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Every member is optional; absent members take no part in the score.
struct CFontRequest
{
    std::optional<std::wstring> name;
    std::optional<std::wstring> secondName;
    // "any", "unknown", "roman", "swiss", "modern", "decorative" or "script"
    std::optional<std::wstring> familyClassName;
    std::optional<int16_t> familyClass;            // the class in the high byte
    std::optional<int32_t> bold;                   // 1 wants bold, 0 not bold
    std::optional<int32_t> italic;                 // 1 wants italic, 0 not italic
    std::optional<int32_t> fixedPitch;             // nonzero wants fixed pitch
    std::optional<std::array<uint8_t, 10>> panose; // a 0 byte matches any value
    // Unicode ranges 1-4 and code-page ranges 1-2; scored only when all six
    // are present.
    std::array<std::optional<uint32_t>, 6> ranges;
    std::optional<uint16_t> weightClass;
    std::optional<uint16_t> widthClass;
    std::optional<uint8_t> charset; // Windows charset; 3 counts as absent
    // Metrics in 1/1000 em.
    std::optional<int16_t> averageWidth;
    std::optional<int16_t> ascender;
    std::optional<int16_t> descender;
    std::optional<int16_t> lineGap;
    std::optional<int16_t> xHeight;
    std::optional<int16_t> capHeight;

    // Drops every member but bold and italic.
    void Clear();
};

// Completes the request from the dictionary of well-known faces when it knows
// the family (a dictionary family name begins with the requested name): the name becomes
// that family's, and its face nearest the style wish gives the pitch, PANOSE,
// ranges, weight, width and metrics. Bold and italic stay as they were.
// False, and the request unchanged, when the family is unknown.
bool NormalizeRequest(CFontRequest& request);

// The bit of code-page range 1 that a Windows charset needs.
int CharsetToCodePageBit(uint8_t charset);

// The penalty of one entry for the request; aliases are the family names
// that stand in for the requested one (may be null).
int64_t ScoreFontEntry(const CFontRequest& request, const CFontCatalogEntry& entry,
                       const std::vector<std::wstring>* aliases);
