#include "common/XmlNode.h"

#include "common/WideString.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using XmlUtils::CXmlNode;
using XmlUtils::CXmlNodeList;

namespace {
CXmlNode Load(const std::wstring& xml)
{
    CXmlNode node;
    EXPECT_TRUE(node.FromXmlString(xml)) << std::string(xml.begin(), xml.end());
    return node;
}
} // namespace

TEST(XmlNode, AttributesWithDefaults)
{
    const CXmlNode r =
        Load(L"<r a=\"1\" b=\"\" n=\" -42x\" big=\"99999999999\" e=\"\xE9\xD83D\xDE00\" w:v=\"p\"/>");
    struct Case
    {
        const wchar_t* name;
        const wchar_t* value; // GetAttribute with the default "x"
        bool exists;
        int32_t asInt; // GetAttributeInt with the default 7
    };
    const Case cases[] = {
        {L"a", L"1", true, 1},
        {L"b", L"", true, 7},
        {L"c", L"x", false, 7},
        {L"n", L" -42x", true, -42},
        {L"big", L"99999999999", true, INT32_MAX},
        {L"e", L"\xE9\xD83D\xDE00", true, 0},
        {L"w:v", L"p", true, 0},
        {L"v", L"x", false, 7}, // another prefix is another name
        {L"x:v", L"x", false, 7},
        {L"A", L"x", false, 7}, // case counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.GetAttribute(c.name, L"x"), c.value) << c.name;
        std::wstring out = L"untouched";
        EXPECT_EQ(r.GetAttributeIfExist(c.name, out), c.exists) << c.name;
        EXPECT_EQ(out, c.exists ? std::wstring(c.value) : L"untouched") << c.name;
        EXPECT_EQ(r.GetAttributeInt(c.name, 7), c.asInt) << c.name;
    }
    EXPECT_EQ(r.GetAttribute(L"c"), L"");

    std::wstring target = L"kept";
    XmlUtils::ReadNodeAttribute(r, L"missing", target);
    EXPECT_EQ(target, L"kept");
    XmlUtils::ReadNodeAttribute(r, L"a", target);
    EXPECT_EQ(target, L"1");
    std::optional<std::wstring> optional;
    XmlUtils::ReadNodeAttributeOptional(r, L"missing", optional);
    EXPECT_FALSE(optional.has_value());
    XmlUtils::ReadNodeAttributeOptional(r, L"b", optional);
    EXPECT_EQ(optional, std::wstring());
}

TEST(XmlNode, ChildQueries)
{
    const CXmlNode r = Load(L"<r xmlns:y=\"u\"><x>1</x><y:x>2</y:x><z n=\"3\"/><x>4</x></r>");
    struct Case
    {
        const wchar_t* name;
        size_t count;             // GetNodes
        const wchar_t* firstText; // ReadNode(name).GetText()
    };
    const Case cases[] = {
        {L"x", 2, L"1"}, {L"y:x", 1, L"2"}, {L"*", 4, L""}, {L"z", 1, L""}, {L"X", 0, L""}, {L"q", 0, L""},
    };
    for (const auto& c : cases) {
        CXmlNodeList list;
        list.Add(r); // replaced, not appended
        EXPECT_EQ(r.GetNodes(c.name, list), c.count > 0) << c.name;
        EXPECT_EQ(list.GetCount(), c.count) << c.name;
        EXPECT_EQ(r.ReadValueString(c.name), std::wstring(c.name) == L"*" ? L"" : c.firstText) << c.name;
    }
    EXPECT_EQ(r.ReadNodeNoNS(L"x").GetText(), L"1");
    EXPECT_FALSE(r.ReadNodeNoNS(L"y").IsValid());
    EXPECT_EQ(r.ReadValueInt(L"x", 9), 1);
    EXPECT_EQ(r.ReadValueInt(L"z", 9), 9); // no text
    EXPECT_EQ(r.ReadValueInt(L"q", 9), 9);

    CXmlNode z;
    ASSERT_TRUE(r.GetNode(L"z", z));
    EXPECT_EQ(z.GetAttributeInt(L"n", 0), 3);
    CXmlNode untouched = z;
    EXPECT_FALSE(r.GetNode(L"q", untouched));
    EXPECT_EQ(untouched.GetName(), L"z");

    CXmlNodeList all;
    EXPECT_TRUE(r.GetChilds(all));
    EXPECT_TRUE(r.GetChilds(all)); // appends
    EXPECT_EQ(all.GetCount(), 8u);
    CXmlNode at;
    EXPECT_TRUE(all.GetAt(1, at));
    EXPECT_EQ(at.GetName(), L"y:x");
    EXPECT_FALSE(all.GetAt(-1, at));
    EXPECT_FALSE(all.GetAt(8, at));
    EXPECT_EQ(at.GetName(), L"y:x");
    EXPECT_FALSE(z.GetChilds(all));
}

