#include "graphics/fonts/FontMatch.h"
#include "common/File.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontDictionary.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<CFontCatalogEntry> Entry(const std::wstring& family, int bold = 0, uint16_t weight = 400)
{
    auto entry = std::make_unique<CFontCatalogEntry>();
    entry->familyName = family;
    entry->styleName = bold ? L"Bold" : L"Regular";
    entry->path = L"/fonts/" + family + entry->styleName + L".ttf";
    entry->bold = bold;
    entry->weightClass = weight;
    entry->widthClass = 5;
    return entry;
}

// The Debian fonts the setup installs, scanned once for the whole suite.
const CFontCatalog& SystemCatalog()
{
    static const std::unique_ptr<CFontCatalog> catalog = [] {
        auto scanned = std::make_unique<CFontCatalog>();
        scanned->LoadFromFolder(L"/usr/share/fonts/truetype");
        scanned->LoadFromFolder(L"/usr/share/fonts/opentype");
        return scanned;
    }();
    return *catalog;
}

} // namespace

TEST(FontMatch, WellKnownFamiliesFindTheirDebianStandIns)
{
    if (!NSCommon::FileExists(L"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf") ||
        !NSCommon::FileExists(L"/usr/share/fonts/truetype/libreoffice/opens___.ttf"))
        GTEST_SKIP() << "fonts-liberation or fonts-opensymbol is not installed";
    struct Case
    {
        const wchar_t* name;
        int bold;
        int italic;
        const wchar_t* family; // null: any fixed-pitch face
        const wchar_t* style;
        const wchar_t* normalizedName;
    };
    const Case cases[] = {
        // same PANOSE as the dictionary's Arial
        {L"Arial", 0, 0, L"Liberation Sans", L"Regular", L"Arial"},
        {L"Arial", 1, 0, L"Liberation Sans", L"Bold", L"Arial"},
        {L"Arial", 0, 1, L"Liberation Sans", L"Italic", L"Arial"},
        {L"Courier New", 0, 0, nullptr, nullptr, L"Courier New"},
        // a prefix of a dictionary family is completed to it
        {L"Cour", 0, 0, nullptr, nullptr, L"Courier New"},
        // the alias group of Symbol
        {L"Symbol", 0, 0, L"OpenSymbol", L"Regular", L"Symbol"},
        // installed families are found by name
        {L"DejaVu Sans", 1, 0, L"DejaVu Sans", L"Bold", L"DejaVu Sans"},
        {L"Noto Sans CJK JP", 0, 0, L"Noto Sans CJK JP", L"Regular", L"Noto Sans CJK JP"},
    };
    const CFontCatalog& catalog = SystemCatalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        CFontRequest request;
        request.name = c.name;
        request.bold = c.bold;
        request.italic = c.italic;
        const CFontCatalogEntry* entry = catalog.GetByParams(request, true);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(request.name.value_or(L""), c.normalizedName);
        if (c.family) {
            EXPECT_EQ(entry->familyName, c.family);
            EXPECT_EQ(entry->styleName, c.style);
        } else {
            EXPECT_NE(entry->fixedPitch, 0) << entry->familyName.size();
            EXPECT_EQ(entry->bold, 0);
        }
    }
}

TEST(FontMatch, EmptyCatalogueGivesNoFaceAndOneEntryAlwaysWins)
{
    CFontCatalog catalog;
    CFontRequest request;
    request.name = L"Arial";
    EXPECT_EQ(catalog.GetByParams(request, true), nullptr);

    catalog.Add(Entry(L"Wingdings", 1, 900));
    request.name = L"Courier New";
    const CFontCatalogEntry* entry = catalog.GetByParams(request, true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->familyName, L"Wingdings");
}

TEST(FontMatch, TiesGoToTheFirstEntryOrToTheDefault)
{
    // Weight penalties (|difference| / 10) * 3: 30, 12, 12.
    CFontCatalog catalog;
    catalog.Add(Entry(L"A", 0, 500));
    catalog.Add(Entry(L"B", 0, 440));
    catalog.Add(Entry(L"C", 0, 440));
    CFontRequest request;
    request.weightClass = 400;
    EXPECT_EQ(ScoreFontEntry(request, catalog.GetEntry(0), nullptr), 30);
    EXPECT_EQ(ScoreFontEntry(request, catalog.GetEntry(1), nullptr), 12);
    EXPECT_EQ(catalog.GetByParams(request, false)->familyName, L"B");
    catalog.SetDefaultFont(L"C");
    EXPECT_EQ(catalog.GetByParams(request, false)->familyName, L"C");
    // A default that scores worse than the best is not taken.
    catalog.SetDefaultFont(L"A");
    EXPECT_EQ(catalog.GetByParams(request, false)->familyName, L"B");
}

