// Styles and numbering through the document binary: what the reader makes of
// hand-made sections, what the writer's sections read back as, and fixtures
// from pandoc and LibreOffice through dorvex both ways.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "DocumentTestPackage.h"

#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
using EditorTest::Cat;
using EditorTest::Item;
using EditorTest::Long;
using EditorTest::Utf16;
using EditorTest::Variable;
namespace fs = std::filesystem;

// A bare binary whose main table lists one section of type holding section.
std::vector<uint8_t> OneSection(MainTableType type, const std::vector<uint8_t>& section)
{
    return Cat(
        {{1, static_cast<uint8_t>(type)}, Long(6), Long(static_cast<int32_t>(section.size())), section});
}

std::vector<uint8_t> Text(uint8_t type, const std::u16string& text)
{
    return Item(type, Utf16(text));
}

// The style list holding these styles.
std::vector<uint8_t> Styles(std::initializer_list<std::vector<uint8_t>> styles)
{
    return Item(2, Cat(styles));
}

struct ReadCase
{
    const char* name;
    MainTableType section;
    std::vector<uint8_t> body;
    int32_t version;
    // Styles: paragraph defaults | run defaults | styles. Numbering:
    // abstract numberings | instances. Null: the binary is refused.
    const char* expected;
};

std::string Outcome(MainTableType section, const OOX::Word::CDocxPackageWriter& package)
{
    if (section == MainTableType::Style)
        return NSCommon::WideToUtf8(package.m_styles.m_paragraphDefaults + L"|" +
                                    package.m_styles.m_runDefaults + L"|" + package.m_styles.m_styles);
    return NSCommon::WideToUtf8(package.m_numbering.m_abstractNumbering + L"|" +
                                package.m_numbering.m_numberingInstances);
}

void ExpectReads(const ReadCase& c)
{
    const std::vector<uint8_t> raw = OneSection(c.section, c.body);
    OOX::Word::CDocxPackageWriter package(L"/nonexistent", std::wstring(), c.version);
    const NSCommon::Status status = ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
    ASSERT_EQ(status.ok(), c.expected != nullptr) << c.name << ": " << status.Message();
    if (c.expected != nullptr) {
        EXPECT_EQ(Outcome(c.section, package), c.expected) << c.name;
    }
}