TEST(XmlNode, Text)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"<r>\n  <a/>\n</r>", L"\n  \n"},
        {L"<r>a<b>inner</b>c</r>", L"ac"},
        {L"<r>x&amp;<!--c-->y<![CDATA[z]]></r>", L"x&y"},
        {L"<r/>", L""},
        {L"<r>\xD83D\xDE00</r>", L"\xD83D\xDE00"},
    };
    for (const auto& c : cases) {
        const CXmlNode r = Load(c.xml);
        EXPECT_EQ(r.GetText(), c.text);
        EXPECT_EQ(r.GetTextDefault(L"d"), *c.text ? c.text : L"d");
        std::wstring out = L"u";
        EXPECT_EQ(r.GetTextIfExist(out), *c.text != 0);
        EXPECT_EQ(out, *c.text ? c.text : L"u");
    }
    const CXmlNode r = Load(L"<r a=\"v\">t</r>");
    EXPECT_EQ(r.GetAttributeOrText(L"a", L"d"), L"v");
    EXPECT_EQ(r.GetAttributeOrText(L"b", L"d"), L"t");
    EXPECT_EQ(Load(L"<r/>").GetAttributeOrText(L"b", L"d"), L"d");
}

TEST(XmlNode, GetXml)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"<r z=\"1\" a=\"2\">t<c/></r>", L"<r a=\"2\" z=\"1\"><c/>t</r>"},
        {L"<a>x<b/>y</a>", L"<a><b/>xy</a>"},
        {L"<a k='&lt;&quot;'>&amp;\xD83D\xDE00</a>", L"<a k=\"&lt;&quot;\">&amp;\xD83D\xDE00</a>"},
        {L"<w:p xmlns:w=\"u\"><w:r/></w:p>", L"<w:p xmlns:w=\"u\"><w:r/></w:p>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.xml).GetXml(), c.out) << std::wstring(c.xml).size();
    EXPECT_EQ(CXmlNode().GetXml(L"none"), L"none");
}

TEST(XmlNode, FailedLoads)
{
    struct Case
    {
        const char* what;
        std::wstring xml;
    };
    const Case cases[] = {
        {"empty", L""},
        {"no element", L"<!-- only a comment -->"},
        {"text only", L"plain text"},
        {"truncated", L"<r><a>1</a><b>"},
        {"truncated in a tag", L"<r><a x=\"1"},
        {"mismatched", L"<r><a></r>"},
    };
    for (const auto& c : cases) {
        CXmlNode node = Load(L"<previous/>");
        EXPECT_FALSE(node.FromXmlString(c.xml)) << c.what;
        EXPECT_FALSE(node.IsValid()) << c.what;
    }
    // Whitespace, comments and processing instructions may follow the root;
    // anything else makes the document broken.
    struct TrailingCase
    {
        const wchar_t* xml;
        bool loads;
    };
    const TrailingCase trailing[] = {
        {L"<r><a/></r>\n<!-- c --><?pi?>\n", true},
        {L"<r/>\n", true},
        {L"<r><a/></r>junk", false},
        {L"<r/><r/>", false},
    };
    for (const auto& c : trailing) {
        CXmlNode node;
        EXPECT_EQ(node.FromXmlString(c.xml), c.loads) << c.loads;
        EXPECT_EQ(node.IsValid(), c.loads);
    }
}

TEST(XmlNode, EmptyHandleGivesDefaults)
{
    const CXmlNode none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetName(), L"");
    EXPECT_EQ(none.GetText(), L"");
    EXPECT_EQ(none.GetAttribute(L"a", L"d"), L"d");
    EXPECT_EQ(none.GetAttributeInt(L"a", 5), 5);
    EXPECT_FALSE(none.ReadNode(L"a").IsValid());
    CXmlNodeList list;
    EXPECT_FALSE(none.GetNodes(L"*", list));
    EXPECT_FALSE(none.GetChilds(list));
}

TEST(XmlNode, ChildOutlivesRoot)
{
    CXmlNode child;
    {
        CXmlNode root = Load(L"<r><a k=\"v\"><b>t</b></a></r>");
        ASSERT_TRUE(root.GetNode(L"a", child));
        root.Clear();
    }
    EXPECT_EQ(child.GetAttribute(L"k"), L"v");
    EXPECT_EQ(child.ReadValueString(L"b"), L"t");
}