TEST(FontMatch, CompletedRequestPrefersTheWishedWeight)
{
    CFontCatalog catalog;
    catalog.Add(Entry(L"Arial", 1, 700));
    catalog.Add(Entry(L"Arial", 0, 400));
    CFontRequest request;
    request.name = L"Arial";
    request.bold = 0;
    const CFontCatalogEntry* entry = catalog.GetByParams(request, true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->bold, 0);
    EXPECT_EQ(request.weightClass.value_or(0), 400);
    // 1 for bold, 90 for the weight 700.
    EXPECT_EQ(ScoreFontEntry(request, catalog.GetEntry(0), nullptr) -
                  ScoreFontEntry(request, catalog.GetEntry(1), nullptr),
              91);
}

TEST(FontMatch, NormalizeRequestFromTheDictionary)
{
    struct Case
    {
        const wchar_t* name;
        int bold;
        bool known;
        const wchar_t* normalized;
        int fixedPitch;
        uint16_t weight;
    };
    const Case cases[] = {
        {L"Cour", 0, true, L"Courier New", 1, 400},
        {L"Courier New", 1, true, L"Courier New", 1, 700},
        {L"Arial", 1, true, L"Arial", 0, 700},
        {L"Cambria Math", 1, true, L"Cambria Math", 0, 400}, // regular is its only face
        {L"Courier New Bold Extra", 0, false, L"Courier New Bold Extra", 0, 0},
        {L"arial", 0, false, L"arial", 0, 0}, // case-sensitive
        {L"", 0, false, L"", 0, 0},
        {L"\u6E38\u30B4\u30B7\u30C3\u30AF", 0, false, L"\u6E38\u30B4\u30B7\u30C3\u30AF", 0, 0},
    };
    for (const auto& c : cases) {
        CFontRequest request;
        request.name = c.name;
        request.bold = c.bold;
        request.italic = 0;
        request.lineGap = 77;
        request.charset = 0;
        request.familyClassName = L"swiss";
        request.secondName = L"Helvetica";
        ASSERT_EQ(NormalizeRequest(request), c.known) << c.name[0];
        EXPECT_EQ(request.name.value_or(L"?"), c.normalized);
        EXPECT_EQ(request.bold.value_or(-1), c.bold);
        EXPECT_EQ(request.italic.value_or(-1), 0);
        if (c.known) {
            EXPECT_EQ(request.fixedPitch.value_or(-1), c.fixedPitch);
            EXPECT_EQ(request.weightClass.value_or(0), c.weight);
            EXPECT_TRUE(request.panose.has_value());
            EXPECT_TRUE(request.ranges[5].has_value());
            // Cleared and not set again.
            EXPECT_FALSE(request.lineGap || request.charset || request.familyClassName || request.secondName);
        } else {
            EXPECT_EQ(request.lineGap.value_or(0), 77);
        }
    }
}

TEST(FontMatch, NameAliasAndPitchPenalties)
{
    const std::unique_ptr<CFontCatalogEntry> xits = Entry(L"XITS Math");
    const std::unique_ptr<CFontCatalogEntry> dejavu = Entry(L"DejaVu Sans");
    auto mono = Entry(L"DejaVu Sans Mono");
    mono->fixedPitch = 4;
    CFontCatalog catalog;
    const std::vector<std::wstring>* aliases = catalog.GetAliases(L"Cambria Math");
    ASSERT_NE(aliases, nullptr);

    CFontRequest request;
    request.name = L"Cambria Math";
    EXPECT_EQ(ScoreFontEntry(request, *xits, aliases), 2000);
    EXPECT_EQ(ScoreFontEntry(request, *dejavu, aliases), 10000);
    request.name = L"DejaVu";
    EXPECT_EQ(ScoreFontEntry(request, *dejavu, nullptr), 1000); // one name holds the other
    request.secondName = L"DejaVu Sans";
    EXPECT_EQ(ScoreFontEntry(request, *dejavu, nullptr), 0); // the better of two names

    CFontRequest pitch;
    pitch.fixedPitch = 1;
    EXPECT_EQ(ScoreFontEntry(pitch, *dejavu, nullptr), 15000);
    EXPECT_EQ(ScoreFontEntry(pitch, *mono, nullptr), 0);
    pitch.fixedPitch = 0;
    EXPECT_EQ(ScoreFontEntry(pitch, *mono, nullptr), 350);
}