TEST(StylesBinary, ReaderWritesStylesFromRecords)
{
    const auto S = MainTableType::Style;
    const std::vector<uint8_t> bold = {0, 1, 1};
    const std::vector<uint8_t> center = {5, 1, 2};
    const std::vector<uint8_t> scrambled =
        Item(0, Cat({Item(5, bold), Item(6, center), Item(14, {1}), Item(13, {0}), Item(12, {2}),
                     Item(11, Long(99)), Item(10, {0}), Text(4, u"X"), Text(3, u"B"), Text(2, u"N"),
                     Item(8, {1}), Text(1, u"s"), Item(9, {1})}));
    const ReadCase cases[] = {
        {"character style with a name", S,
         Styles({Item(0, Cat({Item(9, {1}), Text(1, u"c"), Text(2, u"C")}))}), 5,
         "||<w:style w:type=\"character\" w:styleId=\"c\"><w:name w:val=\"C\"/></w:style>"},
        {"types other than 1, 2 and 4 and no type are paragraph styles", S,
         Styles({Item(0, Cat({Item(9, {5}), Text(1, u"a")})), Item(0, Cat({Item(9, {0}), Text(1, u"b")})),
                 Item(0, Text(1, u"c")), Item(0, Cat({Item(9, {4}), Text(1, u"d")}))}),
         5,
         "||<w:style w:type=\"paragraph\" w:styleId=\"a\"></w:style><w:style w:type=\"paragraph\" "
         "w:styleId=\"b\"></w:style><w:style w:type=\"paragraph\" w:styleId=\"c\"></w:style><w:style "
         "w:type=\"table\" w:styleId=\"d\"></w:style>"},
        {"list items of another type and styles without identifier are dropped", S,
         Styles({Item(1, Text(1, u"a")), Item(0, Cat({Text(2, u"N"), Item(5, bold)}))}), 5, "||"},
        {"children in schema order whatever the item order", S, Styles({scrambled}), 5,
         "||<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"s\"><w:name w:val=\"N\"/>"
         "<w:basedOn w:val=\"B\"/><w:next w:val=\"X\"/><w:hidden/><w:uiPriority w:val=\"99\"/>"
         "<w:semiHidden w:val=\"false\"/><w:unhideWhenUsed/><w:qFormat w:val=\"false\"/>"
         "<w:pPr><w:jc w:val=\"center\" /></w:pPr><w:rPr><w:b /></w:rPr></w:style>"},
        {"the first versions make every style a quick one", S,
         Styles({Item(0, Cat({Text(1, u"a"), Item(10, {0})}))}), 1,
         "||<w:style w:type=\"paragraph\" w:styleId=\"a\"><w:qFormat/></w:style>"},
        {"texts escaped once", S, Styles({Item(0, Cat({Text(1, u"a<&b"), Text(2, u"\"x\"")}))}), 5,
         "||<w:style w:type=\"paragraph\" w:styleId=\"a&lt;&amp;b\"><w:name "
         "w:val=\"&quot;x&quot;\"/></w:style>"},
        {"conditional formats: empty and unknown kinds dropped, children in schema order", S,
         Styles(
             {Item(0, Cat({Text(1, u"t"), Item(9, {4}),
                           Item(17, Cat({Item(0, Item(1, {5})), Item(0, Cat({Item(1, {13}), Item(2, bold)})),
                                         Item(0, Cat({Item(2, bold), Item(3, center), Item(1, {5})}))}))}))}),
         5,
         "||<w:style w:type=\"table\" w:styleId=\"t\"><w:tblStylePr w:type=\"firstRow\"><w:pPr><w:jc "
         "w:val=\"center\" /></w:pPr><w:rPr><w:b /></w:rPr></w:tblStylePr></w:style>"},
        {"an empty table-properties item keeps its element; row and cell properties", S,
         Styles({Item(
             0, Cat({Text(1, u"t"), Item(9, {4}), Item(16, {4, 1, 1}), Item(15, {0, 1, 1}), Item(7, {})}))}),
         5,
         "||<w:style w:type=\"table\" w:styleId=\"t\"><w:tblPr></w:tblPr><w:trPr><w:cantSplit "
         "/></w:trPr><w:tcPr>"
         "<w:vAlign w:val=\"center\" /></w:tcPr></w:style>"},
        {"conditional formats of table, row and cell properties", S,
         Styles({Item(0, Cat({Text(1, u"t"), Item(9, {4}),
                              Item(17, Cat({Item(0, Cat({Item(1, {5}), Item(6, {4, 1, 1})})),
                                            Item(0, Cat({Item(1, {7}), Item(4, Item(12, {1}))})),
                                            Item(0, Cat({Item(1, {6}), Item(4, {})}))}))}))}),
         5,
         "||<w:style w:type=\"table\" w:styleId=\"t\"><w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:vAlign "
         "w:val=\"center\" /></w:tcPr></w:tblStylePr><w:tblStylePr w:type=\"lastRow\"><w:tblPr><w:tblLayout "
         "w:type=\"autofit\"/></w:tblPr></w:tblStylePr></w:style>"},
        {"empty default paragraph properties, no run defaults", S, Item(0, {}), 5, "<w:pPr></w:pPr>||"},
        {"defaults: widow control on is left out, bold off leaves an empty set", S,
         Cat({Item(0, {25, 1, 1}), Item(1, {0, 1, 0})}), 5, "<w:pPr></w:pPr>|<w:rPr></w:rPr>|"},
        {"a style list cut short", S, Cat({{2}, Long(40), Item(0, Text(1, u"a"))}), 5, nullptr},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

// A level property list.
std::vector<uint8_t> Level(const std::vector<uint8_t>& properties)
{
    return Item(5, properties);
}

std::vector<uint8_t> Abstract(int32_t id, std::initializer_list<std::vector<uint8_t>> levels)
{
    return Item(1, Cat({Item(2, Long(id)), Item(4, Cat(levels))}));
}

std::vector<uint8_t> Piece(const std::vector<uint8_t>& body)
{
    return Item(9, body);
}

TEST(StylesBinary, ReaderWritesNumberingFromRecords)
{
    const auto N = MainTableType::Numbering;
    const std::vector<uint8_t> levelText = Variable(
        8, Cat({Piece(Item(11, {0})), Piece(Text(10, u".")), Piece(Item(11, {1})), Piece(Text(10, u"<"))}));
    const ReadCase cases[] = {
        {"level text pieces, escaped", N, Item(0, Abstract(4, {Level(levelText)})), 5,
         "<w:abstractNum w:abstractNumId=\"4\"><w:multiLevelType w:val=\"hybridMultilevel\"/><w:lvl "
         "w:ilvl=\"0\">"
         "<w:lvlText w:val=\"%1.%2&lt;\"/></w:lvl></w:abstractNum>|"},
        {"members in schema order; restart 0 kept, unknown format dropped", N,
         Item(0, Abstract(1, {Level(Cat({{16, 6},
                                         Long(3),
                                         {0, 1, 1},
                                         {21, 6},
                                         Long(2),
                                         Utf16(u"P"),
                                         {14, 1, 2, 7, 1, 3},
                                         {13, 4},
                                         Long(3),
                                         {12, 4},
                                         Long(0),
                                         {6, 4},
                                         Long(8200)})),
                              Level(Cat({{6, 4}, Long(0x2005), {12, 4}, Long(1), {14, 1, 0}, {7, 1, 9}})),
                              Level(Variable(15, {5, 1, 2}))})),
         5,
         "<w:abstractNum w:abstractNumId=\"1\"><w:multiLevelType w:val=\"hybridMultilevel\"/><w:lvl "
         "w:ilvl=\"0\">"
         "<w:start w:val=\"3\"/><w:lvlRestart w:val=\"0\"/><w:pStyle w:val=\"P\"/><w:suff w:val=\"space\"/>"
         "<w:lvlJc w:val=\"distribute\"/><w:rPr><w:b /></w:rPr></w:lvl><w:lvl w:ilvl=\"1\"><w:numFmt "
         "w:val=\"lowerLetter\"/><w:suff w:val=\"tab\"/></w:lvl><w:lvl w:ilvl=\"2\"><w:pPr><w:jc "
         "w:val=\"center\" "
         "/></w:pPr></w:lvl></w:abstractNum>|"},
        {"links escaped; no identifier writes nothing", N,
         Item(0, Cat({Item(1, Cat({Item(23, Utf16(u"a&b")), Item(22, Utf16(u"c")), Item(2, Long(7))})),
                      Item(1, Item(4, Level({13, 4, 1, 0, 0, 0})))})),
         5,
         "<w:abstractNum w:abstractNumId=\"7\"><w:multiLevelType w:val=\"hybridMultilevel\"/><w:styleLink "
         "w:val=\"a&amp;b\"/><w:numStyleLink w:val=\"c\"/></w:abstractNum>|"},
        {"instances need both identifiers", N,
         Cat({Item(0, Abstract(0, {})), Item(17, Cat({Item(18, Cat({{19, 4}, Long(0), {20, 4}, Long(5)})),
                                                      Item(18, Cat({{20, 4}, Long(6)}))}))}),
         5,
         "<w:abstractNum w:abstractNumId=\"0\"><w:multiLevelType "
         "w:val=\"hybridMultilevel\"/></w:abstractNum>|"
         "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"0\"/></w:num>"},
        {"a cut section", N, Cat({Item(0, Abstract(2, {})), {17}, Long(50)}), 5, nullptr},
    };
    for (const ReadCase& c : cases)
        ExpectReads(c);
}

// A package with this styles part and numbering part (each left out when
// empty) written to the binary and read back.
struct WriteCase
{
    const char* name;
    const char* styles;    // children of w:styles
    const char* numbering; // children of w:numbering
    const char* expected;  // as ReadCase
};

std::string RoundTrip(const WriteCase& c, MainTableType section)
{
    EditorTest::WorkFolder work;
    std::string relationships;
    const std::wstring folder = EditorTest::WritePackage(work, "<w:p/>", [&] {
        const std::string type = std::string(EditorTest::kRelationshipsNamespace);
        if (c.styles != nullptr)
            relationships += "<Relationship Id=\"rId8\" Type=\"" + type + "/styles\" Target=\"styles.xml\"/>";
        if (c.numbering != nullptr)
            relationships +=
                "<Relationship Id=\"rId9\" Type=\"" + type + "/numbering\" Target=\"numbering.xml\"/>";
        return relationships;
    }());
    const std::string open = std::string(" xmlns:w=\"") + EditorTest::kWordNamespace + "\">";
    if (c.styles != nullptr)
        EditorTest::Put(folder + L"/word/styles.xml", "<w:styles" + open + c.styles + "</w:styles>");
    if (c.numbering != nullptr)
        EditorTest::Put(folder + L"/word/numbering.xml",
                        "<w:numbering" + open + c.numbering + "</w:numbering>");
    CBinaryStreamWriter stream;
    CBinaryDocumentWriter writer(stream);
    const NSCommon::Status written = writer.WriteDocument(folder);
    if (!written.ok())
        return "not written: " + written.Message();
    OOX::Word::CDocxPackageWriter package(L"/nonexistent", std::wstring(), 5);
    const NSCommon::Status read = ReadDocumentBinary(stream.GetBuffer(), stream.GetPosition(), package);
    if (!read.ok())
        return "not read: " + read.Message();
    return Outcome(section, package);
}

TEST(StylesBinary, WrittenStylesReadBack)
{
    const WriteCase cases[] = {
        {"nameless styles get generated names no other style has",
         "<w:style w:styleId=\"a\"/><w:style w:type=\"character\" w:styleId=\"b\"><w:name w:val=\"StGen1\"/>"
         "</w:style><w:style w:type=\"table\" w:styleId=\"c\"/><w:style><w:name w:val=\"no id\"/></w:style>",
         nullptr,
         "||<w:style w:type=\"paragraph\" w:styleId=\"a\"><w:name w:val=\"StGen0\"/></w:style><w:style "
         "w:type=\"character\" w:styleId=\"b\"><w:name w:val=\"StGen1\"/></w:style><w:style w:type=\"table\" "
         "w:styleId=\"c\"><w:name w:val=\"StGen2\"/></w:style>"},
        {"links, flags and properties; unwritten members left out",
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"H\"><w:name w:val=\"heading 1\"/>"
         "<w:aliases w:val=\"x\"/><w:basedOn w:val=\"N\"/><w:next w:val=\"B\"/><w:link w:val=\"L\"/>"
         "<w:uiPriority w:val=\"9\"/><w:semiHidden w:val=\"0\"/><w:unhideWhenUsed/><w:qFormat/><w:rsid "
         "w:val=\"00112233\"/><w:pPr><w:keepNext/></w:pPr><w:rPr><w:b/></w:rPr></w:style>",
         nullptr,
         "||<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"H\"><w:name w:val=\"heading 1\"/>"
         "<w:basedOn w:val=\"N\"/><w:next w:val=\"B\"/><w:uiPriority w:val=\"9\"/><w:semiHidden "
         "w:val=\"false\"/><w:unhideWhenUsed/><w:qFormat/><w:pPr><w:keepNext/></w:pPr><w:rPr><w:b "
         "/></w:rPr></w:style>"},
        {"empty defaults are the format's own", "<w:docDefaults><w:rPrDefault/></w:docDefaults>", nullptr,
         "<w:pPr><w:spacing w:lineRule=\"auto\" w:line=\"240\" w:after=\"0\" w:before=\"0\"/></w:pPr>|<w:rPr>"
         "<w:rFonts w:ascii=\"Times New Roman\"/><w:sz w:val=\"20\" /></w:rPr>|"},
        {"document defaults merge over the format's",
         "<w:docDefaults><w:rPrDefault><w:rPr><w:sz "
         "w:val=\"24\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
         "<w:spacing w:after=\"160\"/></w:pPr></w:pPrDefault></w:docDefaults>",
         nullptr,
         "<w:pPr><w:spacing w:lineRule=\"auto\" w:line=\"240\" w:after=\"160\" "
         "w:before=\"0\"/></w:pPr>|<w:rPr>"
         "<w:rFonts w:ascii=\"Times New Roman\"/><w:sz w:val=\"24\" /></w:rPr>|"},
        {"table style: its table properties, conditional formats with a type and their properties",
         "<w:style w:type=\"table\" w:styleId=\"T\"><w:name w:val=\"Grid\"/><w:tblPr><w:tblInd w:w=\"0\" "
         "w:type=\"dxa\"/></w:tblPr><w:tblStylePr w:type=\"lastCol\"><w:rPr><w:i/></w:rPr><w:tcPr><w:vAlign "
         "w:val=\"center\"/></w:tcPr></w:tblStylePr><w:tblStylePr><w:rPr><w:b/></w:rPr></w:tblStylePr>"
         "</w:style>",
         nullptr,
         "||<w:style w:type=\"table\" w:styleId=\"T\"><w:name w:val=\"Grid\"/><w:tblPr><w:tblInd w:w=\"0\" "
         "w:type=\"dxa\"/></w:tblPr><w:tblStylePr w:type=\"lastCol\"><w:rPr><w:i /></w:rPr><w:tcPr><w:vAlign "
         "w:val=\"center\" /></w:tcPr></w:tblStylePr></w:style>"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(RoundTrip(c, MainTableType::Style), c.expected) << c.name;
}

TEST(StylesBinary, WrittenNumberingReadsBack)
{
    const WriteCase cases[] = {
        {"level members", nullptr,
         "<w:abstractNum w:abstractNumId=\"3\"><w:nsid w:val=\"1234ABCD\"/><w:multiLevelType "
         "w:val=\"multilevel\"/><w:styleLink w:val=\"S\"/><w:lvl w:ilvl=\"0\"><w:start "
         "w:val=\"2\"/><w:numFmt "
         "w:val=\"upperRoman\"/><w:lvlRestart w:val=\"0\"/><w:suff w:val=\"nothing\"/><w:lvlText "
         "w:val=\"%1.%2.\"/><w:lvlJc w:val=\"both\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>"
         "<w:rPr><w:b/></w:rPr></w:lvl><w:lvl w:ilvl=\"5\"><w:numFmt w:val=\"ordinal\"/><w:lvlRestart "
         "w:val=\"1\"/><w:lvlText w:val=\"100%\"/><w:lvlPicBulletId w:val=\"0\"/><w:lvlJc "
         "w:val=\"right\"/></w:lvl><w:lvl><w:numFmt w:val=\"none\"/><w:lvlText w:val=\"%0\"/></w:lvl>"
         "</w:abstractNum><w:abstractNum><w:lvl/></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId "
         "w:val=\"3\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"4\"/></w:lvlOverride></w:num>"
         "<w:num w:numId=\"2\"/>",
         "<w:abstractNum w:abstractNumId=\"3\"><w:multiLevelType w:val=\"hybridMultilevel\"/><w:styleLink "
         "w:val=\"S\"/><w:lvl w:ilvl=\"0\"><w:start w:val=\"2\"/><w:numFmt "
         "w:val=\"upperRoman\"/><w:lvlRestart "
         "w:val=\"0\"/><w:suff w:val=\"nothing\"/><w:lvlText w:val=\"%1.%2.\"/><w:lvlJc "
         "w:val=\"distribute\"/>"
         "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr><w:rPr><w:b /></w:rPr></w:lvl><w:lvl "
         "w:ilvl=\"1\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"100%\"/><w:lvlJc w:val=\"right\"/>"
         "</w:lvl><w:lvl w:ilvl=\"2\"><w:numFmt w:val=\"none\"/><w:lvlText w:val=\"%1\"/></w:lvl>"
         "</w:abstractNum>|<w:num w:numId=\"1\"><w:abstractNumId w:val=\"3\"/></w:num>"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(RoundTrip(c, MainTableType::Numbering), c.expected) << c.name;
}

class DocumentStylesRun : public EditorTest::BinaryConversionTest
{
protected:
    static std::string Oracle(const std::string& mode, const fs::path& file, int* status = nullptr)
    {
        return EditorTest::FixtureScript("props_oracle.py", mode, file, status);
    }
};

// DOCX to binary to DOCX, twice: python3-docx reads the same style names,
// types and based-on links (the nameless style gets the first generated name
// no other style has), every w:style follows the schema order, the binary is
// a fixed point from the first package on, and LibreOffice's text export
// shows the same list labels.
TEST_F(DocumentStylesRun, FixturesKeepStylesAndLists)
{
    std::string convert = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                          " && timeout 300 soffice --headless -env:UserInstallation=file://" +
                          (m_dir / "profile").string() +
                          " --convert-to 'txt:Text (encoded):UTF8' --outdir txt";
    for (const std::string name : {"styles-pandoc", "styles-lo"}) {
        const std::string source = std::string(DORVEX_TEST_DATA) + "/editor_binary/styles/" + name + ".docx";
        ASSERT_TRUE(ThroughBinaryThreeTimes(source, name + "-"));

        int status = -1;
        const std::string order = Oracle("order", m_dir / (name + "-back.docx"), &status);
        EXPECT_EQ(status, 0) << name << ": " << order;

        std::string styles = Oracle("stylenames", source);
        const std::string nameless = "None PARAGRAPH (1) 'Normal'";
        if (name == "styles-lo") {
            ASSERT_NE(styles.find(nameless), std::string::npos) << styles;
            styles.replace(styles.find(nameless), nameless.size(), "'StGen1' PARAGRAPH (1) 'Normal'");
        }
        EXPECT_NE(styles.find("'Heading 1' PARAGRAPH"), std::string::npos) << styles;
        EXPECT_EQ(Oracle("stylenames", m_dir / (name + "-back.docx")), styles) << name;

        fs::copy_file(source, m_dir / (name + ".docx"));
        convert += " " + name + ".docx " + name + "-back.docx";
    }
    std::system((convert + " >/dev/null 2>&1").c_str());
    for (const std::string name : {"styles-pandoc", "styles-lo"}) {
        const std::string labels = EndToEndSupport::ReadText(m_dir / "txt" / (name + ".txt"));
        for (const char* label : {"1. first", "b. nested letter two", "ii. roman two",
                                  "\xE2\x97\xA6 nested bullet", "B. upper letter again"})
            EXPECT_NE(labels.find(label), std::string::npos) << name << ": " << label << "\n" << labels;
        EXPECT_EQ(EndToEndSupport::ReadText(m_dir / "txt" / (name + "-back.txt")), labels) << name;
    }
}

} // namespace
