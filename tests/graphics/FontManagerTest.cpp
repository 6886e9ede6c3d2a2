#include "graphics/fonts/FontManager.h"
#include "FontOracle.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontDigitSize.h"
#include "graphics/fonts/FontFileCache.h"
#include "graphics/renderer/IRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::wstring kManagerFonts = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/fonts/manager");
const std::wstring kTestSans = kManagerFonts + L"/DorvexTestSans.ttf";
const std::wstring kTestSymbol = kManagerFonts + L"/DorvexTestSymbol.ttf";
const std::wstring kSystemTrueType = L"/usr/share/fonts/truetype";
const std::wstring kLiberationSans = L"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

using fontoracle::RunCommand;

std::vector<std::string> Oracle(const std::string& arguments)
{
    return fontoracle::Words(fontoracle::Ask(arguments));
}

std::string Quoted(const std::wstring& path)
{
    return "'" + NSCommon::WideToUtf8(path) + "'";
}

// Records a path as lines like the oracle's: "M x y", "L x y", "C ...", "Z".
class PathRecorder : public ISimpleGraphicsPath
{
public:
    struct Op
    {
        char kind;
        std::vector<double> values;
    };
    bool MoveTo(double x, double y) override { return Add('M', {x, y}); }
    bool LineTo(double x, double y) override { return Add('L', {x, y}); }
    bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        return Add('C', {x1, y1, x2, y2, x3, y3});
    }
    bool Close() override { return Add('Z', {}); }
    std::vector<Op> ops;

private:
    bool Add(char kind, std::vector<double> values)
    {
        ops.push_back({kind, std::move(values)});
        return true;
    }
};

// One collection per catalogue source for the whole suite: scanning fonts
// is the slow part.
class FontManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_system = new CApplicationFonts();
        s_system->GetList()->LoadFromFolder(kSystemTrueType);
        s_test = new CApplicationFonts();
        s_test->GetList()->LoadFromFolder(kManagerFonts);
    }
    static void TearDownTestSuite()
    {
        delete s_system;
        delete s_test;
        s_system = s_test = nullptr;
    }
    static CFontManagerRef Manager(CApplicationFonts* fonts)
    {
        return CFontManagerRef(fonts->GenerateFontManager());
    }

    static CApplicationFonts* s_system;
    static CApplicationFonts* s_test;
};
CApplicationFonts* FontManagerTest::s_system = nullptr;
CApplicationFonts* FontManagerTest::s_test = nullptr;

TEST_F(FontManagerTest, ArialLoadsLiberationSansWithFontToolsAdvances)
{
    struct Row
    {
        const char* text;
        double size;
        double dpi;
    } rows[] = {{"AB", 12, 96}, {"AB", 10.5, 72}, {"W1.", 20, 300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        auto manager = Manager(s_system);
        ASSERT_EQ(manager->LoadFontByName(L"Arial", row.size, 0, row.dpi, row.dpi), 1);
        EXPECT_EQ(manager->GetFamilyName(), L"Liberation Sans");
        EXPECT_FALSE(manager->GetFace()->IsBold());
        const std::wstring text = NSCommon::Utf8ToWide(row.text);
        ASSERT_EQ(manager->LoadString(text, 0, 0), 1);

        const auto words = Oracle("advances " + Quoted(kLiberationSans) + " '" + row.text + "'");
        ASSERT_EQ(words.size(), text.size() + 1);
        const double ppem = row.dpi / 72 * row.size;
        const double upm = std::stod(words.back());
        const auto& glyphs = manager->GetGlyphString().Glyphs();
        ASSERT_EQ(glyphs.size(), text.size());
        double pen = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_NEAR(glyphs[i].x, pen, 1e-3) << i;
            pen += std::stod(words[i]) * ppem / upm;
        }
        EXPECT_NEAR(manager->GetGlyphString().m_endX, pen, 1e-3);
    }
}

