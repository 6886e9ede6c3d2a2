#include "graphics/fonts/FontMatch.h"

#include "common/WideString.h"
#include "graphics/fonts/FontDictionary.h"

#include <cstdlib>

namespace {

int64_t Difference(int64_t a, int64_t b)
{
    return a > b ? a - b : b - a;
}

int64_t ScorePanose(const std::array<uint8_t, 10>& wanted, const std::array<uint8_t, 10>& panose)
{
    int64_t score = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] != 0 && wanted[i] != panose[i])
            score += Difference(panose[i], wanted[i]) * (i == 0 ? 1000 : 100);
    return score;
}

int64_t ScoreRanges(const std::array<uint32_t, 6>& wanted, const std::array<uint32_t, 6>& ranges,
                    int64_t miss, int64_t extra)
{
    bool any = false;
    for (const uint32_t word : wanted)
        any = any || word != 0;
    if (!any)
        return 0;
    int64_t score = 0;
    for (std::size_t w = 0; w < wanted.size(); ++w)
        for (int bit = 0; bit < 32; ++bit) {
            const bool inRequest = (wanted[w] >> bit) & 1u;
            const bool inEntry = (ranges[w] >> bit) & 1u;
            if (inRequest && !inEntry)
                score += miss;
            else if (!inRequest && inEntry)
                score += extra;
        }
    return score;
}

int64_t ScoreName(const std::wstring& entryName, const std::wstring& wanted,
                  const std::vector<std::wstring>* aliases)
{
    if (wanted.empty())
        return 0;
    if (entryName.empty())
        return 10000;
    if (entryName == wanted)
        return 0;
    if (wanted.find(entryName) != std::wstring::npos || entryName.find(wanted) != std::wstring::npos)
        return 1000;
    if (aliases)
        for (const auto& alias : *aliases)
            if (entryName == alias)
                return 2000;
    return 10000;
}

int ClassByte(int16_t familyClass)
{
    return static_cast<int8_t>(static_cast<uint16_t>(familyClass) >> 8);
}

int64_t ScoreFamilyClassName(int16_t entryFamilyClass, const std::wstring& name)
{
    if (name == L"any" || name == L"unknown")
        return 0;
    const int k = ClassByte(entryFamilyClass);
    if (k == 0)
        return 50;
    if (name == L"swiss" || name == L"roman" || name == L"modern")
        return k > 8 ? 50 : 0;
    if (name == L"decorative" || name == L"script")
        return k <= 8 ? 50 : 0;
    return 0;
}

int64_t ScoreFamilyClassValue(int16_t entryFamilyClass, int16_t wanted)
{
    const int c = ClassByte(wanted);
    const int k = ClassByte(entryFamilyClass);
    if (c == 0)
        return 0;
    if (k == 0)
        return 50;
    return (c > 8) != (k > 8) ? 50 : 0;
}

// A metric the entry lacks costs missing; otherwise the difference divided
// by divisor.
int64_t ScoreMetric(const std::optional<int16_t>& wanted, int16_t value, int64_t missing, int64_t divisor)
{
    if (!wanted)
        return 0;
    if (value == 0 && *wanted != 0)
        return missing;
    return Difference(value, *wanted) / divisor;
}

} // namespace

void CFontRequest::Clear()
{
    const auto keepBold = bold;
    const auto keepItalic = italic;
    *this = CFontRequest();
    bold = keepBold;
    italic = keepItalic;
}

int CharsetToCodePageBit(uint8_t charset)
{
    switch (charset) {
    case 2:
        return 31;
    case 77:
        return 29;
    case 128:
        return 17;
    case 129:
        return 19;
    case 130:
        return 21;
    case 134:
        return 18;
    case 136:
        return 20;
    case 161:
        return 3;
    case 162:
        return 4;
    case 163:
        return 8;
    case 177:
        return 5;
    case 178:
        return 6;
    case 186:
        return 7;
    case 204:
        return 2;
    case 222:
        return 16;
    case 238:
        return 1;
    case 255:
        return 30;
    default:
        return 0;
    }
}

