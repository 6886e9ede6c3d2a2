#include "editor_binary/shared/ConversionFonts.h"
#include "EditorTestFiles.h"
#include "common/ArchiveHelper.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/FontTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using EditorTest::Fixture;
using NSEditorBinary::CConversionFonts;
using NSEditorBinary::CEmbeddedFontEntry;
using NSEditorBinary::CEmbeddedFontsManager;
using NSEditorBinary::CFontNameResolver;

namespace {

std::wstring FontFile(const std::string& name)
{
    return Fixture("fonts/" + name);
}

TEST(EditorConversionFonts, FontTableOfADocxResolvesThroughTheCatalogue)
{
    EditorTest::WorkFolder work;
    CArchiveHelper archive;
    ASSERT_EQ(archive.UnpackToFolder(Fixture("fonttable.docx"), work.Path()), 0);
    OOX::CDocx docx;
    ASSERT_TRUE(docx.Read(OOX::CFilePath(work.Path())));
    ASSERT_NE(docx.m_pFontTable, nullptr);

    CConversionFonts fonts;
    EXPECT_EQ(fonts.GetFontManager(), nullptr);
    fonts.Initialize(Fixture("fonts"));
    ASSERT_NE(fonts.GetFontManager(), nullptr);
    EXPECT_EQ(fonts.GetApplicationFonts().GetList()->GetCount(), 5u);
    // "Arial" is the default face: its regular one.
    const int defaultIndex = fonts.GetApplicationFonts().GetList()->GetDefaultIndex();
    ASSERT_GE(defaultIndex, 0);
    EXPECT_EQ(fonts.GetApplicationFonts().GetList()->GetEntry(defaultIndex).path,
              FontFile("DorvexArial-Regular.ttf"));

    const CFontNameResolver resolver(fonts.GetFontManager());
    CEmbeddedFontsManager& embedded = fonts.GetEmbeddedFontsManager();
    for (const OOX::CFont& font : docx.m_pFontTable->m_arrFonts)
        embedded.CheckFont(resolver.GetFontName(font.m_oName.m_sValue), fonts.GetFontManager());
    embedded.CheckFont(L"arial", fonts.GetFontManager()); // names compare exactly

    struct
    {
        const wchar_t* family;
        std::wstring regular, bold, italic, boldItalic;
    } const expected[] = {
        {L"Arial", FontFile("DorvexArial-Regular.ttf"), FontFile("DorvexArial-Bold.ttf"),
         FontFile("DorvexArial-Italic.ttf"), FontFile("DorvexArial-BoldItalic.ttf")},
        {L"Times New Roman", FontFile("DorvexTimes-Regular.ttf"), L"", L"", L""},
        {L"Dorvex Absent Sans", L"", L"", L"", L""},
        {L"arial", L"", L"", L"", L""},
    };
    const auto& entries = embedded.GetFonts();
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& e : expected) {
        SCOPED_TRACE(NSCommon::ToNativePath(std::wstring(e.family)));
        const auto found = entries.find(e.family);
        ASSERT_NE(found, entries.end());
        const CEmbeddedFontEntry& entry = found->second;
        EXPECT_EQ(entry.name, e.family);
        EXPECT_EQ(entry.regularPath, e.regular);
        EXPECT_EQ(entry.boldPath, e.bold);
        EXPECT_EQ(entry.italicPath, e.italic);
        EXPECT_EQ(entry.boldItalicPath, e.boldItalic);
        EXPECT_EQ(entry.regularIndex, e.regular.empty() ? -1 : 0);
        EXPECT_EQ(entry.boldItalicIndex, e.boldItalic.empty() ? -1 : 0);
    }
}

TEST(EditorConversionFonts, FolderWithoutFacesStillGivesAManager)
{
    CConversionFonts fonts;
    fonts.Initialize(Fixture("no-such-folder"));
    ASSERT_NE(fonts.GetFontManager(), nullptr);
    EXPECT_EQ(fonts.GetApplicationFonts().GetList()->GetDefaultIndex(), -1);
    fonts.GetEmbeddedFontsManager().CheckFont(L"Arial", fonts.GetFontManager());
    EXPECT_EQ(fonts.GetEmbeddedFontsManager().GetFonts().at(L"Arial").regularIndex, -1);
    fonts.SetEmbeddedFontsFolder(L"/fonts");
    EXPECT_EQ(fonts.GetEmbeddedFontsManager().GetFolder(), L"/fonts");

    const CEmbeddedFontEntry fresh;
    EXPECT_EQ(fresh.regularIndex + fresh.boldIndex + fresh.italicIndex + fresh.boldItalicIndex, -4);
}

TEST(EditorConversionFonts, CharactersInBothCases)
{
    struct
    {
        std::wstring text;
        std::wstring characters;
    } const cases[] = {
        {L"aB", L"ABab"},
        {L"1.1", L".1"},
        {L"\u00e9\u0416", L"\u00c9\u00e9\u0416\u0436"},
        {L"\xD83D\xDE00", L"\xD83D\xDE00"}, // surrogates kept as they are
    };
    for (const auto& c : cases) {
        CEmbeddedFontsManager manager;
        manager.CheckString(c.text);
        std::wstring got;
        for (const auto& entry : manager.GetCharacters())
            got += entry.first;
        EXPECT_EQ(got, c.characters);
    }
}

TEST(EditorConversionFonts, SpreadsheetFontNames)
{
    NSEditorBinary::CThemeFontNames theme;
    theme.minorLatin = std::wstring(L"Calibri");
    struct
    {
        const char* what;
        const wchar_t* scheme;
        const wchar_t* name;
        bool withTheme;
        const wchar_t* expected;
    } const cases[] = {
        {"minor from the theme", L"minor", L"Arial", true, L"Calibri"},
        {"scheme none", L"none", L"Arial", true, L"Arial"},
        {"neither scheme nor name", nullptr, nullptr, true, L"NoNameFont"},
        {"major missing from the theme", L"major", L"Arial", true, L"Times New Roman"},
        {"major without a theme", L"major", L"Arial", false, L"Arial"},
    };
    const CFontNameResolver resolver;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NSCommon::nullable_string scheme, name;
        if (c.scheme)
            scheme = std::wstring(c.scheme);
        if (c.name)
            name = std::wstring(c.name);
        EXPECT_EQ(resolver.GetSpreadsheetFontName(scheme, name, c.withTheme ? &theme : nullptr), c.expected);
    }
    EXPECT_EQ(resolver.GetFontName(L"Any Name"), L"Any Name");
}

} // namespace