TEST(XmlNode, FromFile)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("dorvex-xmlnode-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "doc.xml";
    std::ofstream(file, std::ios::binary)
        << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<r a=\"\xC3\xA9\"><c/></r>\n";
    const std::string path = file.string();
    CXmlNode node;
    EXPECT_TRUE(node.FromXmlFile(std::wstring(path.begin(), path.end())));
    EXPECT_EQ(node.GetAttribute(L"a"), L"\xE9");
    EXPECT_FALSE(node.FromXmlFile(std::wstring(path.begin(), path.end()) + L"x"));
    EXPECT_FALSE(node.IsValid());
    std::filesystem::remove_all(dir);
}

namespace {

const wchar_t kW[] = L"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const wchar_t kXmlns[] = L"http://www.w3.org/2000/xmlns/";

// "name{uri}local=value;" for each attribute in walk order, wide.
std::wstring AttributeWalk(const CXmlNode& node)
{
    std::wstring seen;
    node.ForEachAttribute([&seen](const XmlUtils::CXmlAttributeView& a) {
        seen += NSCommon::Utf8ToWide(a.name) + L"{" + std::wstring(a.namespaceUri) + L"}" +
                NSCommon::Utf8ToWide(a.localName) + L"=" + NSCommon::Utf8ToWide(a.value) + L";";
    });
    return seen;
}

// The same walk through the pull reader standing on an element.
std::wstring AttributeWalk(XmlUtils::CXmlLiteReader& reader)
{
    std::wstring seen;
    if (reader.GetAttributesCount() > 0 && reader.MoveToFirstAttribute()) {
        do {
            seen += reader.GetNodeName() + L"{" + reader.GetNamespaceURI() + L"}" +
                    reader.GetNodeLocalName() + L"=" + reader.GetNodeValue() + L";";
        } while (reader.MoveToNextAttribute());
        reader.MoveToElement();
    }
    return seen;
}

// Every element in document order as "name{uri}local[attributes]".
void TreeWalk(const CXmlNode& node, std::vector<std::wstring>& out)
{
    out.push_back(node.GetName() + L"{" + node.GetNamespaceURI() + L"}" + node.GetLocalName() + L"[" +
                  AttributeWalk(node) + L"]");
    CXmlNodeList children;
    node.GetChilds(children);
    for (const CXmlNode& child : children)
        TreeWalk(child, out);
}

} // namespace

// The tree tells what every name means exactly as the pull reader does.
TEST(XmlNode, NamesMeanWhatThePullReaderReports)
{
    const std::wstring w = kW;
    const std::wstring documents[] = {
        // A producer's own prefix, declared on the root only; an attribute
        // two levels below it.
        L"<ns0:document xmlns:ns0=\"" + w +
            L"\"><ns0:body><ns0:p ns0:rsidR=\"00A1\">"
            L"<ns0:pPr><ns0:jc ns0:val=\"center\"/></ns0:pPr></ns0:p></ns0:body></ns0:document>",
        // Strict URI, default namespace, a prefix rebound lower down, an
        // unprefixed attribute (no namespace even under a default one).
        L"<document xmlns=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" xmlns:x=\"urn:a\" k=\"1\">"
        L"<x:e x:k=\"2\"><x:f xmlns:x=\"urn:b\" x:k=\"3\"/></x:e><g/></document>",
        // A prefix declared nowhere, a name with two colons, non-ASCII names.
        L"<r xmlns:y=\"urn:y\"><q:a q:b=\"1\"/><y:c y:d:e=\"2\"/><\xE9l \xE9t=\"\xD83D\xDE00\"/></r>",
    };
    for (const std::wstring& xml : documents) {
        std::vector<std::wstring> fromTree;
        TreeWalk(Load(xml), fromTree);
        std::vector<std::wstring> fromReader;
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(xml));
        while (reader.ReadNextElement())
            fromReader.push_back(reader.GetNodeName() + L"{" + reader.GetNamespaceURI() + L"}" +
                                 reader.GetNodeLocalName() + L"[" + AttributeWalk(reader) + L"]");
        EXPECT_EQ(fromTree, fromReader) << xml.size();
    }
}

