// Office math both ways through the document binary: bodies written and read
// back, records read in any order and hostile records, and the pandoc
// formulas through dorvex with LibreOffice as the reader.
#include "../converter/EndToEndSupport.h"
#include "EditorTestFiles.h"

#include "common/File.h"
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
namespace fs = std::filesystem;

const char kW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char kM[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";

void Put(const std::wstring& path, const std::string& text)
{
    ASSERT_TRUE(NSCommon::WriteAllBytes(path, text.data(), text.size())) << text;
}

// An unpacked package whose document body is body.
std::wstring WritePackage(const EditorTest::WorkFolder& work, const std::string& body)
{
    const std::wstring folder = work.Sub(L"package");
    NSCommon::CreateDirectories(folder + L"/_rels");
    NSCommon::CreateDirectories(folder + L"/word");
    Put(folder + L"/[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    Put(folder + L"/_rels/.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    Put(folder + L"/word/document.xml", "<w:document xmlns:w=\"" + std::string(kW) + "\" xmlns:m=\"" + kM +
                                            "\"><w:body>" + body + "</w:body></w:document>");
    return folder;
}

std::string Utf8(const std::wstring& text)
{
    return NSCommon::WideToUtf8(text);
}

struct BodyCase
{
    const char* name;
    const char* math; // inside a paragraph
    const char* back; // the paragraph's content read back
};

TEST(MathRecords, FormulasComeBackThroughTheBinary)
{
    const BodyCase cases[] = {
        {"fraction and its kind",
         "<m:oMath><m:f><m:fPr><m:type m:val=\"lin\"/></m:fPr><m:num><m:r><m:t>a</m:t></m:r></m:num>"
         "<m:den><m:r><m:t>b</m:t></m:r></m:den></m:f><w:bookmarkStart w:id=\"1\" w:name=\"b\"/></m:oMath>",
         "<m:oMath><m:f><m:fPr><m:type "
         "m:val=\"lin\"/></m:fPr><m:num><m:r><m:t>a</m:t></m:r></m:num><m:den><m:r><m:t>b</m:t></m:r></"
         "m:den></m:f></m:oMath>"},
        {"structures of one argument",
         "<m:oMath><m:acc><m:accPr><m:chr "
         "m:val=\"&#x302;\"/></m:accPr><m:e><m:r><m:t>a</m:t></m:r></m:e></m:acc>"
         "<m:bar><m:barPr><m:pos m:val=\"top\"/></m:barPr><m:e/></m:bar>"
         "<m:borderBox><m:borderBoxPr><m:hideTop/><m:strikeBLTR m:val=\"1\"/><m:strikeV m:val=\"0\"/>"
         "</m:borderBoxPr><m:e/></m:borderBox>"
         "<m:box><m:boxPr><m:opEmu m:val=\"1\"/><m:noBreak/><m:diff m:val=\"0\"/><m:brk "
         "m:alnAt=\"2\"/><m:aln/>"
         "</m:boxPr><m:e/></m:box>"
         "<m:phant><m:phantPr><m:show "
         "m:val=\"0\"/><m:zeroWid/><m:zeroAsc/><m:zeroDesc/><m:transp/></m:phantPr>"
         "<m:e/></m:phant><m:groupChr><m:groupChrPr><m:chr m:val=\"&lt;\"/><m:pos m:val=\"bot\"/>"
         "<m:vertJc m:val=\"top\"/></m:groupChrPr><m:e/></m:groupChr></m:oMath>",
         "<m:oMath><m:acc><m:accPr><m:chr "
         "m:val=\"\xCC\x82\"/></m:accPr><m:e><m:r><m:t>a</m:t></m:r></m:e></m:acc><m:bar><m:barPr><m:pos "
         "m:val=\"top\"/></m:barPr><m:e></m:e></m:bar><m:borderBox><m:borderBoxPr><m:hideTop/><m:strikeV "
         "m:val=\"false\"/><m:strikeBLTR "
         "m:val=\"true\"/></m:borderBoxPr><m:e></m:e></m:borderBox><m:box><m:boxPr><m:opEmu "
         "m:val=\"true\"/><m:noBreak/><m:diff m:val=\"false\"/><m:brk "
         "m:alnAt=\"2\"/><m:aln/></m:boxPr><m:e></m:e></m:box><m:phant><m:phantPr><m:show "
         "m:val=\"false\"/><m:zeroWid/><m:zeroAsc/><m:zeroDesc/><m:transp/></m:phantPr><m:e></m:e></"
         "m:phant><m:groupChr><m:groupChrPr><m:chr m:val=\"&lt;\"/><m:pos m:val=\"bot\"/><m:vertJc "
         "m:val=\"top\"/></m:groupChrPr><m:e></m:e></m:groupChr></m:oMath>"},
        {"scripts, limits, functions and radicals",
         "<m:oMath><m:sSup><m:e/><m:sup/></m:sSup><m:sSubSup><m:sSubSupPr><m:alnScr/></m:sSubSupPr><m:e/"
         "><m:sub/>"
         "<m:sup/></m:sSubSup><m:sPre><m:sub/><m:sup/><m:e/></m:sPre><m:limLow><m:e/><m:lim/></m:limLow>"
         "<m:limUpp><m:limUppPr/><m:e/><m:lim/></m:limUpp><m:func><m:fName><m:r><m:rPr><m:sty m:val=\"p\"/>"
         "</m:rPr><m:t>sin</m:t></m:r></m:fName><m:e/></m:func><m:rad><m:radPr><m:degHide/></m:radPr><m:deg/>"
         "<m:e/></m:rad><m:nary><m:naryPr><m:chr m:val=\"&#x222B;\"/><m:limLoc m:val=\"subSup\"/><m:grow/>"
         "<m:subHide m:val=\"1\"/><m:supHide "
         "m:val=\"0\"/></m:naryPr><m:sub/><m:sup/><m:e/></m:nary></m:oMath>",
         "<m:oMath><m:sSup><m:e></m:e><m:sup></m:sup></m:sSup><m:sSubSup><m:sSubSupPr><m:alnScr/></"
         "m:sSubSupPr><m:e></m:e><m:sub></m:sub><m:sup></m:sup></m:sSubSup><m:sPre><m:sub></m:sub><m:sup></"
         "m:sup><m:e></m:e></m:sPre><m:limLow><m:e></m:e><m:lim></m:lim></m:limLow><m:limUpp><m:limUppPr/"
         "><m:e></m:e><m:lim></m:lim></m:limUpp><m:func><m:fName><m:r><m:rPr><m:sty "
         "m:val=\"p\"/></m:rPr><m:t>sin</m:t></m:r></m:fName><m:e></m:e></m:func><m:rad><m:radPr><m:degHide/"
         "></m:radPr><m:deg></m:deg><m:e></m:e></m:rad><m:nary><m:naryPr><m:chr "
         "m:val=\"\xE2\x88\xAB\"/><m:limLoc m:val=\"subSup\"/><m:grow/><m:subHide m:val=\"true\"/><m:supHide "
         "m:val=\"false\"/></m:naryPr><m:sub></m:sub><m:sup></m:sup><m:e></m:e></m:nary></m:oMath>"},
        {"lists: delimiter, equation array, matrix without column groups",
         "<m:oMath><m:d><m:dPr><m:begChr m:val=\"\"/><m:sepChr m:val=\"|\"/><m:endChr m:val=\"]\"/>"
         "<m:shp m:val=\"match\"/></m:dPr><m:e/><m:e/><m:e/></m:d><m:eqArr><m:eqArrPr><m:baseJc "
         "m:val=\"top\"/>"
         "<m:maxDist/><m:objDist m:val=\"0\"/><m:rSpRule m:val=\"3\"/><m:rSp "
         "m:val=\"-7\"/></m:eqArrPr><m:e/><m:e/>"
         "</m:eqArr><m:m><m:mPr><m:cGpRule m:val=\"2\"/><m:cSp m:val=\"40\"/><m:cGp "
         "m:val=\"1\"/></m:mPr><m:mr>"
         "<m:e/></m:mr><m:mr><m:e/><m:e/><m:e/></m:mr></m:m><m:m><m:mPr><m:mcs><m:mc><m:mcPr>"
         "<m:count m:val=\"2\"/><m:mcJc "
         "m:val=\"right\"/></m:mcPr></m:mc><m:mc/></m:mcs></m:mPr></m:m></m:oMath>",
         "<m:oMath><m:d><m:dPr><m:begChr m:val=\"\"/><m:sepChr m:val=\"|\"/><m:endChr m:val=\"]\"/><m:shp "
         "m:val=\"match\"/></m:dPr><m:e></m:e><m:e></m:e><m:e></m:e></m:d><m:eqArr><m:eqArrPr><m:baseJc "
         "m:val=\"top\"/><m:maxDist/><m:objDist m:val=\"false\"/><m:rSpRule m:val=\"3\"/><m:rSp "
         "m:val=\"-7\"/></m:eqArrPr><m:e></m:e><m:e></m:e></m:eqArr><m:m><m:mPr><m:cGpRule "
         "m:val=\"2\"/><m:cSp m:val=\"40\"/><m:cGp m:val=\"1\"/><m:mcs><m:mc><m:mcPr><m:count "
         "m:val=\"3\"/></m:mcPr></m:mc></m:mcs></m:mPr><m:mr><m:e></m:e></m:mr><m:mr><m:e></m:e><m:e></"
         "m:e><m:e></m:e></m:mr></m:m><m:m><m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"2\"/><m:mcJc "
         "m:val=\"right\"/></m:mcPr></m:mc><m:mc/></m:mcs></m:mPr></m:m></m:oMath>"},
        {"runs: properties, text, breaks and revisions; control properties",
         "<m:oMath><m:argPr><m:argSz m:val=\"-1\"/></m:argPr><m:r><m:rPr><m:lit/><m:nor m:val=\"0\"/>"
         "<m:scr m:val=\"fraktur\"/><m:sty m:val=\"bi\"/></m:rPr><m:t xml:space=\"preserve\"> a&amp;b </m:t>"
         "<w:br w:type=\"page\"/><m:t/><w:del w:id=\"3\" w:author=\"B\" w:date=\"2024-01-02T03:04:05Z\">"
         "<m:t>d</m:t></w:del></m:r><m:ctrlPr><w:ins w:id=\"4\" w:author=\"C\"/></m:ctrlPr></m:oMath>",
         "<m:oMath><m:argPr><m:argSz m:val=\"-1\"/></m:argPr><m:r><m:rPr><m:lit m:val=\"true\"/><m:nor "
         "m:val=\"false\"/><m:scr m:val=\"fraktur\"/><m:sty m:val=\"bi\"/></m:rPr><m:t "
         "xml:space=\"preserve\"> a&amp;b </m:t><w:br w:type=\"page\"/><m:t></m:t><w:del w:id=\"3\" "
         "w:author=\"B\" w:date=\"2024-01-02T03:04:05Z\"><m:t>d</m:t></w:del></m:r><m:ctrlPr><w:ins "
         "w:id=\"4\" w:author=\"C\"/></m:ctrlPr></m:oMath>"},
        {"math paragraph with a run between its equations",
         "<m:oMathPara><m:oMathParaPr><m:jc m:val=\"right\"/></m:oMathParaPr><m:oMath><m:r><m:t>1</m:t></m:r>"
         "</m:oMath><w:r><w:t>and</w:t></w:r><m:oMath><m:oMath><m:r><m:t>2</m:t></m:r></m:oMath></m:oMath>"
         "</m:oMathPara>",
         "<m:oMathPara><m:oMathParaPr><m:jc "
         "m:val=\"right\"/></m:oMathParaPr><m:oMath><m:r><m:t>1</m:t></m:r></m:oMath><w:r><w:t "
         "xml:space=\"preserve\">and</w:t></w:r><m:oMath><m:oMath><m:r><m:t>2</m:t></m:r></m:oMath></"
         "m:oMath></m:oMathPara>"},
    };
    for (const BodyCase& c : cases) {
        EditorTest::WorkFolder work;
        const std::wstring folder = WritePackage(work, std::string("<w:p>") + c.math + "</w:p>");
        CBinaryStreamWriter stream;
        CBinaryDocumentWriter writer(stream);
        const NSCommon::Status written = writer.WriteDocument(folder);
        ASSERT_TRUE(written.ok()) << c.name << ": " << written.Message();
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status read = ReadDocumentBinary(stream.GetBuffer(), stream.GetPosition(), package);
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.Message();
        const std::string back = Utf8(package.m_document.m_body);
        EXPECT_EQ(back, std::string("<w:p>") + c.back + "</w:p>") << c.name;
        // What was read back writes the same records again.
        EditorTest::WorkFolder again;
        CBinaryStreamWriter second;
        CBinaryDocumentWriter secondWriter(second);
        ASSERT_TRUE(secondWriter.WriteDocument(WritePackage(again, back)).ok()) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(second.GetBuffer(), second.GetBuffer() + second.GetPosition()),
                  std::vector<uint8_t>(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition()))
            << c.name;
    }
}

// Math that holds text the records have no place for is refused, and no
// binary is written.
TEST(MathRecords, MathTheRecordsCannotCarryIsRefused)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<m:oMath><w:r><w:t>x</w:t></w:r></m:oMath>", "w:r"},
        {"<m:oMath><m:f><m:num><m:r><w:tab/></m:r></m:num></m:f></m:oMath>", "w:tab"},
        {"<m:oMathPara><m:unknown>x</m:unknown></m:oMathPara>", "unknown"},
    };
    for (const auto& [math, element] : cases) {
        EditorTest::WorkFolder work;
        const std::wstring folder = WritePackage(work, std::string("<w:p>") + math + "</w:p>");
        const std::wstring binary = work.Path() + L"/Editor.bin";
        const NSCommon::Status status = ConvertDocxToBinary(binary, folder);
        EXPECT_EQ(status.code(), NSCommon::StatusCode::Unsupported) << math;
        EXPECT_NE(status.Message().find(element), std::string::npos) << status.Message();
        EXPECT_FALSE(NSCommon::FileExists(binary)) << math;
    }
}

