// Sections, headers and footers and settings through the document binary:
// the items the writers store, what the readers make of hand-made records,
// and python3-docx and LibreOffice fixtures through dorvex both ways.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "DocumentTestPackage.h"

#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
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
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const std::string kRelationshipBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

Bytes Mm(double value)
{
    return Long(static_cast<int32_t>(value * 100000));
}

bool Contains(const Bytes& data, const Bytes& part)
{
    return std::search(data.begin(), data.end(), part.begin(), part.end()) != data.end();
}

// The body of the section of this type listed in the main table; empty when
// none is listed.
Bytes SectionBody(const Bytes& data, MainTableType type)
{
    for (std::size_t i = 0; i < data.at(0); ++i) {
        const std::size_t entry = 1 + 5 * i;
        if (data.at(entry) != static_cast<uint8_t>(type))
            continue;
        int32_t offset = 0, length = 0;
        std::copy_n(&data.at(entry + 1), 4, reinterpret_cast<uint8_t*>(&offset));
        std::copy_n(&data.at(offset), 4, reinterpret_cast<uint8_t*>(&length));
        return Bytes(data.begin() + offset + 4, data.begin() + offset + 4 + length);
    }
    return {};
}

// A package whose body is body, with the parts given as (file, relationship
// kind, xml) beside word/document.xml, related as rId1, rId2, ...
struct Part
{
    std::string file, kind, xml;
};
std::wstring WritePackageWith(const EditorTest::WorkFolder& work, const std::string& body,
                              const std::vector<Part>& parts)
{
    std::string relationships;
    int id = 1;
    for (const Part& part : parts)
        relationships += "<Relationship Id=\"rId" + std::to_string(id++) + "\" Type=\"" + kRelationshipBase +
                         part.kind + "\" Target=\"" + part.file + "\"/>";
    const std::wstring folder = EditorTest::WritePackage(work, body, relationships);
    for (const Part& part : parts)
        EditorTest::Put(folder + L"/word/" + NSCommon::Utf8ToWide(part.file), part.xml);
    return folder;
}

std::string Story(const char* root, const std::string& text)
{
    return std::string("<w:") + root + " xmlns:w=\"" + EditorTest::kWordNamespace + "\"><w:p><w:r><w:t>" +
           text + "</w:t></w:r></w:p></w:" + root + ">";
}

Bytes WriteBinary(const std::wstring& folder, bool expectOk = true)
{
    CBinaryStreamWriter stream;
    CBinaryDocumentWriter writer(stream);
    const NSCommon::Status status = writer.WriteDocument(folder);
    EXPECT_EQ(status.ok(), expectOk) << status.Message();
    return Bytes(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition());
}

// The content item of one header or footer whose paragraph holds text.
Bytes StoryItem(uint8_t kind, const std::u16string& text)
{
    return Item(
        kind,
        Item(5, Item(0, Item(2, Item(5, Item(8, Cat({{0}, Long(int32_t(text.size() * 2)), Utf16(text)})))))));
}

struct SectionWriteCase
{
    const char* name;
    std::string body;
    Bytes present;
};

