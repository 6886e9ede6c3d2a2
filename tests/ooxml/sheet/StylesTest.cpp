// The styles part: its element classes, what reading keeps of odd input, the
// colour writer's palette indexes, palette look-ups, the defaults a written
// part gets, and the styles parts of the fixture producers read and written
// again.
#include "ooxml/sheet/Styles.h"

#include "../RoundTrip.h"
#include "../SchemaRoundTrip.h"
#include "common/ArchiveReader.h"
#include "common/WideString.h"
#include "common/XmlWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace Sheet = OOX::Spreadsheet;

const std::wstring kMainUri = L"http://schemas.openxmlformats.org/spreadsheetml/2006/main";

std::unique_ptr<Sheet::CStyles> ReadStyles(const std::string& xml)
{
    auto styles = std::make_unique<Sheet::CStyles>();
    styles->SetBytes(std::vector<unsigned char>(xml.begin(), xml.end()));
    Sheet::CCellBudget budget(10);
    NSCommon::Status problem;
    EXPECT_TRUE(styles->ReadModel(budget, problem));
    return styles;
}

// The written part without its XML declaration.
std::wstring Written(const Sheet::CStyles& styles)
{
    XmlUtils::CXmlSink sink;
    styles.WriteXml(sink);
    std::wstring text = sink.ToWide();
    return text.substr(text.find(L"<x:styleSheet"));
}

TEST(SchemaClasses, Styles)
{
    DorvexTest::ExpectSchemaRoundTrips<
        Sheet::CNumFmt, Sheet::CNumFmts, Sheet::CFont, Sheet::CFonts, Sheet::CPatternFill,
        Sheet::CGradientStop, Sheet::CGradientFill, Sheet::CFill, Sheet::CFills, Sheet::CBorder,
        Sheet::CBorders, Sheet::CAligment, Sheet::CProtection, Sheet::CXfs, Sheet::CCellStyleXfs,
        Sheet::CCellXfs, Sheet::CCellStyle, Sheet::CCellStyles, Sheet::CDxf, Sheet::CDxfs,
        Sheet::CTableStyleElement, Sheet::CTableStyle, Sheet::CTableStyles, Sheet::CRgbColor,
        Sheet::CIndexedColors, Sheet::CMruColors, Sheet::CColors>();
}

