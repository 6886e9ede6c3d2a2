#include "ooxml/types/WritingElement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using OOX::ENamespace;

struct UriRow
{
    const wchar_t* uri;
    ENamespace expected;
};

TEST(WritingElement, NamespaceUrisMapStrictToTransitional)
{
    const UriRow rows[] = {
        {L"", ENamespace::None},
        {L"http://schemas.openxmlformats.org/wordprocessingml/2006/main", ENamespace::W},
        {L"http://purl.oclc.org/ooxml/wordprocessingml/main", ENamespace::W},
        {L"http://schemas.openxmlformats.org/officeDocument/2006/relationships", ENamespace::R},
        {L"http://purl.oclc.org/ooxml/officeDocument/relationships", ENamespace::R},
        {L"http://schemas.openxmlformats.org/drawingml/2006/main", ENamespace::A},
        {L"http://purl.oclc.org/ooxml/drawingml/main", ENamespace::A},
        {L"urn:schemas-microsoft-com:vml", ENamespace::V},
        {L"http://schemas.openxmlformats.org/wordprocessingml/2006/MAIN", ENamespace::Other},
        {L"urn:other", ENamespace::Other},
    };
    for (const UriRow& row : rows)
        EXPECT_EQ(row.expected, OOX::NamespaceFromUri(row.uri))
            << std::string(row.uri, row.uri + wcslen(row.uri));
}

// The UTF-8 lookup keeps its last answers: asked again in any order, and
// for a URI of the same length as one it keeps, it still answers by the
// text.
TEST(WritingElement, Utf8UriLookupAnswersByTextInAnyOrder)
{
    const std::pair<std::string, ENamespace> rows[] = {
        {"http://schemas.openxmlformats.org/wordprocessingml/2006/main", ENamespace::W},
        {"http://schemas.openxmlformats.org/wordprocessingml/2006/mainx", ENamespace::Other},
        {"http://schemas.openxmlformats.org/wordprocessingml/2006/maiN", ENamespace::Other},
        {"http://purl.oclc.org/ooxml/wordprocessingml/main", ENamespace::W},
        {"urn:schemas-microsoft-com:vml", ENamespace::V},
        {"", ENamespace::None},
    };
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const auto& row = rows[(i * (pass + 1)) % std::size(rows)];
            EXPECT_EQ(row.second, OOX::NamespaceFromUtf8Uri(row.first)) << row.first;
            EXPECT_EQ(row.second, OOX::NamespaceFromUtf8Uri(row.first)) << row.first;
        }
}

TEST(WritingElement, AttributesSkipNamespaceDeclarations)
{
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(L"<x:e xmlns:x=\"urn:other\" xmlns=\"urn:default\" "
                                  L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                  L"a=\"1\" w:b=\"2\" x:c=\"3\"/>"));
    ASSERT_TRUE(reader.ReadNextElement());
    std::wstring seen;
    OOX::ForEachAttribute(reader, [&seen](const OOX::XmlName& name, const std::wstring& value) {
        seen += std::to_wstring(static_cast<int>(name.ns)) + L":" + name.local + L"=" + value + L";";
    });
    EXPECT_EQ(L"0:a=1;2:b=2;1:c=3;", seen);
    EXPECT_EQ(XmlUtils::XmlNodeType_Element, reader.GetNodeType());
}

// "ns:local" of a name, for messages and comparisons.
std::wstring Text(const OOX::XmlName& name)
{
    return std::to_wstring(static_cast<int>(name.ns)) + L":" + name.local;
}

// Each element as "name[attr=value;...]" the way the pull reader reads it.
std::vector<std::wstring> PullWalk(const std::wstring& xml)
{
    std::vector<std::wstring> out;
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromString(xml))
        return out;
    while (reader.ReadNextElement()) {
        std::wstring line = Text(OOX::ReaderName(reader)) + L"[";
        OOX::ForEachAttribute(reader, [&line](const OOX::XmlName& name, const std::wstring& value) {
            line += Text(name) + L"=" + value + L";";
        });
        out.push_back(line + L"]");
    }
    return out;
}

