// Office math both ways through the document binary: bodies written and read
// back, records read in any order and hostile records, and the pandoc
// formulas through dorvex with LibreOffice as the reader.
#include "../converter/EndToEndSupport.h"
#include "BinaryRunSupport.h"
#include "DocumentTestPackage.h"

#include "common/File.h"
#include "common/WideString.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentWriter.h"
#include "editor_binary/document/MathReader.h"
#include "editor_binary/document/MathWriter.h"
#include "editor_binary/stream/FileHead.h"
#include "ooxml/math/MathProperty.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using EditorTest::DecodedDocumentBinary;
using namespace NSEditorBinary;
using namespace NSEditorBinary::Document;
using EditorTest::Cat;
using EditorTest::Item;
using EditorTest::Long;
using EditorTest::Put;
using EditorTest::Utf16;
namespace fs = std::filesystem;

const char* const kW = EditorTest::kWordNamespace;
const char kM[] = "http://schemas.openxmlformats.org/officeDocument/2006/math";

// An unpacked package whose document body (with math) is body.
std::wstring MathPackage(const EditorTest::WorkFolder& work, const std::string& body)
{
    const std::wstring folder = EditorTest::WritePackage(work, std::string());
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
        {"run formatting and control formatting with its tracked changes",
         "<m:oMath><m:f><m:fPr><m:ctrlPr><w:rPr><w:i/><w:sz w:val=\"32\"/></w:rPr><w:ins w:id=\"7\" "
         "w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr><w:b/></w:rPr></w:ins><w:del w:id=\"8\" "
         "w:author=\"Bo\"><w:rPr/></w:del></m:ctrlPr></m:fPr><m:num><m:r><w:rPr><w:rFonts "
         "w:ascii=\"A&amp;B\" "
         "w:hAnsi=\"A&amp;B\"/><w:b/><w:i w:val=\"0\"/><w:color w:val=\"FF0000\"/><w:sz w:val=\"28\"/>"
         "</w:rPr><m:t>a</m:t></m:r></m:num><m:den><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><w:rPr><w:u "
         "w:val=\"single\"/></w:rPr><m:t>b</m:t></m:r></m:den></m:f><m:ctrlPr><w:rPr><w:b w:val=\"0\"/>"
         "</w:rPr></m:ctrlPr></m:oMath>",
         "<m:oMath><m:f><m:fPr><m:ctrlPr><w:rPr><w:i w:val=\"true\" /><w:sz w:val=\"32\" /></w:rPr><w:ins "
         "w:id=\"7\" w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\"><w:rPr><w:b w:val=\"true\" "
         "/></w:rPr></w:ins><w:del w:id=\"8\" w:author=\"Bo\"><w:rPr/></w:del></m:ctrlPr></m:fPr><m:num><m:r>"
         "<w:rPr><w:rFonts w:ascii=\"A&amp;B\" w:hAnsi=\"A&amp;B\" /><w:b w:val=\"true\" /><w:i "
         "w:val=\"false\" /><w:color w:val=\"FF0000\" /><w:sz w:val=\"28\" /></w:rPr><m:t>a</m:t></m:r>"
         "</m:num><m:den><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><w:rPr><w:u w:val=\"single\" /></w:rPr>"
         "<m:t>b</m:t></m:r></m:den></m:f><m:ctrlPr><w:rPr><w:b w:val=\"false\" /></w:rPr></m:ctrlPr>"
         "</m:oMath>"},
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
        const std::wstring folder = MathPackage(work, std::string("<w:p>") + c.math + "</w:p>");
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
        ASSERT_TRUE(secondWriter.WriteDocument(MathPackage(again, back)).ok()) << c.name;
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
        const std::wstring folder = MathPackage(work, std::string("<w:p>") + math + "</w:p>");
        const std::wstring binary = work.Path() + L"/Editor.bin";
        const NSCommon::Status status = ConvertDocxToBinary(binary, folder);
        EXPECT_EQ(status.code(), NSCommon::StatusCode::Unsupported) << math;
        EXPECT_NE(status.Message().find(element), std::string::npos) << status.Message();
        EXPECT_FALSE(NSCommon::FileExists(binary)) << math;
    }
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
    return EditorTest::Variable(type, Utf16(text));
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
        {"run properties read through the model, a list that sets nothing gives none", 9,
         Cat({Item(42,
                   Cat({Item(45, Cat({ByteValue(1, 1), LongValue(8, 28)})), Item(57, TextValue(0, u"x"))})),
              Item(42, Cat({Item(45, {}), Item(57, TextValue(0, u"y"))}))}),
         true,
         "<m:oMath><m:r><w:rPr><w:i w:val=\"true\" /><w:sz w:val=\"28\" "
         "/></w:rPr><m:t>x</m:t></m:r><m:r><m:t>y</m:t></m:r></"
         "m:oMath>"},
        {"a control revision keeps its former properties even when they set nothing", 9,
         Item(58, Cat({Item(1, ByteValue(0, 1)), Item(17, Cat({Item(0, Utf16(u"A")), Item(8, {})}))})), true,
         "<m:oMath><m:ctrlPr><w:rPr><w:b w:val=\"true\" /></w:rPr><w:ins "
         "w:author=\"A\"><w:rPr/></w:ins></m:ctrlPr></m:oMath>"},
        {"run properties under revision have no place and are passed over", 9,
         Item(42, Item(63, Item(14, Cat({Item(45, ByteValue(0, 1)), Item(57, TextValue(0, u"z"))})))), true,
         "<m:oMath><m:r><w:del><m:t>z</m:t></w:del></m:r></m:oMath>"},
        {"run properties of an invalid kind", 9, Item(42, Item(45, {0, 9, 1})), false, ""},
        {"nesting beyond the limit", 9, deep, false, ""},
        {"a length past its record", 9, Cat({{42}, Long(50)}), false, ""},
    };
    for (const ReadCase& c : cases) {
        const std::vector<uint8_t> raw =
            EditorTest::DocumentSection(Item(0, Item(2, Item(c.record, c.body))));
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        const NSCommon::Status status =
            ReadDocumentBinary(raw.data(), static_cast<int32_t>(raw.size()), package);
        EXPECT_EQ(status.ok(), c.ok) << c.name << ": " << status.Message();
        if (c.ok) {
            EXPECT_EQ(Utf8(package.m_document.m_body), std::string("<w:p>") + c.back + "</w:p>") << c.name;
        }
    }
}