// Children of "styleSheet" as read, and as written back (both without the
// root; written with the "x" prefix).
TEST(StylesPart, ReadsOddInputAsItStands)
{
    struct Case
    {
        const char* input;
        const wchar_t* written;
    };
    const Case cases[] = {
        {"", L""},
        // Two lists of one kind: the second replaces the first.
        {"<fonts count=\"1\"><font><b/></font></fonts><fonts count=\"2\"><font><i val=\"0\"/></font></fonts>",
         L"<x:fonts count=\"2\"><x:font><x:i val=\"false\"/></x:font></x:fonts>"},
        // The later of "left" and "start" is the one edge, written "left".
        {"<borders><border><left style=\"thin\"/><start style=\"thick\"/><end "
         "style=\"hair\"/></border></borders>",
         L"<x:borders><x:border><x:left style=\"thick\"/><x:right style=\"hair\"/></x:border></x:borders>"},
        {"<borders><border><start style=\"thick\"/><left style=\"thin\"/></border></borders>",
         L"<x:borders><x:border><x:left style=\"thin\"/></x:border></x:borders>"},
        // On/off children; an underline without "val" and one with an
        // unknown kind; the second "name" wins.
        {"<fonts><font><b val=\"0\"/><i val=\"off\"/><strike val=\"on\"/><u/><name val=\"A\"/><name "
         "val=\"B\"/>"
         "</font><font><u val=\"wavy\"/></font></fonts>",
         L"<x:fonts><x:font><x:b val=\"false\"/><x:i val=\"false\"/><x:strike val=\"true\"/><x:u/>"
         L"<x:name val=\"B\"/></x:font><x:font><x:u val=\"single\"/></x:font></x:fonts>"},
        // Counts as written, duplicates kept.
        {"<numFmts count=\"5\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/>"
         "<numFmt numFmtId=\"164\" formatCode=\"&quot;a&amp;b&quot;\"/><numFmt numFmtId=\"165\"/></numFmts>",
         L"<x:numFmts count=\"5\"><x:numFmt numFmtId=\"164\" formatCode=\"0.0\"/>"
         L"<x:numFmt numFmtId=\"164\" formatCode=\"&quot;a&amp;b&quot;\"/><x:numFmt "
         L"numFmtId=\"165\"/></x:numFmts>"},
        // A theme slot out of range reads as 1, an index that is no number
        // as 0; text inside a colour is ignored.
        {"<fonts><font><color theme=\"12\"/></font><font><color theme=\"-1\" "
         "indexed=\"x\">t</color></font></fonts>",
         L"<x:fonts><x:font><x:color theme=\"1\"/></x:font><x:font><x:color indexed=\"0\" theme=\"1\"/>"
         L"</x:font></x:fonts>"},
        // Both fills of a "fill" are kept; a pattern without a type has none.
        {"<fills><fill><gradientFill degree=\"90\"><stop position=\"0.5\"><color theme=\"4\" "
         "tint=\"-0.249977111117893\"/>"
         "</stop></gradientFill><patternFill/></fill></fills>",
         L"<x:fills><x:fill><x:patternFill/><x:gradientFill degree=\"90\"><x:stop position=\"0.5\">"
         L"<x:color theme=\"4\" tint=\"-0.249977111117893\"/></x:stop></x:gradientFill></x:fill></x:fills>"},
        // No apply flag is made up; the second alignment wins; rotation as
        // written; an unknown keyword reads as the default one.
        {"<cellXfs count=\"10\"><xf fontId=\"3\"><alignment wrapText=\"1\"/><alignment horizontal=\"middle\" "
         "textRotation=\"255\"/></xf><xf/><xf/><xf/></cellXfs>",
         L"<x:cellXfs count=\"10\"><x:xf fontId=\"3\"><x:alignment horizontal=\"general\" "
         L"textRotation=\"255\"/>"
         L"</x:xf><x:xf/><x:xf/><x:xf/></x:cellXfs>"},
        {"<dxfs count=\"1\"><dxf><font><b/></font></dxf></dxfs>",
         L"<x:dxfs count=\"1\"><x:dxf><x:font><x:b val=\"true\"/></x:font></x:dxf></x:dxfs>"},
        // Keywords compare case-sensitively.
        {"<tableStyles count=\"1\"><tableStyle name=\"T\"><tableStyleElement type=\"WholeTable\" "
         "dxfId=\"0\"/>"
         "</tableStyle></tableStyles>",
         L"<x:tableStyles count=\"1\"><x:tableStyle name=\"T\"><x:tableStyleElement type=\"blankRow\" "
         L"dxfId=\"0\"/></x:tableStyle></x:tableStyles>"},
        // The palette comes after the table styles, whatever the file's
        // order; its count is kept, and so is the extension list.
        {"<colors count=\"2\"><mruColors><color rgb=\"FF123456\"/></mruColors></colors><extLst><ext "
         "uri=\"u\"/>"
         "</extLst><tableStyles count=\"0\"/>",
         L"<x:tableStyles count=\"0\"/><x:colors count=\"2\"><x:mruColors><x:color "
         L"rgb=\"FF123456\"/></x:mruColors>"
         L"</x:colors><extLst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><ext "
         L"uri=\"u\"/>"
         L"</extLst>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const auto styles = ReadStyles("<styleSheet xmlns=\"" + NSCommon::WideToUtf8(kMainUri) + "\">" +
                                       c.input + "</styleSheet>");
        EXPECT_TRUE(DorvexTest::XmlEquivalent(
            L"<x:styleSheet>" + std::wstring(c.written) + L"</x:styleSheet>", Written(*styles)));
    }
}

TEST(StylesPart, PrefixesAndRootsOtherThanTheStyleSheet)
{
    // Any prefix of the main namespace reads; a prefixed count is no count.
    const auto prefixed = ReadStyles("<s:styleSheet xmlns:s=\"" + NSCommon::WideToUtf8(kMainUri) +
                                     "\"><s:fonts s:count=\"3\"><s:font><s:sz val=\"11\"/></s:font></s:fonts>"
                                     "</s:styleSheet>");
    ASSERT_TRUE(prefixed->m_oFonts.IsInit());
    EXPECT_FALSE(prefixed->m_oFonts->m_oCount.IsInit());
    ASSERT_EQ(prefixed->m_oFonts->m_arrItems.size(), 1u);
    EXPECT_TRUE(prefixed->m_oFonts->m_arrItems[0].m_oSz.IsInit());
    EXPECT_TRUE(prefixed->WritesModel());

    // Another root, or no XML at all: nothing read, and the bytes are
    // written back as they were.
    for (const char* other : {"<worksheet><fonts/></worksheet>", "not xml", "<styleSheet/>"}) {
        SCOPED_TRACE(other);
        const auto styles = ReadStyles(other);
        EXPECT_FALSE(styles->m_oFonts.IsInit());
        EXPECT_EQ(styles->WritesModel(), std::string(other) == "<styleSheet/>");
    }
}

