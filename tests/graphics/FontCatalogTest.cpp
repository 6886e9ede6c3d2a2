#include "../common/TestTempFolder.h"

#include "common/File.h"
#include "common/NativePath.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::wstring kSelectionFolder = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/fonts/selection");
const std::wstring kEmptySelectionFolder = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/fonts/empty");
const std::wstring kLiberationSans = L"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::string Hex(const std::array<uint8_t, 10>& bytes)
{
    std::string text;
    char digits[3];
    for (const uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        text += digits;
    }
    return text;
}

// Standard output of a shell command; empty when it failed.
std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int result = ::pclose(pipe);
    if (status)
        *status = result;
    return output;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<uint8_t> SelectionFileBytes()
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(NSCommon::ReadAllBytes(kSelectionFolder + L"/font_selection.bin", bytes));
    return bytes;
}

std::unique_ptr<CFontCatalogEntry> Entry(const std::wstring& family, const std::wstring& style, int bold,
                                         int italic, int faceIndex = 0)
{
    auto entry = std::make_unique<CFontCatalogEntry>();
    entry->familyName = family;
    entry->styleName = style;
    entry->path = L"/fonts/" + family + L".ttf";
    entry->bold = bold;
    entry->italic = italic;
    entry->faceIndex = faceIndex;
    return entry;
}

} // namespace

TEST(FontSelectionFile, LoadsRecordsAsWritten)
{
    struct Expected
    {
        const wchar_t* family;
        std::wstring path;
        int faceIndex;
        int bold;
        int italic;
        const char* panose;
        int kind;
    };
    const Expected expected[] = {
        // backslashes become slashes; the duplicate third record is dropped
        {L"Arial", L"C:/Fonts/arial.ttf", 0, 0, 0, "020B0604020202020204", 1},
        // a bare file name lies beside the selection file
        {L"Arial", kSelectionFolder + L"/arialbd.ttf", 0, 1, 0, "020B0704020202020204", 1},
        // the name ends at its first zero unit, the next field follows all 10 bytes
        {L"Ab", L"C:/Fonts/ab.ttf", 0, 0, 0, "020B0604020202020204", 1},
        // a 4-byte PANOSE block leaves the rest zero
        {L"Short Panose", L"/fonts/short.ttf", 0, 0, 0, "020B0604000000000000", 1},
        // a CFF face read from the file is kept
        {L"Noto Sans CJK JP", L"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, 0, 0,
         "020B0604020202020204", 2},
        // italic comes before bold in a record
        {L"Liberation Serif", L"/fonts/serif-italic.ttf", 0, 0, 1, "020B0604020202020204", 1},
        // an odd byte length: its last byte is skipped
        {L"Od", L"/fonts/odd.ttf", 0, 0, 0, "020B0604020202020204", 1},
    };
    CFontCatalog catalog;
    ASSERT_TRUE(catalog.LoadFromFontSelectionBin(kSelectionFolder));
    // The ninth record is cut short and not loaded.
    ASSERT_EQ(catalog.GetCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CFontCatalogEntry& entry = catalog.GetEntry(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(entry.familyName, expected[i].family);
        EXPECT_TRUE(entry.styleName.empty());
        EXPECT_EQ(entry.path, expected[i].path);
        EXPECT_EQ(entry.faceIndex, expected[i].faceIndex);
        EXPECT_EQ(entry.bold, expected[i].bold);
        EXPECT_EQ(entry.italic, expected[i].italic);
        EXPECT_EQ(Hex(entry.panose), expected[i].panose);
        EXPECT_EQ(entry.formatKind, expected[i].kind);
    }
    const CFontCatalogEntry& arial = catalog.GetEntry(0);
    EXPECT_EQ(arial.unicodeRanges[0], 0xA00002AFu);
    EXPECT_EQ(arial.codePageRanges[1], 0xDFD70000u);
    EXPECT_EQ(arial.weightClass, 400);
    EXPECT_EQ(arial.widthClass, 5);
    EXPECT_EQ(arial.familyClass, 0x0805);
    EXPECT_EQ(arial.averageWidth, 589);
    EXPECT_EQ(arial.descender, -210);
    EXPECT_EQ(arial.capHeight, 687);
}

TEST(FontSelectionFile, CountZeroLoadsAndStopsFallback)
{
    CFontCatalog catalog;
    EXPECT_TRUE(catalog.LoadFromFontSelectionBin(kEmptySelectionFolder));
    EXPECT_EQ(catalog.GetCount(), 0u);

    // Neither the program folder nor a scan is tried after a file with no records.
    CApplicationFonts fonts;
    fonts.InitializeFromFolder(kEmptySelectionFolder, true);
    EXPECT_EQ(fonts.GetList()->GetCount(), 0u);
}

TEST(FontSelectionFile, MissingFileFallsBackToScanningTheFolder)
{
    CFontCatalog catalog;
    EXPECT_FALSE(catalog.LoadFromFontSelectionBin(L"/nonexistent-font-folder"));
    if (!NSCommon::FileExists(kLiberationSans))
        GTEST_SKIP() << "fonts-liberation is not installed";
    TestTempFolder temp;
    ASSERT_TRUE(NSCommon::CopyBinaryFile(kLiberationSans, temp / L"sans.ttf"));
    CApplicationFonts fonts;
    fonts.InitializeFromFolder(temp.Path(), true);
    ASSERT_EQ(fonts.GetList()->GetCount(), 1u);
    EXPECT_EQ(fonts.GetList()->GetEntry(0).familyName, L"Liberation Sans");
}

TEST(FontSelectionFile, EveryTruncationKeepsTheRecordsBeforeIt)
{
    const std::vector<uint8_t> bytes = SelectionFileBytes();
    ASSERT_GT(bytes.size(), 4u);
    std::size_t previous = 0;
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        // An exact-size copy, so that any read past the end is caught.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[length ? length : 1]);
        std::memcpy(copy.get(), bytes.data(), length);
        CFontCatalog catalog;
        catalog.LoadFromFontSelectionData(copy.get(), length, L"/f");
        EXPECT_GE(catalog.GetCount(), previous) << length;
        EXPECT_LE(catalog.GetCount(), 7u) << length;
        previous = catalog.GetCount();
    }
    EXPECT_EQ(previous, 7u);
}

