// Round trips of the text-flow elements through both readers (pull reader and
// node tree), one table per element family.
#include "../RoundTrip.h"

#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"

#include <gtest/gtest.h>

namespace {

using namespace OOX::Logic;

struct Row
{
    const char* what;
    const wchar_t* in;
    const wchar_t* out; // null: written back as read
};

template <class T> void CheckRows(const Row* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        EXPECT_TRUE(DorvexTest::RoundTrip<T>(row.in, row.out ? row.out : row.in, DorvexTest::ElementXml()));
    }
}

const Row kRuns[] = {
    {"content order", L"<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:cr/><w:t>c</w:t></w:r>", nullptr},
    {"preserved spaces", L"<w:r><w:t xml:space=\"preserve\">  a  </w:t></w:r>", nullptr},
    {"spaces without xml:space", L"<w:r><w:t>  a  </w:t></w:r>", nullptr},
    {"markup characters in text", L"<w:r><w:t>&lt;tag&gt; &amp; \"q\" 'a'</w:t></w:r>", nullptr},
    {"empty text", L"<w:r><w:t/></w:r>", L"<w:r><w:t></w:t></w:r>"},
    {"properties written first", L"<w:r w:rsidR=\"00A1B2C3\"><w:t>x</w:t><w:rPr><w:i/></w:rPr></w:r>",
     L"<w:r w:rsidR=\"00A1B2C3\"><w:rPr><w:i w:val=\"true\"/></w:rPr><w:t>x</w:t></w:r>"},
    // A toggle without w:val is on and one with "0" is off; the run property
    // writers spell the value out.
    {"toggle without value", L"<w:r><w:rPr><w:b/></w:rPr><w:t>x</w:t></w:r>",
     L"<w:r><w:rPr><w:b w:val=\"true\"/></w:rPr><w:t>x</w:t></w:r>"},
    {"toggle explicitly off", L"<w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>x</w:t></w:r>",
     L"<w:r><w:rPr><w:b w:val=\"false\"/></w:rPr><w:t>x</w:t></w:r>"},
    {"no toggle", L"<w:r><w:rPr><w:color w:val=\"FF0000\"/></w:rPr><w:t>x</w:t></w:r>", nullptr},
    {"break kinds",
     L"<w:r><w:br w:type=\"page\"/><w:br w:type=\"textWrapping\" w:clear=\"all\"/><w:br/></w:r>", nullptr},
    {"symbol and positional tab",
     L"<w:r><w:sym w:font=\"Wingdings\" w:char=\"F020\"/><w:ptab w:relativeTo=\"margin\" "
     L"w:alignment=\"right\" "
     L"w:leader=\"dot\"/></w:r>",
     nullptr},
    {"markers",
     L"<w:r><w:noBreakHyphen/><w:softHyphen/><w:lastRenderedPageBreak/><w:pgNum/><w:dayShort/><w:yearLong/>"
     L"<w:separator/><w:continuationSeparator/><w:annotationRef/><w:footnoteRef/><w:endnoteRef/></w:r>",
     nullptr},
    {"note and comment references",
     L"<w:r><w:footnoteReference w:id=\"2\"/><w:endnoteReference w:customMarkFollows=\"1\" w:id=\"3\"/>"
     L"<w:commentReference w:id=\"-1\"/></w:r>",
     L"<w:r><w:footnoteReference w:id=\"2\"/><w:endnoteReference w:customMarkFollows=\"true\" w:id=\"3\"/>"
     L"<w:commentReference w:id=\"-1\"/></w:r>"},
    {"deleted text and instructions",
     L"<w:r><w:delText xml:space=\"preserve\"> gone </w:delText><w:delInstrText> PAGE "
     L"</w:delInstrText></w:r>",
     nullptr},
    {"unknown children kept in place",
     L"<w:r><w14:foo "
     L"w14:a=\"1\"><w14:bar>t</w14:bar></w14:foo><w:t>x</w:t><w:ruby><w:rt><w:r><w:t>r</w:t></w:r>"
     L"</w:rt><w:rubyBase><w:r><w:t>b</w:t></w:r></w:rubyBase></w:ruby></w:r>",
     nullptr},
    {"drawing kept",
     L"<w:r><w:drawing><wp:inline distT=\"0\"><wp:extent cx=\"1\" cy=\"2\"/><wp:docPr id=\"1\" name=\"a "
     L"&amp; "
     L"b\"/></wp:inline></w:drawing></w:r>",
     nullptr},
    {"complex field with form data",
     L"<w:r><w:fldChar w:fldCharType=\"begin\" w:fldLock=\"true\"><w:ffData><w:name w:val=\"Check1\"/>"
     L"<w:enabled/><w:calcOnExit w:val=\"0\"/><w:checkBox><w:sizeAuto/><w:default w:val=\"1\"/></w:checkBox>"
     L"</w:ffData></w:fldChar><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText>"
     L"<w:fldChar w:fldCharType=\"end\"/></w:r>",
     // On/off values are written in their canonical spelling.
     L"<w:r><w:fldChar w:fldCharType=\"begin\" w:fldLock=\"true\"><w:ffData><w:name w:val=\"Check1\"/>"
     L"<w:enabled/><w:calcOnExit w:val=\"false\"/><w:checkBox><w:sizeAuto/><w:default w:val=\"true\"/>"
     L"</w:checkBox></w:ffData></w:fldChar><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText>"
     L"<w:fldChar w:fldCharType=\"end\"/></w:r>"},
};

