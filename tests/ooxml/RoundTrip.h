#pragma once
// Round trips of element-model fragments, shared by the test executables of
// the OOXML libraries (header-only: include it as "../RoundTrip.h" or with
// the tests folder on the include path).
//
// A fragment such as <w:color w:val="FF0000"/> is read the two ways a part
// reader reads it: with the pull reader standing on its start tag, and from
// its node of the XML tree. Both times it stands under a root that declares
// the conventional prefixes, as in a real part. The object is written back
// and the text compared with the expected XML as XML: element names as
// written, attributes as sets, text exactly.
//
// The pull road also checks the reader position the parent's walk relies on:
// after the construction the next child of the root must be the sibling that
// follows the fragment.
#include "common/Nullable.h"
#include "common/XmlLiteReader.h"
#include "common/XmlNode.h"
#include "ooxml/types/WritingElement.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace DorvexTest {

// The element after the fragment; the pull road must end just before it.
inline constexpr wchar_t kSentinel[] = L"dorvex-sentinel";

inline std::wstring WrapFragment(std::wstring_view fragment)
{
    std::wstring xml = L"<root";
    OOX::AppendNamespaceDeclarations(xml);
    xml += L'>';
    xml += fragment;
    xml += L'<';
    xml += kSentinel;
    xml += L"/></root>";
    return xml;
}

// Reads the first element of the fragment with T's constructor from the pull
// reader.
template <class T>
::testing::AssertionResult ReadFromPullReader(std::wstring_view fragment, std::unique_ptr<T>& out)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(WrapFragment(fragment)))
        return ::testing::AssertionFailure() << "the wrapped fragment does not open";
    if (!reader.ReadNextElement() || !reader.ReadNextChildAtDepth(0))
        return ::testing::AssertionFailure() << "the fragment holds no element";
    out = NSCommon::MakeFrom<T>(reader);
    if (!reader.ReadNextChildAtDepth(0) || reader.GetNodeName() != kSentinel)
        return ::testing::AssertionFailure() << "the reader did not end on the fragment's last node";
    return ::testing::AssertionSuccess();
}

// Reads the first element of the fragment with T's constructor from a node.
template <class T>::testing::AssertionResult ReadFromNode(std::wstring_view fragment, std::unique_ptr<T>& out)
{
    XmlUtils::CXmlNode root;
    if (!root.FromXmlString(WrapFragment(fragment)))
        return ::testing::AssertionFailure() << "the wrapped fragment does not parse";
    XmlUtils::CXmlNodeList children;
    if (!root.GetChilds(children) || children.GetCount() < 2)
        return ::testing::AssertionFailure() << "the fragment holds no element";
    const XmlUtils::CXmlNode first = children[0];
    out = NSCommon::MakeFrom<T>(first);
    return ::testing::AssertionSuccess();
}