// The same through the node tree: names from NodeName, each attribute the
// pull reader saw looked up by meaning, and each child found again by
// GetChildNode(s) under its meaning.
void NodeWalk(const XmlUtils::CXmlNode& node, std::vector<std::wstring>::const_iterator& expected,
              std::vector<std::wstring>& out)
{
    std::wstring line = Text(OOX::NodeName(node)) + L"[";
    // The attributes to ask for are the ones the pull road saw on this element.
    const std::wstring& pulled = *expected++;
    std::size_t at = pulled.find(L'[') + 1;
    while (at < pulled.size() && pulled[at] != L']') {
        const std::size_t colon = pulled.find(L':', at);
        const std::size_t equals = pulled.find(L'=', colon);
        const std::size_t end = pulled.find(L';', equals);
        const auto ns = static_cast<ENamespace>(std::stoi(pulled.substr(at, colon - at)));
        const std::wstring local = pulled.substr(colon + 1, equals - colon - 1);
        std::wstring value;
        if (OOX::GetNodeAttribute(node, ns, local, value))
            line += Text({ns, local}) + L"=" + value + L";";
        at = end + 1;
    }
    out.push_back(line + L"]");
    XmlUtils::CXmlNodeList children;
    node.GetChilds(children);
    for (const XmlUtils::CXmlNode& child : children) {
        const OOX::XmlName name = OOX::NodeName(child);
        const auto same = OOX::GetChildNodes(node, name.ns, name.local);
        EXPECT_FALSE(same.empty()) << child.GetName().size();
        EXPECT_TRUE(OOX::GetChildNode(node, name.ns, name.local).IsValid());
        NodeWalk(child, expected, out);
    }
}

TEST(WritingElement, NodeTreeReadsNamesAsThePullReader)
{
    const std::wstring w = L"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    const std::wstring strict = L"http://purl.oclc.org/ooxml/wordprocessingml/main";
    const std::wstring r = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::wstring documents[] = {
        // The WordprocessingML namespace under a producer's own prefix, bound
        // on the root only; w:val's prefix is declared two levels up.
        L"<ns0:document xmlns:ns0=\"" + w + L"\" xmlns:ns1=\"" + r +
            L"\"><ns0:body>"
            L"<ns0:p ns0:rsidR=\"00A1\"><ns0:pPr><ns0:jc ns0:val=\"center\"/></ns0:pPr></ns0:p>"
            L"<ns0:sectPr><ns0:headerReference ns1:id=\"rId2\" ns0:type=\"default\"/></ns0:sectPr>"
            L"</ns0:body></ns0:document>",
        // Strict, as the default namespace and under a prefix.
        L"<document xmlns=\"" + strict + L"\" xmlns:s=\"" + strict +
            L"\"><body><p s:rsidR=\"1\">"
            L"<s:pPr><jc s:val=\"left\" val=\"bare\"/></s:pPr></p></body></document>",
        // The conventional prefix bound elsewhere, then rebound lower down;
        // a prefix declared nowhere.
        L"<w:document xmlns:w=\"urn:other\" xmlns:x=\"" + w +
            L"\"><x:body><w:p w:val=\"no\"/>"
            L"<x:p xmlns:w=\"" +
            w + L"\" w:val=\"1\"/><q:p q:val=\"3\"/></x:body></w:document>",
    };
    for (const std::wstring& xml : documents) {
        const std::vector<std::wstring> pulled = PullWalk(xml);
        ASSERT_FALSE(pulled.empty());
        XmlUtils::CXmlNode root;
        ASSERT_TRUE(root.FromXmlString(xml));
        std::vector<std::wstring> fromTree;
        auto expected = pulled.cbegin();
        NodeWalk(root, expected, fromTree);
        EXPECT_EQ(pulled, fromTree) << xml.size();
    }
}

TEST(WritingElement, NodeTreeFindsNamesBoundOnAncestors)
{
    XmlUtils::CXmlNode root;
    ASSERT_TRUE(root.FromXmlString(
        L"<ns0:document xmlns:ns0=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" "
        L"xmlns:ns1=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><ns0:body>"
        L"<ns0:p/><w:p/><ns0:p><ns0:pPr><ns0:jc ns0:val=\"center\" ns1:id=\"rId1\" w:val=\"no\"/>"
        L"</ns0:pPr></ns0:p></ns0:body></ns0:document>"));
    EXPECT_TRUE(OOX::NodeName(root).Is(ENamespace::W, L"document"));
    const XmlUtils::CXmlNode body = OOX::GetChildNode(root, ENamespace::W, L"body");
    ASSERT_TRUE(body.IsValid());
    // w:p binds nothing here: its prefix is declared nowhere.
    const auto paragraphs = OOX::GetChildNodes(body, ENamespace::W, L"p");
    ASSERT_EQ(2u, paragraphs.size());
    const XmlUtils::CXmlNode jc =
        OOX::GetChildNode(OOX::GetChildNode(paragraphs[1], ENamespace::W, L"pPr"), ENamespace::W, L"jc");
    ASSERT_TRUE(jc.IsValid());
    std::wstring value;
    EXPECT_TRUE(OOX::GetNodeAttribute(jc, ENamespace::W, L"val", value));
    EXPECT_EQ(L"center", value);
    EXPECT_TRUE(OOX::GetNodeAttribute(jc, ENamespace::R, L"id", value));
    EXPECT_EQ(L"rId1", value);
    EXPECT_FALSE(OOX::GetNodeAttribute(jc, ENamespace::None, L"val", value));
    // One name under two prefixes of one namespace: the later wins, as on the
    // pull road.
    XmlUtils::CXmlNode twice;
    ASSERT_TRUE(
        twice.FromXmlString(L"<e xmlns:a=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                            L"xmlns:b=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" "
                            L"b:val=\"first\" a:val=\"second\"/>"));
    EXPECT_TRUE(OOX::GetNodeAttribute(twice, ENamespace::W, L"val", value));
    EXPECT_EQ(L"second", value);
    // Declarations are no attributes.
    EXPECT_FALSE(OOX::GetNodeAttribute(root, ENamespace::Other, L"ns0", value));
    EXPECT_FALSE(OOX::GetChildNode(body, ENamespace::W, L"b").IsValid());
}