TEST(StylesPart, ColourAttributes)
{
    struct Case
    {
        const wchar_t* input; // attributes of a colour
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"", L""},
        {L"rgb=\"FF000000\"", L"indexed=\"64\""},
        {L"rgb=\"FFFFFFFF\"", L"indexed=\"65\""},
        {L"rgb=\"80FF0000\"", L"indexed=\"2\""},
        {L"rgb=\"FF0000FF\"", L"indexed=\"4\""},
        {L"rgb=\"000080\"", L"indexed=\"18\""},
        {L"rgb=\"FF800000\"", L"indexed=\"16\""},
        {L"rgb=\"FFCCFFFF\"", L"indexed=\"27\""},
        {L"rgb=\"FF993366\"", L"indexed=\"25\""},
        {L"rgb=\"FF333399\"", L"indexed=\"62\""},
        {L"rgb=\"FF333333\"", L"indexed=\"63\""},
        {L"rgb=\"7F123456\"", L"rgb=\"7F123456\""},
        {L"rgb=\"f0a\"", L"rgb=\"FFFF00AA\""},
        // An index that is set is kept, and the rgb value stays rgb: never
        // two "indexed" attributes.
        {L"indexed=\"5\" rgb=\"FFFF0000\"", L"indexed=\"5\" rgb=\"FFFF0000\""},
        {L"theme=\"1\" tint=\"0.5\"", L"theme=\"1\" tint=\"0.5\""},
        {L"auto=\"false\"", L"auto=\"0\""},
        {L"auto=\"1\" theme=\"3\"", L"auto=\"1\" theme=\"3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NSCommon::WideToUtf8(c.input));
        std::unique_ptr<Sheet::CColor> color;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<x:color " + std::wstring(c.input) + L"/>", color));
        EXPECT_EQ(color->ToString(), c.written);
    }
    // Under a palette of the workbook's own an index means another colour:
    // rgb stays rgb.
    std::unique_ptr<Sheet::CColor> red;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<x:color rgb=\"FFFF0000\"/>", red));
    {
        const Sheet::CCustomPaletteScope scope(true);
        EXPECT_EQ(red->ToString(), L"rgb=\"FFFF0000\"");
    }
    EXPECT_EQ(red->ToString(), L"indexed=\"2\"");
}

TEST(StylesPart, PaletteOfItsOwn)
{
    const auto styles = ReadStyles(
        "<styleSheet xmlns=\"" + NSCommon::WideToUtf8(kMainUri) +
        "\"><fonts><font><color rgb=\"FFFF0000\"/></font></fonts><colors><indexedColors><rgbColor "
        "rgb=\"FF010203\"/>"
        "<rgbColor rgb=\"FF040506\"/><rgbColor rgb=\"FF00FF00\"/></indexedColors></colors></styleSheet>");
    struct Case
    {
        int index;
        bool found;
        const wchar_t* color;
    };
    const Case cases[] = {
        {2, true, L"FF00FF00"},  {3, true, L"FF00FF00"}, {0, true, L"FF010203"}, {10, true, L"FFFF0000"},
        {65, true, L"FFFFFFFF"}, {66, false, L""},       {-1, false, L""},
    };
    for (const Case& c : cases) {
        SimpleTypes::Spreadsheet::CHexColor color;
        EXPECT_EQ(styles->IndexedColor(c.index, color), c.found) << c.index;
        if (c.found) {
            EXPECT_EQ(color.ToString(), c.color) << c.index;
        }
    }
    // The font's red stays rgb: index 2 of this palette is green.
    EXPECT_NE(Written(*styles).find(L"<x:color rgb=\"FFFF0000\""), std::wstring::npos);
}