// The items of the settings' math record read back into an m:mathPr.
std::string ReadSettings(const std::vector<uint8_t>& items, int* result = nullptr)
{
    CBinaryStreamReader stream;
    stream.Init(items.data(), 0, static_cast<int32_t>(items.size()));
    CRecordReader reader(stream);
    std::wstring out;
    const int read = ReadMathSettings(reader, static_cast<int32_t>(items.size()), out);
    if (result != nullptr)
        *result = read;
    return Utf8(out);
}

std::vector<uint8_t> WriteSettings(const std::string& mathPr)
{
    OOX::Logic::CMathPr settings;
    OOX::Logic::ReadXmlThroughReader(
        NSCommon::Utf8ToWide(mathPr),
        [&settings](XmlUtils::CXmlLiteReader& reader) { settings.fromXML(reader); });
    CBinaryStreamWriter stream;
    WriteMathSettings(stream, settings);
    return std::vector<uint8_t>(stream.GetBuffer(), stream.GetBuffer() + stream.GetPosition());
}

// The document's math settings through the settings' math record: every
// setting in the schema's order whatever order it was given in, lengths in
// whole twips, a setting without a value kept without one; what is read
// back writes the same items.
TEST(MathRecords, SettingsComeBackThroughTheBinary)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<m:mathPr><m:naryLim m:val=\"subSup\"/><m:intLim m:val=\"undOvr\"/><m:wrapRight m:val=\"0\"/>"
         "<m:wrapIndent m:val=\"1440\"/><m:intraSp m:val=\"7\"/><m:interSp m:val=\"100\"/>"
         "<m:postSp m:val=\"0\"/><m:preSp m:val=\"10\"/><m:defJc m:val=\"left\"/><m:rMargin "
         "m:val=\"57\"/><m:lMargin m:val=\"2\"/><m:dispDef/><m:smallFrac m:val=\"on\"/><m:brkBinSub "
         "m:val=\"-+\"/><m:brkBin m:val=\"after\"/><m:mathFont m:val=\"Cambria Math\"/></m:mathPr>",
         "<m:mathPr><m:mathFont m:val=\"Cambria Math\"/><m:brkBin m:val=\"after\"/><m:brkBinSub "
         "m:val=\"-+\"/><m:smallFrac m:val=\"true\"/><m:dispDef/><m:lMargin m:val=\"2\"/><m:rMargin "
         "m:val=\"57\"/><m:defJc m:val=\"left\"/><m:preSp m:val=\"10\"/><m:postSp m:val=\"0\"/><m:interSp "
         "m:val=\"100\"/><m:intraSp m:val=\"7\"/><m:wrapIndent m:val=\"1440\"/><m:wrapRight "
         "m:val=\"false\"/><m:intLim m:val=\"undOvr\"/><m:naryLim m:val=\"subSup\"/></m:mathPr>"},
        {"<m:mathPr><m:mathFont m:val=\"A&amp;B &lt;x&gt;\"/><m:smallFrac/><m:brkBin/></m:mathPr>",
         "<m:mathPr><m:mathFont m:val=\"A&amp;B &lt;x&gt;\"/><m:brkBin/><m:smallFrac/></m:mathPr>"},
        {"<m:mathPr/>", "<m:mathPr/>"},
    };
    for (const auto& [given, back] : cases) {
        const std::vector<uint8_t> items = WriteSettings(given);
        int result = -1;
        EXPECT_EQ(ReadSettings(items, &result), back) << given;
        EXPECT_EQ(result, 0) << given;
        EXPECT_EQ(WriteSettings(back), items) << given;
    }
}