TEST(XmlNode, NamespaceUrisAndLocalNames)
{
    const CXmlNode root = Load(L"<ns0:document xmlns:ns0=\"" + std::wstring(kW) +
                               L"\" xmlns=\"urn:d\"><ns0:body><p ns0:val=\"v\" plain=\"x\"/>"
                               L"<q:p/></ns0:body></ns0:document>");
    ASSERT_TRUE(root.HasNamespaceInfo());
    EXPECT_EQ(root.GetNamespaceURI(), kW);
    EXPECT_EQ(root.GetLocalName(), L"document");
    const CXmlNode body = root.ReadNode(L"ns0:body");
    const CXmlNode p = body.ReadNode(L"p");
    EXPECT_EQ(p.GetNamespaceURI(), L"urn:d");
    EXPECT_EQ(p.GetLocalName(), L"p");
    EXPECT_EQ(AttributeWalk(p), L"ns0:val{" + std::wstring(kW) + L"}val=v;plain{}plain=x;");
    // A prefix declared nowhere binds nothing; the reader keeps the whole name.
    const CXmlNode undeclared = body.ReadNode(L"q:p");
    EXPECT_EQ(undeclared.GetNamespaceURI(), L"");
    EXPECT_EQ(undeclared.GetLocalName(), L"q:p");
    // Declarations are walked too, in document order, unlike the name map.
    EXPECT_EQ(AttributeWalk(root),
              L"xmlns:ns0{" + std::wstring(kXmlns) + L"}ns0=" + kW + L";xmlns{" + kXmlns + L"}xmlns=urn:d;");
    EXPECT_EQ(CXmlNode().GetNamespaceURI(), L"");
    EXPECT_EQ(CXmlNode().GetLocalName(), L"");
    EXPECT_FALSE(CXmlNode().HasNamespaceInfo());
    EXPECT_EQ(AttributeWalk(CXmlNode()), L"");
}

TEST(XmlNode, NamespaceUrisAreStoredOncePerDocument)
{
    std::wstring xml = L"<r xmlns:a=\"urn:a\" xmlns:b=\"urn:b\">";
    for (int i = 0; i < 50; ++i)
        xml += L"<a:e a:k=\"1\"><b:e xmlns:c=\"urn:a\" c:k=\"2\"/></a:e>";
    xml += L"</r>";
    XmlUtils::CXmlDOMDocument document;
    ASSERT_TRUE(document.FromString(xml));
    const auto root = document.Build();
    ASSERT_TRUE(root);
    // None, the declarations' namespace, urn:a, urn:b.
    ASSERT_TRUE(root->m_namespaces);
    EXPECT_EQ(root->m_namespaces->GetCount(), 4u);
    ASSERT_EQ(root->m_children.size(), 50u);
    for (const auto& child : root->m_children)
        EXPECT_EQ(child->m_namespaces, root->m_namespaces);
}

TEST(XmlNode, ResolvedNamesOutliveTheRoot)
{
    CXmlNode child;
    {
        CXmlNode root = Load(L"<r xmlns:p=\"urn:p\"><p:a p:k=\"v\"/></r>");
        child = root.ReadNode(L"p:a");
        root.Clear();
    }
    EXPECT_EQ(child.GetNamespaceURI(), L"urn:p");
    EXPECT_EQ(AttributeWalk(child), L"p:k{urn:p}k=v;");
}

TEST(XmlNode, NodeMadeByHandHasNoResolvedNames)
{
    auto base = std::make_shared<XmlUtils::CXmlNodeBase>();
    base->m_name = L"w:p";
    base->m_attributes.emplace("w:b", "2");
    base->m_attributes.emplace("a", "1");
    const CXmlNode node(base);
    EXPECT_FALSE(node.HasNamespaceInfo());
    EXPECT_EQ(node.GetNamespaceURI(), L"");
    EXPECT_EQ(node.GetLocalName(), L"w:p");
    EXPECT_EQ(AttributeWalk(node), L"a{}a=1;w:b{}w:b=2;");
    // A value taken out of a built node after the build is not walked.
    XmlUtils::CXmlDOMDocument document;
    ASSERT_TRUE(document.FromString(L"<r a=\"1\" b=\"2\"/>"));
    const auto root = document.Build();
    ASSERT_TRUE(root);
    root->m_attributes.erase("a");
    EXPECT_EQ(AttributeWalk(CXmlNode(root)), L"b{}b=2;");
}