TEST_F(FontManagerTest, SingleStyleFontGetsSyntheticBoldAndItalic)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontByName(L"Dorvex Test Sans", 12, 0, 96, 96), 1);
    ASSERT_EQ(manager->LoadString(L"HH", 0, 0), 1);
    const TGlyph plain = manager->GetGlyphString().Glyphs()[0];
    const float plainEnd = manager->GetGlyphString().m_endX;
    ASSERT_TRUE(plain.bitmapPresent);

    struct Row
    {
        int style;
        bool bold;
        bool italic;
    } rows[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        ASSERT_EQ(manager->LoadFontByName(L"Dorvex Test Sans", 12, row.style, 96, 96), 1);
        CFontFace* face = manager->GetFace();
        EXPECT_EQ(face->IsBold(), row.bold);
        EXPECT_EQ(face->IsItalic(), row.italic);
        EXPECT_DOUBLE_EQ(face->GetTextMatrixXy(), row.italic ? kSyntheticItalicShear : 0.0);
        ASSERT_EQ(manager->LoadString(L"HH", 0, 0), 1);
        const auto& glyphs = manager->GetGlyphString().Glyphs();
        // Each advance is one pixel longer with synthetic bold.
        EXPECT_NEAR(manager->GetGlyphString().m_endX, plainEnd + (row.bold ? 2 : 0), 1e-4);
        EXPECT_NEAR(glyphs[1].x - glyphs[0].x, plainEnd / 2 + (row.bold ? 1 : 0), 1e-4);
        if (!row.italic) {
            EXPECT_EQ(glyphs[0].bitmapRowLength, plain.bitmapRowLength + (row.bold ? 1 : 0));
        }
    }
}

TEST_F(FontManagerTest, ChangingSyntheticBoldClearsTheGlyphCache)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontByName(L"Dorvex Test Sans", 12, 1, 96, 96), 1);
    manager->LoadString(L"Hx", 0, 0);
    EXPECT_EQ(manager->GetFace()->GetCachedGlyphCount(), 2u);
    ASSERT_EQ(manager->LoadFontByName(L"Dorvex Test Sans", 12, 0, 96, 96), 1);
    EXPECT_FALSE(manager->GetFace()->IsBold());
    EXPECT_EQ(manager->GetFace()->GetCachedGlyphCount(), 0u);
}

TEST_F(FontManagerTest, StringPathOfHIsTheFontToolsOutlineInMillimetres)
{
    // 125 pixels per em on 1000 units: every point lies on FreeType's 1/64
    // pixel grid, so the outline is exact.
    const double dpi = 72;
    const double size = 125;
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, size, dpi, dpi), 1);
    ASSERT_EQ(manager->LoadString(L"H", 0, 0), 1);
    PathRecorder path;
    ASSERT_EQ(manager->GetStringPath(&path), 1);

    const std::string oracle = fontoracle::Ask("outline " + Quoted(kTestSans) + " H");
    // A contour whose last point is not its start gets the closing line.
    const double mm = size / 1000 * 25.4 / dpi;
    std::vector<PathRecorder::Op> expected;
    std::istringstream in(oracle);
    double startX = 0, startY = 0, lastX = 0, lastY = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        char kind = 0;
        words >> kind;
        if (kind == 'Z') {
            if (lastX != startX || lastY != startY)
                expected.push_back({'L', {startX * mm, -startY * mm + 25.4 / dpi}});
            expected.push_back({'Z', {}});
            continue;
        }
        PathRecorder::Op op{kind, {}};
        for (double value; words >> value;)
            op.values.push_back(op.values.size() % 2 ? -value * mm + 25.4 / dpi : value * mm);
        lastX = op.values[op.values.size() - 2] / mm;
        lastY = -(op.values.back() - 25.4 / dpi) / mm;
        if (kind == 'M') {
            startX = lastX;
            startY = lastY;
        }
        expected.push_back(op);
    }
    ASSERT_GT(expected.size(), 10u);
    ASSERT_EQ(path.ops.size(), expected.size());
    bool sawCurve = false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(path.ops[i].kind, expected[i].kind);
        sawCurve = sawCurve || expected[i].kind == 'C';
        ASSERT_EQ(path.ops[i].values.size(), expected[i].values.size());
        for (std::size_t j = 0; j < expected[i].values.size(); ++j)
            EXPECT_NEAR(path.ops[i].values[j], expected[i].values[j], 1e-3);
    }
    EXPECT_TRUE(sawCurve);
}

TEST_F(FontManagerTest, SymbolFontMapsCodesToThePrivateUseRange)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSymbol, 0, 12, 96, 96), 1);
    CFontFace* face = manager->GetFace();
    EXPECT_EQ(face->GetSymbolCharmap(), 0);
    ASSERT_EQ(manager->LoadString(L"A", 0, 0), 1);
    const FT_UInt expected = FT_Get_Char_Index(face->GetFreeTypeFace(), 0xF041);
    EXPECT_NE(expected, 0u);
    EXPECT_EQ(face->GetGlyphIndex(0x41), expected);
    EXPECT_TRUE(manager->GetGlyphString().Glyphs()[0].bitmapPresent);
    EXPECT_GT(manager->GetGlyphString().m_endX, 0);
}

