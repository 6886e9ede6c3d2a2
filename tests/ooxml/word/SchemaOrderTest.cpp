// Section properties and the styles part written in the schema's order, as
// python3-docx's element classes give it (SchemaOrder.h): the section
// fixtures, and the styles of packages LibreOffice and pandoc wrote, read
// through the part container and written back.
#include "SchemaOrder.h"
#include "../RoundTrip.h"
#include "PackageTestSupport.h"
#include "common/ArchiveHelper.h"
#include "common/Directory.h"
#include "common/XmlNode.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/SectPr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> ChildNames(const XmlUtils::CXmlNode& node)
{
    std::vector<std::wstring> names;
    XmlUtils::CXmlNodeList children;
    if (node.GetNodes(L"*", children))
        for (const XmlUtils::CXmlNode& child : children)
            names.push_back(child.GetName());
    return names;
}

TEST(SchemaOrder, SectionPropertiesFollowPythonDocx)
{
    // Header and footer references may interleave; they come first.
    const auto ranks = DorvexTest::SchemaRanks("CT_SectPr", {{L"w:headerReference", L"w:footerReference"}});
    // pandoc writes an empty w:sectPr; the other two have children.
    for (const char* name : {"complete.xml", "libreoffice.xml"}) {
        SCOPED_TRACE(name);
        const std::string text =
            DorvexTest::ReadText(DorvexTest::Wide(std::string(DORVEX_TEST_DATA) + "/sections/" + name));
        ASSERT_FALSE(text.empty());
        std::unique_ptr<OOX::Logic::CSectionProperty> section;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(DorvexTest::Wide(text), section));
        XmlUtils::CXmlNode written;
        ASSERT_TRUE(written.FromXmlString(DorvexTest::WrapFragment(section->toXML())));
        XmlUtils::CXmlNodeList roots;
        ASSERT_TRUE(written.GetNodes(L"*", roots));
        ASSERT_GT(roots.GetCount(), 0u);
        const std::vector<std::wstring> names = ChildNames(roots[0]);
        EXPECT_GT(names.size(), 3u);
        EXPECT_TRUE(DorvexTest::FollowsSchemaOrder(names, ranks));
    }
}

TEST(SchemaOrder, StylesPartFollowsPythonDocx)
{
    const auto partRanks = DorvexTest::SchemaRanks("CT_Styles");
    const auto styleRanks = DorvexTest::SchemaRanks("CT_Style");
    const std::wstring work = NSCommon::CreateUniqueFolder(NSCommon::GetTempFolder(), L"schema-order-");
    ASSERT_FALSE(work.empty());
    for (const char* name : {"libreoffice-parts.docx", "pandoc-parts.docx"}) {
        SCOPED_TRACE(name);
        const std::wstring source = work + L"/" + DorvexTest::Wide(name);
        const std::wstring written = source + L"-written";
        ASSERT_TRUE(NSCommon::CreateDirectories(source));
        CArchiveHelper archive;
        ASSERT_EQ(archive.UnpackToFolder(
                      DorvexTest::Wide(std::string(DORVEX_TEST_DATA) + "/word/parts/" + name), source),
                  0);
        OOX::CDocx docx;
        ASSERT_TRUE(docx.Read(OOX::CFilePath(source)));
        ASSERT_TRUE(docx.Write(OOX::CFilePath(written)));
        XmlUtils::CXmlNode styles;
        ASSERT_TRUE(styles.FromXmlFile(written + L"/word/styles.xml"));
        EXPECT_TRUE(DorvexTest::FollowsSchemaOrder(ChildNames(styles), partRanks));
        XmlUtils::CXmlNodeList children;
        ASSERT_TRUE(styles.GetNodes(L"*", children));
        int checked = 0;
        for (const XmlUtils::CXmlNode& style : children) {
            if (style.GetName() != L"w:style")
                continue;
            EXPECT_TRUE(DorvexTest::FollowsSchemaOrder(ChildNames(style), styleRanks))
                << DorvexTest::Narrow(style.GetAttribute(L"w:styleId"));
            ++checked;
        }
        EXPECT_GT(checked, 3);
    }
    NSCommon::DeleteDirectory(work, true);
}

} // namespace