TEST(FlowRoundTrip, Runs)
{
    CheckRows<CRun>(kRuns, std::size(kRuns));
}

const Row kFormFields[] = {
    {"children in schema order",
     L"<w:ffData><w:textInput><w:maxLength w:val=\"5\"/><w:default w:val=\"a &amp; b\"/><w:type "
     L"w:val=\"number\"/>"
     L"</w:textInput><w:helpText w:type=\"text\" w:val=\"help\"/><w:name w:val=\"Text1\"/></w:ffData>",
     L"<w:ffData><w:name w:val=\"Text1\"/><w:helpText w:val=\"help\" w:type=\"text\"/><w:textInput>"
     L"<w:type w:val=\"number\"/><w:default w:val=\"a &amp; b\"/><w:maxLength w:val=\"5\"/></w:textInput>"
     L"</w:ffData>"},
    {"drop-down entries in order",
     L"<w:ffData><w:ddList><w:default w:val=\"1\"/><w:result w:val=\"2\"/><w:listEntry w:val=\"x\"/>"
     L"<w:listEntry w:val=\"y\"/><w:listEntry w:val=\"x\"/></w:ddList></w:ffData>",
     L"<w:ffData><w:ddList><w:result w:val=\"2\"/><w:default w:val=\"1\"/><w:listEntry w:val=\"x\"/>"
     L"<w:listEntry w:val=\"y\"/><w:listEntry w:val=\"x\"/></w:ddList></w:ffData>"},
    {"check box toggles keep their form",
     L"<w:ffData><w:checkBox><w:size w:val=\"20\"/><w:checked/></w:checkBox></w:ffData>", nullptr},
};

TEST(FlowRoundTrip, FormFieldData)
{
    CheckRows<CFFData>(kFormFields, std::size(kFormFields));
}

