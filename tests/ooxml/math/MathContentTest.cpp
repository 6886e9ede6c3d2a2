// Math zones, paragraphs, argument containers and runs: children in document
// order, math runs with text, breaks and revisions, a w:r in a zone kept,
// math elements the model does not know kept as XML in their place, the paragraph's
// math reached through the text-flow tables, and the real documents of
// tests/data/math read and written back equal as XML.
#include "ooxml/math/MathContent.h"
#include "../SchemaRoundTrip.h"
#include "common/ArchiveHelper.h"
#include "common/WideString.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace OOX;
using namespace OOX::Logic;

std::vector<EElementType> TypesOf(const ElementList& items)
{
    std::vector<EElementType> types;
    for (const auto& item : items)
        types.push_back(item ? item->getType() : et_Unknown);
    return types;
}

struct ContentCase
{
    const char* what;
    std::wstring fragment;
    std::wstring expected; // empty: the fragment itself
    std::vector<EElementType> children;
};

const std::wstring kRunWithBreak = L"<m:r><m:t>a</m:t><w:br/><m:t>b</m:t></m:r>";

const ContentCase kZones[] = {
    {"a run and a w:r in a zone are both kept",
     L"<m:oMath><m:r><m:t>x</m:t></m:r><w:r><w:t>y</w:t></w:r></m:oMath>",
     L"",
     {et_Logic_MRun, et_Logic_Run}},
    {"a structure and a math element the model does not know stay in their places",
     L"<m:oMath><m:r><m:t>1</m:t></m:r><m:f><m:num><m:r><m:t>a</m:t></m:r></m:num><m:den></m:den></m:f>"
     L"<w:bookmarkStart w:id=\"1\" w:name=\"b\"/><m:future a=\"1\"><m:r/></m:future><m:r><m:t>2</m:t></m:r>"
     L"</m:oMath>",
     L"",
     {et_Logic_MRun, et_Logic_Fraction, et_Logic_BookmarkStart, et_Logic_RawElement, et_Logic_MRun}},
    {"an argument element directly in a zone is kept as XML",
     L"<m:oMath><m:e><m:r/></m:e></m:oMath>",
     L"<m:oMath><m:e><m:r/></m:e></m:oMath>",
     {et_Logic_RawElement}},
    {"a revision container holds math runs",
     L"<m:oMath><w:ins w:id=\"1\" w:author=\"A\"><m:r><m:t>x</m:t></m:r></w:ins>"
     L"<m:ctrlPr><w:rPr><w:color w:val=\"FF0000\"/></w:rPr></m:ctrlPr></m:oMath>",
     L"",
     {et_Logic_Ins, et_Logic_CtrlPr}},
    {"a nested paragraph and zone",
     L"<m:oMath><m:oMathPara><m:oMath/></m:oMathPara><m:oMath/></m:oMath>",
     L"<m:oMath><m:oMathPara><m:oMath></m:oMath></m:oMathPara><m:oMath></m:oMath></m:oMath>",
     {et_Logic_OMathPara, et_m_oMath}},
    {"another prefix bound to the math namespace",
     L"<mm:oMath xmlns:mm=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><mm:r><mm:t>q</mm:t>"
     L"</mm:r></mm:oMath>",
     L"<m:oMath><m:r><m:t>q</m:t></m:r></m:oMath>",
     {et_Logic_MRun}},
};

TEST(MathContent, ZoneKeepsItsChildrenInOrder)
{
    for (const ContentCase& c : kZones) {
        std::unique_ptr<COMath> zone;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(c.fragment, zone)) << c.what;
        EXPECT_TRUE(DorvexTest::XmlEquivalent(c.expected.empty() ? c.fragment : c.expected, zone->toXML()))
            << c.what;
        EXPECT_EQ(TypesOf(zone->items), c.children) << c.what;
    }
}

TEST(MathContent, EmptyArgumentIsWrittenWithStartAndEndTag)
{
    std::unique_ptr<CMathArgNodesEx<et_m_e>> argument;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<m:e/>", argument));
    EXPECT_EQ(argument->getType(), et_m_e);
    EXPECT_EQ(argument->toXML(), L"<m:e></m:e>");
}

