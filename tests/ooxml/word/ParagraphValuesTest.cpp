// The attribute-only children of paragraph properties: attribute order,
// older names, literals and fallbacks, and the precedence of the two roads.
#include "ooxml/word/ParagraphValues.h"
#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ComplexTypes::Word;
using DorvexTest::AttributeElement;
using DorvexTest::RoundTrip;

struct ValueCase
{
    const wchar_t* input;
    const wchar_t* expected; // both roads
};

template <class T> void RunCases(const wchar_t* element, const std::vector<ValueCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_TRUE(RoundTrip<T>(c.input, c.expected, AttributeElement(element)))
            << std::string(std::wstring(c.input).begin(), std::wstring(c.input).end());
}

TEST(ParagraphValues, Indentation)
{
    RunCases<CInd>(
        L"w:ind",
        {
            // Older names come back under the new ones, in member order.
            {L"<w:ind w:left=\"720\" w:hanging=\"360\"/>", L"<w:ind w:hanging=\"360\" w:start=\"720\" />"},
            {L"<w:ind w:right=\"-240\" w:rightChars=\"2\" w:leftChars=\"3\"/>",
             L"<w:ind w:end=\"-240\" w:endChars=\"2\" w:startChars=\"3\" />"},
            {L"<w:ind w:left=\"200\" w:start=\"100\"/>", L"<w:ind w:start=\"100\" />"},
            {L"<w:ind w:firstLine=\"360\" w:firstLineChars=\"100\" w:hangingChars=\"50\"/>",
             L"<w:ind w:firstLine=\"360\" w:firstLineChars=\"100\" w:hangingChars=\"50\" />"},
            {L"<w:ind/>", L"<w:ind />"},
            // Content is passed over.
            {L"<w:ind w:start=\"5\"><w:foo/>text</w:ind>", L"<w:ind w:start=\"5\" />"},
        });
}

TEST(ParagraphValues, NewNameAgainstOldNameDependsOnTheRoad)
{
    // The pull reader takes attributes in document order, so the later one
    // wins; the node road prefers the new name wherever it stands.
    const wchar_t* fragment = L"<w:ind w:start=\"100\" w:left=\"200\" w:right=\"7\" w:end=\"8\"/>";
    std::unique_ptr<CInd> pulled, fromNode;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(fragment, pulled));
    ASSERT_TRUE(DorvexTest::ReadFromNode(fragment, fromNode));
    EXPECT_EQ(pulled->m_oStart->ToTwips(), 200);
    EXPECT_EQ(pulled->m_oEnd->ToTwips(), 8);
    EXPECT_EQ(fromNode->m_oStart->ToTwips(), 100);
    EXPECT_EQ(fromNode->m_oEnd->ToTwips(), 8);
}

TEST(ParagraphValues, Spacing)
{
    RunCases<CSpacing>(L"w:spacing",
                       {
                           {L"<w:spacing w:line=\"360\" w:before=\"120\"/>",
                            L"<w:spacing w:before=\"120\" w:line=\"360\" />"},
                           {L"<w:spacing w:lineRule=\"exactly\"/>", L"<w:spacing w:lineRule=\"auto\" />"},
                           {L"<w:spacing w:lineRule=\"atLeast\" w:line=\"-240\" w:afterLines=\"100\" "
                            L"w:beforeAutospacing=\"1\""
                            L" w:afterAutospacing=\"off\" w:beforeLines=\"2\" w:after=\"0\"/>",
                            L"<w:spacing w:after=\"0\" w:afterAutospacing=\"false\" w:afterLines=\"100\" "
                            L"w:beforeAutospacing=\"true\""
                            L" w:beforeLines=\"2\" w:line=\"-240\" w:lineRule=\"atLeast\" />"},
                       });
}

TEST(ParagraphValues, Frame)
{
    RunCases<CFramePr>(L"w:framePr",
                       {
                           {L"<w:framePr w:yAlign=\"bot\"/>", L"<w:framePr w:yAlign=\"bottom\" />"},
                           {L"<w:framePr w:dropCap=\"Drop\"/>", L"<w:framePr w:dropCap=\"none\" />"},
                           {L"<w:framePr w:wrap=\"square\" w:hAnchor=\"column\"/>",
                            L"<w:framePr w:hAnchor=\"text\" w:wrap=\"auto\" />"},
                           {L"<w:framePr w:yAlign=\"top\" w:y=\"-20\" w:xAlign=\"outside\" w:x=\"1440\" "
                            L"w:wrap=\"notBeside\" w:w=\"2000\""
                            L" w:vSpace=\"10\" w:vAnchor=\"page\" w:lines=\"3\" w:hSpace=\"11\" "
                            L"w:hRule=\"exact\" w:hAnchor=\"margin\""
                            L" w:h=\"500\" w:dropCap=\"margin\" w:anchorLock=\"1\"/>",
                            L"<w:framePr w:anchorLock=\"true\" w:dropCap=\"margin\" w:h=\"500\" "
                            L"w:hAnchor=\"margin\" w:hRule=\"exact\""
                            L" w:hSpace=\"11\" w:lines=\"3\" w:vAnchor=\"page\" w:vSpace=\"10\" w:w=\"2000\" "
                            L"w:wrap=\"notBeside\""
                            L" w:x=\"1440\" w:xAlign=\"outside\" w:y=\"-20\" w:yAlign=\"top\" />"},
                           {L"<w:framePr/>", L"<w:framePr />"},
                       });
}