const Row kParagraphs[] = {
    {"empty paragraph", L"<w:p/>", L"<w:p></w:p>"},
    {"properties written first, attributes kept",
     L"<w:p w14:paraId=\"1A2B3C4D\" w14:textId=\"77777777\" w:rsidR=\"00112233\" w:rsidRDefault=\"00112233\">"
     L"<w:r><w:t>x</w:t></w:r><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:p>",
     L"<w:p w14:paraId=\"1A2B3C4D\" w14:textId=\"77777777\" w:rsidR=\"00112233\" w:rsidRDefault=\"00112233\">"
     L"<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>"},
    {"hyperlinks",
     L"<w:p><w:hyperlink r:id=\"rId5\" w:tooltip=\"Title &amp; more\" w:history=\"1\"><w:r><w:t>a</w:t></w:r>"
     L"</w:hyperlink><w:hyperlink w:anchor=\"bm_&amp;_1\"><w:r><w:t>b</w:t></w:r></w:hyperlink></w:p>",
     L"<w:p><w:hyperlink r:id=\"rId5\" w:tooltip=\"Title &amp; more\" "
     L"w:history=\"true\"><w:r><w:t>a</w:t></w:r>"
     L"</w:hyperlink><w:hyperlink w:anchor=\"bm_&amp;_1\"><w:r><w:t>b</w:t></w:r></w:hyperlink></w:p>"},
    {"simple field with its attributes as read",
     L"<w:p><w:fldSimple w:instr=\" DATE \\@ &quot;d&quot; \"><w:r><w:t>1</w:t></w:r></w:fldSimple>"
     L"<w:fldSimple w:instr=\"PAGE\" w:dirty=\"true\"/></w:p>",
     L"<w:p><w:fldSimple w:instr=\" DATE \\@ &quot;d&quot; \"><w:r><w:t>1</w:t></w:r></w:fldSimple>"
     L"<w:fldSimple w:instr=\"PAGE\" w:dirty=\"true\"></w:fldSimple></w:p>"},
    {"tracked changes with their content",
     L"<w:p><w:ins w:id=\"1\" w:author=\"A &amp; B\" w:date=\"2024-01-02T03:04:05Z\" qxuserid=\"u\"><w:r>"
     L"<w:t>new</w:t></w:r></w:ins><w:del w:id=\"2\" w:author=\"A\"><w:r><w:delText>old</w:delText></w:r>"
     L"</w:del></w:p>",
     nullptr},
    {"moves with their ranges",
     L"<w:p><w:moveFromRangeStart w:id=\"3\" w:name=\"move1\" w:author=\"M\"/><w:moveFrom w:id=\"4\" "
     L"w:author=\"M\"><w:r><w:t>away</w:t></w:r></w:moveFrom><w:moveFromRangeEnd w:id=\"3\"/>"
     L"<w:moveToRangeStart w:id=\"5\" w:name=\"move1\"/><w:moveTo w:id=\"6\"><w:r><w:t>here</w:t></w:r>"
     L"</w:moveTo><w:moveToRangeEnd w:id=\"5\"/></w:p>",
     nullptr},
    {"custom XML, smart tags and direction wrappers nest",
     L"<w:p><w:customXml w:uri=\"urn:x\" w:element=\"e\"><w:customXmlPr><w:attr w:name=\"a\" w:val=\"1\"/>"
     L"</w:customXmlPr><w:bdo w:val=\"rtl\"><w:smartTag w:element=\"place\"><w:dir w:val=\"ltr\"><w:r><w:t>x"
     L"</w:t></w:r></w:dir></w:smartTag></w:bdo></w:customXml></w:p>",
     nullptr},
    {"range markers, math and content controls kept",
     L"<w:p><w:bookmarkStart w:id=\"0\" w:name=\"bm_&amp;_1\"/><w:commentRangeStart "
     L"w:id=\"7\"/><m:oMath><m:r>"
     L"<m:t>x</m:t></m:r></m:oMath><w:sdt><w:sdtContent><w:r><w:t>c</w:t></w:r></w:sdtContent></w:sdt>"
     L"<w:commentRangeEnd w:id=\"7\"/><w:bookmarkEnd w:id=\"0\"/><w:permStart w:id=\"p-1\" "
     L"w:edGrp=\"everyone\"/>"
     L"<w:permEnd w:id=\"p-1\"/><w:proofErr w:type=\"spellStart\"/></w:p>",
     nullptr},
    {"unknown paragraph children kept in place",
     L"<w:p><w15:foo/><w:r><w:t>x</w:t></w:r><w:unknownThing w:a=\"b\"/></w:p>", nullptr},
    {"alternate content in a run",
     L"<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor/></w:drawing>"
     L"</mc:Choice><mc:Fallback><w:pict><v:rect/></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>",
     nullptr},
};

TEST(FlowRoundTrip, Paragraphs)
{
    CheckRows<CParagraph>(kParagraphs, std::size(kParagraphs));
}

TEST(FlowRoundTrip, RangeMarkers)
{
    using DorvexTest::ElementXml;
    using DorvexTest::RoundTrip;
    EXPECT_TRUE(RoundTrip<CBookmarkStart>(
        L"<w:bookmarkStart w:id=\"0\" w:name=\"\" w:colFirst=\"1\" w:colLast=\"2\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CBookmarkEnd>(L"<w:bookmarkEnd w:id=\"0\" w:displacedByCustomXml=\"prev\"/>",
                                        ElementXml()));
    EXPECT_TRUE(RoundTrip<CBookmarkEnd>(L"<w:bookmarkEnd/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CPermStart>(L"<w:permStart w:id=\"{not a number}\" w:ed=\"x@y\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CMoveToRangeStart>(
        L"<w:moveToRangeStart qxuserid=\"9\" w:date=\"not a date\" w:author=\"\" w:id=\"5\"/>",
        ElementXml()));
    EXPECT_TRUE(RoundTrip<CCustomXmlInsRangeEnd>(L"<w:customXmlInsRangeEnd w:id=\"3\" w:author=\"dropped\"/>",
                                                 L"<w:customXmlInsRangeEnd w:id=\"3\"/>", ElementXml()));
    EXPECT_TRUE(RoundTrip<CCommentRangeStart>(
        L"<w:commentRangeStart w:id=\"x\"><w:t>inside</w:t></w:commentRangeStart>",
        L"<w:commentRangeStart w:id=\"0\"><w:t>inside</w:t></w:commentRangeStart>", ElementXml()));
}

