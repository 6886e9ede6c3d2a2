#include "ooxml/word/SectionComplexTypes.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ComplexTypes::Word;

// The attribute text, read through the pull reader or from a node.
template <class T> std::wstring ViaReader(const std::wstring& fragment)
{
    std::unique_ptr<T> value;
    EXPECT_TRUE(DorvexTest::ReadFromPullReader(fragment, value));
    return value ? value->ToString() : L"<not read>";
}

template <class T> std::wstring ViaNode(const std::wstring& fragment)
{
    std::unique_ptr<T> value;
    EXPECT_TRUE(DorvexTest::ReadFromNode(fragment, value));
    return value ? value->ToString() : L"<not read>";
}

struct Row
{
    const char* what;
    std::wstring (*viaReader)(const std::wstring&);
    std::wstring (*viaNode)(const std::wstring&);
    std::wstring xml;
    std::wstring expected;
};

template <class T> Row Case(const char* what, std::wstring xml, std::wstring expected)
{
    return Row{what, &ViaReader<T>, &ViaNode<T>, std::move(xml), std::move(expected)};
}

const Row kRows[] = {
    Case<CPageSz>("page size writes h, orient, w",
                  L"<w:pgSz w:w=\"12240\" w:h=\"15840\" w:orient=\"landscape\"/>",
                  L"w:h=\"15840\" w:orient=\"landscape\" w:w=\"12240\" "),
    Case<CPageSz>("empty page size", L"<w:pgSz/>", L""),
    Case<CPageSz>("other letter case is not read", L"<w:pgSz w:W=\"100\" w:code=\"9\"/>", L"w:code=\"9\" "),
    Case<CPageMar>("margins keep their unit",
                   L"<w:pgMar w:left=\"1in\" w:right=\"1440\" w:top=\"-720\" w:gutter=\"2.5cm\"/>",
                   L"w:gutter=\"70.866142pt\" w:left=\"72.000000pt\" w:right=\"1440\" w:top=\"-720\" "),
    Case<CColumn>("column writes twips, width first", L"<w:col w:space=\"720\" w:w=\"1in\"/>",
                  L"w:w=\"1440\" w:space=\"720\" "),
    Case<CColumn>("unknown attributes around a known one", L"<w:col w:x=\"1\" w:w=\"100\" w:y=\"2\"/>",
                  L"w:w=\"100\" "),
    Case<CPageBorder>("page border on/off as digits",
                      L"<w:left w:frame=\"true\" w:shadow=\"off\" w:color=\"ff0000\" w:val=\"single\"/>",
                      L"w:color=\"FF0000\" w:frame=\"1\" w:shadow=\"0\" w:val=\"single\" "),
    Case<CPageBorder>("auto colour and theme shade",
                      L"<w:right w:color=\"auto\" w:themeShade=\"bf\" w:themeTint=\"B\"/>",
                      L"w:color=\"auto\" w:themeShade=\"BF\" w:themeTint=\"00\" "),
    Case<CTopPageBorder>("top border: r:id, corners, then val",
                         L"<w:top w:val=\"apples\" r:topLeft=\"rId2\" r:id=\"rId1\"/>",
                         L"r:id=\"rId1\" r:topLeft=\"rId2\" w:val=\"apples\" "),
    Case<CBottomPageBorder>("bottom border: corners first",
                            L"<w:bottom w:sz=\"4\" r:bottomRight=\"rId4\" r:bottomLeft=\"rId3\"/>",
                            L"r:bottomLeft=\"rId3\" r:bottomRight=\"rId4\" w:sz=\"4\" "),
    Case<CPageBorder>("relationship id with an ampersand", L"<w:left r:id=\"a&amp;b\"/>",
                      L"r:id=\"a&amp;b\" "),
    Case<CPageBorder>("empty relationship id", L"<w:left r:id=\"\"/>", L"r:id=\"\" "),
    Case<CPaperSource>("paper source", L"<w:paperSrc w:other=\"2\" w:first=\"1\"/>",
                       L"w:first=\"1\" w:other=\"2\" "),
    Case<CDocGrid>("document grid with an end tag", L"<w:docGrid w:linePitch=\"360\"></w:docGrid>",
                   L"w:linePitch=\"360\" "),
    Case<CDocGrid>("document grid",
                   L"<w:docGrid w:type=\"lines\" w:charSpace=\"-2048\" w:linePitch=\"360\"/>",
                   L"w:charSpace=\"-2048\" w:linePitch=\"360\" w:type=\"lines\" "),
    Case<CLineNumber>("line numbers with a unit",
                      L"<w:lnNumType w:restart=\"newPage\" w:distance=\"0.5in\" w:countBy=\"5\"/>",
                      L"w:countBy=\"5\" w:distance=\"36.000000pt\" w:restart=\"newPage\" "),
    Case<CLineNumber>("line numbers in twips", L"<w:lnNumType w:distance=\"720\" w:start=\"0\"/>",
                      L"w:distance=\"720\" w:start=\"0\" "),
    Case<CPageNumber>("page numbers",
                      L"<w:pgNumType w:start=\"3\" w:fmt=\"roman\" w:chapSep=\"period\" w:chapStyle=\"1\"/>",
                      L"w:chapSep=\"period\" w:chapStyle=\"1\" w:fmt=\"none\" w:start=\"3\" "),
    Case<CNumFmt>("number format text first", L"<w:numFmt w:val=\"decimal\" w:format=\"1, 2 ,3\"/>",
                  L"w:format=\"1, 2 ,3\" w:val=\"decimal\" "),
    Case<CNumFmt>("format text escaped", L"<w:numFmt w:format=\"a&amp;&quot;b\"/>",
                  L"w:format=\"a&amp;&quot;b\" "),
    Case<CHdrFtrRef>("reference writes r:id first", L"<w:headerReference w:type=\"first\" r:id=\"rId7\"/>",
                     L"r:id=\"rId7\" w:type=\"first\" "),
    Case<CRel>("printer settings", L"<w:printerSettings r:id=\"rId&amp;9\"/>", L"r:id=\"rId&amp;9\" "),
    Case<CRel>("id without prefix is not read", L"<w:printerSettings id=\"rId9\"/>", L""),
    Case<CDecimalNumber>("decimal", L"<w:numStart w:val=\"4\"/>", L"w:val=\"4\" "),
    Case<CNumRestart>("restart", L"<w:numRestart w:val=\"eachSect\"/>", L"w:val=\"eachSect\" "),
    Case<CFtnPos>("footnote position after another attribute", L"<w:pos w:x=\"1\" w:val=\"beneathText\"/>",
                  L"w:val=\"beneathText\" "),
    Case<CEdnPos>("endnote position has no beneathText", L"<w:pos w:val=\"beneathText\"/>",
                  L"w:val=\"sectEnd\" "),
    Case<CSectType>("section type without attributes", L"<w:type/>", L""),
    Case<CSectType>("section type", L"<w:type w:val=\"evenPage\"/>", L"w:val=\"evenPage\" "),
    Case<CTextDirection>("short text direction", L"<w:textDirection w:val=\"lr\"/>", L"w:val=\"btLr\" "),
    Case<CVerticalJc>("vertical alignment", L"<w:vAlign w:val=\"both\"/>", L"w:val=\"both\" "),
    Case<COnOff2>("title page without val", L"<w:titlePg/>", L"w:val=\"true\" "),
    Case<COnOff2>("title page 0", L"<w:titlePg w:val=\"0\"/>", L"w:val=\"false\" "),
};

class SectionComplexTypeRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(SectionComplexTypeRows, BothReadersWriteTheSameAttributes)
{
    const Row& row = GetParam();
    EXPECT_EQ(row.expected, row.viaReader(row.xml)) << row.what << " (pull reader)";
    EXPECT_EQ(row.expected, row.viaNode(row.xml)) << row.what << " (node)";
}

INSTANTIATE_TEST_SUITE_P(Section, SectionComplexTypeRows, ::testing::ValuesIn(kRows));

TEST(SectionComplexTypes, OtherPrefixForTheSameNamespaceIsRead)
{
    const std::wstring fragment =
        L"<x:pgSz xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"x:w=\"100\"/>";
    EXPECT_EQ(L"w:w=\"100\" ", ViaReader<CPageSz>(fragment));
}

TEST(SectionComplexTypes, CopiesAreDeep)
{
    auto border = std::make_unique<CTopPageBorder>();
    border->m_oTopLeft = std::wstring(L"rId1");
    border->m_oColor = L"00FF00";
    CTopPageBorder copy(*border);
    border.reset();
    EXPECT_EQ(L"w:color=\"00FF00\" r:topLeft=\"rId1\" ", copy.ToString());
    const CTopPageBorder& alias = copy;
    copy = alias;
    EXPECT_EQ(L"w:color=\"00FF00\" r:topLeft=\"rId1\" ", copy.ToString());
}

} // namespace