TEST(MathContent, ParagraphKeepsPropertiesZonesAndRunsInOrder)
{
    const std::wstring fragment = L"<m:oMathPara><m:oMathParaPr><m:jc m:val=\"left\"/><m:jc m:val=\"right\"/>"
                                  L"</m:oMathParaPr><m:oMath/><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath>"
                                  L"<w:r><w:t>t</w:t></w:r></m:oMathPara>";
    std::unique_ptr<COMathPara> paragraph;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(fragment, paragraph));
    const std::vector<EElementType> expected = {et_Logic_OMathParaPr, et_m_oMath, et_m_oMath, et_Logic_Run};
    EXPECT_EQ(TypesOf(paragraph->items), expected);
    EXPECT_TRUE(DorvexTest::XmlEquivalent(
        L"<m:oMathPara><m:oMathParaPr><m:jc m:val=\"right\"/></m:oMathParaPr><m:oMath></m:oMath>"
        L"<m:oMath><m:r><m:t>x</m:t></m:r></m:oMath><w:r><w:t>t</w:t></w:r></m:oMathPara>",
        paragraph->toXML()));
}

const ContentCase kRuns[] = {
    {"text, break, text in order", kRunWithBreak, L"", {et_Logic_MText, et_Logic_Br, et_Logic_MText}},
    {"properties first, math before word, wherever they stood",
     L"<m:r><m:t>a</m:t><w:rPr><w:rFonts w:ascii=\"A\"/></w:rPr><m:rPr><m:sty m:val=\"p\"/></m:rPr></m:r>",
     L"<m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><w:rPr><w:rFonts w:ascii=\"A\"/></w:rPr><m:t>a</m:t></m:r>",
     {et_Logic_MText}},
    {"insertion and deletion inside a run",
     L"<m:r><w:ins w:id=\"1\" w:author=\"A &amp; B\" w:date=\"2024-01-02T03:04:05Z\"><m:t>x</m:t></w:ins>"
     L"<w:del w:id=\"2\" w:author=\"C\"><m:t>y</m:t><w:delText>z</w:delText></w:del></m:r>",
     L"",
     {et_Logic_MIns, et_Logic_MDel}},
    {"preserved blanks and escaped text",
     L"<m:r><m:t xml:space=\"preserve\">  a &lt; b &amp; c </m:t><m:t>  d</m:t></m:r>",
     L"",
     {et_Logic_MText, et_Logic_MText}},
    {"run content the flow model keeps as XML",
     L"<m:r><w:ruby><x:y xmlns:x=\"urn:x\"/></w:ruby></m:r>",
     L"",
     {et_Logic_RawElement}},
};

TEST(MathContent, RunKeepsItsContentInOrder)
{
    for (const ContentCase& c : kRuns) {
        std::unique_ptr<CMRun> run;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(c.fragment, run)) << c.what;
        EXPECT_TRUE(DorvexTest::XmlEquivalent(c.expected.empty() ? c.fragment : c.expected, run->toXML()))
            << c.what;
        EXPECT_EQ(TypesOf(run->items), c.children) << c.what;
    }
}

TEST(MathContent, RevisionInsideRunHoldsMathText)
{
    std::unique_ptr<CMRun> run;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<m:r><w:del w:id=\"2\" w:author=\"C\"><m:t>y</m:t><w:delText>z</w:delText></w:del></m:r>", run));
    ASSERT_EQ(run->items.size(), 1u);
    const auto* deletion = dynamic_cast<const CMDel*>(run->items[0].get());
    ASSERT_NE(deletion, nullptr);
    ASSERT_TRUE(deletion->m_sAuthor.IsInit());
    EXPECT_EQ(*deletion->m_sAuthor, L"C");
    const std::vector<EElementType> expected = {et_Logic_MText, et_Logic_DelText};
    EXPECT_EQ(TypesOf(deletion->items), expected);
}