TEST(FontMatch, FamilyClassFormatAndCharsetPenalties)
{
    auto unclassed = Entry(L"X");
    auto roman = Entry(L"Y");
    roman->familyClass = 0x0105; // class 1: oldstyle serif
    auto script = Entry(L"Z");
    script->familyClass = 0x0A02; // class 10: script
    struct Case
    {
        const wchar_t* name;
        int64_t unclassed;
        int64_t roman;
        int64_t script;
    };
    const Case cases[] = {
        {L"any", 0, 0, 0},          {L"unknown", 0, 0, 0},  {L"swiss", 50, 0, 50}, {L"roman", 50, 0, 50},
        {L"decorative", 50, 50, 0}, {L"script", 50, 50, 0}, {L"other", 50, 0, 0},
    };
    for (const auto& c : cases) {
        CFontRequest request;
        request.familyClassName = c.name;
        request.familyClass = 0x0A00; // ignored while a class name is given
        EXPECT_EQ(ScoreFontEntry(request, *unclassed, nullptr), c.unclassed) << c.name[0];
        EXPECT_EQ(ScoreFontEntry(request, *roman, nullptr), c.roman) << c.name[0];
        EXPECT_EQ(ScoreFontEntry(request, *script, nullptr), c.script) << c.name[0];
    }
    CFontRequest byValue;
    byValue.familyClass = 0x0A00;
    EXPECT_EQ(ScoreFontEntry(byValue, *unclassed, nullptr), 50);
    EXPECT_EQ(ScoreFontEntry(byValue, *roman, nullptr), 50);
    EXPECT_EQ(ScoreFontEntry(byValue, *script, nullptr), 0);

    CFontRequest any;
    roman->formatKind = kFontFormatCff;
    EXPECT_EQ(ScoreFontEntry(any, *roman, nullptr), 4);

    CFontRequest cyrillic;
    cyrillic.charset = 204;
    EXPECT_EQ(ScoreFontEntry(cyrillic, *unclassed, nullptr), 65000);
    unclassed->codePageRanges[0] = 1u << 2;
    EXPECT_EQ(ScoreFontEntry(cyrillic, *unclassed, nullptr), 0);
    cyrillic.charset = 3; // counts as absent
    unclassed->codePageRanges[0] = 0;
    EXPECT_EQ(ScoreFontEntry(cyrillic, *unclassed, nullptr), 0);

    const std::pair<uint8_t, int> bits[] = {{0, 0},    {1, 0},    {2, 31},   {77, 29},  {128, 17},
                                            {129, 19}, {130, 21}, {134, 18}, {136, 20}, {161, 3},
                                            {162, 4},  {163, 8},  {177, 5},  {178, 6},  {186, 7},
                                            {204, 2},  {222, 16}, {238, 1},  {255, 30}, {100, 0}};
    for (const auto& [charset, bit] : bits)
        EXPECT_EQ(CharsetToCodePageBit(charset), bit) << int(charset);
}

TEST(FontMatch, PanoseRangesAndMetrics)
{
    auto entry = Entry(L"X");
    entry->panose = {2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
    entry->unicodeRanges = {0x3, 0, 0, 0};
    entry->averageWidth = 500;
    entry->ascender = 700;
    entry->xHeight = 0;

    CFontRequest request;
    // 0 matches any byte; family kind costs 1000 per step, the others 100.
    request.panose = std::array<uint8_t, 10>{3, 0, 8, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(ScoreFontEntry(request, *entry, nullptr), 1000 + 200);
    // With P >= 1000 a missing bit costs 50, an extra bit always 10.
    request.ranges = {0x5u, 0u, 0u, 0u, 0u, 0u};
    EXPECT_EQ(ScoreFontEntry(request, *entry, nullptr), 1200 + 50 + 10);
    request.panose.reset();
    EXPECT_EQ(ScoreFontEntry(request, *entry, nullptr), 10 + 10);
    request.ranges[5].reset(); // scored only with all six
    EXPECT_EQ(ScoreFontEntry(request, *entry, nullptr), 0);

    CFontRequest metrics;
    metrics.averageWidth = 490; // * 4
    metrics.ascender = 650;     // / 10
    metrics.xHeight = 500;      // missing in the entry: 50
    metrics.capHeight = 0;      // |difference| / 20
    EXPECT_EQ(ScoreFontEntry(metrics, *entry, nullptr), 40 + 5 + 50 + 0);
    entry->averageWidth = 0;
    EXPECT_EQ(ScoreFontEntry(metrics, *entry, nullptr), 4000 + 5 + 50 + 0);
}

TEST(FontDictionary, RowsAreSortedAndIndexed)
{
    const FontDictionaryTables& tables = GetFontDictionary();
    ASSERT_GT(tables.familyCount, 0u);
    for (std::size_t row = 0; row < tables.familyCount; ++row) {
        const FontDictionaryFamily& family = tables.families[row];
        if (row > 0) {
            EXPECT_LT(std::string(tables.families[row - 1].name), std::string(family.name));
        }
        const auto first = static_cast<unsigned char>(family.name[0]);
        ASSERT_GE(tables.firstCharIndex[first], 0);
        EXPECT_LE(static_cast<std::size_t>(tables.firstCharIndex[first]), row);
        for (const int16_t face : family.faces) {
            if (face < 0)
                continue;
            ASSERT_LT(static_cast<std::size_t>(face), tables.recordCount);
            EXPECT_EQ(std::string(tables.records[face].familyName), family.name);
        }
    }
    const FontDictionaryRecord* arial = FindFontDictionaryRecord(L"Arial", false, false);
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(arial->averageWidth, 441);
    EXPECT_EQ(arial->familyClass, 0x0805);
    EXPECT_EQ(arial->ranges[4], 0x400001FFu);
    const FontDictionaryRecord* cambria = FindFontDictionaryRecord(L"Cambria Math", true, true);
    ASSERT_NE(cambria, nullptr);
    EXPECT_EQ(cambria->faceIndex, 1);
}