TEST_F(FontManagerTest, UnmappedCodeWithDefaultCharacterZeroTakesGlyphZero)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    CFontFace* face = manager->GetFace();
    ASSERT_EQ(face->GetDefaultChar(), 0);
    ASSERT_EQ(manager->LoadString(L"\x0416", 0, 0), 1);
    EXPECT_EQ(face->GetGlyphIndex(0x416), 0u);
    const TGlyph& glyph = manager->GetGlyphString().Glyphs()[0];
    EXPECT_TRUE(glyph.bitmapPresent);
    // .notdef: 500 units wide at 16 pixels per em.
    EXPECT_NEAR(manager->GetGlyphString().m_endX, 8.0, 1e-4);
    // Glyph 0 has no outline to give.
    PathRecorder path;
    EXPECT_EQ(manager->GetStringPath(&path), 1);
    EXPECT_TRUE(path.ops.empty());
}

TEST_F(FontManagerTest, GlyphIndexModeSkipsTheCharmaps)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    ASSERT_EQ(manager->LoadString(L"H", 0, 0), 1);
    const TGlyph byCode = manager->GetGlyphString().Glyphs()[0];
    const FT_UInt index = FT_Get_Char_Index(manager->GetFace()->GetFreeTypeFace(), 'H');
    manager->SetStringGID(1);
    ASSERT_EQ(manager->LoadString(std::wstring(1, static_cast<wchar_t>(index)), 0, 0), 1);
    const TGlyph byIndex = manager->GetGlyphString().Glyphs()[0];
    EXPECT_EQ(byIndex.code, static_cast<int32_t>(index));
    EXPECT_EQ(byIndex.boxRight, byCode.boxRight);
    EXPECT_EQ(byIndex.boxTop, byCode.boxTop);
    EXPECT_EQ(manager->GetFace()->GetGlyphIndex(static_cast<int32_t>(index)), index);
}

TEST_F(FontManagerTest, RenderedGlyphsAreReusedUntilTheSizeChanges)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    CFontFace* face = manager->GetFace();
    const uint64_t before = face->GetRenderCount();
    manager->LoadString(L"Hx", 0, 0);
    manager->LoadString(L"Hx", 0, 0);
    EXPECT_EQ(face->GetRenderCount() - before, 2u);
    face->SetSizeAndDpi(14, 96, 96);
    manager->LoadString(L"Hx", 0, 0);
    EXPECT_EQ(face->GetRenderCount() - before, 4u);
}

TEST_F(FontManagerTest, FontMatrixClearsTheCacheOnlyWhenItsLinearPartChanges)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    CFontFace* face = manager->GetFace();
    auto relayout = [&] { manager->LoadString(L"Hx", 0, 0); };
    relayout();
    struct Row
    {
        double matrix[6];
        std::size_t cachedAfter; // glyphs still cached right after the call
    } rows[] = {
        {{0, 1, -1, 0, 0, 0}, 0}, // rotation: cleared
        {{0, 1, -1, 0, 0, 0}, 2}, // the same again: kept
        {{0, 1, -1, 0, 5, 7}, 2}, // translation only: kept
        {{1, 0, 0, 1, 0, 0}, 0},  // back to identity: cleared
    };
    for (const auto& row : rows) {
        const double* m = row.matrix;
        face->SetFontMatrix(m[0], m[1], m[2], m[3], m[4], m[5]);
        EXPECT_EQ(face->GetCachedGlyphCount(), row.cachedAfter);
        relayout();
    }
}

TEST_F(FontManagerTest, UnderlineFollowsThePostTable)
{
    auto manager = Manager(s_system);
    ASSERT_EQ(manager->LoadFontFromFile(kLiberationSans, 0, 12, 96, 96), 1);
    float x1, y1, x2, y2, thickness;
    EXPECT_EQ(manager->GetUnderline(x1, y1, x2, y2, thickness), 0);
    EXPECT_EQ(thickness, 0);
    ASSERT_EQ(manager->LoadString(L"AB", 10, 20), 1);
    ASSERT_EQ(manager->GetUnderline(x1, y1, x2, y2, thickness), 1);
    const auto words = Oracle("underline " + Quoted(kLiberationSans));
    ASSERT_EQ(words.size(), 3u);
    const double v = 12.0 / 1000 * 96 / 72;
    // FreeType reports the middle of the line: the post table's top edge
    // lowered by half the thickness.
    const int postPosition = std::stoi(words[0]);
    const int postThickness = std::stoi(words[1]);
    const double position = (postPosition - postThickness / 2) * v;
    EXPECT_NEAR(x1, 10, 1e-4);
    EXPECT_NEAR(y1, 20 - position, 1e-3);
    EXPECT_NEAR(x2, manager->GetGlyphString().m_endX, 1e-4);
    EXPECT_NEAR(y2, 20 - position, 1e-3);
    EXPECT_NEAR(thickness, std::stod(words[1]) * v, 1e-3);
}

