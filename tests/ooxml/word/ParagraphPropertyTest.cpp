// Paragraph properties: schema order, numbering and tabs, borders, the
// revision record, the two roads, merging and copying.
#include "ooxml/word/ParagraphProperty.h"
#include "PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DorvexTest::ElementXml;
using DorvexTest::RoundTrip;
using OOX::Logic::CParagraphProperty;
using OOX::Logic::CPBdr;
using OOX::Logic::CPPrChange;

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

CParagraphProperty Pull(const std::wstring& fragment)
{
    return DorvexTest::PullAs<CParagraphProperty>(fragment);
}
CParagraphProperty FromNode(const std::wstring& fragment)
{
    return DorvexTest::FromNodeAs<CParagraphProperty>(fragment);
}

struct Case
{
    const wchar_t* input;
    const wchar_t* expected; // both roads
};

TEST(ParagraphProperty, ReadAndWriteInSchemaOrder)
{
    const std::vector<Case> cases = {
        {L"<w:pPr/>", L"<w:pPr></w:pPr>"},
        {L"<w:pPr><w:jc w:val=\"center\"/><w:pStyle w:val=\"Heading1\"/></w:pPr>",
         L"<w:pPr><w:pStyle w:val=\"Heading1\" /><w:jc w:val=\"center\" /></w:pPr>"},
        {L"<w:pPr><w:keepNext/></w:pPr>", L"<w:pPr><w:keepNext w:val=\"true\" /></w:pPr>"},
        {L"<w:pPr><w:rPr><w:b/></w:rPr><w:spacing w:after=\"0\"/><w:numPr><w:numId w:val=\"3\"/>"
         L"<w:ilvl w:val=\"1\"/></w:numPr><w:pBdr><w:top w:val=\"single\" w:sz=\"4\"/><w:bar "
         L"w:val=\"double\"/>"
         L"</w:pBdr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/><w:tab w:val=\"left\" w:pos=\"720\"/>"
         L"<w:tab w:val=\"clear\" w:pos=\"100\"/><w:x/></w:tabs><w:cnfStyle w:firstRow=\"1\"/><w:outlineLvl "
         L"w:val=\"2\"/>"
         L"<w:divId w:val=\"7\"/><w:textDirection w:val=\"tbRl\"/><w:shd w:val=\"clear\" "
         L"w:fill=\"FFFF00\"/></w:pPr>",
         L"<w:pPr><w:numPr><w:ilvl w:val=\"1\" /><w:numId w:val=\"3\" /></w:numPr><w:pBdr>"
         L"<w:top w:sz=\"4\" w:val=\"single\" /><w:bar w:val=\"double\" /></w:pBdr>"
         L"<w:shd w:fill=\"FFFF00\" w:val=\"clear\" /><w:tabs><w:tab w:pos=\"720\" w:val=\"left\" />"
         L"<w:tab w:pos=\"720\" w:val=\"left\" /><w:tab w:pos=\"100\" w:val=\"clear\" /><w:x/></w:tabs>"
         L"<w:spacing w:after=\"0\" /><w:textDirection w:val=\"tbRl\" /><w:outlineLvl w:val=\"2\" />"
         L"<w:divId w:val=\"7\" /><w:cnfStyle w:firstRow=\"true\" /><w:rPr><w:b w:val=\"true\" "
         L"/></w:rPr></w:pPr>"},
        {L"<w:pPr><w:numPr/><w:tabs/><w:pBdr/></w:pPr>",
         L"<w:pPr><w:numPr></w:numPr><w:pBdr></w:pBdr><w:tabs></w:tabs></w:pPr>"},
        // Insertion of the numbering after the numbering id; newer side names.
        {L"<w:pPr><w:numPr><w:ins w:id=\"1\" w:author=\"A\"/><w:numId w:val=\"0\"/></w:numPr>"
         L"<w:pBdr><w:end w:val=\"single\"/><w:between w:val=\"none\"/><w:start "
         L"w:val=\"dotted\"/></w:pBdr></w:pPr>",
         L"<w:pPr><w:numPr><w:numId w:val=\"0\" /><w:ins w:author=\"A\" w:id=\"1\" /></w:numPr><w:pBdr>"
         L"<w:left w:val=\"dotted\" /><w:right w:val=\"single\" /><w:between w:val=\"none\" "
         L"/></w:pBdr></w:pPr>"},
        // Unknown children, of any namespace, are kept whole in document
        // order after the paragraph-level children.
        {L"<w:pPr><w:foo><w:jc w:val=\"right\"/></w:foo><w:ind w:left=\"1\"><w:bar/></w:ind>"
         L"<w14:foo w14:val=\"1\"><w:bar/></w14:foo><w:jc w:val=\"both\"/></w:pPr>",
         L"<w:pPr><w:ind w:start=\"1\" /><w:jc w:val=\"both\" /><w:foo><w:jc w:val=\"right\"/></w:foo>"
         L"<w14:foo w14:val=\"1\"><w:bar/></w14:foo></w:pPr>"},
        // The section that the paragraph ends, and the revision record last.
        {L"<w:pPr><w:pPrChange w:id=\"9\" w:author=\"&lt;me&gt;\"><w:pPr><w:pStyle "
         L"w:val=\"X\"/><w:rPr><w:b/></w:rPr>"
         L"<w:sectPr/><w:pPrChange w:id=\"10\"/><w:jc w:val=\"center\"/></w:pPr></w:pPrChange>"
         L"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr><w:pStyle w:val=\"Y\"/></w:pPr>",
         L"<w:pPr><w:pStyle w:val=\"Y\" /><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>"
         L"<w:pPrChange w:author=\"&lt;me&gt;\" w:id=\"9\" ><w:pPr><w:pStyle w:val=\"X\" /><w:jc "
         L"w:val=\"center\" />"
         L"</w:pPr></w:pPrChange></w:pPr>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(RoundTrip<CParagraphProperty>(c.input, c.expected, ElementXml())) << Narrow(c.input);

    std::unique_ptr<CPPrChange> empty;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:pPrChange/>", empty));
    EXPECT_EQ(empty->toXML(), L"<w:pPrChange><w:pPr/></w:pPrChange>");
}

TEST(ParagraphProperty, RepeatedChildKeepsTheLastOnBothRoads)
{
    const std::wstring twice = L"<w:pPr><w:ind w:left=\"100\"/><w:ind w:left=\"200\"/></w:pPr>";
    EXPECT_EQ(Pull(twice).m_oInd->m_oStart->ToTwips(), 200);
    EXPECT_EQ(FromNode(twice).m_oInd->m_oStart->ToTwips(), 200);
}

TEST(ParagraphProperty, ReadingAddsToWhatIsHeld)
{
    CParagraphProperty props = Pull(L"<w:pPr><w:jc w:val=\"center\"/></w:pPr>");
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(DorvexTest::WrapFragment(L"<w:pPr><w:keepNext/></w:pPr>")));
    ASSERT_TRUE(reader.ReadNextElement() && reader.ReadNextChildAtDepth(0));
    props.fromXML(reader);
    EXPECT_TRUE(props.m_oJc.IsInit());
    EXPECT_TRUE(props.m_oKeepNext.IsInit());
}

// The merge cases: first and second set, the expected result.
struct MergeCase
{
    const char* what;
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* expected;
};

TEST(ParagraphProperty, MergeTable)
{
    const std::vector<MergeCase> cases = {
        {"two empty sets", L"<w:pPr/>", L"<w:pPr/>", L"<w:pPr></w:pPr>"},
        {"spacing attribute by attribute",
         L"<w:pPr><w:spacing w:after=\"0\" w:before=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>",
         L"<w:pPr><w:spacing w:before=\"120\"/></w:pPr>",
         L"<w:pPr><w:spacing w:after=\"0\" w:before=\"120\" w:line=\"240\" w:lineRule=\"auto\" /></w:pPr>"},
        {"indentation keeps both first line and hanging",
         L"<w:pPr><w:ind w:start=\"720\" w:firstLine=\"360\"/></w:pPr>",
         L"<w:pPr><w:ind w:hanging=\"200\"/></w:pPr>",
         L"<w:pPr><w:ind w:firstLine=\"360\" w:hanging=\"200\" w:start=\"720\" /></w:pPr>"},
        {"indentation of one side", L"<w:pPr><w:ind w:start=\"720\"/></w:pPr>", L"<w:pPr/>",
         L"<w:pPr><w:ind w:start=\"720\" /></w:pPr>"},
        {"mark run properties taken whole", L"<w:pPr><w:rPr><w:b/><w:sz w:val=\"20\"/></w:rPr></w:pPr>",
         L"<w:pPr><w:rPr><w:i/></w:rPr></w:pPr>", L"<w:pPr><w:rPr><w:i w:val=\"true\" /></w:rPr></w:pPr>"},
        {"tab stops taken whole", L"<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>",
         L"<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"1440\"/></w:tabs></w:pPr>",
         L"<w:pPr><w:tabs><w:tab w:pos=\"1440\" w:val=\"left\" /></w:tabs></w:pPr>"},
        {"numbering reference taken whole",
         L"<w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"3\"/></w:numPr></w:pPr>",
         L"<w:pPr><w:numPr><w:numId w:val=\"5\"/></w:numPr></w:pPr>",
         L"<w:pPr><w:numPr><w:numId w:val=\"5\" /></w:numPr></w:pPr>"},
        {"alignment kept", L"<w:pPr><w:jc w:val=\"center\"/></w:pPr>", L"<w:pPr/>",
         L"<w:pPr><w:jc w:val=\"center\" /></w:pPr>"},
        {"alignment replaced", L"<w:pPr><w:jc w:val=\"center\"/></w:pPr>",
         L"<w:pPr><w:jc w:val=\"both\"/></w:pPr>", L"<w:pPr><w:jc w:val=\"both\" /></w:pPr>"},
        {"borders side by side",
         L"<w:pPr><w:pBdr><w:top w:val=\"single\" w:color=\"FF0000\"/><w:left "
         L"w:val=\"dotted\"/></w:pBdr></w:pPr>",
         L"<w:pPr><w:pBdr><w:top w:val=\"double\"/></w:pBdr></w:pPr>",
         L"<w:pPr><w:pBdr><w:top w:val=\"double\" /><w:left w:val=\"dotted\" /></w:pBdr></w:pPr>"},
        {"revision record taken whole", L"<w:pPr/>",
         L"<w:pPr><w:pPrChange w:id=\"1\"><w:pPr><w:jc w:val=\"left\"/></w:pPr></w:pPrChange></w:pPr>",
         L"<w:pPr><w:pPrChange w:id=\"1\" ><w:pPr><w:jc w:val=\"left\" /></w:pPr></w:pPrChange></w:pPr>"},
    };
    for (const auto& c : cases) {
        const CParagraphProperty first = Pull(c.first);
        const CParagraphProperty second = Pull(c.second);
        const std::wstring firstText = first.toXML(), secondText = second.toXML();
        CParagraphProperty merged = CParagraphProperty::Merge(first, second);
        EXPECT_TRUE(DorvexTest::XmlEquivalent(c.expected, merged.toXML())) << c.what;
        EXPECT_FALSE(merged.inRevision) << c.what;
        // Changing the result changes neither argument.
        merged.m_oJc.Init();
        merged.m_oSpacing.reset();
        if (merged.m_oInd.IsInit())
            merged.m_oInd->m_oStart.reset();
        if (merged.m_oPBdr.IsInit())
            merged.m_oPBdr->m_oTop.reset();
        if (merged.m_oRPr.IsInit())
            merged.m_oRPr->m_oItalic.reset();
        EXPECT_EQ(first.toXML(), firstText) << c.what;
        EXPECT_EQ(second.toXML(), secondText) << c.what;
    }
    // A merge result is never a revision's inner set, even from two of them.
    const CParagraphProperty inner =
        *Pull(L"<w:pPr><w:pPrChange><w:pPr><w:jc w:val=\"left\"/></w:pPr></w:pPrChange></w:pPr>")
             .m_oPPrChange->m_pProperties;
    ASSERT_TRUE(inner.inRevision);
    EXPECT_FALSE(CParagraphProperty::Merge(inner, inner).inRevision);
}

TEST(ParagraphProperty, RepeatedExtensionChildrenAreAllKept)
{
    EXPECT_TRUE(RoundTrip<CParagraphProperty>(L"<w:pPr><w15:x w15:n=\"1\"/><w:jc w:val=\"left\"/><w15:x "
                                              L"w15:n=\"2\"/><w14:y/><w15:x w15:n=\"3\"/></w:pPr>",
                                              L"<w:pPr><w:jc w:val=\"left\" /><w15:x w15:n=\"1\"/><w15:x "
                                              L"w15:n=\"2\"/><w14:y/><w15:x w15:n=\"3\"/></w:pPr>",
                                              ElementXml()));
}

TEST(ParagraphProperty, CopiesAreDeepAndSelfAssignmentIsSafe)
{
    const std::wstring full = L"<w:pPr><w:pStyle w:val=\"A\"/><w:numPr><w:numId "
                              L"w:val=\"1\"/></w:numPr><w:pBdr><w:top w:val=\"single\"/>"
                              L"</w:pBdr><w:tabs><w:tab w:val=\"left\" w:pos=\"1\"/></w:tabs><w:ind "
                              L"w:left=\"5\"/><w:rPr><w:b/></w:rPr>"
                              L"<w:sectPr><w:pgSz w:w=\"100\"/></w:sectPr><w:pPrChange "
                              L"w:id=\"1\"><w:pPr><w:jc w:val=\"right\"/></w:pPr>"
                              L"</w:pPrChange></w:pPr>";
    CParagraphProperty original = Pull(full);
    const std::wstring text = original.toXML();
    CParagraphProperty& alias = original;
    original = alias;
    EXPECT_EQ(original.toXML(), text);
    original = *original.m_oPPrChange->m_pProperties; // a value the target owns
    EXPECT_TRUE(original.inRevision);
    EXPECT_EQ(original.toXML(), L"<w:pPr><w:jc w:val=\"right\" /></w:pPr>");

    auto source = std::make_unique<CParagraphProperty>(Pull(full));
    CParagraphProperty copy(*source);
    source.reset();
    EXPECT_EQ(copy.toXML(), text);
    CParagraphProperty other = copy;
    other.m_oTabs->m_arrTabs.clear();
    other.m_oPBdr->m_oTop.reset();
    other.m_oRPr->m_oBold.reset();
    other.m_oPPrChange->m_pProperties->m_oJc.reset();
    EXPECT_EQ(copy.toXML(), text);

    // A copy of a revision's inner set leaves out what such a set never has.
    CParagraphProperty inner = *Pull(full).m_oPPrChange->m_pProperties;
    inner.m_oRPr.Init();
    CParagraphProperty innerCopy(inner);
    EXPECT_EQ(innerCopy.toXML(), L"<w:pPr><w:jc w:val=\"right\" /></w:pPr>");
}

} // namespace
