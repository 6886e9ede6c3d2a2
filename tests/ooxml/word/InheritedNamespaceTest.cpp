// A WordprocessingML element read from the node tree keeps its meaning when
// its prefix is declared only above it, whatever that prefix is.
#include "common/XmlNode.h"
#include "ooxml/word/FontTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const std::wstring kMain = L"http://schemas.openxmlformats.org/wordprocessingml/2006/main";

TEST(InheritedNamespaces, FontReadFromNodeWhosePrefixIsDeclaredOnTheRoot)
{
    struct Case
    {
        const char* what;
        std::wstring xml; // a font table with one font, its first child
    };
    const Case cases[] = {
        {"conventional prefix",
         L"<w:fonts xmlns:w=\"" + kMain +
             L"\"><w:font w:name=\"Liberation Serif\"><w:altName w:val=\"Times\"/><w:family w:val=\"roman\"/>"
             L"</w:font></w:fonts>"},
        {"another prefix", L"<ns0:fonts xmlns:ns0=\"" + kMain +
                               L"\"><ns0:font ns0:name=\"Liberation Serif\"><ns0:altName ns0:val=\"Times\"/>"
                               L"<ns0:family ns0:val=\"roman\"/></ns0:font></ns0:fonts>"},
        {"default namespace for elements",
         L"<fonts xmlns=\"" + kMain + L"\" xmlns:ns0=\"" + kMain +
             L"\"><font ns0:name=\"Liberation Serif\"><altName ns0:val=\"Times\"/><family ns0:val=\"roman\"/>"
             L"</font></fonts>"},
        {"w bound elsewhere on the root",
         L"<ns0:fonts xmlns:ns0=\"" + kMain +
             L"\" xmlns:w=\"urn:other\"><ns0:font ns0:name=\"Liberation Serif\"><ns0:altName "
             L"ns0:val=\"Times\"/>"
             L"<w:family w:val=\"no\"/><ns0:family ns0:val=\"roman\"/></ns0:font></ns0:fonts>"},
    };
    for (const auto& c : cases) {
        XmlUtils::CXmlNode root;
        ASSERT_TRUE(root.FromXmlString(c.xml)) << c.what;
        XmlUtils::CXmlNodeList fonts;
        ASSERT_TRUE(root.GetChilds(fonts)) << c.what;
        OOX::CFont font;
        font.fromXML(fonts[0]);
        EXPECT_EQ(font.m_oName.m_sValue, L"Liberation Serif") << c.what;
        ASSERT_TRUE(font.m_oAltName.IsInit()) << c.what;
        EXPECT_EQ(font.m_oAltName->m_oVal.get_value_or(L""), L"Times") << c.what;
        ASSERT_TRUE(font.m_oFamily.IsInit()) << c.what;
        EXPECT_EQ(font.m_oFamily->m_oVal.get_value_or(L""), L"roman") << c.what;
    }
}

} // namespace