TEST_F(FontManagerTest, EmptyStringAndMissingFace)
{
    auto manager = Manager(s_test);
    EXPECT_EQ(manager->LoadString(L"H", 0, 0), 0);
    EXPECT_EQ(manager->GetGlyphString().GetCount(), 0u);
    EXPECT_EQ(manager->LoadFontFromFile(kManagerFonts + L"/missing.ttf", 0, 12, 96, 96), 0);
    EXPECT_EQ(manager->GetFace(), nullptr);

    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    ASSERT_EQ(manager->LoadString(L"", 3, 4), 1);
    float l, r, t, b;
    manager->MeasureString(l, r, t, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(b, 0);
    manager->MeasureStringGlyphs(l, r, t, b);
    EXPECT_EQ(l, 65535);
    EXPECT_EQ(r, -65535);

    CFontManagerRef detached(new CFontManager());
    EXPECT_EQ(detached->LoadFontByName(L"Arial", 12, 0, 96, 96), 0);
    EXPECT_EQ(detached->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 0);
}

TEST_F(FontManagerTest, MeasureStringSpansOriginEndAndGlyphHeights)
{
    auto manager = Manager(s_test);
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    ASSERT_EQ(manager->LoadString(L"Hx", 10, 20), 1);
    float l, r, t, b;
    manager->MeasureString(l, r, t, b);
    EXPECT_EQ(l, 10);
    EXPECT_NEAR(r, 10 + (700 + 520) * 16.0 / 1000, 1e-4);
    // H rises 700 units: 11.2 pixels, grid-fitted up to 12.
    EXPECT_EQ(t, 20 - 12);
    EXPECT_EQ(b, 20);
    manager->MeasureStringGlyphs(l, r, t, b);
    EXPECT_EQ(t, 20 - 12);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(l, 10 + 1); // H's ink starts 80 units (1.28 pixels) in
}

TEST(GlyphString, SurrogatePairsJoinAndALoneFinalSurrogateStays)
{
    struct Row
    {
        std::wstring text;
        std::vector<int32_t> codes;
    } rows[] = {
        {std::wstring(L"a") + wchar_t(0xD83D) + wchar_t(0xDE00) + L"b", {'a', 0x1F600, 'b'}},
        {std::wstring(L"a") + wchar_t(0xD83D), {'a', 0xD83D}},
        {L"", {}},
    };
    for (const auto& row : rows) {
        CGlyphString string;
        string.m_baseX = 1;
        string.SetString(row.text, 2, 3);
        EXPECT_EQ(string.m_originX, 3);
        EXPECT_EQ(string.m_originY, 3);
        ASSERT_EQ(string.GetCount(), row.codes.size());
        for (std::size_t i = 0; i < row.codes.size(); ++i)
            EXPECT_EQ(string.Glyphs()[i].code, row.codes[i]);
        if (row.codes.empty())
            EXPECT_EQ(string.GetAt(0), nullptr);
        else
            EXPECT_EQ(string.GetAt(99), &string.Glyphs().back());
    }
}

TEST_F(FontManagerTest, TwoManagersShareOneFaceThatOutlivesTheFirst)
{
    auto first = Manager(s_test);
    auto second = Manager(s_test);
    ASSERT_EQ(first->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    ASSERT_EQ(second->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    EXPECT_EQ(first->GetFace(), second->GetFace());
    first.reset();
    ASSERT_EQ(second->LoadString(L"Hx", 0, 0), 1);
    float l, r, t, b;
    second->MeasureString(l, r, t, b);
    EXPECT_GT(r, 0);
}

TEST_F(FontManagerTest, AFaceDroppedByAFullCacheStaysValidForItsManager)
{
    auto holder = Manager(s_test);
    ASSERT_EQ(holder->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    CFontFace* held = holder->GetFace();
    auto other = Manager(s_test);
    for (int i = 0; i < static_cast<int>(CFontFileCache::kDefaultMaxFaces) + 5; ++i)
        ASSERT_EQ(other->LoadFontFromFile(kTestSans, 0, 20 + i, 96, 96), 1);
    ASSERT_EQ(holder->LoadString(L"Hx", 0, 0), 1);
    EXPECT_EQ(holder->GetFace(), held);
    EXPECT_EQ(holder->GetGlyphString().Glyphs().size(), 2u);
    // The cache opens a new face for the key it dropped.
    auto again = Manager(s_test);
    ASSERT_EQ(again->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    EXPECT_NE(again->GetFace(), held);
}

TEST_F(FontManagerTest, AThousandFontSizesKeepTheCacheBounded)
{
    CApplicationFonts fonts;
    fonts.GetList()->LoadFromFolder(kManagerFonts);
    auto manager = Manager(&fonts);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 4 + i * 0.25, 96, 96), 1);
        ASSERT_EQ(manager->LoadString(L"H0x", 0, 0), 1);
        ASSERT_LE(fonts.GetFontFileCache()->GetCount(), CFontFileCache::kDefaultMaxFaces);
    }
    EXPECT_EQ(fonts.GetFontFileCache()->GetCount(), CFontFileCache::kDefaultMaxFaces);
}

TEST(FontFileCache, KeyIsLocaleFreeWithTwoDecimals)
{
    struct Row
    {
        int32_t index;
        double size;
        const char* suffix;
    } rows[] = {{0, 12, "0_12.00"}, {0, 12.004, "0_12.00"}, {0, 12.006, "0_12.01"}, {3, 10.5, "3_10.50"}};
    for (const auto& row : rows)
        EXPECT_EQ(CFontFileCache::MakeKey(L"/f/é.ttf", row.index, row.size),
                  std::string("/f/\xC3\xA9.ttf") + row.suffix);
}

TEST_F(FontManagerTest, SizesThatFormatAlikeShareAFace)
{
    auto a = Manager(s_test);
    auto b = Manager(s_test);
    auto c = Manager(s_test);
    ASSERT_EQ(a->LoadFontFromFile(kTestSans, 0, 13, 96, 96), 1);
    ASSERT_EQ(b->LoadFontFromFile(kTestSans, 0, 13.004, 96, 96), 1);
    ASSERT_EQ(c->LoadFontFromFile(kTestSans, 0, 13.006, 96, 96), 1);
    EXPECT_EQ(a->GetFace(), b->GetFace());
    EXPECT_EQ(b->GetFace()->GetSize(), 13);
    EXPECT_NE(b->GetFace(), c->GetFace());
}

TEST_F(FontManagerTest, PrivateCacheIsUsedInsteadOfTheShared)
{
    auto shared = Manager(s_test);
    auto own = Manager(s_test);
    own->UsePrivateCache();
    ASSERT_EQ(shared->LoadFontFromFile(kTestSans, 0, 15, 96, 96), 1);
    ASSERT_EQ(own->LoadFontFromFile(kTestSans, 0, 15, 96, 96), 1);
    EXPECT_NE(shared->GetFace(), own->GetFace());
    ASSERT_EQ(own->LoadString(L"H", 0, 0), 1);
}

} // namespace

namespace {

TEST_F(FontManagerTest, HostileSizesNeitherCrashNorExhaustMemory)
{
    // Sizes from a picture's font height: a glyph beyond the bitmap ceiling
    // fails the layout instead of allocating gigabytes.
    struct Row
    {
        double size;
        double dpi;
        bool bitmap;
    } rows[] = {{std::nan(""), 96, false}, {-5, 96, false},   {0, 96, false},
                {1e9, 96, false},          {12, 1e12, false}, {12, 96, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        auto manager = Manager(s_test);
        ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, row.size, row.dpi, row.dpi), 1);
        ASSERT_EQ(manager->LoadString(L"H", 0, 0), 1);
        const TGlyph& glyph = manager->GetGlyphString().Glyphs()[0];
        if (row.bitmap) {
            EXPECT_TRUE(glyph.bitmapPresent && glyph.bitmap);
        }
        EXPECT_LE(static_cast<uint64_t>(glyph.bitmapRowLength) * glyph.bitmapRows,
                  CFontFace::kMaxGlyphBitmapBytes);
    }
}

TEST_F(FontManagerTest, LayoutCharMovesTheEndByTheAdvance)
{
    struct Row
    {
        int style;
        double extra; // synthetic bold moves a further dpi / 72 pixels
    } rows[] = {{0, 0}, {1, 96 / 72.0}};
    for (const auto& row : rows) {
        auto manager = Manager(s_test);
        ASSERT_EQ(manager->LoadFontByName(L"Dorvex Test Sans", 12, row.style, 96, 96), 1);
        CGlyphString& string = manager->GetGlyphString();
        string.SetChar('H', 5, 6);
        ASSERT_EQ(manager->GetFace()->LayoutChar(string), 1);
        EXPECT_NEAR(string.m_endX, 5 + 700 * 16.0 / 1000 + row.extra, 1e-4);
        EXPECT_EQ(string.m_endY, 6);
        EXPECT_TRUE(string.Glyphs()[0].bitmapPresent);
    }
}

} // namespace
