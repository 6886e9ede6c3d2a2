// The theme model: every class through its schema; the themes of DOCX,
// XLSX and PPTX packages read and written back as the same XML, unchanged on
// a second pass; scheme colours resolved to what LibreOffice shows; theme
// fonts; the default theme; the part's write and registration.
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/File.h"
#include "common/WideString.h"
#include "ooxml/drawing/ThemeColors.h"
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/ContentTypes.h"

#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace OOX::Drawing;
using OOX::ENamespace;

TEST(SchemaClasses, Theme)
{
    DorvexTest::ExpectSchemaRoundTrips<
        CColorScheme, CStyleColor<DrawingName::kDk1>, CStyleColor<DrawingName::kFolHlink>, CSupplementalFont,
        CMajorFont, CMinorFont, CFontScheme, CLineStyleList, CEffectStyleItem, CEffectStyleList, CStyleMatrix,
        CBaseStyles, CColorMapping, COverrideColorMapping, CColorSchemeAndMapping, CColorSchemeList,
        CCustomColor, CCustomColorList, CShapeDefault, CLineDefault, CTextDefault, CObjectStyleDefaults>();
}

std::string DataPath(const char* name)
{
    return std::string(DORVEX_TEST_DATA) + "/theme/" + name;
}

std::wstring FileText(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (!NSCommon::ReadAllBytes(NSCommon::Utf8ToWide(path), bytes))
        return std::wstring();
    return NSCommon::Utf8ToWide(std::string(bytes.begin(), bytes.end()));
}

std::wstring EntryText(const std::string& package, const wchar_t* entry)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(package), entry, buffer, length) != 0)
        return std::wstring();
    return NSCommon::Utf8ToWide(
        std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)));
}

