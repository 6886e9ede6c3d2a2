#include "ooxml/word/Comments.h"

namespace OOX {

const wchar_t* const kW15NamespaceUri = L"http://schemas.microsoft.com/office/word/2012/wordml";

namespace {

bool ReaderIsW15(const XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    return ReaderIsUri(reader, kW15NamespaceUri, local);
}

bool NodeIsW15(const XmlUtils::CXmlNode& node, std::wstring_view local)
{
    // The node tree knows no bindings of the ancestors: the conventional
    // prefix, or a declaration on the node itself, says what it is.
    const std::wstring name = node.GetName();
    const std::size_t colon = name.find(L':');
    if (colon == std::wstring::npos || name.compare(colon + 1, std::wstring::npos, local) != 0)
        return false;
    const std::wstring prefix = name.substr(0, colon);
    const std::wstring declared = node.GetAttribute(L"xmlns:" + prefix);
    return declared.empty() ? prefix == L"w15" : declared == kW15NamespaceUri;
}

// The w15 attributes an object lists with ForEachW15Member(f(local, member)).
template <class T> void ReadW15Attributes(XmlUtils::CXmlLiteReader& reader, T& object)
{
    if (!reader.IsOpen() || reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
        return;
    do {
        if (reader.GetNamespaceURI() != kW15NamespaceUri)
            continue;
        const std::wstring local = reader.GetNodeLocalName();
        const std::wstring value = reader.GetNodeValue();
        object.ForEachW15Member([&](const wchar_t* name, auto& member) {
            if (local == name)
                ComplexTypes::SetFromText(member, value);
        });
    } while (reader.MoveToNextAttribute());
    reader.MoveToElement();
}

template <class T> void WriteW15Attributes(std::wstring& out, const T& object)
{
    const_cast<T&>(object).ForEachW15Member([&out](const wchar_t* name, const auto& member) {
        if (member.IsInit())
            WriteAttributeAfterBlank(out, std::wstring(L"w15:") + name, Logic::ValueText(*member));
    });
}

template <class T> void ReadW15Node(const XmlUtils::CXmlNode& node, std::wstring_view local, T& object)
{
    if (!node.IsValid() || !NodeIsW15(node, local))
        return;
    Logic::ReadNodeThroughReader(node,
                                 [&object](XmlUtils::CXmlLiteReader& reader) { object.fromXML(reader); });
}

// Attributes only: the content, whatever it holds, is passed over.
template <class T> void ReadW15Empty(XmlUtils::CXmlLiteReader& reader, T& object)
{
    ReadW15Attributes(reader, object);
    Logic::SkipElement(reader);
}

} // namespace

// ----------------------------------------------------------------- comment

void CComment::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    ComplexTypes::ReadReaderAttributes(reader, *this);
    Logic::ReadContent(reader, Logic::EContentLevel::Flow, items);
}

void CComment::fromXML(const XmlUtils::CXmlNode& node)
{
    if (!node.IsValid() || !NodeName(node).Is(ENamespace::W, L"comment"))
        return;
    Logic::ReadNodeThroughReader(node, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

std::wstring CComment::toXML() const
{
    std::wstring out = L"<w:comment";
    Logic::WriteMemberAttributes(out, *this);
    out += L'>';
    Logic::WriteContent(out, items);
    out += L"</w:comment>";
    return out;
}

void CComment::CopyFrom(const CComment& other)
{
    const std::wstring xml = other.toXML(); // complete before anything here changes
    ClearItems();
    Logic::ResetMembers(*this);
    Logic::ReadXmlThroughReader(xml, [this](XmlUtils::CXmlLiteReader& reader) { fromXML(reader); });
}

// --------------------------------------------------------- w15 elements

void CCommentExt::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadW15Empty(reader, *this);
}
void CCommentExt::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadW15Node(node, L"commentEx", *this);
}
std::wstring CCommentExt::toXML() const
{
    std::wstring out = L"<w15:commentEx";
    WriteW15Attributes(out, *this);
    out += L"/>";
    return out;
}

void CPresenceInfo::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadW15Empty(reader, *this);
}
void CPresenceInfo::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadW15Node(node, L"presenceInfo", *this);
}
std::wstring CPresenceInfo::toXML() const
{
    std::wstring out = L"<w15:presenceInfo";
    WriteW15Attributes(out, *this);
    out += L"/>";
    return out;
}