TEST(SectionsBinary, WriterStoresSectionItems)
{
    const Bytes a4 = Item(0, Cat({{0, 5}, Mm(210), {1, 5}, Mm(297), {2, 1, 0}}));
    const Bytes margins = Item(1, Cat({{0, 5},
                                       Mm(30),
                                       {1, 5},
                                       Mm(20),
                                       {2, 5},
                                       Mm(15),
                                       {3, 5},
                                       Mm(20),
                                       {4, 5},
                                       Mm(12.5),
                                       {5, 5},
                                       Mm(12.5)}));
    const SectionWriteCase cases[] = {
        {"a section without children", "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>",
         Cat({{31, 6}, Long(72), a4, margins, Item(2, {0, 1, 0, 1, 1, 0})})},
        {"landscape",
         "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr>",
         {2, 1, 1}},
        {"title page and type", "<w:sectPr><w:type w:val=\"evenPage\"/><w:titlePg/></w:sectPr>",
         Item(2, {0, 1, 1, 1, 1, 0, 2, 1, 1})},
        {"page numbers", "<w:sectPr><w:pgNumType w:start=\"5\"/></w:sectPr>", Item(6, Item(0, Long(5)))},
        {"page numbers without start", "<w:sectPr><w:pgNumType w:fmt=\"decimal\"/></w:sectPr>", Item(6, {})},
        {"columns",
         "<w:sectPr><w:cols w:num=\"2\" w:space=\"720\" w:equalWidth=\"0\"><w:col w:w=\"3000\" "
         "w:space=\"500\"/>"
         "</w:cols></w:sectPr>",
         Item(8, Cat({Item(0, {0}), Item(1, Long(2)), Item(3, Long(720)),
                      Item(4, Cat({Item(5, Long(500)), Item(6, Long(3000))}))}))},
        {"page borders",
         "<w:sectPr><w:pgBorders w:offsetFrom=\"page\"><w:top w:val=\"double\" w:sz=\"4\" w:space=\"24\" "
         "w:color=\"FF0000\" w:shadow=\"1\"/></w:pgBorders></w:sectPr>",
         Item(9, Cat({Item(1, {0}), Item(6, Cat({{7, 3, 0xFF, 0, 0, 11, 4},
                                                 Long(24),
                                                 {12, 4},
                                                 Long(4),
                                                 {16, 4},
                                                 Long(3),
                                                 {10, 1, 1}}))}))},
        {"a section a paragraph ends", "<w:p><w:pPr><w:sectPr><w:titlePg/></w:sectPr></w:pPr></w:p>",
         Cat({{31, 6}, Long(72), a4})},
        {"tracked change", "<w:sectPr><w:sectPrChange w:id=\"3\"><w:sectPr/></w:sectPrChange></w:sectPr>",
         Cat({Item(2, Long(3)), {9}, Long(int32_t(a4.size() + margins.size() + 11)), a4})},
    };
    for (const SectionWriteCase& c : cases) {
        EditorTest::WorkFolder work;
        const Bytes data = WriteBinary(WritePackageWith(work, "<w:p/>" + c.body, {}));
        EXPECT_TRUE(Contains(SectionBody(data, MainTableType::Document), c.present)) << c.name;
    }
}

// Margins count whether or not the section gives a page size.
TEST(SectionsBinary, MarginsWithoutPageSizeAreKept)
{
    EditorTest::WorkFolder work;
    const Bytes data = WriteBinary(
        WritePackageWith(work, "<w:p/><w:sectPr><w:pgMar w:left=\"1440\" w:header=\"0\"/></w:sectPr>", {}));
    OOX::Word::CDocxPackageWriter package(L"/nonexistent");
    package.m_editorVersion = kFormatVersion;
    ASSERT_TRUE(ReadDocumentBinary(data.data(), static_cast<int32_t>(data.size()), package).ok());
    EXPECT_EQ(
        NSCommon::WideToUtf8(package.m_document.m_sectionProperties),
        "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" "
        "w:left=\"1440\" w:gutter=\"0\" w:header=\"0\" w:footer=\"709\"/><w:cols w:space=\"708\"/>"
        "<w:docGrid w:linePitch=\"360\"/>");
}

TEST(SectionsBinary, WriterCollectsHeadersAndFootersPerReference)
{
    const std::vector<Part> parts = {{"header1.xml", "header", Story("hdr", "H")},
                                     {"footer1.xml", "footer", Story("ftr", "F")},
                                     {"header2.xml", "header", Story("hdr", "E")}};
    struct Case
    {
        const char* name;
        std::string body;
        Bytes headers;
        Bytes references;
    };
    const Case cases[] = {
        {"two sections, one default header",
         "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" "
         "r:id=\"rId1\"/></w:sectPr></w:pPr></w:p>"
         "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/></w:sectPr>",
         Item(0, Cat({StoryItem(4, u"H"), StoryItem(4, u"H")})), Item(3, Item(5, Long(1)))},
        {"first and even",
         "<w:sectPr><w:headerReference w:type=\"first\" r:id=\"rId1\"/>"
         "<w:headerReference w:type=\"even\" r:id=\"rId3\"/></w:sectPr>",
         Item(0, Cat({StoryItem(2, u"H"), StoryItem(3, u"E")})),
         Item(3, Cat({Item(5, Long(0)), Item(5, Long(1))}))},
        {"footers after headers",
         "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/>"
         "<w:headerReference w:type=\"default\" r:id=\"rId1\"/></w:sectPr>",
         Cat({Item(0, StoryItem(4, u"H")), Item(1, StoryItem(4, u"F"))}), Item(4, Item(5, Long(0)))},
        {"a reference to no part",
         "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId9\"/></w:sectPr>",
         {},
         Item(3, {})},
        {"a reference to a footer part in the header list",
         "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr>",
         Item(0, StoryItem(4, u"F")), Item(3, Item(5, Long(0)))},
    };
    for (const Case& c : cases) {
        EditorTest::WorkFolder work;
        const Bytes data = WriteBinary(WritePackageWith(work, c.body, parts));
        EXPECT_EQ(SectionBody(data, MainTableType::HdrFtr), c.headers) << c.name;
        EXPECT_TRUE(Contains(SectionBody(data, MainTableType::Document), c.references)) << c.name;
    }
}