bool NormalizeRequest(CFontRequest& request)
{
    if (!request.name || request.name->empty())
        return false;
    const bool bold = request.bold && *request.bold == 1;
    const bool italic = request.italic && *request.italic == 1;
    const FontDictionaryRecord* record = FindFontDictionaryRecord(*request.name, bold, italic);
    if (!record)
        return false;
    request.Clear();
    request.name = NSCommon::Utf8ToWide(record->familyName);
    request.fixedPitch = record->fixedPitch != 0 ? 1 : 0;
    std::array<uint8_t, 10> panose{};
    for (std::size_t i = 0; i < panose.size(); ++i)
        panose[i] = record->panose[i];
    request.panose = panose;
    for (std::size_t i = 0; i < request.ranges.size(); ++i)
        request.ranges[i] = record->ranges[i];
    request.weightClass = record->weightClass;
    request.widthClass = record->widthClass;
    request.averageWidth = record->averageWidth;
    request.ascender = record->ascender;
    request.descender = record->descender;
    request.xHeight = record->xHeight;
    request.capHeight = record->capHeight;
    return true;
}

int64_t ScoreFontEntry(const CFontRequest& r, const CFontCatalogEntry& e,
                       const std::vector<std::wstring>* aliases)
{
    int64_t score = 0;
    int64_t panoseScore = 0;
    if (r.panose) {
        panoseScore = ScorePanose(*r.panose, e.panose);
        score += panoseScore;
    }
    bool allRanges = true;
    for (const auto& range : r.ranges)
        allRanges = allRanges && range.has_value();
    if (allRanges) {
        std::array<uint32_t, 6> wanted{};
        for (std::size_t i = 0; i < wanted.size(); ++i)
            wanted[i] = *r.ranges[i];
        const std::array<uint32_t, 6> ranges = {e.unicodeRanges[0], e.unicodeRanges[1],  e.unicodeRanges[2],
                                                e.unicodeRanges[3], e.codePageRanges[0], e.codePageRanges[1]};
        score += ScoreRanges(wanted, ranges, panoseScore < 1000 ? 10 : 50, 10);
    }
    if (r.fixedPitch) {
        if (*r.fixedPitch != 0)
            score += e.fixedPitch != 0 ? 0 : 15000;
        else
            score += e.fixedPitch != 0 ? 350 : 0;
    }
    if (r.name && r.secondName) {
        const int64_t first = ScoreName(e.familyName, *r.name, aliases);
        const int64_t second = ScoreName(e.familyName, *r.secondName, aliases);
        score += first < second ? first : second;
    } else if (r.name || r.secondName) {
        score += ScoreName(e.familyName, r.name ? *r.name : *r.secondName, aliases);
    }
    if (r.widthClass)
        score += Difference(e.widthClass, *r.widthClass) * 50;
    if (r.weightClass)
        score += Difference(e.weightClass, *r.weightClass) / 10 * 3;
    if (r.bold && e.bold != *r.bold)
        score += 1;
    if (r.italic && e.italic != *r.italic)
        score += 4;
    if (r.familyClassName)
        score += ScoreFamilyClassName(e.familyClass, *r.familyClassName);
    else if (r.familyClass)
        score += ScoreFamilyClassValue(e.familyClass, *r.familyClass);
    if (e.formatKind != kFontFormatTrueType)
        score += 4;
    if (r.charset && *r.charset != 3 && !((e.codePageRanges[0] >> CharsetToCodePageBit(*r.charset)) & 1u))
        score += 65000;
    if (r.averageWidth) {
        if (e.averageWidth == 0 && *r.averageWidth != 0)
            score += 4000;
        else
            score += Difference(e.averageWidth, *r.averageWidth) * 4;
    }
    score += ScoreMetric(r.ascender, e.ascender, 100, 10);
    score += ScoreMetric(r.descender, e.descender, 100, 10);
    score += ScoreMetric(r.lineGap, e.lineGap, 100, 10);
    score += ScoreMetric(r.xHeight, e.xHeight, 50, 20);
    score += ScoreMetric(r.capHeight, e.capHeight, 50, 20);
    return score;
}

const CFontCatalogEntry* CFontCatalog::GetByParams(CFontRequest& request, bool normalize) const
{
    if (m_entries.empty())
        return nullptr;
    if (normalize)
        NormalizeRequest(request);
    const std::vector<std::wstring>* aliases = request.name ? GetAliases(*request.name) : nullptr;
    const CFontCatalogEntry* best = nullptr;
    int64_t bestScore = 0;
    std::optional<int64_t> defaultScore;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const int64_t score = ScoreFontEntry(request, *m_entries[i], aliases);
        if (!best || score < bestScore) {
            best = m_entries[i].get();
            bestScore = score;
        }
        if (static_cast<int>(i) == m_defaultIndex)
            defaultScore = score;
        if (score == 0)
            break;
    }
    if (defaultScore && *defaultScore == bestScore)
        return m_entries[static_cast<std::size_t>(m_defaultIndex)].get();
    return best;
}