// The root element of a part without its declaration, and without the
// blanks between tags (indentation, which the model does not keep).
std::wstring WithoutDeclaration(const std::wstring& xml)
{
    const std::size_t root = xml.find(L"<a:");
    std::wstring out;
    bool between = false;
    for (std::size_t i = root == std::wstring::npos ? 0 : root; i < xml.size(); ++i) {
        const wchar_t c = xml[i];
        if (between && (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'))
            continue;
        between = c == L'>';
        out += c;
    }
    return out;
}

struct ThemeFixture
{
    const char* file;
    std::vector<std::wstring> features; // written text that must show up
};

const ThemeFixture kThemes[] = {
    {"docx-libreoffice-theme1.xml",
     {L"<a:clrScheme name=\"Office\">", L"<a:sysClr val=\"windowText\" lastClr=\"000000\"/>",
      L"<a:latin typeface=\"Calibri\"/>",
      L"<a:font script=\"Jpan\" typeface=\"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF\"/>",
      L"<a:gradFill rotWithShape=\"1\">", L"<a:ln w=\"9525\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">",
      L"<a:outerShdw ", L"<a:bevelT w=\"63500\" h=\"25400\"/>", L"<a:fillToRect l=\"50000\" t=\"-80000\""}},
    {"docx-pandoc-theme1.xml",
     {L"<a:fmtScheme name=\"Office\">", L"<a:bgFillStyleLst>", L"<a:objectDefaults"}},
    {"xlsx-openpyxl-theme1.xml", {L"<a:effectStyleLst>", L"<a:scene3d>", L"<a:lightRig "}},
    {"pptx-libreoffice-theme1.xml",
     {L"<a:srgbClr val=\"4f81bd\"/>", L"<a:latin typeface=\"Arial\"/>", L"<a:ea typeface=\"DejaVu Sans\"/>",
      L"<a:miter/>", L"<a:effectLst/>"}},
};

TEST(ThemeFixtures, ReadAndWriteBackUnchanged)
{
    for (const ThemeFixture& fixture : kThemes) {
        SCOPED_TRACE(fixture.file);
        const std::wstring source = FileText(DataPath(fixture.file));
        ASSERT_FALSE(source.empty());
        OOX::CTheme theme;
        ASSERT_TRUE(theme.ReadXml(source));
        ASSERT_NE(nullptr, theme.ColorScheme());
        const std::wstring once = theme.toXML();
        EXPECT_TRUE(DorvexTest::XmlEquivalent(WithoutDeclaration(source), WithoutDeclaration(once)));
        OOX::CTheme again;
        ASSERT_TRUE(again.ReadXml(once));
        EXPECT_EQ(once, again.toXML()) << "a second pass changes the text";
        for (const std::wstring& feature : fixture.features)
            EXPECT_NE(std::wstring::npos, once.find(feature)) << DorvexTest::Detail::Narrow(feature);
    }
}

TEST(ThemeFixtures, ReadFromAFileAndWrittenThroughThePackage)
{
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"theme-part-");
    ASSERT_FALSE(work.empty());
    OOX::CTheme theme(OOX::CFilePath(NSCommon::Utf8ToWide(DataPath("docx-pandoc-theme1.xml"))));
    ASSERT_TRUE(theme.m_sName.IsInit());
    EXPECT_EQ(L"Office Theme", *theme.m_sName);

    OOX::CContentTypes content;
    ASSERT_TRUE(theme.write(OOX::CFilePath(work + L"/theme1.xml"), OOX::CFilePath(L"word/theme"), content));
    EXPECT_NE(std::wstring::npos, content.toXML().find(L"/word/theme/theme1.xml"));
    OOX::CTheme written(OOX::CFilePath(work + L"/theme1.xml"));
    EXPECT_EQ(theme.toXML(), written.toXML());

    // A file that cannot be written is reported and never registered.
    OOX::CContentTypes none;
    EXPECT_FALSE(
        theme.write(OOX::CFilePath(work + L"/missing/theme1.xml"), OOX::CFilePath(L"word/theme"), none));
    EXPECT_EQ(std::wstring::npos, none.toXML().find(L"theme"));
    NSCommon::DeleteDirectory(work, true);
}

TEST(ThemeParts, RootsAndNamesAreReadByMeaning)
{
    const std::wstring a = L"http://schemas.openxmlformats.org/drawingml/2006/main";
    struct Row
    {
        const char* what;
        std::wstring xml;
        bool reads;
        std::wstring name;
    };
    const Row rows[] = {
        {"another prefix", L"<d:theme xmlns:d=\"" + a + L"\" name=\"T\"><d:themeElements/></d:theme>", true,
         L"T"},
        {"the default namespace", L"<theme xmlns=\"" + a + L"\" name=\"T\"/>", true, L"T"},
        {"an escaped name", L"<a:theme xmlns:a=\"" + a + L"\" name=\"A &amp; B\"/>", true, L"A & B"},
        {"another root", L"<a:themeOverride xmlns:a=\"" + a + L"\"/>", false, L""},
        {"no namespace", L"<theme name=\"T\"/>", false, L""},
        {"not well-formed", L"<a:theme xmlns:a=\"" + a + L"\" name=\"T\"><a:themeElements>", false, L"T"},
    };
    for (const Row& row : rows) {
        OOX::CTheme theme;
        EXPECT_EQ(row.reads, theme.ReadXml(row.xml)) << row.what;
        EXPECT_EQ(row.name, theme.m_sName.IsInit() ? *theme.m_sName : std::wstring()) << row.what;
    }
}

TEST(ThemeParts, NamesAndTypefacesAreEscapedOnce)
{
    OOX::CTheme theme;
    theme.m_sName = L"A & B";
    CFontScheme& fonts = theme.m_oThemeElements.Init().m_oFontScheme.Init();
    fonts.m_sName = L"<Fonts>";
    fonts.m_oMajorFont.Init().m_oLatin.Init().m_sTypeface = L"X & \"Y\"";
    const std::wstring xml = theme.toXML();
    EXPECT_NE(std::wstring::npos, xml.find(L"name=\"A &amp; B\"")) << DorvexTest::Detail::Narrow(xml);
    EXPECT_NE(std::wstring::npos, xml.find(L"name=\"&lt;Fonts&gt;\"")) << DorvexTest::Detail::Narrow(xml);
    EXPECT_NE(std::wstring::npos, xml.find(L"typeface=\"X &amp; &quot;Y&quot;\""))
        << DorvexTest::Detail::Narrow(xml);
    OOX::CTheme again;
    ASSERT_TRUE(again.ReadXml(xml));
    EXPECT_EQ(L"A & B", *again.m_sName);
    EXPECT_EQ(L"X & \"Y\"", ThemeFontTypeface(again, SimpleTypes::themeMajorAscii));
    EXPECT_EQ(xml, again.toXML());
}

TEST(ThemeParts, OverrideWritesTheSchemesInSchemaOrder)
{
    OOX::CThemeOverride part;
    ASSERT_TRUE(part.ReadXml(
        L"<a:themeOverride xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        L"<a:fmtScheme name=\"f\"/><a:clrScheme name=\"c\"><a:accent1><a:srgbClr val=\"112233\"/>"
        L"</a:accent1></a:clrScheme><a:fontScheme name=\"x\"/></a:themeOverride>"));
    ASSERT_TRUE(part.m_oClrScheme.IsInit());
    ArgbColor color = 0;
    ASSERT_TRUE(SlotColor(*part.m_oClrScheme, SimpleTypes::colorschemeindexAccent1, color));
    EXPECT_EQ(0xFF112233u, color);
    const std::wstring xml = part.toXML();
    const std::size_t clr = xml.find(L"<a:clrScheme"), font = xml.find(L"<a:fontScheme"),
                      fmt = xml.find(L"<a:fmtScheme");
    EXPECT_TRUE(clr < font && font < fmt) << DorvexTest::Detail::Narrow(xml);
}

// The shapes of accent.pptx (made by tools/fixtures/theme_make_fixtures.py)
// and the fill colours LibreOffice 7.4 shows for them (recorded in
// tests/data/theme/accent-colors.txt): accent1 lumMod 75 %, accent2 lumMod
// 60 % lumOff 40 %, and tx1 through the master's mapping tx1="dk2". The
// colour transforms truncate where LibreOffice rounds, so a channel may be
// one below what it shows.
struct ShapeColorRow
{
    const wchar_t* fill; // the shape's a:solidFill
    ArgbColor shown;
};

const ShapeColorRow kShapeColors[] = {
    {L"<a:solidFill><a:schemeClr val=\"accent1\"><a:lumMod val=\"75000\"/></a:schemeClr></a:solidFill>",
     0xFF376092},
    {L"<a:solidFill><a:schemeClr val=\"accent2\"><a:lumMod val=\"60000\"/><a:lumOff "
     L"val=\"40000\"/></a:schemeClr>"
     L"</a:solidFill>",
     0xFFD99694},
    {L"<a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill>", 0xFF1F497D},
};

// The p:clrMap attributes of the slide master, as a colour map.
CColorMap MasterColorMap(const std::wstring& master)
{
    CColorMap map;
    const std::size_t start = master.find(L"<p:clrMap ");
    const std::size_t end = master.find(L"/>", start);
    if (start == std::wstring::npos || end == std::wstring::npos)
        return map;
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromString(master.substr(start, end + 2 - start).replace(0, 10, L"<clrMap ")) &&
        reader.ReadNextElement())
        OOX::ForEachAttribute(reader, [&map](const OOX::XmlName& name, const std::wstring& value) {
            map.Set(name.local, value);
        });
    return map;
}