TEST(MathContent, ParagraphCreatesMathThroughTheFlowTables)
{
    std::unique_ptr<CParagraph> paragraph;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:p><w:r><w:t>a</w:t></w:r><m:oMathPara><m:oMath/></m:oMathPara><m:oMath>" + kRunWithBreak +
            L"</m:oMath></w:p>",
        paragraph));
    const std::vector<EElementType> expected = {et_Logic_Run, et_Logic_OMathPara, et_m_oMath};
    EXPECT_EQ(TypesOf(paragraph->items), expected);
    // A copy goes through the XML text and rebuilds the same classes.
    CParagraph copy(*paragraph);
    EXPECT_EQ(TypesOf(copy.items), expected);
    EXPECT_EQ(copy.toXML(), paragraph->toXML());
}

TEST(SchemaClasses, MathContent)
{
    DorvexTest::ExpectSchemaRoundTrips<COMath, CMathArgNodesEx<et_m_e>, CMathArgNodesEx<et_m_fName>,
                                       COMathPara, CMRun, CMIns, CMDel>();
}

// ------------------------------------------------------------ real documents

std::string DataPath(const std::string& name)
{
    return std::string(DORVEX_TEST_DATA) + "/math/" + name;
}

std::wstring PartOf(const std::string& package, const std::wstring& part)
{
    std::vector<uint8_t> buffer;
    std::size_t length = 0;
    CArchiveHelper archive;
    if (archive.ReadEntryToBuffer(NSCommon::Utf8ToWide(DataPath(package)), part, buffer, length) != 0)
        return std::wstring();
    return NSCommon::Utf8ToWide(
        std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)));
}

