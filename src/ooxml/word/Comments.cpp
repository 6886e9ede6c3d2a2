#include "ooxml/word/Comments.h"

namespace OOX {

// ----------------------------------------------------------------- comment

void CComment::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    ReadSchemaAttributes(reader, *this);
    Logic::ReadContent(reader, Logic::EContentLevel::Flow, items);
}

void CComment::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<w:comment";
    WriteSchemaAttributes(out, *this);
    out += L'>';
    Logic::WriteContent(out, items);
    out += L"</w:comment>";
}

void CComment::CopyFrom(const CComment& other)
{
    const std::wstring xml = other.toXML(); // complete before anything here changes
    ClearItems();
    ClearSchema(*this);
    Logic::ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

namespace Word {

namespace {

// The XML text of a part whose root holds nothing but the children of its
// schema.
template <class Part> void WriteRootChildren(XmlUtils::CXmlSink& out, const Part& part, const wchar_t* root)
{
    out += L'>';
    WriteSchemaChildren(out, part);
    out += L"</";
    out += root;
    out += L'>';
}

} // namespace

bool CComments::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"comments");
}
void CComments::ClearPart()
{
    ClearSchema(*this);
}
void CComments::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CComments::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:comments";
    m_oRootNamespaces.Write(out,
                            {L"wpc", L"mc", L"o", L"r", L"m", L"v", L"wp14", L"wp", L"w10", L"w", L"w14",
                             L"wpg", L"wpi", L"wne", L"wps"},
                            {L"w14", L"wp14"});
    WriteRootChildren(out, *this, L"w:comments");
}

bool CCommentsExt::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W15, L"commentsEx");
}
void CCommentsExt::ClearPart()
{
    ClearSchema(*this);
}
void CCommentsExt::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CCommentsExt::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w15:commentsEx";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    WriteRootChildren(out, *this, L"w15:commentsEx");
}

bool CPeople::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W15, L"people");
}
void CPeople::ClearPart()
{
    ClearSchema(*this);
}
void CPeople::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}
void CPeople::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w15:people";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    WriteRootChildren(out, *this, L"w15:people");
}

} // namespace Word
} // namespace OOX