TEST(ThemeColors, SchemeColorsResolveAsLibreOfficeShowsThem)
{
    const std::string package = DataPath("accent.pptx");
    OOX::CTheme theme;
    ASSERT_TRUE(theme.ReadXml(EntryText(package, L"ppt/theme/theme1.xml")));
    const std::wstring slide = EntryText(package, L"ppt/slides/slide1.xml");
    const CColorMap map = MasterColorMap(EntryText(package, L"ppt/slideMasters/slideMaster1.xml"));
    for (const ShapeColorRow& row : kShapeColors) {
        SCOPED_TRACE(DorvexTest::Detail::Narrow(row.fill));
        ASSERT_NE(std::wstring::npos, slide.find(row.fill)) << "the fixture holds the fill";
        std::unique_ptr<CSolidColorFillProperties> fill;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(row.fill, fill));
        ArgbColor argb = 0;
        ASSERT_TRUE(ResolveColor(*fill, theme.ColorScheme(), map, argb));
        for (int shift : {0, 8, 16, 24}) {
            const int shown = static_cast<int>((row.shown >> shift) & 0xFF);
            const int got = static_cast<int>((argb >> shift) & 0xFF);
            EXPECT_TRUE(got == shown || got + 1 == shown) << std::hex << argb << " for " << row.shown;
        }
    }
}