TEST(ParagraphValues, SingleValues)
{
    RunCases<CJc>(L"w:jc", {{L"<w:jc w:val=\"justify\"/>", L"<w:jc w:val=\"left\" />"},
                            {L"<w:jc w:val=\"end\"/>", L"<w:jc w:val=\"end\" />"},
                            {L"<w:jc w:val=\"right\"/>", L"<w:jc w:val=\"right\" />"}});
    RunCases<CTextAlignment>(L"w:textAlignment", {{L"<w:textAlignment/>", L"<w:textAlignment />"},
                                                  {L"<w:textAlignment w:val=\"baseline\"/>",
                                                   L"<w:textAlignment w:val=\"baseline\" />"}});
    RunCases<CTextboxTightWrap>(L"w:textboxTightWrap", {{L"<w:textboxTightWrap w:val=\"all\"/>",
                                                         L"<w:textboxTightWrap w:val=\"none\" />"}});
}

TEST(ParagraphValues, TabStop)
{
    RunCases<CTabStop>(
        L"w:tab",
        {
            {L"<w:tab w:pos=\"720\" w:val=\"left\" w:leader=\"dot\"/>",
             L"<w:tab w:leader=\"dot\" w:pos=\"720\" w:val=\"left\" />"},
            {L"<w:tab w:val=\"foo\" w:pos=\"720\"/>", L"<w:tab w:pos=\"720\" w:val=\"clear\" />"},
            {L"<w:tab w:val=\"Left\"/>", L"<w:tab w:val=\"clear\" />"},
            {L"<w:tab w:leader=\"dashes\" w:pos=\"-360\"/>", L"<w:tab w:leader=\"none\" w:pos=\"-360\" />"},
            {L"<w:tab/>", L"<w:tab />"},
        });
}

TEST(ParagraphValues, HugeNumbersStayDefined)
{
    // Saturated or clamped, never an out-of-range conversion.
    for (const wchar_t* number : {L"1e20", L"-1e20", L"99999999999999999999", L"1e308", L"nan", L"inf"}) {
        const std::wstring fragment = std::wstring(L"<w:ind w:start=\"") + number + L"\" w:firstLine=\"" +
                                      number + L"\" w:startChars=\"" + number + L"\"/>";
        std::unique_ptr<CInd> ind;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(fragment, ind));
        const std::wstring text = ind->ToString();
        EXPECT_NE(text.find(L"w:start=\""), std::wstring::npos);
        std::unique_ptr<CSpacing> spacing;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(
            std::wstring(L"<w:spacing w:line=\"") + number + L"\" w:before=\"" + number + L"\"/>", spacing));
        EXPECT_FALSE(spacing->ToString().empty());
    }
}

TEST(ParagraphValues, MergeIsAttributeByAttribute)
{
    CInd first, second;
    first.m_oStart = std::wstring(L"720");
    first.m_oFirstLine = std::wstring(L"360");
    second.m_oHanging = std::wstring(L"200");
    const CInd ind = CInd::Merge(first, second);
    EXPECT_EQ(ind.ToString(), L"w:firstLine=\"360\" w:hanging=\"200\" w:start=\"720\" ");

    CSpacing a, b;
    a.m_oAfter = std::wstring(L"0");
    a.m_oBefore = std::wstring(L"0");
    a.m_oLine = std::wstring(L"240");
    a.m_oLineRule = std::wstring(L"auto");
    b.m_oBefore = std::wstring(L"120");
    b.m_oLine = std::wstring(L"300");
    const CSpacing spacing = CSpacing::Merge(a, b);
    // A line from the second keeps the rule of the first.
    EXPECT_EQ(spacing.ToString(), L"w:after=\"0\" w:before=\"120\" w:line=\"300\" w:lineRule=\"auto\" ");
    EXPECT_EQ(a.ToString(), L"w:after=\"0\" w:before=\"0\" w:line=\"240\" w:lineRule=\"auto\" ");
    EXPECT_EQ(b.ToString(), L"w:before=\"120\" w:line=\"300\" ");
}

} // namespace