// Settings as the binary holds them: a length is a fixed-point LONG of
// millimetres in kind 5, an empty item stands for a setting without value.
TEST(MathRecords, SettingsRecordsAsStored)
{
    EXPECT_EQ(WriteSettings("<m:mathPr><m:lMargin m:val=\"1440\"/><m:smallFrac/><m:defJc "
                            "m:val=\"right\"/></m:mathPr>"),
              Cat({Item(13, {}), Item(7, Cat({{0, 5}, Long(2540000)})), Item(2, ByteValue(0, 3))}));
}

TEST(MathRecords, SettingsRecordsReadSafely)
{
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        // Twips to the nearest: 1 mm is 56.69 twips.
        {Cat({Item(4, Cat({{0, 5}, Long(254000)})), Item(6, Cat({{0, 5}, Long(100000)})),
              Item(7, Cat({{0, 5}, Long(100541)}))}),
         "<m:mathPr><m:lMargin m:val=\"57\"/><m:interSp m:val=\"144\"/><m:intraSp m:val=\"57\"/></m:mathPr>"},
        // Bytes outside the enumerations give their fallbacks; a bool is on
        // only when its byte is 1.
        {Cat({Item(0, ByteValue(0, 9)), Item(1, ByteValue(0, 3)), Item(2, ByteValue(0, 7)),
              Item(5, ByteValue(0, 2)), Item(3, ByteValue(0, 2))}),
         "<m:mathPr><m:brkBin m:val=\"repeat\"/><m:brkBinSub m:val=\"--\"/><m:dispDef "
         "m:val=\"false\"/><m:defJc m:val=\"centerGroup\"/><m:intLim m:val=\"subSup\"/></m:mathPr>"},
        // A value of another size is passed over, unknown items too; a
        // later item of a setting replaces the earlier one.
        {Cat({Item(12, ByteValue(0, 1)), Item(20, ByteValue(0, 1)), Item(9, ByteValue(0, 1)),
              Item(9, ByteValue(0, 0))}),
         "<m:mathPr><m:rMargin/><m:naryLim m:val=\"subSup\"/></m:mathPr>"},
        // Text the model escapes once.
        {Item(8, TextValue(0, u"\x01&")), "<m:mathPr><m:mathFont m:val=\" &amp;\"/></m:mathPr>"},
    };
    for (const auto& [items, back] : cases) {
        int result = -1;
        EXPECT_EQ(ReadSettings(items, &result), back);
        EXPECT_EQ(result, 0) << back;
    }
    int result = 0;
    ReadSettings(Item(4, {0, 9, 1}), &result);
    EXPECT_NE(result, 0);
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

class MathBinaryRun : public EditorTest::BinaryConversionTest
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
    EXPECT_EQ(DecodedDocumentBinary(m_dir / "first.bin"), DecodedDocumentBinary(m_dir / "second.bin"));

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

// The formatting of math runs and control properties (with tracked changes
// of it) and the math settings DOCX to binary to DOCX: python reads the same
// from the package made back as from the source (LibreOffice shows none of
// it: its formulas keep no run formatting), and the binary comes to a fixed
// point.
TEST_F(MathBinaryRun, FormattingComesBack)
{
    const std::string source = std::string(DORVEX_TEST_DATA) + "/editor_binary/math/formatted.docx";
    ASSERT_TRUE(ThroughBinaryThreeTimes(source, ""));

    const auto oracle = [](const std::string& docx, const std::string& kinds) {
        int status = -1;
        const std::string all = EditorTest::RunCommand(
            "/usr/bin/python3 " +
                EndToEndSupport::Quote(std::string(DORVEX_SOURCE_DIR) + "/tools/fixtures/mathbin_oracle.py") +
                " " + EndToEndSupport::Quote(docx),
            &status);
        EXPECT_EQ(status, 0) << all;
        std::string kept;
        std::size_t start = 0;
        for (std::size_t end = all.find('\n'); end != std::string::npos;
             start = end + 1, end = all.find('\n', start)) {
            const std::string line = all.substr(start, end - start + 1);
            if (kinds.find(line.substr(0, line.find(' '))) != std::string::npos)
                kept += line;
        }
        return kept;
    };
    const std::string expected = oracle(source, "run control setting");
    EXPECT_NE(expected.find("control <m:ctrlPr ><w:rPr ><w:i w:val=true>"), std::string::npos) << expected;
    EXPECT_EQ(oracle((m_dir / "back.docx").string(), "run control setting"), expected);
}

} // namespace