TEST(SectionsBinary, WriterStoresSettings)
{
    const std::string root = std::string("<w:settings xmlns:w=\"") + EditorTest::kWordNamespace + "\">";
    struct Case
    {
        const char* name;
        std::string settings;
        Bytes section;
    };
    const Case cases[] = {
        {"default tab stop", "<w:defaultTabStop w:val=\"708\"/>", Item(1, Long(1248833))},
        {"tracking off", "<w:trackRevisions w:val=\"false\"/>", Item(3, {0})},
        {"tracking on", "<w:trackRevisions/>", Item(3, {1})},
        {"nothing the binary keeps", "<w:zoom w:percent=\"100\"/><w:evenAndOddHeaders/>", {}},
        {"colour scheme mapping", "<w:clrSchemeMapping w:bg1=\"light1\" w:t1=\"dark1\" w:accent2=\"dark2\"/>",
         Item(0, {1, 1, 7, 6, 1, 10, 10, 1, 6})},
    };
    for (const Case& c : cases) {
        EditorTest::WorkFolder work;
        const Bytes data = WriteBinary(WritePackageWith(
            work, "<w:p/>", {{"settings.xml", "settings", root + c.settings + "</w:settings>"}}));
        EXPECT_EQ(SectionBody(data, MainTableType::Settings), c.section) << c.name;
    }
    // Even and odd headers travel in every section instead.
    EditorTest::WorkFolder work;
    const Bytes data = WriteBinary(WritePackageWith(
        work, "<w:sectPr/>", {{"settings.xml", "settings", root + "<w:evenAndOddHeaders/></w:settings>"}}));
    EXPECT_TRUE(Contains(SectionBody(data, MainTableType::Document), Item(2, {0, 1, 0, 1, 1, 1})));
}

// A bare binary listing these sections, in this order.
Bytes Binary(const std::vector<std::pair<MainTableType, Bytes>>& sections)
{
    Bytes table = {static_cast<uint8_t>(sections.size())};
    Bytes data;
    const auto start = static_cast<int32_t>(1 + 5 * sections.size());
    for (const auto& [type, body] : sections) {
        table = Cat({table, {static_cast<uint8_t>(type)}, Long(start + static_cast<int32_t>(data.size()))});
        data = Cat({data, Long(static_cast<int32_t>(body.size())), body});
    }
    return Cat({table, data});
}

TEST(SectionsBinary, ReaderWritesSectionsInSchemaOrder)
{
    const std::string size = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>";
    const std::string margins =
        "<w:pgMar w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" w:left=\"1701\" w:gutter=\"0\"/>";
    const std::string columns = "<w:cols w:space=\"708\"/>";
    const std::string grid = "<w:docGrid w:linePitch=\"360\"/>";
    const std::string defaults = size + margins + columns + grid;
    const Bytes header = Item(0, Item(2, Item(5, {})));
    struct Case
    {
        const char* name;
        Bytes section;
        Bytes hdrFtr;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing read", {}, {}, defaults},
        {"header and footer distances",
         Item(1, Cat({{4, 5}, Mm(12.5), {5, 5}, Mm(12.5)})),
         {},
         "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" "
         "w:left=\"1701\" w:gutter=\"0\" w:header=\"709\" w:footer=\"709\"/><w:cols w:space=\"708\"/>"
         "<w:docGrid w:linePitch=\"360\"/>"},
        {"unknown section type", Item(2, {2, 1, 7}), {}, "<w:type w:val=\"nextPage\"/>" + defaults},
        {"title page byte 2", Item(2, {0, 1, 2}), {}, defaults},
        {"title page before the grid",
         Item(2, {0, 1, 1}),
         {},
         size + margins + columns + "<w:titlePg/>" + grid},
        {"first header", Item(3, Item(5, Long(0))), header,
         "<w:headerReference w:type=\"first\" r:id=\"rId6\"/>" + defaults},
        {"index equal to the count", Item(3, Item(5, Long(1))), header, defaults},
        {"negative index", Item(4, Item(5, Long(-1))), header, defaults},
        {"page numbers",
         Item(6, Item(0, Long(-3))),
         {},
         size + margins + "<w:pgNumType w:start=\"-3\"/>" + columns + grid},
        {"columns",
         Item(8, Cat({Item(1, Long(2)), Item(2, {1}), Item(4, Item(6, Long(3000)))})),
         {},
         size + margins + "<w:cols w:num=\"2\" w:sep=\"1\"><w:col w:w=\"3000\"/></w:cols>" + grid},
        {"page borders",
         Item(9, Cat({Item(0, {2}), Item(4, Cat({{16, 4}, Long(3), {12, 4}, Long(4)}))})),
         {},
         size + margins +
             "<w:pgBorders w:display=\"notFirstPage\"><w:left w:val=\"double\" w:sz=\"4\"/></w:pgBorders>" +
             columns + grid},
        {"a change with an empty former section",
         Item(7, Cat({Item(0, Utf16(u"A")), Item(9, {})})),
         {},
         defaults + "<w:sectPrChange w:author=\"A\"><w:sectPr>" + defaults + "</w:sectPr></w:sectPrChange >"},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<MainTableType, Bytes>> sections;
        if (!c.hdrFtr.empty())
            sections.emplace_back(MainTableType::HdrFtr, c.hdrFtr);
        sections.emplace_back(MainTableType::Document, Item(4, c.section));
        const Bytes raw = Binary(sections);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        package.m_editorVersion = kFormatVersion;
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        ASSERT_TRUE(status.ok()) << c.name << ": " << status.Message();
        EXPECT_EQ(NSCommon::WideToUtf8(package.m_document.m_sectionProperties), c.expected) << c.name;
    }
}