std::wstring FileText(const std::string& name)
{
    std::ifstream in(DataPath(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return NSCommon::Utf8ToWide(text.str());
}

// Calls onMath for every math paragraph or zone that is not inside another,
// with the reader on its start tag.
void ForEachOuterMath(const std::wstring& xml, const std::function<void(XmlUtils::CXmlLiteReader&)>& onMath)
{
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(xml));
    while (reader.ReadNextNode())
        if (reader.GetNodeType() == XmlUtils::XmlNodeType_Element && ReaderName(reader).ns == ENamespace::M)
            onMath(reader);
}

// The math on/off values in the spelling the model writes ("1" is "true").
std::wstring CanonicalOnOff(std::wstring xml)
{
    static const wchar_t* const kOnOff[] = {
        L"aln",       L"alnScr",     L"degHide",   L"diff",       L"dispDef",  L"grow",
        L"hideBot",   L"hideLeft",   L"hideRight", L"hideTop",    L"lit",      L"maxDist",
        L"noBreak",   L"nor",        L"objDist",   L"opEmu",      L"plcHide",  L"show",
        L"smallFrac", L"strikeBLTR", L"strikeH",   L"strikeTLBR", L"strikeV",  L"subHide",
        L"supHide",   L"transp",     L"wrapRight", L"zeroAsc",    L"zeroDesc", L"zeroWid"};
    static const std::pair<const wchar_t*, const wchar_t*> kSpellings[] = {
        {L"1", L"true"}, {L"on", L"true"}, {L"0", L"false"}, {L"off", L"false"}};
    for (const wchar_t* name : kOnOff)
        for (const auto& spelling : kSpellings) {
            const std::wstring from = std::wstring(L"<m:") + name + L" m:val=\"" + spelling.first + L"\"";
            const std::wstring to = std::wstring(L"<m:") + name + L" m:val=\"" + spelling.second + L"\"";
            for (std::size_t at = xml.find(from); at != std::wstring::npos;
                 at = xml.find(from, at + to.size()))
                xml.replace(at, from.size(), to);
        }
    return xml;
}

// Each outer math element, read into the model and written back, is the
// element as captured from the document (on/off values canonical) when the
// producer wrote schema order; in any case a second pass writes it again.
int ExpectMathRoundTrips(const std::wstring& xml, bool schemaOrder)
{
    int count = 0;
    ForEachOuterMath(xml, [&](XmlUtils::CXmlLiteReader& reader) {
        ++count;
        const bool paragraph = ReaderName(reader).local == L"oMathPara";
        const std::wstring element = CaptureOuterXml(reader);
        const auto write = [paragraph](const std::wstring& text) {
            std::wstring written;
            ReadXmlThroughReader(text, [&](XmlUtils::CXmlLiteReader& at) {
                written = paragraph ? NSCommon::MakeFrom<COMathPara>(at)->toXML()
                                    : NSCommon::MakeFrom<COMath>(at)->toXML();
            });
            return written;
        };
        const std::wstring written = write(element);
        if (schemaOrder) {
            EXPECT_TRUE(DorvexTest::XmlEquivalent(CanonicalOnOff(element), written));
        }
        EXPECT_EQ(write(written), written);
    });
    return count;
}

// pandoc writes m:endChr before m:sepChr, against the schema: the written
// order differs (LibreOffice's reading of both is compared with the
// structure fixtures).
TEST(MathDocuments, PandocEquationsRoundTrip)
{
    const std::wstring document = PartOf("pandoc-math.docx", L"word/document.xml");
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(ExpectMathRoundTrips(document, false), 4); // two inline zones, two display paragraphs
}

TEST(MathDocuments, HandWrittenRunsRoundTrip)
{
    const std::wstring document = FileText("math-runs.xml");
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(ExpectMathRoundTrips(document, true), 2);
}

TEST(MathDocuments, PandocMathSettingsAreModelled)
{
    const std::wstring settings = PartOf("pandoc-math.docx", L"word/settings.xml");
    ASSERT_FALSE(settings.empty());
    std::wstring captured;
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(settings));
    while (captured.empty() && reader.ReadNextNode())
        if (reader.GetNodeType() == XmlUtils::XmlNodeType_Element &&
            ReaderName(reader).Is(ENamespace::M, L"mathPr"))
            captured = CaptureOuterXml(reader);
    ASSERT_FALSE(captured.empty());

    CSettings part;
    ASSERT_TRUE(part.ReadXml(settings));
    ASSERT_TRUE(part.m_oMathPr.IsInit());
    const CMathPr& math = *part.m_oMathPr;
    EXPECT_TRUE(math.m_arrUnknown.empty());
    ASSERT_TRUE(math.m_oMathFont.IsInit() && math.m_oMathFont->m_oVal.IsInit());
    EXPECT_EQ(math.m_oMathFont->m_oVal->ToString(), L"Cambria Math");
    ASSERT_TRUE(math.m_oBrkBin.IsInit() && math.m_oBrkBin->m_oVal.IsInit());
    EXPECT_EQ(math.m_oBrkBin->m_oVal->GetValue(), SimpleTypes::breakbinBefore);
    ASSERT_TRUE(math.m_oDispDef.IsInit());
    EXPECT_FALSE(math.m_oDispDef->m_oVal.IsInit()); // written without m:val
    ASSERT_TRUE(math.m_oNaryLim.IsInit() && math.m_oNaryLim->m_oVal.IsInit());
    EXPECT_EQ(math.m_oNaryLim->m_oVal->GetValue(), SimpleTypes::limlocUndOvr);
    // pandoc writes its children in schema order, so they come back as read
    // (an on/off value in its canonical spelling).
    EXPECT_TRUE(DorvexTest::XmlEquivalent(
        L"<m:mathPr><m:mathFont m:val=\"Cambria Math\"/><m:brkBin m:val=\"before\"/>"
        L"<m:brkBinSub m:val=\"--\"/><m:smallFrac m:val=\"false\"/><m:dispDef/><m:lMargin m:val=\"0\"/>"
        L"<m:rMargin m:val=\"0\"/><m:wrapRight/><m:intLim m:val=\"subSup\"/><m:naryLim m:val=\"undOvr\"/>"
        L"</m:mathPr>",
        math.toXML()));
    EXPECT_NE(captured.find(L"<m:smallFrac m:val=\"0\"/>"), std::wstring::npos) << "the fixture changed";
}

} // namespace
