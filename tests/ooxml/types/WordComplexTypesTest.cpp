#include "ooxml/types/WordComplexTypes.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ComplexTypes::Word;
using DorvexTest::AttributeElement;
using DorvexTest::RoundTrip;

TEST(WordComplexTypes, RelationshipReferenceRoundTrips)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"<w:headerReference r:id=\"rId7\"/>", L"<w:headerReference r:id=\"rId7\"/>"},
        {L"<w:headerReference r:id=\"a&amp;b\"/>", L"<w:headerReference r:id=\"a&amp;b\"/>"},
        {L"<w:headerReference id=\"rId3\" w:id=\"rId4\"/>", L"<w:headerReference/>"},
        {L"<w:headerReference r:id=\"\"/>", L"<w:headerReference r:id=\"\"/>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(RoundTrip<CRel>(c.in, c.out, AttributeElement(L"w:headerReference")));
    // Names mean their namespace, whatever prefix a producer chose.
    EXPECT_TRUE(
        RoundTrip<CRel>(L"<w:headerReference "
                        L"xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                        L" rel:id=\"rId2\"/>",
                        L"<w:headerReference r:id=\"rId2\"/>", AttributeElement(L"w:headerReference")));
}

// What the owners of these types rely on when they read and write them.
TEST(WordComplexTypes, ReadingEdgeCases)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    // w:rFonts: both a name and a theme; the complex-script theme is "cstheme".
    const Case fonts[] = {
        {L"<w:rFonts w:ascii=\"Arial\" w:asciiTheme=\"minorHAnsi\"/>",
         L"<w:rFonts w:ascii=\"Arial\" w:asciiTheme=\"minorHAnsi\"/>"},
        {L"<w:rFonts w:csTheme=\"minorBidi\"/>", L"<w:rFonts/>"},
    };
    for (const auto& c : fonts)
        EXPECT_TRUE(RoundTrip<CFonts>(c.in, c.out, AttributeElement(L"w:rFonts")));

    EXPECT_TRUE(RoundTrip<CLanguage>(L"<w:lang w:eastAsia=\"ja-JP\"/>", AttributeElement(L"w:lang")));
    EXPECT_TRUE(RoundTrip<CShading>(L"<w:shd/>", AttributeElement(L"w:shd")));
    // A theme colour under a prefix bound elsewhere is another attribute.
    EXPECT_TRUE(RoundTrip<CColor>(L"<w:color xmlns:x=\"urn:x\" w:val=\"FF0000\" x:themeColor=\"accent1\"/>",
                                  L"<w:color w:val=\"FF0000\"/>", AttributeElement(L"w:color")));
    // Children of an attribute-only element are passed over; the reader ends
    // on its end tag (RoundTrip checks the position).
    EXPECT_TRUE(RoundTrip<CColor>(L"<w:color w:val=\"00FF00\"><w:b/>text</w:color>",
                                  L"<w:color w:val=\"00FF00\"/>", AttributeElement(L"w:color")));
}

TEST(WordComplexTypes, UnparsableValueStillMarksThePresence)
{
    std::unique_ptr<CShading> shading;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(L"<w:shd w:val=\"no-such-pattern\"/>", shading));
    EXPECT_TRUE(shading->m_oVal.IsInit());
    EXPECT_FALSE(shading->m_oFill.IsInit());
}

TEST(WordComplexTypes, DefaultsBeforeReading)
{
    const CShading shading;
    EXPECT_FALSE(shading.m_oColor.IsInit());
    EXPECT_FALSE(shading.m_oVal.IsInit());
    EXPECT_FALSE(CRel().m_oId.IsInit());
}

TEST(WordComplexTypes, FormFieldNameKeepsItsFirst65Characters)
{
    const std::wstring name(70, L'n');
    std::unique_ptr<CFFName> field;
    ASSERT_TRUE(DorvexTest::ReadFromNode(L"<w:name w:val=\"" + name + L"\"/>", field));
    ASSERT_TRUE(field->m_oVal.IsInit());
    EXPECT_EQ(field->m_oVal->ToString(), name.substr(0, 65));
}

} // namespace
