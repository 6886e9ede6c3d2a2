#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/types/ElementXml.h"
#include "ooxml/types/WritingElement.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using OOX::ENamespace;

std::string Narrow(std::wstring_view text)
{
    return NSCommon::WideToUtf8(text);
}

TEST(NamespaceRegistry, EveryRowRoundTripsThroughEveryLookup)
{
    std::size_t rows = 0;
    for (const OOX::NamespaceInfo& row : OOX::NamespaceRegistry()) {
        SCOPED_TRACE(Narrow(row.prefix));
        ++rows;
        const ENamespace ns = OOX::NamespaceFromConventionalPrefix(row.prefix);
        EXPECT_EQ(row.ns, ns);
        EXPECT_EQ(row.transitional, OOX::NamespaceUri(ns));
        EXPECT_EQ(row.transitional, OOX::Logic::WellKnownNamespaceUri(row.prefix));
        EXPECT_EQ(ns, OOX::NamespaceFromUri(row.transitional));
        EXPECT_EQ(ns, OOX::NamespaceFromUtf8Uri(Narrow(row.transitional)));
        EXPECT_EQ(row.prefix, OOX::ConventionalPrefix(ns));
        if (!row.strict.empty()) {
            EXPECT_EQ(ns, OOX::NamespaceFromUri(row.strict));
            EXPECT_EQ(ns, OOX::NamespaceFromUtf8Uri(Narrow(row.strict)));
        }
    }
    // One row per enumerator besides None and Other.
    EXPECT_EQ(static_cast<std::size_t>(ENamespace::X) - 1, rows);
}

TEST(NamespaceRegistry, KnowsTheOfficeExtensionNamespaces)
{
    const wchar_t* const prefixes[] = {L"w14",    L"w15", L"w16cid", L"w16se", L"w16sdtdh", L"w16",
                                       L"w16cex", L"wps", L"wpg",    L"wpi",   L"wpc",      L"wp14",
                                       L"wne",    L"a14", L"cx",     L"aink",  L"am3d"};
    for (const wchar_t* prefix : prefixes) {
        const ENamespace ns = OOX::NamespaceFromConventionalPrefix(prefix);
        EXPECT_NE(ENamespace::Other, ns) << Narrow(prefix);
        EXPECT_FALSE(OOX::NamespaceUri(ns).empty()) << Narrow(prefix);
    }
}

struct LookupRow
{
    const wchar_t* text;
    ENamespace expected;
};

TEST(NamespaceRegistry, UnknownTextStaysUnknown)
{
    const LookupRow uris[] = {
        {L"", ENamespace::None},
        {L"urn:other", ENamespace::Other},
        {L"http://schemas.openxmlformats.org/wordprocessingml/2006/MAIN", ENamespace::Other},
        {L"http://schemas.microsoft.com/office/word/2012/wordml/", ENamespace::Other},
    };
    for (const LookupRow& row : uris) {
        EXPECT_EQ(row.expected, OOX::NamespaceFromUri(row.text)) << Narrow(row.text);
        EXPECT_EQ(row.expected, OOX::NamespaceFromUtf8Uri(Narrow(row.text))) << Narrow(row.text);
    }
    EXPECT_EQ(ENamespace::Other, OOX::NamespaceFromConventionalPrefix(L"ns0"));
    EXPECT_TRUE(OOX::Logic::WellKnownNamespaceUri(L"ns0").empty());
    EXPECT_TRUE(OOX::ConventionalPrefix(ENamespace::Other).empty());
    EXPECT_TRUE(OOX::NamespaceUri(ENamespace::None).empty());
}

TEST(NamespaceRegistry, OnlyModelledNamespacesAreUnderstood)
{
    const std::pair<ENamespace, bool> rows[] = {
        {ENamespace::W, true},     {ENamespace::W14, true},  {ENamespace::MC, true},
        {ENamespace::Wps, false},  {ENamespace::W15, false}, {ENamespace::Other, false},
        {ENamespace::None, false},
    };
    for (const auto& [ns, modelled] : rows)
        EXPECT_EQ(modelled, OOX::IsModelledNamespace(ns)) << static_cast<int>(ns);
}

