// The paragraph owns its properties as the typed set: both readers fill it,
// it is written first in schema order, and children of other namespaces
// stay.
#include "PropertyTestSupport.h"

#include "ooxml/word/Paragraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using OOX::Logic::CParagraph;

const std::wstring kParagraph =
    L"<w:p><w:r><w:t>x</w:t></w:r><w:pPr><w:rPr><w:b/></w:rPr><w14:foo w14:val=\"1\"/>"
    L"<w:numPr><w:ilvl w:val=\"2\"/><w:numId w:val=\"7\"/></w:numPr><w:pStyle w:val=\"List\"/></w:pPr></w:p>";

TEST(ParagraphModel, PropertiesAreTypedOnBothRoads)
{
    const CParagraph read[] = {DorvexTest::PullAs<CParagraph>(kParagraph),
                               DorvexTest::FromNodeAs<CParagraph>(kParagraph)};
    for (const CParagraph& paragraph : read) {
        ASSERT_TRUE(paragraph.m_oParagraphProperty.IsInit());
        const auto& properties = *paragraph.m_oParagraphProperty;
        ASSERT_TRUE(properties.m_oPStyle.IsInit() && properties.m_oPStyle->m_oVal.IsInit());
        EXPECT_EQ(*properties.m_oPStyle->m_oVal, L"List");
        ASSERT_TRUE(properties.m_oNumPr.IsInit() && properties.m_oNumPr->m_oNumID.IsInit() &&
                    properties.m_oNumPr->m_oNumID->m_oVal.IsInit());
        EXPECT_EQ(properties.m_oNumPr->m_oNumID->m_oVal->GetValue(), 7);
        EXPECT_TRUE(properties.m_oRPr.IsInit());
        EXPECT_EQ(properties.m_arrExtensions.size(), 1u);
    }
}

TEST(ParagraphModel, PropertiesWrittenFirstInSchemaOrderWithExtensionsKept)
{
    EXPECT_TRUE(DorvexTest::RoundTrip<CParagraph>(
        kParagraph,
        L"<w:p><w:pPr><w:pStyle w:val=\"List\"/><w:numPr><w:ilvl w:val=\"2\"/><w:numId "
        L"w:val=\"7\"/></w:numPr>"
        L"<w14:foo w14:val=\"1\"/><w:rPr><w:b w:val=\"true\"/></w:rPr></w:pPr><w:r><w:t>x</w:t></w:r></w:p>",
        DorvexTest::ElementXml()));
}

// A paragraph read, and a copy of it, keep no room for children they do not
// have: a document holds its paragraphs for as long as it is open.
TEST(ParagraphModel, ChildListsKeepNoSpareRoom)
{
    std::wstring xml = L"<w:p>";
    for (int i = 0; i < 5; ++i)
        xml += L"<w:r><w:t>x</w:t></w:r>";
    xml += L"</w:p>";
    std::unique_ptr<CParagraph> read;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(xml, read));
    ASSERT_TRUE(read);
    const CParagraph copy(*read);
    const CParagraph* const paragraphs[] = {read.get(), &copy};
    for (const CParagraph* paragraph : paragraphs) {
        ASSERT_EQ(5u, paragraph->items.size());
        EXPECT_EQ(paragraph->items.size(), paragraph->items.capacity());
    }
}

} // namespace