TEST(FontSelectionFile, HostileLengthsAddNothing)
{
    auto i32 = [](int32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16),
                                    uint8_t(uint32_t(v) >> 24)};
    };
    auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        all.resize(all.size() + 200, 0); // room that a bad length must not make use of
        return all;
    };
    const std::vector<uint8_t> name = {'A', 0};
    const std::vector<std::vector<uint8_t>> cases = {
        i32(-1),                         // negative count
        join({i32(1), i32(-2)}),         // negative name length
        join({i32(1), i32(0x7FFFFFFF)}), // name past the end
        join({i32(1), i32(2), name, i32(2), name, i32(0), i32(0), i32(0), i32(0),
              i32(-10)}), // negative PANOSE
        join({i32(1), i32(2), name, i32(2), name, i32(0), i32(0), i32(0), i32(0), i32(0x40000000)}),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::unique_ptr<uint8_t[]> copy(new uint8_t[cases[i].size()]);
        std::memcpy(copy.get(), cases[i].data(), cases[i].size());
        CFontCatalog catalog;
        catalog.LoadFromFontSelectionData(copy.get(), cases[i].size(), L"/f");
        EXPECT_EQ(catalog.GetCount(), 0u) << i;
    }
}

TEST(FontCatalog, AddDropsEqualEntries)
{
    CFontCatalog catalog;
    catalog.Add(Entry(L"Arial", L"Regular", 0, 0, 0));
    catalog.Add(Entry(L"Arial", L"Regular", 0, 0, 3)); // the face index does not count
    catalog.Add(Entry(L"Arial", L"Bold", 0, 0));       // the style name does
    catalog.Add(Entry(L"Arial", L"Regular", 1, 0));    // and so do bold and italic
    catalog.Add(nullptr);
    ASSERT_EQ(catalog.GetCount(), 3u);
    EXPECT_EQ(catalog.GetEntry(0).faceIndex, 0);

    const auto arial = catalog.GetAllByName(L"Arial");
    ASSERT_EQ(arial.size(), 3u);
    EXPECT_EQ(arial[1]->styleName, L"Bold");
    EXPECT_TRUE(catalog.GetAllByName(L"arial").empty());
}