TEST(SectionsBinary, ReaderMakesHeaderAndFooterParts)
{
    const Bytes paragraph = Item(0, Item(2, Item(5, Item(8, Cat({{0}, Long(2), Utf16(u"H")})))));
    const Bytes hdrFtr = Cat({Item(0, Cat({Item(2, Item(5, paragraph)), Item(4, Item(5, {}))})),
                              Item(1, Item(3, Item(5, paragraph)))});
    const Bytes section =
        Item(4, Cat({Item(4, Item(5, Long(0))), Item(3, Cat({Item(5, Long(1)), Item(5, Long(0))})),
                     Item(2, {1, 1, 1})}));
    const Bytes raw = Binary({{MainTableType::HdrFtr, hdrFtr}, {MainTableType::Document, section}});
    OOX::Word::CDocxPackageWriter package(L"/nonexistent");
    package.m_editorVersion = kFormatVersion;
    ASSERT_TRUE(ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package).ok());
    const auto& headers = package.m_headersFooters.m_headers;
    const auto& footers = package.m_headersFooters.m_footers;
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(headers[0].fileName, L"header1.xml");
    EXPECT_EQ(headers[0].kind, 2);
    EXPECT_EQ(NSCommon::WideToUtf8(headers[0].content),
              "<w:p><w:r><w:t xml:space=\"preserve\">H</w:t></w:r></w:p>");
    EXPECT_EQ(headers[1].kind, 0);
    EXPECT_EQ(footers[0].fileName, L"footer1.xml");
    EXPECT_EQ(footers[0].kind, 1);
    // References as read, footers and headers mixed; the setting goes to the
    // settings.
    const std::string sectPr = NSCommon::WideToUtf8(package.m_document.m_sectionProperties);
    EXPECT_EQ(sectPr.substr(0, sectPr.find("<w:pgSz")),
              "<w:footerReference w:type=\"even\" r:id=\"" + NSCommon::WideToUtf8(footers[0].relationshipId) +
                  "\"/><w:headerReference w:type=\"default\" r:id=\"" +
                  NSCommon::WideToUtf8(headers[1].relationshipId) +
                  "\"/><w:headerReference w:type=\"first\" r:id=\"" +
                  NSCommon::WideToUtf8(headers[0].relationshipId) + "\"/>");
    EXPECT_NE(NSCommon::WideToUtf8(package.m_settings.m_settings).find("<w:evenAndOddHeaders/>"),
              std::string::npos);
    EXPECT_NE(NSCommon::WideToUtf8(package.m_documentRels.ToXml()).find("Target=\"footer1.xml\""),
              std::string::npos);

    // A header's hyperlink would need a relationship of its part: refused.
    const Bytes link = Item(0, Item(2, Item(10, Cat({Item(1, Utf16(u"http://x/")), Item(0, {})}))));
    const Bytes linked = Binary({{MainTableType::HdrFtr, Item(0, Item(4, Item(5, link)))}});
    OOX::Word::CDocxPackageWriter other(L"/nonexistent");
    EXPECT_FALSE(ReadDocumentBinary(linked.data(), static_cast<int32_t>(linked.size()), other).ok());
}