TEST(NamespaceRegistry, DeclarationsComeFromTheRegistry)
{
    std::wstring out;
    OOX::AppendNamespaceDeclarations(out, {ENamespace::W, ENamespace::W15, ENamespace::Other});
    EXPECT_EQ(L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
              L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\"",
              out);
}

struct CaptureRow
{
    const char* name;
    const wchar_t* document; // the first child of the root is captured
    const wchar_t* expected;
};

// The captured text of the root's first child, and the name the reader gave it.
std::wstring Capture(const std::wstring& document, OOX::XmlName& name)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(document) || !reader.ReadNextElement() || !reader.ReadNextChildAtDepth(0))
        return L"(no element)";
    OOX::Logic::CRawElement raw;
    raw.fromXML(reader);
    name = raw.m_oName;
    return raw.m_sXml;
}

TEST(ElementCapture, KeepsCdataCommentsAndTheDeclarationsItNeeds)
{
    const CaptureRow rows[] = {
        {"CDATA kept as CDATA", L"<r><a><![CDATA[x < y & \"z\"]]></a></r>",
         L"<a><![CDATA[x < y & \"z\"]]></a>"},
        {"comment kept", L"<r><a>1<!-- note -->2</a></r>", L"<a>1<!-- note -->2</a>"},
        {"prefix bound outside declared",
         L"<r xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\">"
         L"<w15:x w15:v=\"1\"/></r>",
         L"<w15:x xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" w15:v=\"1\"/>"},
        {"unknown namespace kept by its URI",
         L"<r xmlns:q=\"urn:unknown\"><q:x><q:y q:a=\"&amp;\"/></q:x></r>",
         L"<q:x xmlns:q=\"urn:unknown\"><q:y q:a=\"&amp;\"/></q:x>"},
        {"declaration inside kept once", L"<r><q:x xmlns:q=\"urn:u\"><q:y/></q:x></r>",
         L"<q:x xmlns:q=\"urn:u\"><q:y/></q:x>"},
        {"default namespace bound outside", L"<r xmlns=\"urn:d\"><x>t</x></r>", L"<x xmlns=\"urn:d\">t</x>"},
        {"text escaped once", L"<r><a b=\"&quot;&#9;\">&lt;&amp;&gt;</a></r>",
         L"<a b=\"&quot;&#9;\">&lt;&amp;&gt;</a>"},
        {"declared URI escaped once", L"<r xmlns:q=\"urn:x&amp;y\"><q:x/></r>",
         L"<q:x xmlns:q=\"urn:x&amp;y\"/>"},
        {"inner declaration escaped once", L"<r><q:x xmlns:q=\"urn:x&amp;y\"/></r>",
         L"<q:x xmlns:q=\"urn:x&amp;y\"/>"},
    };
    for (const CaptureRow& row : rows) {
        OOX::XmlName name;
        EXPECT_EQ(row.expected, Capture(row.document, name)) << row.name;
        // The captured text stands on its own and captures to itself.
        EXPECT_EQ(row.expected, Capture(std::wstring(L"<r>") + row.expected + L"</r>", name)) << row.name;
    }
}

// The parser reports a mismatched end tag only once it gets that far, so the
// fault sits behind more than one read-ahead chunk of well-formed content.
TEST(ElementCapture, ReaderFaultInsideClosesWhatIsOpen)
{
    std::wstring items;
    for (int i = 0; i < 400; ++i)
        items += L"<i/>";
    OOX::XmlName name;
    const std::wstring captured = Capture(L"<r><a><b>" + items + L"<c>x</d></b></a></r>", name);
    EXPECT_EQ(L"<a><b><i/>", captured.substr(0, 10));
    // Every element opened is closed, innermost first.
    EXPECT_EQ(L"</b></a>", captured.substr(captured.size() - 8));
    EXPECT_EQ(captured, Capture(L"<r>" + captured + L"</r>", name));
}

TEST(ElementCapture, UnknownNamespaceIsOtherAndKnownExtensionIsNamed)
{
    OOX::XmlName name;
    Capture(L"<r xmlns:q=\"urn:unknown\"><q:x/></r>", name);
    EXPECT_TRUE(name.Is(ENamespace::Other, L"x"));
    Capture(L"<r xmlns:n=\"http://schemas.microsoft.com/office/word/2012/wordml\"><n:x/></r>", name);
    EXPECT_TRUE(name.Is(ENamespace::W15, L"x"));
}

} // namespace