TEST(StylesPart, PrepareToWriteDefaults)
{
    Sheet::CStyles styles;
    styles.PrepareToWrite();
    const std::wstring golden =
        L"<x:styleSheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        L"<x:fonts count=\"1\"><x:font><x:sz val=\"11\" /><x:color theme=\"1\"/><x:name val=\"Calibri\" />"
        L"<x:family val=\"2\" /><x:scheme val=\"minor\" /></x:font></x:fonts>"
        L"<x:fills count=\"2\"><x:fill><x:patternFill patternType=\"none\"/></x:fill>"
        L"<x:fill><x:patternFill patternType=\"gray125\"/></x:fill></x:fills>"
        L"<x:borders count=\"1\"><x:border><x:left/><x:right/><x:top/><x:bottom/><x:diagonal/></x:border>"
        L"</x:borders>"
        L"<x:cellStyleXfs count=\"1\"><x:xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
        L"</x:cellStyleXfs>"
        L"<x:cellStyles count=\"1\"><x:cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></x:cellStyles>"
        L"<x:dxfs count=\"0\"/>"
        L"<x:tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\" "
        L"defaultPivotStyle=\"PivotStyleLight16\"/></x:styleSheet>";
    EXPECT_EQ(Written(styles), golden);
    styles.PrepareToWrite();
    EXPECT_EQ(Written(styles), golden);

    // Only what is missing is filled.
    const auto read = ReadStyles("<styleSheet xmlns=\"" + NSCommon::WideToUtf8(kMainUri) +
                                 "\"><cellXfs><xf xfId=\"3\"/><xf/></cellXfs><dxfs><dxf/></dxfs>"
                                 "<tableStyles defaultTableStyle=\"Own\"/></styleSheet>");
    read->PrepareToWrite();
    ASSERT_EQ(read->m_oCellXfs->m_arrItems.size(), 2u);
    EXPECT_EQ(read->m_oCellXfs->m_arrItems[0].m_oXfId->GetValue(), 3);
    EXPECT_EQ(read->m_oCellXfs->m_arrItems[1].m_oXfId->GetValue(), 0);
    EXPECT_FALSE(read->m_oCellXfs->m_oCount.IsInit());
    EXPECT_EQ(read->m_oDxfs->m_oCount->GetValue(), 1);
    EXPECT_EQ(*read->m_oTableStyles->m_oDefaultTableStyle, L"Own");
    EXPECT_EQ(*read->m_oTableStyles->m_oDefaultPivotStyle, L"PivotStyleLight16");
}

bool IsOnOffProperty(const std::wstring& name)
{
    for (const wchar_t* property : {L"b", L"i", L"strike", L"condense", L"extend", L"outline", L"shadow"})
        if (name == property)
            return true;
    return false;
}

// Element and attribute names of a styles part with their counts; "start"
// and "end" count as the "left" and "right" they are written as.
std::map<std::wstring, int> NameCounts(const std::wstring& xml)
{
    std::map<std::wstring, int> counts;
    XmlUtils::CXmlLiteReader reader;
    EXPECT_TRUE(reader.FromString(xml));
    while (reader.ReadNextElement()) {
        std::wstring name = OOX::ReaderName(reader).local;
        if (name == L"start" || name == L"end")
            name = name == L"start" ? L"left" : L"right";
        ++counts[name];
        OOX::ForEachAttribute(reader, [&](const OOX::XmlName& attribute, const std::wstring&) {
            // A palette colour may be written by its index; "<b/>" is written
            // with its value.
            if (attribute.local == L"rgb" || attribute.local == L"indexed")
                ++counts[name + L"@rgb|indexed"];
            else if (attribute.local != L"val" || !IsOnOffProperty(name))
                ++counts[name + L"@" + attribute.local];
        });
    }
    return counts;
}

std::string ZipEntry(const std::string& path, const std::wstring& entry)
{
    NSCommon::CZipReader zip;
    std::string bytes;
    if (!zip.OpenFile(NSCommon::Utf8ToWide(path)))
        return bytes;
    for (bool more = zip.GoToFirstEntry(); more; more = zip.GoToNextEntry()) {
        NSCommon::CZipEntryInfo info;
        if (zip.GetCurrentEntry(info) && info.name == entry)
            zip.ReadCurrentEntry([&bytes](const uint8_t* data, std::size_t size) {
                bytes.append(reinterpret_cast<const char*>(data), size);
                return true;
            });
    }
    return bytes;
}

TEST(StylesPart, FixturePartsKeepEveryElementAndAttribute)
{
    for (const char* fixture : {"openpyxl", "xlsxwriter", "libreoffice"}) {
        SCOPED_TRACE(fixture);
        const std::string path = std::string(DORVEX_TEST_DATA) + "/sheet/styles/" + fixture + ".xlsx";
        const std::string source = ZipEntry(path, L"xl/styles.xml");
        ASSERT_FALSE(source.empty());
        const auto styles = ReadStyles(source);
        const std::wstring written = Written(*styles);
        EXPECT_EQ(NameCounts(NSCommon::Utf8ToWide(source)), NameCounts(written));
        // Written again from what was written: the same text.
        const auto again = ReadStyles(NSCommon::WideToUtf8(written));
        EXPECT_EQ(Written(*again), written);
    }
}

} // namespace
