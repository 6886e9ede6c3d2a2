#include "ooxml/types/WritingElement.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(WritingElement, NodeNamesResolveDeclarationsOnTheNodeAndItsParent)
{
    XmlUtils::CXmlNode root;
    ASSERT_TRUE(root.FromXmlString(L"<p:r xmlns:p=\"http://purl.oclc.org/ooxml/wordprocessingml/main\">"
                                   L"<p:a/><w:a/><q:a xmlns:q=\"urn:other\"/><a/></p:r>"));
    EXPECT_TRUE(OOX::NodeName(root).Is(ENamespace::W, L"r"));
    const auto found = OOX::GetChildNodes(root, ENamespace::W, L"a");
    ASSERT_EQ(2u, found.size()); // p:a by declaration, w:a by convention
    EXPECT_EQ(L"p:a", found[0].GetName());
    EXPECT_EQ(L"w:a", found[1].GetName());
    EXPECT_FALSE(OOX::GetChildNode(root, ENamespace::W, L"b").IsValid());
}

TEST(WritingElement, AttributeValuesAreEscapedOnce)
{
    std::wstring out;
    OOX::WriteAttribute(out, L"w:val", L"a&b<\"c\">'");
    EXPECT_EQ(L"w:val=\"a&amp;b&lt;&quot;c&quot;&gt;&apos;\" ", out);
    out.clear();
    OOX::WriteAttributeAfterBlank(out, L"val", std::wstring(L"x\x0001y"));
    EXPECT_EQ(L" val=\"x y\"", out);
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