TEST(FontCatalog, SetDefaultFontPicksTheLeastStyledFace)
{
    struct Face
    {
        int bold;
        int italic;
    };
    struct Case
    {
        std::vector<Face> faces;
        const wchar_t* name;
        int expected;
    };
    const Case cases[] = {
        {{{1, 0}, {0, 0}, {0, 1}}, L"Arial", 1},
        {{{1, 0}, {1, 1}}, L"Arial", 0},
        {{{1, 1}, {1, 0}}, L"Arial", 1},
        {{{0, 0}}, L"Helvetica", -1},
    };
    for (const auto& c : cases) {
        CFontCatalog catalog;
        for (const auto& face : c.faces)
            catalog.Add(
                Entry(L"Arial", std::to_wstring(face.bold * 2 + face.italic), face.bold, face.italic));
        catalog.SetDefaultFont(c.name);
        EXPECT_EQ(catalog.GetDefaultIndex(), c.expected);
        // Reading a font-selection file forgets the default.
        catalog.LoadFromFontSelectionData(nullptr, 0, L"/f");
        EXPECT_EQ(catalog.GetDefaultIndex(), -1);
    }
}

// The scan describes each face as fontTools reads its tables.
TEST(FontScan, AgreesWithFontToolsOnLiberationAndDejaVu)
{
    const std::string liberation = "/usr/share/fonts/truetype/liberation";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu";
    if (!NSCommon::FileExists(kLiberationSans) ||
        !NSCommon::FileExists(L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        GTEST_SKIP() << "fonts-liberation or fonts-dejavu-core is not installed";
#ifndef DORVEX_GFXPROBE
    GTEST_SKIP() << "gfxprobe is not part of this build";
#else
    const std::string gfxprobe = DORVEX_GFXPROBE;

    int status = -1;
    const std::string ours =
        RunCommand("'" + gfxprobe + "' fonts --folder /usr/share/fonts/truetype", &status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> scanned;
    for (const auto& line : Lines(ours))
        if (line.find("\t" + liberation + "/") != std::string::npos ||
            line.find("\t" + dejavu + "/") != std::string::npos)
            scanned.push_back(line);

    const std::string oracle =
        RunCommand("/usr/bin/python3 '" DORVEX_SOURCE_DIR "/tools/fixtures/make_font_dictionary.py' --list " +
                       liberation + " " + dejavu,
                   &status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> expected = Lines(oracle);
    ASSERT_GE(expected.size(), 30u);
    std::sort(scanned.begin(), scanned.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(scanned, expected);
#endif
}

TEST(FontScan, CjkFacesAreCatalogedAsCff)
{
    const std::wstring noto = L"/usr/share/fonts/opentype/noto";
    if (!NSCommon::FileExists(noto + L"/NotoSansCJK-Regular.ttc"))
        GTEST_SKIP() << "fonts-noto-cjk is not installed";
    CFontCatalog catalog;
    catalog.LoadFromFolder(noto);
    ASSERT_GT(catalog.GetCount(), 0u);
    for (std::size_t i = 0; i < catalog.GetCount(); ++i)
        EXPECT_EQ(catalog.GetEntry(i).formatKind, kFontFormatCff) << i;
    const auto japanese = catalog.GetAllByName(L"Noto Sans CJK JP");
    ASSERT_FALSE(japanese.empty());
    // Shift-JIS, the Japanese code page.
    EXPECT_TRUE(japanese[0]->codePageRanges[0] & (1u << 17));
}

TEST(FontScan, FilesThatAreNotFontsAddNothing)
{
    if (!NSCommon::FileExists(kLiberationSans))
        GTEST_SKIP() << "fonts-liberation is not installed";
    std::vector<uint8_t> font;
    ASSERT_TRUE(NSCommon::ReadAllBytes(kLiberationSans, font));
    TestTempFolder temp;
    ASSERT_TRUE(NSCommon::WriteAllBytes(temp / L"a-text.ttf", "not a font", 10));
    ASSERT_TRUE(NSCommon::WriteAllBytes(temp / L"b-empty.ttf", "", 0));
    ASSERT_TRUE(NSCommon::WriteAllBytes(temp / L"c-cut.ttf", font.data(), 1000));
    ASSERT_TRUE(NSCommon::WriteAllBytes(temp / L"d-whole.ttf", font.data(), font.size()));
    CFontCatalog catalog;
    catalog.LoadFromFiles({temp / L"a-text.ttf", temp / L"b-empty.ttf", temp / L"c-cut.ttf",
                           temp / L"missing.ttf", temp.Path(), temp / L"d-whole.ttf"});
    ASSERT_EQ(catalog.GetCount(), 1u);
    EXPECT_EQ(catalog.GetEntry(0).path, temp / L"d-whole.ttf");
    EXPECT_EQ(catalog.GetEntry(0).styleName, L"Regular");
}

TEST(ApplicationFonts, SetupFontFilesListFontFoldersByName)
{
    TestTempFolder temp;
    ASSERT_TRUE(NSCommon::CreateDirectories(temp / L"data/fonts/sub"));
    ASSERT_TRUE(NSCommon::CreateDirectories(temp / L".fonts"));
    for (const auto* name :
         {L"data/fonts/sub/B.TTF", L"data/fonts/a.otc", L"data/fonts/notes.txt", L".fonts/c.otf"})
        ASSERT_TRUE(NSCommon::WriteAllBytes(temp / name, "x", 1));

    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const std::string savedData = oldData ? oldData : "";
    ::setenv("HOME", NSCommon::ToNativePath(temp.Path()).c_str(), 1);
    ::setenv("XDG_DATA_HOME", NSCommon::ToNativePath(temp / L"data").c_str(), 1);
    const std::vector<std::wstring> files = CApplicationFonts::GetSetupFontFiles();
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

    const std::set<std::wstring> unique(files.begin(), files.end());
    EXPECT_EQ(unique.size(), files.size());
    // The user's folders come after the system's, each in name order.
    const std::vector<std::wstring> tail = {temp / L"data/fonts/a.otc", temp / L"data/fonts/sub/B.TTF",
                                            temp / L".fonts/c.otf"};
    ASSERT_GE(files.size(), tail.size());
    EXPECT_EQ(std::vector<std::wstring>(files.end() - 3, files.end()), tail);
    if (NSCommon::FileExists(kLiberationSans)) {
        EXPECT_NE(std::find(files.begin(), files.end(), kLiberationSans), files.end());
    }
}

TEST(ApplicationFonts, StreamsAreReadOncePerPath)
{
    TestTempFolder temp;
    ASSERT_TRUE(NSCommon::WriteAllBytes(temp / L"f.ttf", "12345", 5));
    CApplicationFonts fonts;
    CFontStream* stream = fonts.GetStream(temp / L"f.ttf");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSize(), 5u);
    EXPECT_FALSE(stream->IsExternalBuffer());
    EXPECT_EQ(fonts.GetStream(temp / L"f.ttf"), stream);
    CFontStream* missing = fonts.GetStream(temp / L"missing.ttf");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetSize(), 0u);
    EXPECT_EQ(missing->GetData(), nullptr);
}

TEST(ApplicationFonts, ProgramFolderHoldsTheRunningProgram)
{
    const std::wstring folder = CApplicationFonts::GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(NSCommon::FileExists(folder + L"/test_graphics"));
}