namespace {
// The first child of the first child ..., depth times.
CXmlNode Descend(CXmlNode node, int depth)
{
    for (int i = 0; i < depth && node.IsValid(); ++i) {
        CXmlNodeList children;
        node.GetChilds(children);
        node = children.GetCount() > 0 ? children[0] : CXmlNode();
    }
    return node;
}

// Names with their URIs, element by element, declarations left out.
std::wstring Meanings(const CXmlNode& node)
{
    std::wstring out = L"<" + node.GetName() + L"{" + node.GetNamespaceURI() + L"}";
    node.ForEachAttribute([&](const XmlUtils::CXmlAttributeView& a) {
        if (a.namespaceUri != L"http://www.w3.org/2000/xmlns/")
            out +=
                L" " + NSCommon::Utf8ToWide(std::string(a.name)) + L"{" + std::wstring(a.namespaceUri) + L"}";
    });
    CXmlNodeList children;
    node.GetChilds(children);
    for (const CXmlNode& child : children)
        out += Meanings(child);
    return out + L">";
}
} // namespace

TEST(XmlNode, SubtreeXmlDeclaresWhatItInherits)
{
    struct Case
    {
        const char* what;
        const wchar_t* xml;
        int depth; // of the subtree written
        const wchar_t* out;
    };
    const Case cases[] = {
        {"prefix declared two levels up",
         L"<ns0:d xmlns:ns0=\"u\"><ns0:b><ns0:p ns0:v=\"1\"><ns0:r/></ns0:p></ns0:b></ns0:d>", 2,
         L"<ns0:p xmlns:ns0=\"u\" ns0:v=\"1\"><ns0:r/></ns0:p>"},
        {"attribute prefix only", L"<d xmlns:a=\"ua\" xmlns:b=\"ub\"><p a:x=\"1\" b:y=\"2\" z=\"3\"/></d>", 1,
         L"<p xmlns:a=\"ua\" xmlns:b=\"ub\" a:x=\"1\" b:y=\"2\" z=\"3\"/>"},
        {"default namespace", L"<d xmlns=\"ud\" xmlns:w=\"uw\"><p><w:r/><s/></p></d>", 1,
         L"<p xmlns=\"ud\" xmlns:w=\"uw\"><w:r/><s/></p>"},
        {"declared on the root already", L"<d xmlns:w=\"u\"><w:p xmlns:w=\"u\"><w:r/></w:p></d>", 1,
         L"<w:p xmlns:w=\"u\"><w:r/></w:p>"},
        {"rebound on the root", L"<d xmlns:w=\"old\"><w:p xmlns:w=\"new\"><w:r/></w:p></d>", 1,
         L"<w:p xmlns:w=\"new\"><w:r/></w:p>"},
        {"declared inside for one branch only", L"<d xmlns:w=\"u\"><p><w:r xmlns:w=\"v\"/><w:s/></p></d>", 1,
         L"<p xmlns:w=\"u\"><w:r xmlns:w=\"v\"/><w:s/></p>"},
        {"default undeclared on the root", L"<d xmlns=\"ud\"><p xmlns=\"\"><s/></p></d>", 1,
         L"<p xmlns=\"\"><s/></p>"},
        {"no namespace at all", L"<d><p a=\"1\"><s/></p></d>", 1, L"<p a=\"1\"><s/></p>"},
        {"xml prefix is never declared", L"<d xmlns:w=\"u\"><w:t xml:space=\"preserve\"/></d>", 1,
         L"<w:t xmlns:w=\"u\" xml:space=\"preserve\"/>"},
        {"URI escaped", L"<d xmlns:w=\"a&quot;b&gt;\"><w:p/></d>", 1, L"<w:p xmlns:w=\"a&quot;b&gt;\"/>"},
        {"whole document", L"<w:d xmlns:w=\"u\"><w:p/></w:d>", 0, L"<w:d xmlns:w=\"u\"><w:p/></w:d>"},
    };
    for (const auto& c : cases) {
        const CXmlNode subtree = Descend(Load(c.xml), c.depth);
        ASSERT_TRUE(subtree.IsValid()) << c.what;
        const std::wstring xml = subtree.GetXml();
        EXPECT_EQ(xml, c.out) << c.what;
        // The text read alone means what the subtree meant in its document.
        CXmlNode alone;
        ASSERT_TRUE(alone.FromXmlString(xml)) << c.what;
        EXPECT_EQ(Meanings(alone), Meanings(subtree)) << c.what;
    }
}

TEST(XmlNode, SubtreeXmlOfNodeMadeByHandIsAsWritten)
{
    auto base = std::make_shared<XmlUtils::CXmlNodeBase>();
    base->m_name = L"w:p";
    base->m_attributes.emplace("w:b", "2");
    EXPECT_EQ(CXmlNode(base).GetXml(), L"<w:p w:b=\"2\"/>");
}
