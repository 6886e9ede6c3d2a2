#include "ooxml/word/SectPr.h"

#include "../RoundTrip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using OOX::Logic::CSectionProperty;
using OOX::Logic::CSectPrChange;

std::wstring ReadFixture(const char* name)
{
    std::ifstream in(std::string(DORVEX_TEST_DATA) + "/sections/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string utf8 = bytes.str();
    EXPECT_FALSE(utf8.empty()) << name;
    return std::wstring(utf8.begin(), utf8.end()); // the fixtures are ASCII
}

// Indentation between tags is not content.
std::wstring WithoutIndentation(const std::wstring& xml)
{
    std::wstring out;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == L'>') {
            out += L'>';
            std::size_t j = i + 1;
            while (j < xml.size() &&
                   (xml[j] == L' ' || xml[j] == L'\n' || xml[j] == L'\r' || xml[j] == L'\t'))
                ++j;
            if (j == xml.size() || xml[j] == L'<')
                i = j - 1;
            continue;
        }
        out += xml[i];
    }
    while (!out.empty() && (out.back() == L'\n' || out.back() == L' '))
        out.pop_back();
    return out;
}

class SectionFixtures : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SectionFixtures, ReadAndWriteBackEveryAttributeInSchemaOrder)
{
    const std::wstring fragment = WithoutIndentation(ReadFixture(GetParam()));
    EXPECT_TRUE(DorvexTest::RoundTrip<CSectionProperty>(fragment, DorvexTest::ElementXml()));
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionFixtures,
                         ::testing::Values("complete.xml", "libreoffice.xml", "pandoc.xml",
                                           "extensions.xml"));

const std::wstring kW = L"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const std::wstring kW15 = L"http://schemas.microsoft.com/office/word/2012/wordml";

struct Row
{
    const char* what;
    std::wstring in;
    std::wstring out;
};

const Row kRows[] = {
    {"empty section", L"<w:sectPr/>", L"<w:sectPr/>"},
    {"children out of order come back in schema order",
     L"<w:sectPr><w:docGrid w:linePitch=\"360\"/><w:titlePg/><w:pgSz w:w=\"100\"/><w:type "
     L"w:val=\"continuous\"/>"
     L"<w:footerReference r:id=\"f1\" w:type=\"default\"/><w:headerReference r:id=\"h1\"/></w:sectPr>",
     L"<w:sectPr><w:headerReference r:id=\"h1\" /><w:footerReference r:id=\"f1\" w:type=\"default\" />"
     L"<w:type w:val=\"continuous\" /><w:pgSz w:w=\"100\" /><w:titlePg w:val=\"true\" />"
     L"<w:docGrid w:linePitch=\"360\" /></w:sectPr>"},
    {"references keep the order of each kind",
     L"<w:sectPr><w:headerReference r:id=\"h1\"/><w:footerReference r:id=\"f1\"/><w:headerReference "
     L"r:id=\"h2\"/>"
     L"<w:headerReference r:id=\"h3\"/></w:sectPr>",
     L"<w:sectPr><w:headerReference r:id=\"h1\" /><w:headerReference r:id=\"h2\" />"
     L"<w:headerReference r:id=\"h3\" /><w:footerReference r:id=\"f1\" /></w:sectPr>"},
    {"unknown child with content is kept whole, after the known ones",
     L"<w:sectPr><w:extLst><w:pgSz w:w=\"1\"/><w:x>t</w:x></w:extLst><w:vAlign w:val=\"bottom\"/></w:sectPr>",
     L"<w:sectPr><w:vAlign w:val=\"bottom\" /><w:extLst xmlns:w=\"" + kW +
         L"\"><w:pgSz w:w=\"1\"/><w:x>t</w:x></w:extLst></w:sectPr>"},
    {"extension child kept before the revision",
     L"<w:sectPr><w:sectPrChange w:id=\"1\"/><w15:footnoteColumns w:val=\"2\"/></w:sectPr>",
     L"<w:sectPr><w15:footnoteColumns xmlns:w=\"" + kW + L"\" xmlns:w15=\"" + kW15 +
         L"\" w:val=\"2\"/><w:sectPrChange w:id=\"1\"><w:sectPr/></w:sectPrChange></w:sectPr>"},
    {"revision keeps its inner section, which has no references",
     L"<w:sectPr><w:sectPrChange w:id=\"5\"><w:sectPr><w:headerReference r:id=\"h\"/><w:pgSz w:w=\"7\"/>"
     L"<w:sectPrChange w:id=\"6\"/></w:sectPr></w:sectPrChange></w:sectPr>",
     L"<w:sectPr><w:sectPrChange w:id=\"5\"><w:sectPr><w:pgSz w:w=\"7\" /></w:sectPr></w:sectPrChange>"
     L"</w:sectPr>"},
    {"revision without an inner section writes an empty one",
     L"<w:sectPr><w:sectPrChange w:id=\"5\"/></w:sectPr>",
     L"<w:sectPr><w:sectPrChange w:id=\"5\"><w:sectPr/></w:sectPrChange></w:sectPr>"},
    {"revision texts escaped, the date too",
     L"<w:sectPr><w:sectPrChange w:author=\"A&amp;&lt;&quot;\" w:date=\"d&amp;\" "
     L"qxuserid=\"u&amp;\"/></w:sectPr>",
     L"<w:sectPr><w:sectPrChange w:author=\"A&amp;&lt;&quot;\" w:date=\"d&amp;\" qxuserid=\"u&amp;\">"
     L"<w:sectPr/></w:sectPrChange></w:sectPr>"},
    {"title page from 0", L"<w:sectPr><w:titlePg w:val=\"0\"/></w:sectPr>",
     L"<w:sectPr><w:titlePg w:val=\"false\" /></w:sectPr>"},
};

