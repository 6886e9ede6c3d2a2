#include "ooxml/types/AttributeRead.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A small element with one attribute of each member kind.
struct CProbe
{
    explicit CProbe(XmlUtils::CXmlLiteReader& reader)
    {
        OOX::ReadAttributesByMeaning(reader, [this](auto&& f) { ForEachMember(f); });
        if (!reader.IsEmptyElement())
            reader.SkipToElementEnd();
    }
    explicit CProbe(const XmlUtils::CXmlNode& node)
    {
        OOX::ReadAttributesByMeaning(node, [this](auto&& f) { ForEachMember(f); });
    }
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"val", m_oVal);
        f(OOX::ENamespace::None, L"flipH", m_oFlipH);
        f(OOX::ENamespace::R, L"id", m_sId);
    }
    std::wstring toXML() const
    {
        std::wstring out = L"<w:probe";
        if (m_oVal.IsInit())
            OOX::WriteAttributeAfterBlank(out, L"w:val", m_oVal->ToString());
        OOX::WriteAttributeAfterBlank(out, L"flipH", m_oFlipH.ToString());
        if (m_sId.IsInit())
            OOX::WriteAttributeAfterBlank(out, L"r:id", *m_sId);
        return out + L"/>";
    }

    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oVal;
    SimpleTypes::COnOff<> m_oFlipH;
    NSCommon::nullable_string m_sId;
};

TEST(AttributeRead, BothRoadsFillTheSameMembers)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"<w:probe/>", L"<w:probe flipH=\"false\"/>"},
        {L"<w:probe w:val=\"12\" flipH=\"1\" r:id=\"rId1\"/>",
         L"<w:probe w:val=\"12\" flipH=\"true\" r:id=\"rId1\"/>"},
        // Matched by namespace: a bare name is not the w: one.
        {L"<w:probe val=\"7\" w:flipH=\"1\"/>", L"<w:probe flipH=\"false\"/>"},
        // Present but empty or unparsable: the attribute was there.
        {L"<w:probe w:val=\"\" r:id=\"\"/>", L"<w:probe w:val=\"0\" flipH=\"false\" r:id=\"\"/>"},
        // Plain text in the model, escaped once on the way out.
        {L"<w:probe r:id=\"a&amp;&lt;&quot;b\"/>", L"<w:probe flipH=\"false\" r:id=\"a&amp;&lt;&quot;b\"/>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DorvexTest::RoundTrip<CProbe>(c.in, c.out, DorvexTest::ElementXml())) << c.in;
}

TEST(AttributeRead, BothRoadsMatchByNamespaceNotPrefix)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"<w:probe xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" x:val=\"7\"/>",
         L"<w:probe w:val=\"7\" flipH=\"false\"/>"},
        // Strict documents mean the same.
        {L"<w:probe xmlns:s=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" s:val=\"3\"/>",
         L"<w:probe w:val=\"3\" flipH=\"false\"/>"},
        // The conventional prefix bound elsewhere is another attribute.
        {L"<w:probe xmlns:r=\"urn:other\" r:id=\"x\"/>", L"<w:probe flipH=\"false\"/>"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DorvexTest::RoundTrip<CProbe>(c.in, c.out, DorvexTest::ElementXml())) << c.in;
}

TEST(AttributeRead, NodeAttributeLeavesAbsentMembersAlone)
{
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(
        node.FromXmlString(L"<e xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                           L"w:val=\"5\"/>"));
    NSCommon::nullable<SimpleTypes::CDecimalNumber<>> val, other;
    SimpleTypes::CDecimalNumber<9> inPlace;
    EXPECT_TRUE(OOX::ReadAttributeBase(node, OOX::ENamespace::W, L"val", val));
    EXPECT_FALSE(OOX::ReadAttributeBase(node, OOX::ENamespace::W, L"other", other));
    EXPECT_FALSE(OOX::ReadAttributeBase(node, OOX::ENamespace::W, L"size", inPlace));
    ASSERT_TRUE(val.IsInit());
    EXPECT_EQ(val->GetValue(), 5);
    EXPECT_FALSE(other.IsInit());
    EXPECT_EQ(inPlace.GetValue(), 9);
}

} // namespace