std::vector<uint8_t> Long(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<uint8_t> Item(uint8_t type, const std::vector<uint8_t>& body)
{
    return Cat({{type}, Long(static_cast<int32_t>(body.size())), body});
}

std::vector<uint8_t> Utf16(const std::u16string& text)
{
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        bytes.push_back(uint8_t(unit));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

// Properties: a byte (kind 1), a LONG (kind 4), a text (kind 6).
std::vector<uint8_t> ByteValue(uint8_t type, uint8_t value)
{
    return {type, 1, value};
}
std::vector<uint8_t> LongValue(uint8_t type, int32_t value)
{
    return Cat({{type, 4}, Long(value)});
}
std::vector<uint8_t> TextValue(uint8_t type, const std::u16string& text)
{
    const std::vector<uint8_t> bytes = Utf16(text);
    return Cat({{type, 6}, Long(static_cast<int32_t>(bytes.size())), bytes});
}

// A math run holding one text.
std::vector<uint8_t> MathRun(const std::u16string& text)
{
    return Item(42, Item(57, TextValue(0, text)));
}

struct ReadCase
{
    const char* name;
    uint8_t record; // 9 math zone, 8 math paragraph
    std::vector<uint8_t> body;
    bool ok;
    const char* back; // the paragraph's content
};

TEST(MathRecords, RecordsReadInAnyOrderAndSafely)
{
    std::vector<uint8_t> deep = MathRun(u"x");
    for (int i = 0; i < 70; ++i)
        deep = Item(37, deep);
    const ReadCase cases[] = {
        {"subscript base last", 9,
         Item(49, Cat({Item(50, {}), Item(55, MathRun(u"i")), Item(13, MathRun(u"x"))})), true,
         "<m:oMath><m:sSub><m:sSubPr/><m:e><m:r><m:t>x</m:t></m:r></m:e><m:sub><m:r><m:t>i</m:t></m:r></"
         "m:sub></m:sSub></m:oMath>"},
        {"fraction numerator first and properties last", 9,
         Item(17,
              Cat({Item(36, MathRun(u"a")), Item(10, MathRun(u"b")), Item(18, Item(46, ByteValue(0, 1)))})),
         true,
         "<m:oMath><m:f><m:fPr><m:type "
         "m:val=\"lin\"/></m:fPr><m:num><m:r><m:t>a</m:t></m:r></m:num><m:den><m:r><m:t>b</m:t></m:r></"
         "m:den></m:f></m:oMath>"},
        {"a value of another size is passed over, the list stays in step", 9,
         Item(17, Item(18, Item(46, Cat({LongValue(0, 1), ByteValue(0, 3)})))), true,
         "<m:oMath><m:f><m:fPr><m:type m:val=\"skw\"/></m:fPr></m:f></m:oMath>"},
        {"bytes outside the tables", 9,
         Cat({Item(42, Item(46, Cat({Item(42, ByteValue(0, 7)), Item(34, ByteValue(0, 9))}))),
              Item(21, Item(22, Cat({Item(47, ByteValue(0, 3)), Item(31, ByteValue(0, 1))}))),
              Item(11, Item(12, Cat({Item(51, LongValue(0, 2)), Item(15, ByteValue(0, 2))})))}),
         true,
         "<m:oMath><m:r><m:rPr><m:scr m:val=\"roman\"/><m:sty "
         "m:val=\"i\"/></m:rPr></m:r><m:groupChr><m:groupChrPr><m:pos m:val=\"top\"/><m:vertJc "
         "m:val=\"bot\"/></m:groupChrPr></m:groupChr><m:d><m:dPr><m:grow "
         "m:val=\"false\"/></m:dPr></m:d></m:oMath>"},
        {"empty values", 9, Item(43, Item(44, Cat({Item(12, {}), Item(11, {})}))), true,
         "<m:oMath><m:rad><m:radPr><m:degHide/><m:ctrlPr/></m:radPr></m:rad></m:oMath>"},
        {"text escaped by the model", 9,
         Cat({MathRun(u"\x01&<"), Item(11, Item(12, Item(4, TextValue(0, u"\x01&"))))}), true,
         "<m:oMath><m:r><m:t> &amp;&lt;</m:t></m:r><m:d><m:dPr><m:begChr m:val=\" "
         "&amp;\"/></m:dPr></m:d></m:oMath>"},
        {"unknown and misplaced records are passed over", 9,
         Cat({Item(1, {}), Item(13, MathRun(u"x")), Item(29, {}),
              Item(49, Item(50, Item(1, ByteValue(0, 1))))}),
         true, "<m:oMath><m:sSub><m:sSubPr/></m:sSub></m:oMath>"},
        {"breaks and their alignment", 9,
         Cat({Item(42, Item(46, Item(5, LongValue(1, 3)))), Item(42, Item(46, Item(5, LongValue(1, 0)))),
              Item(42, Cat({Item(59, {}), Item(60, {}), Item(64, {})}))}),
         true,
         "<m:oMath><m:r><m:rPr><m:brk "
         "m:alnAt=\"3\"/></m:rPr></m:r><m:r><m:rPr><m:brk/></m:rPr></m:r><m:r><w:br "
         "w:type=\"page\"/><w:br/><w:br w:type=\"column\"/></m:r></m:oMath>"},
        {"insertion inside a run", 9,
         Item(42, Item(62, Cat({Item(0, Utf16(u"A")), Item(2, Long(5)),
                                Item(14, Item(57, TextValue(0, u"y")))}))),
         true, "<m:oMath><m:r><w:ins w:id=\"5\" w:author=\"A\"><m:t>y</m:t></w:ins></m:r></m:oMath>"},
        {"math paragraph in record order", 8,
         Cat({Item(39, Item(20, ByteValue(0, 2))), Item(37, MathRun(u"a")),
              Item(61, Item(8, Item(0, Utf16(u"t")))), Item(37, MathRun(u"b"))}),
         true,
         "<m:oMathPara><m:oMathParaPr><m:jc "
         "m:val=\"left\"/></m:oMathParaPr><m:oMath><m:r><m:t>a</m:t></m:r></m:oMath><w:r><w:t "
         "xml:space=\"preserve\">t</w:t></w:r><m:oMath><m:r><m:t>b</m:t></m:r></m:oMath></m:oMathPara>"},
        {"run properties not read yet", 9, Item(42, Item(45, {})), false, ""},
        {"nesting beyond the limit", 9, deep, false, ""},
        {"a length past its record", 9, Cat({{42}, Long(50)}), false, ""},
    };
    for (const ReadCase& c : cases) {
        const std::vector<uint8_t> section = Item(0, Item(2, Item(c.record, c.body)));
        const std::vector<uint8_t> raw =
            Cat({{1, 6}, Long(6), Long(static_cast<int32_t>(section.size())), section});
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        EXPECT_EQ(status.ok(), c.ok) << c.name << ": " << status.Message();
        if (c.ok) {
            EXPECT_EQ(Utf8(package.m_document.m_body), std::string("<w:p>") + c.back + "</w:p>") << c.name;
        }
    }
}

std::vector<uint8_t> Decoded(const fs::path& path)
{
    const std::string text = EndToEndSupport::ReadText(path);
    CDecodedEditorBinary binary;
    EXPECT_EQ(DecodeEditorBinary(EditorBinaryKind::Document, reinterpret_cast<const uint8_t*>(text.data()),
                                 text.size(), binary),
              BinaryHeadStatus::Ok)
        << path;
    return binary.data;
}

// The StarMath annotations of every formula in a flat ODT, in order.
std::vector<std::string> Annotations(const fs::path& fodt)
{
    const std::string text = EndToEndSupport::ReadText(fodt);
    const std::string open = "<annotation encoding=\"StarMath 5.0\">", close = "</annotation>";
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        const std::size_t end = text.find(close, at);
        if (end == std::string::npos)
            break;
        found.push_back(text.substr(at, end - at));
    }
    return found;
}

class MathBinaryRun : public EndToEndSupport::EndToEnd
{
};

// The pandoc formulas (fraction, function, scripts, n-ary sum, radical with
// degree, matrix, over-brace) DOCX to binary to DOCX to binary: the second
// binary is the first, and LibreOffice reads the same formulas from the
// package made back as from the source.
TEST_F(MathBinaryRun, PandocFormulasKeepTheirStarMathReading)
{
    const std::string source = std::string(DORVEX_TEST_DATA) + "/editor_binary/math/pandoc.docx";
    const auto first = Run({source, "first.bin"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto back = Run({"first.bin", "back.docx"});
    ASSERT_EQ(back.status, 0) << back.err;
    const auto second = Run({"back.docx", "second.bin"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Decoded(m_dir / "first.bin"), Decoded(m_dir / "second.bin"));

    fs::copy_file(source, m_dir / "pandoc.docx");
    const std::string command = "cd " + EndToEndSupport::Quote(m_dir.string()) +
                                " && timeout 300 soffice --headless -env:UserInstallation=file://" +
                                (m_dir / "profile").string() +
                                " --convert-to fodt --outdir fodt pandoc.docx back.docx >/dev/null 2>&1";
    std::system(command.c_str());
    ASSERT_TRUE(fs::exists(m_dir / "fodt/pandoc.fodt") && fs::exists(m_dir / "fodt/back.fodt"));
    const std::vector<std::string> expected = Annotations(m_dir / "fodt/pandoc.fodt");
    EXPECT_EQ(expected.size(), 8u);
    EXPECT_EQ(Annotations(m_dir / "fodt/back.fodt"), expected);
}

} // namespace