void CPerson::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen())
        return;
    ReadW15Attributes(reader, *this);
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        if (ReaderIsW15(reader, L"presenceInfo"))
            m_oPresenceInfo = reader;
}
void CPerson::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadW15Node(node, L"person", *this);
}
std::wstring CPerson::toXML() const
{
    std::wstring out = L"<w15:person";
    WriteW15Attributes(out, *this);
    out += L'>';
    if (m_oPresenceInfo.IsInit())
        out += m_oPresenceInfo->toXML();
    out += L"</w15:person>";
    return out;
}

namespace Word {

namespace {

// Reads the root's children: those named by isItem become items, the others
// are kept as XML.
template <class T, class IsItem>
void ReadItems(XmlUtils::CXmlLiteReader& reader, IsItem&& isItem, WordPart::List<T>& items,
               std::vector<std::wstring>& unknown)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        if (isItem(reader))
            items.push_back(std::make_unique<T>(reader));
        else if (std::wstring xml = Logic::CaptureOuterXml(reader); !xml.empty())
            unknown.push_back(std::move(xml));
    }
}

template <class T>
void WriteItems(std::wstring& out, const WordPart::List<T>& items, const std::vector<std::wstring>& unknown)
{
    for (const auto& item : items)
        if (item)
            out += item->toXML();
    for (const std::wstring& xml : unknown)
        out += xml;
}

} // namespace

bool CComments::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"comments");
}
void CComments::ClearPart()
{
    m_arrComments.clear();
    m_arrUnknown.clear();
}
void CComments::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadItems(
        reader, [](const XmlUtils::CXmlLiteReader& r) { return ReaderIs(r, ENamespace::W, L"comment"); },
        m_arrComments, m_arrUnknown);
}
std::wstring CComments::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:comments";
    m_oRootNamespaces.Write(out,
                            {L"wpc", L"mc", L"o", L"r", L"m", L"v", L"wp14", L"wp", L"w10", L"w", L"w14",
                             L"wpg", L"wpi", L"wne", L"wps"},
                            {L"w14", L"wp14"});
    out += L'>';
    WriteItems(out, m_arrComments, m_arrUnknown);
    out += L"</w:comments>";
    return out;
}

bool CCommentsExt::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIsW15(reader, L"commentsEx");
}
void CCommentsExt::ClearPart()
{
    m_arrComments.clear();
    m_arrUnknown.clear();
}
void CCommentsExt::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadItems(
        reader, [](const XmlUtils::CXmlLiteReader& r) { return ReaderIsW15(r, L"commentEx"); }, m_arrComments,
        m_arrUnknown);
}
std::wstring CCommentsExt::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w15:commentsEx";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    out += L'>';
    WriteItems(out, m_arrComments, m_arrUnknown);
    out += L"</w15:commentsEx>";
    return out;
}

bool CPeople::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIsW15(reader, L"people");
}
void CPeople::ClearPart()
{
    m_arrPeoples.clear();
    m_arrUnknown.clear();
}
void CPeople::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadItems(
        reader, [](const XmlUtils::CXmlLiteReader& r) { return ReaderIsW15(r, L"person"); }, m_arrPeoples,
        m_arrUnknown);
}
std::wstring CPeople::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w15:people";
    m_oRootNamespaces.Write(out, {L"mc", L"w15"});
    out += L'>';
    WriteItems(out, m_arrPeoples, m_arrUnknown);
    out += L"</w15:people>";
    return out;
}

} // namespace Word
} // namespace OOX