TEST(SectionsBinary, ReaderWritesSettings)
{
    const std::string mapping = "w:accent1=\"accent1\" w:accent2=\"accent2\" w:accent3=\"accent3\" "
                                "w:accent4=\"accent4\" w:accent5=\"accent5\" w:accent6=\"accent6\" ";
    const std::string tail = "w:followedHyperlink=\"followedHyperlink\" w:hyperlink=\"hyperlink\" "
                             "w:t1=\"dark1\" w:t2=\"dark2\"/>";
    struct Case
    {
        const char* name;
        Bytes settings;
        const char* expected; // null: refused
    };
    const std::string defaults =
        "<w:clrSchemeMapping " + mapping + "w:bg1=\"light1\" w:bg2=\"light2\" " + tail;
    const std::string bg1Dark = "<w:clrSchemeMapping " + mapping + "w:bg1=\"dark1\" w:bg2=\"light2\" " + tail;
    const Case cases[] = {
        {"empty mapping", Item(0, {}), defaults.c_str()},
        {"background 1 dark", Item(0, {6, 1, 6}), bg1Dark.c_str()},
        {"a value beyond the scheme", Item(0, {6, 1, 12, 12, 1, 0}), defaults.c_str()},
        {"tab stop", Item(1, Mm(12.5)), "<w:defaultTabStop w:val=\"709\"/>"},
        {"tracking byte 2", Item(3, {2}), "<w:trackRevisions w:val=\"false\"/>"},
        {"in schema order", Cat({Item(1, Mm(12.5)), Item(3, {1})}),
         "<w:trackRevisions/><w:defaultTabStop w:val=\"709\"/>"},
        {"a later item replaces an earlier one", Cat({Item(1, Mm(12.5)), Item(1, Mm(25.4))}),
         "<w:defaultTabStop w:val=\"1440\"/>"},
        {"math settings", Item(2, {}), "<m:mathPr/>"},
    };
    for (const Case& c : cases) {
        const Bytes raw = Binary({{MainTableType::Settings, c.settings}});
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        ASSERT_EQ(status.ok(), c.expected != nullptr) << c.name;
        if (c.expected != nullptr) {
            EXPECT_EQ(NSCommon::WideToUtf8(package.m_settings.m_settings), c.expected) << c.name;
        }
    }
}

class SectionsBinaryRun : public EditorTest::BinaryConversionTest
{
protected:
    static std::string Data(const std::string& name)
    {
        return std::string(DORVEX_TEST_DATA) + "/editor_binary/sect/" + name;
    }
};

// DOCX to binary to DOCX, twice: the binary is a fixed point, every
// w:sectPr follows the schema order, python3-docx reads the same sections
// with the same header and footer texts, and LibreOffice shows the same
// header and footer texts.
TEST_F(SectionsBinaryRun, FixturesKeepTheirSectionsAndHeaders)
{
    ExpectFixturesComeBack("editor_binary/sect", {"sect-docx", "sect-lo"}, "sect_oracle.py",
                           {"sections", "S2 first header"}, {"headers", "S2 first footer"});
}

// The settings part made back from the binary, read by lxml, has its
// children in the order of the ECMA-376 schema (written out here by hand):
// the fixture's own settings among the ones every package gets.
TEST_F(SectionsBinaryRun, SettingsComeBackInSchemaOrder)
{
    ASSERT_EQ(Run({Data("sect-docx.docx"), "sect.bin"}).status, 0);
    const auto back = Run({"sect.bin", "back.docx"});
    ASSERT_EQ(back.status, 0) << back.err;
    const std::string children = EditorTest::RunCommand(
        "/usr/bin/python3 -c 'import sys, zipfile; from lxml import etree; "
        "root = etree.fromstring(zipfile.ZipFile(sys.argv[1]).read(\"word/settings.xml\")); "
        "print(\" \".join(c.prefix + \":\" + etree.QName(c).localname for c in root))' " +
        EndToEndSupport::Quote((m_dir / "back.docx").string()));
    EXPECT_EQ(children,
              "w:zoom w:defaultTabStop w:evenAndOddHeaders w:characterSpacingControl w:compat m:mathPr "
              "w:themeFontLang w:clrSchemeMapping w:shapeDefaults w:decimalSymbol w:listSeparator\n");
}

} // namespace
