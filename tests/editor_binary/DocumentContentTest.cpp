// Document content both ways: bodies written to the binary and read back,
// content the binary cannot carry yet refused, and hostile content records.
#include "DocumentTestPackage.h"

#include "common/File.h"
#include "editor_binary/document/DocumentContentWriter.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;

using EditorTest::Cat;
using EditorTest::Item;
using EditorTest::Long;
using EditorTest::WritePackage;

std::string Utf8(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

struct BodyCase
{
    const char* name;
    const char* body;
    const char* back; // the body read back from the binary
};

TEST(DocumentContent, BodiesComeBackThroughTheBinary)
{
    const BodyCase cases[] = {
        {"plain text", "<w:p><w:r><w:t>ab</w:t></w:r></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">ab</w:t></w:r></w:p>"},
        {"empty paragraph and empty text", "<w:p/><w:p><w:r><w:t></w:t></w:r></w:p>",
         "<w:p></w:p><w:p><w:r></w:r></w:p>"},
        {"text escaped once", "<w:p><w:r><w:t>a&lt;b&amp;c&gt;\"d'</w:t></w:r></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">a&lt;b&amp;c&gt;\"d'</w:t></w:r></w:p>"},
        {"a symbol is a run of its own",
         "<w:p><w:r><w:t>a</w:t><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/><w:t>b</w:t></w:r></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">a</w:t></w:r><w:r><w:t "
         "xml:space=\"preserve\">\xC2\xB7</w:t></w:r>"
         "<w:r><w:t xml:space=\"preserve\">b</w:t></w:r></w:p>"},
        {"breaks, tabs and hyphens",
         "<w:p><w:r><w:tab/><w:br/><w:br w:type=\"page\"/><w:br w:type=\"column\"/><w:cr/><w:noBreakHyphen/>"
         "<w:softHyphen/><w:separator/><w:continuationSeparator/><w:lastRenderedPageBreak/></w:r></w:p>",
         "<w:p><w:r><w:tab/><w:br/><w:br w:type=\"page\"/><w:br w:type=\"column\"/><w:cr/><w:noBreakHyphen/>"
         "<w:softHyphen/><w:separator/><w:continuationSeparator/></w:r></w:p>"},
        {"page number becomes a whole PAGE field", "<w:p><w:r><w:pgNum/></w:r></w:p>",
         "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">PAGE "
         "\\* MERGEFORMAT</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r>"
         "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"},
        {"complex field with its result",
         "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/><w:instrText> PAGE </w:instrText>"
         "<w:fldChar w:fldCharType=\"separate\"/><w:t>3</w:t><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>",
         "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> PAGE "
         "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/><w:t xml:space=\"preserve\">3</w:t>"
         "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"},
        {"field without separator keeps its instruction",
         "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>",
         "<w:p><w:r></w:r><w:r></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText "
         "xml:space=\"preserve\">PAGE</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
         "<w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"},
        {"end without begin and instruction outside a field",
         "<w:p><w:r><w:fldChar w:fldCharType=\"end\"/><w:instrText>loose</w:instrText></w:r></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">loose</w:t></w:r></w:p>"},
        {"simple field, and one without instruction keeps its runs",
         "<w:p><w:fldSimple w:instr=\"DATE &quot;x&quot;\"><w:r><w:t>d</w:t></w:r></w:fldSimple>"
         "<w:fldSimple><w:r><w:t>e</w:t></w:r></w:fldSimple></w:p>",
         "<w:p><w:fldSimple w:instr=\"DATE &quot;x&quot;\"><w:r><w:t xml:space=\"preserve\">d</w:t></w:r>"
         "</w:fldSimple><w:r><w:t xml:space=\"preserve\">e</w:t></w:r></w:p>"},
        {"link inside the document and bookmarks leave their runs",
         "<w:bookmarkStart w:id=\"1\" w:name=\"m\"/><w:p><w:hyperlink w:anchor=\"m\"><w:r><w:t>in</w:t></w:r>"
         "</w:hyperlink><w:proofErr w:type=\"spellStart\"/><w:bookmarkEnd w:id=\"1\"/></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">in</w:t></w:r></w:p>"},
        {"content controls, smart tags and custom XML give their content",
         "<w:sdt><w:sdtPr><w:id w:val=\"1\"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t>x</w:t></w:r></w:p>"
         "<w:p><w:sdt><w:sdtContent><w:r><w:t>y</w:t></w:r></w:sdtContent></w:sdt><w:smartTag "
         "w:element=\"s\">"
         "<w:r><w:t>z</w:t></w:r></w:smartTag><w:customXml "
         "w:element=\"c\"><w:r><w:t>q</w:t></w:r></w:customXml>"
         "</w:p></w:sdtContent></w:sdt><w:sdt><w:sdtPr/></w:sdt>",
         "<w:p><w:r><w:t xml:space=\"preserve\">x</w:t></w:r></w:p><w:p><w:r><w:t "
         "xml:space=\"preserve\">y</w:t>"
         "</w:r><w:r><w:t xml:space=\"preserve\">z</w:t></w:r><w:r><w:t "
         "xml:space=\"preserve\">q</w:t></w:r></w:p>"},
        {"alternate content gives its chosen branch",
         "<w:p><mc:AlternateContent><mc:Choice "
         "Requires=\"w\"><w:r><w:t>c</w:t></w:r></mc:Choice><mc:Fallback>"
         "<w:r><w:t>f</w:t></w:r></mc:Fallback></mc:AlternateContent></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">c</w:t></w:r></w:p>"},
        {"tracked changes nest; moves are insertions and deletions",
         "<w:p><w:ins w:id=\"1\" w:author=\"A&amp;B\" w:date=\"2024-01-02T03:04:05Z\"><w:r><w:t>i</w:t></w:r>"
         "<w:del w:id=\"2\" w:author=\"C\"><w:r><w:delText>d</w:delText></w:r></w:del></w:ins>"
         "<w:moveFrom w:id=\"3\" w:author=\"M\"><w:r><w:delText>m</w:delText></w:r></w:moveFrom>"
         "<w:moveTo w:id=\"4\" "
         "w:author=\"M\"><w:r><w:t>m</w:t></w:r></w:moveTo><w:ins><w:r><w:t>n</w:t></w:r>"
         "</w:ins></w:p>",
         "<w:p><w:ins w:id=\"1\" w:author=\"A&amp;B\" w:date=\"2024-01-02T03:04:05Z\"><w:r><w:t "
         "xml:space=\"preserve\">i</w:t></w:r><w:del w:id=\"2\" w:author=\"C\"><w:r><w:delText "
         "xml:space=\"preserve\">d</w:delText></w:r></w:del ></w:ins ><w:del w:id=\"3\" w:author=\"M\"><w:r>"
         "<w:delText xml:space=\"preserve\">m</w:delText></w:r></w:del ><w:ins w:id=\"4\" "
         "w:author=\"M\"><w:r>"
         "<w:t xml:space=\"preserve\">m</w:t></w:r></w:ins ><w:r><w:t "
         "xml:space=\"preserve\">n</w:t></w:r></w:p>"},
        {"comment marks without comments leave nothing",
         "<w:p><w:commentRangeStart w:id=\"0\"/><w:r><w:t>c</w:t></w:r><w:commentRangeEnd w:id=\"0\"/>"
         "<w:r><w:commentReference w:id=\"0\"/></w:r></w:p>",
         "<w:p><w:r><w:t xml:space=\"preserve\">c</w:t></w:r><w:r></w:r></w:p>"},
    };
    for (const BodyCase& c : cases) {
        EditorTest::WorkFolder work;
        const std::wstring folder = WritePackage(work, c.body);
        CBinaryStreamWriter stream;
        CBinaryDocumentWriter writer(stream);
        const NSCommon::Status written = writer.WriteDocument(folder);
        ASSERT_TRUE(written.ok()) << c.name << ": " << written.Message();
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status read = ReadDocumentBinary(stream.GetBuffer(), stream.GetPosition(), package);
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.Message();
        EXPECT_EQ(Utf8(package.m_document.m_body), c.back) << c.name;
    }
}

TEST(DocumentContent, ExternalHyperlinkKeepsItsTargetOnce)
{
    EditorTest::WorkFolder work;
    const std::string link =
        "<w:hyperlink r:id=\"rId7\" w:tooltip=\"t&quot;\" w:history=\"0\"><w:r><w:t>s</w:t>"
        "</w:r></w:hyperlink>";
    const std::wstring folder = WritePackage(
        work,
        "<w:p>" + link + link + "<w:hyperlink r:id=\"rId8\"><w:r><w:t>u</w:t></w:r></w:hyperlink></w:p>",
        "<Relationship Id=\"rId7\" Type=\"" + std::string(EditorTest::kRelationshipsNamespace) +
            "/hyperlink\" Target=\"http://a.example/x y?p=1&amp;q=2\" TargetMode=\"External\"/>");
    CBinaryStreamWriter stream;
    CBinaryDocumentWriter writer(stream);
    ASSERT_TRUE(writer.WriteDocument(folder).ok());
    OOX::Word::CDocxPackageWriter package(L"/nonexistent");
    ASSERT_TRUE(ReadDocumentBinary(stream.GetBuffer(), stream.GetPosition(), package).ok());
    // rId8 names no relationship: its runs stay, without a link.
    const std::string hyperlink =
        "<w:hyperlink r:id=\"rId6\" w:tooltip=\"t&quot;\" w:history=\"0\"><w:r><w:t "
        "xml:space=\"preserve\">s</w:t></w:r></w:hyperlink>";
    EXPECT_EQ(Utf8(package.m_document.m_body),
              "<w:p>" + hyperlink + hyperlink + "<w:r><w:t xml:space=\"preserve\">u</w:t></w:r></w:p>");
    const std::string rels = Utf8(package.m_documentRels.ToXml());
    EXPECT_NE(rels.find("Id=\"rId6\" Type=\"" + std::string(EditorTest::kRelationshipsNamespace) +
                        "/hyperlink\" Target=\"http://a.example/x y?p=1&amp;q=2\" TargetMode=\"External\""),
              std::string::npos)
        << rels;
    EXPECT_EQ(rels.find("rId7"), std::string::npos) << rels;
}

TEST(DocumentContent, ContentWithoutWriterIsRefusedAndNothingWritten)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<w:p><w:r><w:drawing/></w:r></w:p>", "drawing"},
        {"<w:p><w:sdt><w:sdtContent><w:r><w:object/></w:r></w:sdtContent></w:sdt></w:p>", "object"},
    };
    for (const auto& [body, element] : cases) {
        EditorTest::WorkFolder work;
        const std::wstring folder = WritePackage(work, body);
        const std::wstring binary = work.Path() + L"/Editor.bin";
        const NSCommon::Status status = ConvertDocxToBinary(binary, folder);
        EXPECT_EQ(status.code(), NSCommon::StatusCode::Unsupported) << body;
        EXPECT_NE(status.Message().find(element), std::string::npos) << status.Message();
        EXPECT_NE(status.Message().find("word/document.xml"), std::string::npos) << status.Message();
        EXPECT_FALSE(NSCommon::FileExists(binary)) << body;
    }
}

std::vector<uint8_t> Text(uint8_t type, const std::u16string& text)
{
    return Item(type, EditorTest::Utf16(text));
}

// A paragraph holding one run with this run content.
std::vector<uint8_t> RunParagraph(const std::vector<uint8_t>& runContent)
{
    return Item(0, Item(2, Item(5, Item(8, runContent))));
}

struct ReadCase
{
    const char* name;
    std::vector<uint8_t> section;
    bool ok;
    const char* body;
};

TEST(DocumentContent, HostileRecordsReadSafely)
{
    std::vector<uint8_t> deep = Item(2, {});
    for (int i = 0; i < 40; ++i)
        deep = Item(13, Item(4, deep)); // insertions without attributes, nested
    const ReadCase cases[] = {
        {"forbidden characters become blanks", RunParagraph(Text(0, u"a\x01\xFFFEz<")), true,
         "<w:p><w:r><w:t xml:space=\"preserve\">a  z&lt;</w:t></w:r></w:p>"},
        {"instruction escaped once", RunParagraph(Text(9, u"IF a<b")), true,
         "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">IF "
         "a&lt;b"
         "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r></w:p>"},
        {"hyperlink without content writes nothing", Item(0, Item(2, Item(10, Text(1, u"http://x")))), true,
         "<w:p></w:p>"},
        {"unknown records are passed over", Cat({Item(9, {1, 2}), Item(0, Item(2, Item(99, {})))}), true,
         "<w:p></w:p>"},
        {"revision without attributes keeps its content", Item(0, Item(2, Item(12, Item(4, Item(5, {}))))),
         true, "<w:p><w:r></w:r></w:p>"},
        {"revision without content closes itself", Item(0, Item(2, Item(13, Item(0, {'A', 0})))), true,
         "<w:p><w:ins w:author=\"A\" /></w:p>"},
        {"nesting beyond the limit", Item(0, Item(2, deep)), false, ""},
        {"a length past its record", Item(0, Cat({{2}, Long(50)})), false, ""},
        {"section properties in a cut paragraph", Item(0, Item(1, Cat({{31, 6}, Long(9), {2}}))), false, ""},
        {"an empty table block is no table", Item(3, {}), true, ""},
    };
    for (const ReadCase& c : cases) {
        // One table entry: the document section right after the table.
        const std::vector<uint8_t> raw = EditorTest::DocumentSection(c.section);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        EXPECT_EQ(status.ok(), c.ok) << c.name << ": " << status.Message();
        if (c.ok) {
            EXPECT_EQ(Utf8(package.m_document.m_body), c.body) << c.name;
        }
    }
}

TEST(DocumentContent, FieldKindsFollowTheInstruction)
{
    const std::pair<const wchar_t*, FieldKind> cases[] = {
        {L" toc \\o 1-3 ", FieldKind::TableOfContents},
        {L"hyperlink \\l Target1", FieldKind::Hyperlink},
        {L"HYPERLINK \\l _Toc12", FieldKind::TableOfContents},
        {L"PAGE", FieldKind::Other},
    };
    for (const auto& [instruction, kind] : cases)
        EXPECT_EQ(FieldKindOf(instruction), kind) << Utf8(instruction);
}

} // namespace