// Alternate content read where a run reads it.
class RunAlternateContent : public CAlternateContent
{
public:
    RunAlternateContent() : CAlternateContent(EContentLevel::Run) {}
};

TEST(FlowRoundTrip, AlternateContentKeepsEveryBranch)
{
    const wchar_t* xml = L"<mc:AlternateContent><mc:Choice Requires=\"wps\"><w:t>new</w:t></mc:Choice>"
                         L"<mc:Choice Requires=\"w14\"><w:t>w14</w:t><w:tab/></mc:Choice>"
                         L"<mc:Fallback><w:t>old</w:t></mc:Fallback></mc:AlternateContent>";
    EXPECT_TRUE(DorvexTest::RoundTrip<RunAlternateContent>(xml, DorvexTest::ElementXml()));
    EXPECT_TRUE(
        DorvexTest::RoundTrip<RunAlternateContent>(L"<mc:AlternateContent/>", DorvexTest::ElementXml()));

    std::unique_ptr<RunAlternateContent> content;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(xml, content));
    ASSERT_EQ(content->m_arrChoices.size(), 2u);
    // wps is not understood by this model, w14 is: the second choice is used.
    const ElementList* selected = content->SelectedContent();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected, &content->m_arrChoices[1].m_arrItems);
    EXPECT_EQ(selected->size(), 2u);
}

TEST(FlowRoundTrip, AlternateContentFallsBack)
{
    std::unique_ptr<RunAlternateContent> content;
    ASSERT_TRUE(
        DorvexTest::ReadFromPullReader(L"<mc:AlternateContent><mc:Choice Requires=\"wps wpg\"><w:t>a</w:t>"
                                       L"</mc:Choice><mc:Fallback><w:t>b</w:t></mc:Fallback>"
                                       L"</mc:AlternateContent>",
                                       content));
    ASSERT_EQ(content->SelectedContent(), &content->m_arrFallback);
    ASSERT_EQ(content->m_arrFallback.size(), 1u);
    EXPECT_EQ(static_cast<const CText&>(*content->m_arrFallback[0]).m_sText, L"b");
}

TEST(FlowModel, TextIsHeldPlain)
{
    std::unique_ptr<CRun> run;
    ASSERT_TRUE(
        DorvexTest::ReadFromPullReader(L"<w:r><w:t>a &amp; &lt;b&gt;</w:t><w:tab/><w:br/></w:r>", run));
    EXPECT_EQ(run->GetText(), L"a & <b>\t\n");
    EXPECT_EQ(run->items.size(), 3u);
    EXPECT_EQ(run->items[0]->getType(), OOX::et_Logic_Text);
}

TEST(FlowModel, AppendTextRunEscapesOnce)
{
    std::unique_ptr<CRunProperty> bold;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:rPr><w:b/></w:rPr>", bold));
    CParagraph paragraph;
    paragraph.AppendTextRun(L"<tag> & \"q\"", bold.get());
    paragraph.AppendTabRun();
    EXPECT_TRUE(DorvexTest::XmlEquivalent(
        L"<w:p><w:r><w:rPr><w:b w:val=\"true\"/></w:rPr><w:t xml:space=\"preserve\">&lt;tag&gt; "
        L"&amp; &quot;q&quot;</w:t></w:r><w:r><w:tab/></w:r></w:p>",
        paragraph.toXML()));
}

TEST(FlowModel, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    std::unique_ptr<CParagraph> original;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(
        L"<w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr><w:ins w:id=\"1\"><w:r><w:t>x</w:t></w:r></w:ins></w:p>",
        original));
    const std::wstring xml = original->toXML();
    CParagraph copy(*original);
    original.reset();
    EXPECT_EQ(copy.toXML(), xml);
    CParagraph& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.toXML(), xml);
    CParagraph other;
    other = copy;
    EXPECT_EQ(other.toXML(), xml);
}

} // namespace
