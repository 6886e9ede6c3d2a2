// Paragraph and run properties taken from documents that pandoc and
// LibreOffice wrote (tools/fixtures/make_word_fixtures.sh): each fragment is
// read both ways and written back complete, in schema order, and reading the
// written text gives the same text again. The order is checked against
// python3-docx's element classes.
#include "../RoundTrip.h"
#include "SchemaOrder.h"
#include "ooxml/word/ParagraphProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using OOX::Logic::CParagraphProperty;
using OOX::Logic::CRunProperty;

std::vector<std::wstring> Fragments(const char* file)
{
    std::ifstream in(std::string(DORVEX_TEST_DATA) + "/word/" + file);
    std::vector<std::wstring> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.emplace_back(line.begin(), line.end()); // the fixtures are ASCII
    return lines;
}

// The schema's order, from python3-docx: the paragraph mark's revisions
// come before the run properties' base group, the revision record last.
std::map<std::wstring, int> ParagraphOrder()
{
    return DorvexTest::SchemaRanks("CT_PPr");
}

std::map<std::wstring, int> RunOrder()
{
    return DorvexTest::SchemaRanks("CT_RPr", {{L"w:ins"}, {L"w:del"}, {L"w:moveFrom"}, {L"w:moveTo"}},
                                   {L"w:rPrChange"});
}

std::vector<std::wstring> ChildNames(const std::wstring& xml)
{
    std::vector<std::wstring> names;
    const auto root = DorvexTest::Detail::Parse(xml);
    if (root && !root->m_children.empty())
        for (const auto& child : root->m_children.front()->m_children)
            names.push_back(child->m_name);
    return names;
}

template <class T>
void CheckFragment(const std::string& where, const std::wstring& fragment,
                   const std::map<std::wstring, int>& order)
{
    {
        std::unique_ptr<T> pulled, fromNode;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(fragment, pulled)) << where;
        ASSERT_TRUE(DorvexTest::ReadFromNode(fragment, fromNode)) << where;
        const std::wstring written = pulled->toXML();
        EXPECT_EQ(fromNode->toXML(), written) << where;

        // Complete: every child comes back, none is added.
        auto in = ChildNames(fragment), out = ChildNames(written);
        EXPECT_EQ(in.size(), out.size()) << where;
        std::sort(in.begin(), in.end());
        auto sortedOut = out;
        std::sort(sortedOut.begin(), sortedOut.end());
        EXPECT_EQ(in, sortedOut) << where;

        // Schema order.
        EXPECT_TRUE(DorvexTest::FollowsSchemaOrder(out, order)) << where;

        // Stable: what was written reads back to the same text.
        std::unique_ptr<T> again;
        ASSERT_TRUE(DorvexTest::ReadFromPullReader(written, again)) << where;
        EXPECT_EQ(again->toXML(), written) << where;
    }
}

void CheckFile(const char* file)
{
    const auto fragments = Fragments(file);
    ASSERT_GT(fragments.size(), 5u) << file;
    for (const auto& fragment : fragments) {
        const std::string where = std::string(file) + ": " + std::string(fragment.begin(), fragment.end());
        if (fragment.rfind(L"<w:pPr", 0) == 0)
            CheckFragment<CParagraphProperty>(where, fragment, ParagraphOrder());
        else
            CheckFragment<CRunProperty>(where, fragment, RunOrder());
    }
}

TEST(PropertyFixtures, Pandoc)
{
    CheckFile("pandoc_properties.txt");
}
TEST(PropertyFixtures, LibreOffice)
{
    CheckFile("libreoffice_properties.txt");
}

} // namespace