class SectionRows : public ::testing::TestWithParam<Row>
{
};

TEST_P(SectionRows, WrittenExactly)
{
    const Row& row = GetParam();
    std::unique_ptr<CSectionProperty> fromReader, fromNode;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(row.in, fromReader)) << row.what;
    EXPECT_EQ(row.out, fromReader->toXML()) << row.what << " (pull reader)";
    ASSERT_TRUE(DorvexTest::ReadFromNode(row.in, fromNode)) << row.what;
    EXPECT_EQ(row.out, fromNode->toXML()) << row.what << " (node)";
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionRows, ::testing::ValuesIn(kRows));

TEST(SectPr, RepeatedChildKeepsTheLastOnBothEntries)
{
    const std::wstring in = L"<w:sectPr><w:pgSz w:w=\"1\"/><w:pgSz w:w=\"2\"/>"
                            L"<w:pgBorders><w:left w:sz=\"1\"/><w:left w:sz=\"2\"/></w:pgBorders></w:sectPr>";
    std::unique_ptr<CSectionProperty> fromReader, fromNode;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(in, fromReader));
    ASSERT_TRUE(DorvexTest::ReadFromNode(in, fromNode));
    EXPECT_EQ(L"w:w=\"2\" ", fromReader->m_oPgSz->ToString());
    EXPECT_EQ(L"w:sz=\"2\" ", fromReader->m_oPgBorders->m_oLeft->ToString());
    EXPECT_EQ(L"w:w=\"2\" ", fromNode->m_oPgSz->ToString());
    EXPECT_EQ(L"w:sz=\"2\" ", fromNode->m_oPgBorders->m_oLeft->ToString());
}

// Children outside the main namespace are not section properties; both
// entries keep them as they are.
TEST(SectPr, ChildrenWithoutNamespaceAreKeptNotRead)
{
    XmlUtils::CXmlNode node;
    ASSERT_TRUE(node.FromXmlString(L"<sectPr><pgSz/></sectPr>"));
    const std::unique_ptr<CSectionProperty> section = NSCommon::MakeFrom<CSectionProperty>(node);
    EXPECT_FALSE(section->m_oPgSz.IsInit());
    EXPECT_EQ(L"<w:sectPr><pgSz/></w:sectPr>", section->toXML());
}

TEST(SectPr, TypeCodes)
{
    EXPECT_EQ(OOX::et_Logic_SectionProperty, CSectionProperty().getType());
    EXPECT_EQ(OOX::et_Logic_SectPrChange, CSectPrChange().getType());
    EXPECT_EQ(OOX::et_Logic_Columns, OOX::Logic::CColumns().getType());
    EXPECT_EQ(OOX::et_Logic_EdnProps, OOX::Logic::CEdnProps().getType());
    EXPECT_EQ(OOX::et_Logic_FtnProps, OOX::Logic::CFtnProps().getType());
    EXPECT_EQ(OOX::et_Logic_PageBorders, OOX::Logic::CPageBorders().getType());
}

// Copy, assignment (to itself too, and from a section the target owns) and
// destruction; ASan reports any double free or use after free.
TEST(SectPr, CopiesAreDeepAndAssignmentIsSafe)
{
    const std::wstring complete = WithoutIndentation(ReadFixture("complete.xml"));
    std::unique_ptr<CSectionProperty> source;
    ASSERT_TRUE(DorvexTest::ReadFromPullReader(complete, source));
    const std::wstring written = source->toXML();

    CSectionProperty copy(*source);
    source.reset();
    EXPECT_EQ(written, copy.toXML());

    const CSectionProperty& alias = copy;
    copy = alias;
    EXPECT_EQ(written, copy.toXML());

    CSectionProperty assigned;
    assigned = copy;
    EXPECT_EQ(written, assigned.toXML());

    // The inner section of its own revision: still marked, so it writes no
    // references and no revision.
    assigned = *assigned.m_oSectPrChange->m_pProperties;
    EXPECT_TRUE(assigned.inRevision);
    EXPECT_FALSE(assigned.m_oSectPrChange.IsInit());
    EXPECT_EQ(L"<w:sectPr w:rsidR=\"00112233\"><w:type w:val=\"continuous\" /><w:pgSz w:h=\"16838\" "
              L"w:w=\"11906\" />"
              L"<w:cols w:space=\"708\"/><w:titlePg w:val=\"false\" /></w:sectPr>",
              assigned.toXML());

    CSectPrChange change(*copy.m_oSectPrChange);
    change = change;
    CSectPrChange moved(std::move(change));
    EXPECT_TRUE(moved.m_pProperties->inRevision);

    OOX::Logic::CColumns columns(*copy.m_oCols);
    columns = columns;
    OOX::Logic::CColumns columnsCopy(columns);
    columns.m_oColumns.clear();
    EXPECT_EQ(2u, columnsCopy.m_oColumns.size());

    NSCommon::nullable<OOX::Logic::CEdnProps> endnotes(*copy.m_oEndnotePr);
    {
        NSCommon::nullable<OOX::Logic::CEdnProps> endnotesCopy(endnotes);
    }
    ASSERT_TRUE(endnotes->m_oNumFmt.IsInit());
    OOX::Logic::CFtnProps footnotes(*copy.m_oFootnotePr);
    footnotes = footnotes;
    OOX::Logic::CPageBorders borders(*copy.m_oPgBorders);
    borders = borders;
    EXPECT_EQ(copy.m_oPgBorders->toXML(), borders.toXML());

    std::unique_ptr<OOX::WritingElement> base(new CSectionProperty(copy));
    base.reset();
}

} // namespace
