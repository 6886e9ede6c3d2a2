// The spreadsheet element base: a class described by its schema reads the
// SpreadsheetML main namespace whatever the prefix or the conformance class
// (Transitional or Strict) and writes it with the "x" prefix.
#include "ooxml/sheet/SheetElement.h"

#include "../SchemaRoundTrip.h"
#include "common/WideString.h"
#include "ooxml/types/ElementXml.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using OOX::ENamespace;

class CSampleChild : public OOX::Spreadsheet::CSheetElement<CSampleChild>
{
public:
    static constexpr const wchar_t* kLocalName = L"selection";
    static constexpr OOX::EElementType kType = OOX::et_Unknown;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"activeCell", &CSampleChild::m_sActiveCell);
    }

    NSCommon::nullable_string m_sActiveCell;
};

class CSample : public OOX::Spreadsheet::CSheetElement<CSample>
{
public:
    static constexpr const wchar_t* kLocalName = L"pane";
    static constexpr OOX::EElementType kType = OOX::et_Unknown;

    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"topLeftCell", &CSample::m_sTopLeftCell);
        v.Attribute(ENamespace::R, L"id", &CSample::m_sId);
        v.Child(OOX::Spreadsheet::kSheetNamespace, L"selection", &CSample::m_oSelection);
        v.Unknown(&CSample::m_arrUnknown);
    }

    NSCommon::nullable_string m_sTopLeftCell;
    NSCommon::nullable_string m_sId;
    NSCommon::nullable<CSampleChild> m_oSelection;
    std::vector<OOX::Logic::CRawElement> m_arrUnknown;
};

TEST(SchemaClasses, Spreadsheet)
{
    DorvexTest::ExpectSchemaRoundTrips<CSample, CSampleChild>();
}

TEST(SheetElement, ReadsEveryFormOfTheMainNamespace)
{
    const std::string transitional = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string strict = "http://purl.oclc.org/ooxml/spreadsheetml/main";
    const std::string r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string strictR = "http://purl.oclc.org/ooxml/officeDocument/relationships";
    // Each with the text its unknown child is kept as: with the
    // declaration it needs, in the form it was read.
    const std::pair<std::string, std::wstring> inputs[] = {
        // The usual form: the default namespace.
        {"<pane xmlns=\"" + transitional + "\" xmlns:r=\"" + r +
             "\" topLeftCell=\"B2\" r:id=\"rId1\"><selection activeCell=\"C3\"/><extLst/></pane>",
         L"<extLst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>"},
        {"<s:pane xmlns:s=\"" + transitional + "\" xmlns:rel=\"" + r +
             "\" topLeftCell=\"B2\" rel:id=\"rId1\"><s:selection activeCell=\"C3\"/><s:extLst/></s:pane>",
         L"<s:extLst xmlns:s=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>"},
        {"<pane xmlns=\"" + strict + "\" xmlns:r=\"" + strictR +
             "\" topLeftCell=\"B2\" r:id=\"rId1\"><selection activeCell=\"C3\"/><extLst/></pane>",
         L"<extLst xmlns=\"http://purl.oclc.org/ooxml/spreadsheetml/main\"/>"},
    };
    for (const auto& [input, unknown] : inputs) {
        SCOPED_TRACE(input);
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(NSCommon::Utf8ToWide(input)));
        ASSERT_TRUE(reader.ReadNextElement());
        CSample sample;
        sample.fromXML(reader);
        ASSERT_TRUE(sample.m_sTopLeftCell.IsInit());
        EXPECT_EQ(*sample.m_sTopLeftCell, L"B2");
        ASSERT_TRUE(sample.m_sId.IsInit());
        EXPECT_EQ(*sample.m_sId, L"rId1");
        ASSERT_TRUE(sample.m_oSelection.IsInit());
        EXPECT_EQ(*sample.m_oSelection->m_sActiveCell, L"C3");
        // Written with the conventional prefixes, the unknown child as kept.
        ASSERT_EQ(sample.m_arrUnknown.size(), 1u);
        EXPECT_EQ(sample.toXML(),
                  L"<x:pane topLeftCell=\"B2\" r:id=\"rId1\"><x:selection activeCell=\"C3\"/>" + unknown +
                      L"</x:pane>");
    }
}

TEST(SheetElement, OtherNamespacesAreNotTheSpreadsheetOne)
{
    // An unprefixed "id" is not the relationship id, and an element of
    // another namespace is not a modelled child.
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(
        L"<pane xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"rId1\">"
        L"<selection xmlns=\"urn:other\"/></pane>"));
    ASSERT_TRUE(reader.ReadNextElement());
    CSample sample;
    sample.fromXML(reader);
    EXPECT_FALSE(sample.m_sId.IsInit());
    EXPECT_FALSE(sample.m_oSelection.IsInit());
    EXPECT_EQ(sample.m_arrUnknown.size(), 1u);
}

} // namespace