namespace Detail {

inline std::string Narrow(std::wstring_view text)
{
    std::string out;
    for (wchar_t c : text)
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

// Declarations that repeat one of the root's add nothing.
inline bool IsStandardDeclaration(const std::string& name, const std::string& value)
{
    if (name.rfind("xmlns:", 0) != 0)
        return false;
    for (const OOX::NamespaceInfo& row : OOX::NamespaceRegistry())
        if (name.substr(6) == Narrow(row.prefix) && value == Narrow(row.transitional))
            return true;
    return false;
}

inline std::map<std::string, std::string> AttributesOf(const XmlUtils::CXmlNodeBase& node)
{
    std::map<std::string, std::string> attributes;
    for (const auto& [name, value] : node.m_attributes)
        if (!IsStandardDeclaration(name, value))
            attributes.emplace(name, value);
    return attributes;
}

inline ::testing::AssertionResult Compare(const XmlUtils::CXmlNodeBase& expected,
                                          const XmlUtils::CXmlNodeBase& actual, const std::string& path)
{
    const std::string here = path + "/" + Narrow(expected.m_name);
    if (expected.m_name != actual.m_name)
        return ::testing::AssertionFailure() << here << ": element " << Narrow(actual.m_name) << " written";
    const auto want = AttributesOf(expected);
    const auto got = AttributesOf(actual);
    for (const auto& [name, value] : want) {
        const auto it = got.find(name);
        if (it == got.end())
            return ::testing::AssertionFailure() << here << ": attribute " << name << " missing";
        if (it->second != value)
            return ::testing::AssertionFailure() << here << ": attribute " << name << " is \"" << it->second
                                                 << "\", expected \"" << value << "\"";
    }
    for (const auto& [name, value] : got)
        if (want.find(name) == want.end())
            return ::testing::AssertionFailure()
                   << here << ": unexpected attribute " << name << "=\"" << value << "\"";
    if (expected.m_text != actual.m_text)
        return ::testing::AssertionFailure() << here << ": text \"" << Narrow(actual.m_text)
                                             << "\", expected \"" << Narrow(expected.m_text) << "\"";
    if (expected.m_children.size() != actual.m_children.size())
        return ::testing::AssertionFailure() << here << ": " << actual.m_children.size()
                                             << " children, expected " << expected.m_children.size();
    for (std::size_t i = 0; i < expected.m_children.size(); ++i) {
        auto result = Compare(*expected.m_children[i], *actual.m_children[i], here);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

inline std::shared_ptr<XmlUtils::CXmlNodeBase> Parse(std::wstring_view fragment)
{
    XmlUtils::CXmlDOMDocument document;
    if (!document.FromString(WrapFragment(fragment)))
        return nullptr;
    return document.Build();
}

} // namespace Detail

// The two fragments are the same XML: same elements in the same order, the
// same attributes (in any order; declarations of the standard prefixes do not
// count), the same text. Either may hold several elements or none.
inline ::testing::AssertionResult XmlEquivalent(std::wstring_view expected, std::wstring_view actual)
{
    const auto want = Detail::Parse(expected);
    if (!want)
        return ::testing::AssertionFailure()
               << "the expected XML is not well-formed: " << Detail::Narrow(expected);
    const auto got = Detail::Parse(actual);
    if (!got)
        return ::testing::AssertionFailure()
               << "the written XML is not well-formed: " << Detail::Narrow(actual);
    auto result = Detail::Compare(*want, *got, "");
    if (!result)
        result << "\n  written: " << Detail::Narrow(actual);
    return result;
}

// Writers: an element writes itself; an attribute-only complex type writes
// its attributes and the owner puts the element name around them.
inline auto ElementXml()
{
    return [](const auto& element) { return element.toXML(); };
}
inline auto AttributeElement(std::wstring name)
{
    return
        [name = std::move(name)](const auto& value) { return L"<" + name + L" " + value.ToString() + L"/>"; };
}

// Reads the fragment both ways, writes each object and compares it with the
// expected XML.
template <class T, class Write>
::testing::AssertionResult RoundTrip(std::wstring_view fragment, std::wstring_view expected, Write write)
{
    std::unique_ptr<T> fromReader;
    auto result = ReadFromPullReader(fragment, fromReader);
    if (!result)
        return result << " (pull reader)";
    result = XmlEquivalent(expected, write(*fromReader));
    if (!result)
        return result << " (pull reader)";
    std::unique_ptr<T> fromNode;
    result = ReadFromNode(fragment, fromNode);
    if (!result)
        return result << " (node tree)";
    result = XmlEquivalent(expected, write(*fromNode));
    if (!result)
        return result << " (node tree)";
    return ::testing::AssertionSuccess();
}

// The pull road alone, for a fragment that only a pull reader can be given.
template <class T, class Write>
::testing::AssertionResult PullRoundTrip(std::wstring_view fragment, std::wstring_view expected, Write write)
{
    std::unique_ptr<T> fromReader;
    auto result = ReadFromPullReader(fragment, fromReader);
    if (result)
        result = XmlEquivalent(expected, write(*fromReader));
    return result;
}

// The fragment comes back as it was.
template <class T, class Write>::testing::AssertionResult RoundTrip(std::wstring_view fragment, Write write)
{
    return RoundTrip<T>(fragment, fragment, write);
}

} // namespace DorvexTest