// A node made by hand has no names resolved by a reader: declarations on the
// node and its parent, then the conventional prefixes, tell what they mean.
TEST(WritingElement, NodesMadeByHandResolveDeclarationsAndConventions)
{
    const auto make = [](const wchar_t* name,
                         std::initializer_list<std::pair<const char*, const char*>> attributes) {
        auto base = std::make_shared<XmlUtils::CXmlNodeBase>();
        base->m_name = name;
        for (const auto& [key, value] : attributes)
            base->m_attributes.emplace(key, value);
        return base;
    };
    auto root = make(L"p:r", {{"xmlns:p", "http://purl.oclc.org/ooxml/wordprocessingml/main"}});
    root->m_children.push_back(make(L"p:a", {}));
    root->m_children.push_back(make(L"w:a", {{"w:val", "1"}}));
    root->m_children.push_back(make(L"q:a", {{"xmlns:q", "urn:other"}}));
    root->m_children.push_back(make(L"a", {}));
    root->m_children.push_back(make(L"w:b", {{"xmlns:w", "urn:other"}, {"w:val", "2"}}));
    const XmlUtils::CXmlNode node(root);
    EXPECT_TRUE(OOX::NodeName(node).Is(ENamespace::W, L"r"));
    const auto found = OOX::GetChildNodes(node, ENamespace::W, L"a");
    ASSERT_EQ(2u, found.size()); // p:a by the parent's declaration, w:a by convention
    EXPECT_EQ(L"p:a", found[0].GetName());
    EXPECT_EQ(L"w:a", found[1].GetName());
    std::wstring value;
    EXPECT_TRUE(OOX::GetNodeAttribute(found[1], ENamespace::W, L"val", value));
    EXPECT_EQ(L"1", value);
    const XmlUtils::CXmlNode other(root->m_children[4]);
    EXPECT_FALSE(OOX::GetNodeAttribute(other, ENamespace::W, L"val", value));
    EXPECT_FALSE(OOX::GetChildNode(node, ENamespace::W, L"b").IsValid());
}

TEST(WritingElement, AttributeValuesAreEscapedOnce)
{
    std::wstring out;
    OOX::WriteAttribute(out, L"w:val", L"a&b<\"c\">'");
    EXPECT_EQ(L"w:val=\"a&amp;b&lt;&quot;c&quot;&gt;'\" ", out);
    out.clear();
    OOX::WriteAttributeAfterBlank(out, L"val", std::wstring(L"x\x0001y"));
    EXPECT_EQ(L" val=\"x y\"", out);
}

// Names given by their meaning are written with the conventional prefix
// straight into the sink, values escaped as on wide text.
TEST(WritingElement, WrittenNamesGoStraightIntoTheSink)
{
    XmlUtils::CXmlSink sink;
    OOX::AppendName(sink, OOX::WrittenName{ENamespace::W, L"pPr"});
    OOX::WriteAttributeAfterBlank(sink, OOX::WrittenName{ENamespace::R, L"id"}, L"a&b\t\x00E9");
    OOX::WriteAttributeAfterBlank(sink, OOX::WrittenName{ENamespace::None, L"x"}, L"");
    sink.AppendUtf8(" ");
    OOX::WriteAttribute(sink, ENamespace::W, L"val", L"<\"q\">");
    OOX::WriteAttribute(sink, ENamespace::Other, L"n", L"1");
    EXPECT_EQ(L"w:pPr r:id=\"a&amp;b&#9;\x00E9\" x=\"\" w:val=\"&lt;&quot;q&quot;&gt;\" n=\"1\" ",
              sink.ToWide());
    std::wstring wide;
    OOX::WriteAttribute(wide, ENamespace::W, L"val", L"<\"q\">");
    EXPECT_EQ(L"w:val=\"&lt;&quot;q&quot;&gt;\" ", wide);
}

