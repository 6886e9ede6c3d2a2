// The settings part of the packages written from the document binary: the
// settings collected from the binary and the ones every package gets, written
// together in the schema's order.
#include "common/XmlNode.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The qualified names of the root's children, in document order; empty when
// the text is not well-formed.
std::vector<std::wstring> RootChildren(const std::wstring& xml)
{
    std::vector<std::wstring> names;
    XmlUtils::CXmlNode root;
    XmlUtils::CXmlNodeList children;
    if (root.FromXmlString(xml) && root.GetNodes(L"*", children))
        for (const XmlUtils::CXmlNode& child : children)
            names.push_back(child.GetName());
    return names;
}

// What every package gets, in the order of the ECMA-376 schema's sequence of
// w:settings (written out by hand, not taken from the code).
const std::vector<std::wstring> kDefaults = {
    L"w:zoom",          L"w:characterSpacingControl", L"w:compat",       L"w:themeFontLang",
    L"w:shapeDefaults", L"w:decimalSymbol",           L"w:listSeparator"};

struct WriterCase
{
    const char* what;
    std::wstring added;
    std::vector<std::wstring> children;
    const wchar_t* contained; // a text the part holds
};

TEST(SettingsWriter, WritesAddedSettingsAndDefaultsInSchemaOrder)
{
    const WriterCase cases[] = {
        {"nothing added", L"", kDefaults, L"<o:idmap v:ext=\"edit\" data=\"1\"/>"},
        // What the binary's reader collects, in the order it writes them.
        {"the settings of the binary",
         L"<w:trackRevisions/><w:defaultTabStop w:val=\"708\"/><w:evenAndOddHeaders/>"
         L"<m:mathPr><m:mathFont m:val=\"Cambria Math\"/></m:mathPr>"
         L"<w:clrSchemeMapping w:bg1=\"light1\" w:t1=\"dark1\"/>",
         {L"w:zoom", L"w:trackRevisions", L"w:defaultTabStop", L"w:evenAndOddHeaders",
          L"w:characterSpacingControl", L"w:compat", L"m:mathPr", L"w:themeFontLang", L"w:clrSchemeMapping",
          L"w:shapeDefaults", L"w:decimalSymbol", L"w:listSeparator"},
         L"<m:mathFont m:val=\"Cambria Math\"/>"},
        {"an added setting replaces its default", L"<w:zoom w:percent=\"90\"/>", kDefaults,
         L"<w:zoom w:percent=\"90\"/>"},
        {"settings the model has no row for are kept, last",
         L"<w14:docId w14:val=\"1A2B3C4D\"/><w:defaultTabStop w:val=\"720\"/>",
         {L"w:zoom", L"w:defaultTabStop", L"w:characterSpacingControl", L"w:compat", L"w:themeFontLang",
          L"w:shapeDefaults", L"w:decimalSymbol", L"w:listSeparator", L"w14:docId"},
         L"w14:val=\"1A2B3C4D\""},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.what);
        OOX::Word::CDocxPackageWriter package(L"/nonexistent");
        package.m_settings.AddSetting(c.added);
        const std::wstring xml = package.m_settings.ToXml();
        EXPECT_EQ(RootChildren(xml), c.children);
        EXPECT_NE(xml.find(c.contained), std::wstring::npos) << std::string(xml.begin(), xml.end());
    }
}

TEST(SettingsWriter, AddedTextThatIsNotXmlGivesNoPart)
{
    OOX::Word::CDocxPackageWriter package(L"/nonexistent");
    package.m_settings.AddSetting(L"<w:zoom w:percent=\"90\">");
    EXPECT_TRUE(package.m_settings.ToXml().empty());
}

} // namespace