TEST(ThemeColors, MapsAndPlaceholders)
{
    OOX::CTheme theme;
    BuildDefaultTheme(theme);
    const CColorScheme& scheme = *theme.ColorScheme();
    struct Row
    {
        const char* what;
        const wchar_t* role;
        const wchar_t* slot;
        SimpleTypes::EShemeColorVal value;
        bool resolves;
        ArgbColor argb;
    };
    const Row rows[] = {
        {"the usual map: tx1 is dk1 (a system colour by its last colour)", L"", L"",
         SimpleTypes::shemecolorvalTx1, true, 0xFF000000},
        {"bg1 is lt1", L"", L"", SimpleTypes::shemecolorvalBg1, true, 0xFFFFFFFF},
        {"a slot names itself", L"", L"", SimpleTypes::shemecolorvalAccent6, true, 0xFFF79646},
        {"a WordprocessingML mapping: t1 to light2", L"t1", L"light2", SimpleTypes::shemecolorvalTx1, true,
         0xFFEEECE1},
        {"a DrawingML mapping: bg2 to dk2", L"bg2", L"dk2", SimpleTypes::shemecolorvalBg2, true, 0xFF1F497D},
        {"hyperlink mapped by its word names", L"hyperlink", L"followedHyperlink",
         SimpleTypes::shemecolorvalHlink, true, 0xFF800080},
        {"an unknown slot name changes nothing", L"tx1", L"dark7", SimpleTypes::shemecolorvalTx1, true,
         0xFF000000},
        {"phClr without a placeholder", L"", L"", SimpleTypes::shemecolorvalPhClr, false, 0},
    };
    for (const Row& row : rows) {
        CColorMap map;
        if (*row.role != L'\0') {
            EXPECT_EQ(std::wstring(row.slot) != L"dark7", map.Set(row.role, row.slot)) << row.what;
        }
        CSolidColorFillProperties fill;
        fill.m_oSchemeClr.Init().m_oVal = std::wstring(NSCommon::PrintEnum(row.value));
        ArgbColor argb = 0;
        EXPECT_EQ(row.resolves, ResolveColor(fill, &scheme, map, argb)) << row.what;
        if (row.resolves) {
            EXPECT_EQ(row.argb, argb) << row.what << std::hex << " got " << argb;
        }
    }
    CSolidColorFillProperties placeholder;
    placeholder.m_oSchemeClr.Init().m_oVal = L"phClr";
    const ArgbColor red = 0xFFFF0000;
    ArgbColor argb = 0;
    EXPECT_TRUE(ResolveColor(placeholder, &scheme, CColorMap(), argb, &red));
    EXPECT_EQ(red, argb);
    EXPECT_FALSE(ResolveColor(CSolidColorFillProperties(), &scheme, CColorMap(), argb)) << "no colour";
    OOX::CTheme empty;
    EXPECT_FALSE(ResolveColor(placeholder, empty.ColorScheme(), CColorMap(), argb)) << "no scheme";
}

TEST(ThemeFonts, TypefacesOfThemeFontsAndScripts)
{
    OOX::CTheme theme;
    ASSERT_TRUE(theme.ReadXml(FileText(DataPath("pptx-libreoffice-theme1.xml"))));
    EXPECT_EQ(L"Arial", ThemeFontTypeface(theme, SimpleTypes::themeMajorHAnsi));
    EXPECT_EQ(L"DejaVu Sans", ThemeFontTypeface(theme, SimpleTypes::themeMinorEastAsia));
    EXPECT_EQ(L"DejaVu Sans", ThemeFontTypeface(theme, SimpleTypes::themeMinorBidi));

    OOX::CTheme office;
    BuildDefaultTheme(office);
    EXPECT_EQ(L"Cambria", MajorLatinFont(office));
    EXPECT_EQ(L"Calibri", MinorLatinFont(office));
    EXPECT_EQ(L"", ThemeFontTypeface(office, SimpleTypes::themeMajorEastAsia));
    EXPECT_EQ(L"Cordia New", ScriptTypeface(office, false, L"Thai"));
    EXPECT_EQ(L"Angsana New", ScriptTypeface(office, true, L"Thai"));
    EXPECT_EQ(L"", ScriptTypeface(office, true, L"Zzzz"));

    const OOX::CTheme none;
    EXPECT_EQ(L"Times New Roman", MajorLatinFont(none));
    EXPECT_EQ(L"", ThemeFontTypeface(none, SimpleTypes::themeMinorAscii));
}

// The default theme is the classic office theme the converters always wrote.
TEST(DefaultTheme, IsTheClassicOfficeTheme)
{
    OOX::CTheme theme;
    BuildDefaultTheme(theme);
    const std::wstring xml = theme.toXML();
    EXPECT_TRUE(DorvexTest::XmlEquivalent(WithoutDeclaration(FileText(DataPath("default-theme1.xml"))),
                                          WithoutDeclaration(xml)));
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"theme-default-");
    ASSERT_FALSE(work.empty());
    ASSERT_TRUE(WriteDefaultTheme(OOX::CFilePath(work + L"/theme1.xml")));
    OOX::CTheme written(OOX::CFilePath(work + L"/theme1.xml"));
    EXPECT_EQ(xml, written.toXML());
    EXPECT_FALSE(WriteDefaultTheme(OOX::CFilePath(work + L"/theme1.xml/x.xml")));
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