class Leaf : public OOX::WritingElement
{
public:
    explicit Leaf(int* deleted) : m_deleted(deleted) {}
    ~Leaf() override { ++*m_deleted; }
    void fromXML(const XmlUtils::CXmlNode&) override {}
    std::wstring toXML() const override { return L"<leaf/>"; }

private:
    int* m_deleted;
};

class Parent : public OOX::WritingElementWithChilds<>
{
public:
    void fromXML(const XmlUtils::CXmlNode&) override {}
    std::wstring toXML() const override { return std::wstring(); }
};

TEST(WritingElement, ChildrenAreDeletedOnceWithNullEntriesSkipped)
{
    int deleted = 0;
    {
        Parent parent;
        parent.items.emplace_back(new Leaf(&deleted));
        parent.items.emplace_back(nullptr);
        parent.items.emplace_back(new Leaf(&deleted));
        parent.ClearItems();
        EXPECT_EQ(2, deleted);
        EXPECT_TRUE(parent.items.empty());
        parent.items.emplace_back(new Leaf(&deleted));
    }
    EXPECT_EQ(3, deleted);
    EXPECT_EQ(0, static_cast<int>(Parent().getType()));
}

TEST(WritingElement, BaseReadFromReaderReadsNothing)
{
    int deleted = 0;
    std::unique_ptr<OOX::WritingElement> leaf(new Leaf(&deleted));
    XmlUtils::CXmlLiteReader reader;
    ASSERT_TRUE(reader.FromString(L"<leaf a=\"1\"/>"));
    ASSERT_TRUE(reader.ReadNextElement());
    leaf->fromXML(reader);
    EXPECT_EQ(L"leaf", reader.GetNodeName());
    leaf.reset();
    EXPECT_EQ(1, deleted);
}

} // namespace

namespace {

// The name as the reader holds it matches a schema name exactly when its
// decoded form would.
TEST(WritingElement, NameViewsMatchLikeDecodedNames)
{
    struct Case
    {
        const wchar_t* xml;
        ENamespace ns;
        const wchar_t* local;
        bool same;
    };
    const Case cases[] = {
        {L"<w:rPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>", ENamespace::W,
         L"rPr", true},
        {L"<q:rPr xmlns:q=\"http://purl.oclc.org/ooxml/wordprocessingml/main\"/>", ENamespace::W, L"rPr",
         true},
        {L"<rPr/>", ENamespace::None, L"rPr", true},
        {L"<rPr/>", ENamespace::W, L"rPr", false},
        {L"<rPr/>", ENamespace::None, L"rP", false},
        {L"<rP/>", ENamespace::None, L"rPr", false},
        {L"<r\x00E9/>", ENamespace::None, L"r\x00E9", true},
        {L"<r\x00E9/>", ENamespace::None, L"r\x00E8", false},
        {L"<r\x00E9x/>", ENamespace::None, L"r\x00E9", false},
        {L"<\x65E5\xD840\xDC0B/>", ENamespace::None, L"\x65E5\xD840\xDC0B", true},
    };
    for (const Case& c : cases) {
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(c.xml));
        ASSERT_TRUE(reader.ReadNextElement()) << c.xml;
        const OOX::XmlNameView view = OOX::ReaderNameView(reader);
        EXPECT_EQ(view.Is(c.ns, c.local), c.same) << c.xml;
        EXPECT_EQ(OOX::ReaderName(reader).Is(c.ns, c.local), c.same) << c.xml;
        EXPECT_EQ(view.Decoded().local, OOX::ReaderName(reader).local) << c.xml;
    }
}

// A literal is compared up to its end without counting it first: the same
// answers as for the counted text, on every length relation.
TEST(WritingElement, NameViewsMatchLiteralsLikeCountedText)
{
    const wchar_t* literals[] = {L"", L"r", L"rP", L"rPr", L"rPrx", L"rpr", L"r\x00E9", L"\x00E9"};
    for (const wchar_t* xml : {L"<rPr/>", L"<r/>", L"<r\x00E9/>"}) {
        XmlUtils::CXmlLiteReader reader;
        ASSERT_TRUE(reader.FromString(xml));
        ASSERT_TRUE(reader.ReadNextElement());
        const OOX::XmlNameView view = OOX::ReaderNameView(reader);
        const OOX::XmlName decoded = OOX::ReaderName(reader);
        for (const wchar_t* literal : literals) {
            const bool expected = decoded.local == literal;
            EXPECT_EQ(expected, view.Is(ENamespace::None, literal)) << std::wstring_view(literal).size();
            EXPECT_EQ(expected, view.Is(ENamespace::None, std::wstring_view(literal)));
            EXPECT_EQ(expected, decoded.Is(ENamespace::None, literal));
            EXPECT_FALSE(view.Is(ENamespace::W, literal));
        }
    }
}

} // namespace
