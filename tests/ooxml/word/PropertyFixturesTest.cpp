// Paragraph and run properties taken from documents that pandoc and
// LibreOffice wrote (tools/fixtures/make_word_fixtures.sh): each fragment is
// read both ways and written back complete, in schema order, and reading the
// written text gives the same text again.
#include "../RoundTrip.h"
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

// The position of each child name in the writing order.
std::map<std::wstring, int> ParagraphOrder()
{
    std::map<std::wstring, int> order;
    CParagraphProperty::ForEachChild([&](const wchar_t* local, auto) { order[std::wstring(L"w:") + local] = int(order.size()); });
    for (const wchar_t* last : {L"w:rPr", L"w:sectPr", L"w:pPrChange"})
        order[last] = int(order.size());
    return order;
}

std::map<std::wstring, int> RunOrder()
{
    std::map<std::wstring, int> order;
    CRunProperty::ForEachChild([&](OOX::ENamespace ns, const wchar_t* local, auto) {
        order[std::wstring(ns == OOX::ENamespace::M ? L"m:" : L"w:") + local] = int(order.size());
    });
    order[L"w:rPrChange"] = int(order.size());
    return order;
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

template <class T> void CheckFragment(const std::string& where, const std::wstring& fragment,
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
        int last = -1;
        for (const auto& name : out) {
            const auto it = order.find(name);
            ASSERT_NE(it, order.end()) << where;
            EXPECT_GT(it->second, last) << where;
            last = it->second;
        }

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

TEST(PropertyFixtures, Pandoc) { CheckFile("pandoc_properties.txt"); }
TEST(PropertyFixtures, LibreOffice) { CheckFile("libreoffice_properties.txt"); }

} // namespace
