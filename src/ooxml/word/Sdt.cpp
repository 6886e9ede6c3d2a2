#include "ooxml/word/Sdt.h"

#include "ooxml/word/TablePropertyCommon.h"

namespace OOX {
namespace Logic {

namespace {

// Walks the children of the element the reader stands on.
template <class F> void ForEachChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild(ReaderName(reader));
}

template <class T> void ReadNode(const XmlUtils::CXmlNode& node, T& object)
{
    ReadNodeThroughReader(node, [&object](XmlUtils::CXmlLiteReader& reader) { object.fromXML(reader); });
}

void WriteEmpty(std::wstring& out, const wchar_t* local)
{
    out += L"<w:";
    out += local;
    out += L"/>";
}

} // namespace

// ------------------------------------------------------------ list controls

template <class Derived, int Code> void CSdtListBase<Derived, Code>::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachAttribute(reader, [this](const XmlName& name, const std::wstring& value) {
        if (name.Is(ENamespace::W, L"lastValue"))
            m_sLastValue = value;
    });
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"listItem"))
            m_arrListItem.emplace_back(reader);
        else
            SkipElement(reader);
    });
}

template <class Derived, int Code> void CSdtListBase<Derived, Code>::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

template <class Derived, int Code> std::wstring CSdtListBase<Derived, Code>::toXML() const
{
    std::wstring out = L"<w:";
    out += Derived::kName;
    if (m_sLastValue.IsInit())
        WriteAttributeAfterBlank(out, L"w:lastValue", *m_sLastValue);
    out += L'>';
    for (const auto& item : m_arrListItem) {
        out += L"<w:listItem ";
        out += item.ToString();
        out += L"/>";
    }
    out += L"</w:";
    out += Derived::kName;
    out += L'>';
    return out;
}

template class CSdtListBase<CSdtComboBox, 435>;
template class CSdtListBase<CSdtDropDownList, 468>;

// ---------------------------------------------------------------- doc parts

void CSdtDocPart::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_bList = ReaderName(reader).Is(ENamespace::W, L"docPartList");
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"docPartGallery"))
            m_oDocPartGallery = reader;
        else if (name.Is(ENamespace::W, L"docPartCategory"))
            m_oDocPartCategory = reader;
        else if (name.Is(ENamespace::W, L"docPartUnique"))
            m_oDocPartUnique = reader;
        else
            SkipElement(reader);
    });
}

void CSdtDocPart::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CSdtDocPart::toXML() const
{
    const wchar_t* name = m_bList ? L"docPartList" : L"docPartObj";
    std::wstring out = L"<w:";
    out += name;
    out += L'>';
    WriteTablePropertyChild(out, L"docPartGallery", m_oDocPartGallery);
    WriteTablePropertyChild(out, L"docPartCategory", m_oDocPartCategory);
    WriteTablePropertyChild(out, L"docPartUnique", m_oDocPartUnique);
    out += L"</w:";
    out += name;
    out += L'>';
    return out;
}

// --------------------------------------------------------------------- date

void CDate::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachAttribute(reader, [this](const XmlName& name, const std::wstring& value) {
        if (name.Is(ENamespace::W, L"fullDate"))
            m_oFullDate = value;
    });
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"dateFormat"))
            m_oDateFormat = reader;
        else if (name.Is(ENamespace::W, L"lid"))
            m_oLid = reader;
        else if (name.Is(ENamespace::W, L"storeMappedDataAs"))
            m_oStoreMappedDataAs = reader;
        else if (name.Is(ENamespace::W, L"calendar"))
            m_oCalendar = reader;
        else
            SkipElement(reader);
    });
}

void CDate::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CDate::toXML() const
{
    std::wstring out = L"<w:date";
    if (m_oFullDate.IsInit())
        WriteAttributeAfterBlank(out, L"w:fullDate", m_oFullDate->ToString());
    out += L'>';
    WriteTablePropertyChild(out, L"dateFormat", m_oDateFormat);
    WriteTablePropertyChild(out, L"lid", m_oLid);
    WriteTablePropertyChild(out, L"storeMappedDataAs", m_oStoreMappedDataAs);
    WriteTablePropertyChild(out, L"calendar", m_oCalendar);
    out += L"</w:date>";
    return out;
}

// -------------------------------------------------------------- placeholder

void CPlaceHolder::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"docPart"))
            m_oDocPart = reader;
        else
            SkipElement(reader);
    });
}

void CPlaceHolder::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CPlaceHolder::toXML() const
{
    std::wstring out = L"<w:placeholder>";
    WriteTablePropertyChild(out, L"docPart", m_oDocPart);
    out += L"</w:placeholder>";
    return out;
}

// ---------------------------------------------------------------- properties

// The kind-giving children. Only the first one counts, except that
// w:bibliography takes over wherever it stands; a later one is passed over.
bool CSdtPr::ReadKind(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    if (name.ns != ENamespace::W)
        return false;
    struct KindRow
    {
        const wchar_t* local;
        ESdtType type;
    };
    static constexpr KindRow kKinds[] = {
        {L"bibliography", sdttypeBibliography}, {L"citation", sdttypeCitation},
        {L"comboBox", sdttypeComboBox},         {L"date", sdttypeDate},
        {L"docPartList", sdttypeDocPartList},   {L"docPartObj", sdttypeDocPartObj},
        {L"dropDownList", sdttypeDropDownList}, {L"equation", sdttypeEquation},
        {L"group", sdttypeGroup},               {L"picture", sdttypePicture},
        {L"richText", sdttypeRichText},         {L"text", sdttypeText},
    };
    for (const KindRow& row : kKinds) {
        if (name.local != row.local)
            continue;
        if (row.type == sdttypeBibliography) {
            m_eType = sdttypeBibliography;
            SkipElement(reader);
            return true;
        }
        if (m_eType != sdttypeUnknown) {
            SkipElement(reader);
            return true;
        }
        m_eType = row.type;
        switch (row.type) {
        case sdttypeComboBox: m_oComboBox = reader; break;
        case sdttypeDate: m_oDate = reader; break;
        case sdttypeDocPartList: m_oDocPartList = reader; break;
        case sdttypeDocPartObj: m_oDocPartObj = reader; break;
        case sdttypeDropDownList: m_oDropDownList = reader; break;
        case sdttypeText: m_oText = reader; break;
        default: SkipElement(reader); break;
        }
        return true;
    }
    return false;
}

void CSdtPr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_eType = sdttypeUnknown;
    ForEachChild(reader, [&](const XmlName& name) {
        if (ReadKind(reader, name))
            return;
        const bool w = name.ns == ENamespace::W;
        if (w && name.local == L"rPr")
            m_oRPr = reader;
        else if (w && name.local == L"alias")
            m_oAlias = reader;
        else if (w && name.local == L"tag")
            m_oTag = reader;
        else if (w && name.local == L"id")
            m_oId = reader;
        else if (w && name.local == L"lock")
            m_oLock = reader;
        else if (w && name.local == L"placeholder")
            m_oPlaceHolder = reader;
        else if (w && name.local == L"temporary")
            m_oTemporary = reader;
        else if (w && name.local == L"showingPlcHdr")
            m_oShowingPlcHdr = reader;
        else if (w && name.local == L"dataBinding")
            m_oDataBinding = reader;
        else if (w && name.local == L"label")
            m_oLabel = reader;
        else if (w && name.local == L"tabIndex")
            m_oTabIndex = reader;
        else {
            RawChild raw;
            raw.name = name;
            raw.afterKind = m_eType != sdttypeUnknown;
            raw.xml = CaptureOuterXml(reader);
            if (!raw.xml.empty())
                m_arrUnknown.push_back(std::move(raw));
        }
    });
}

void CSdtPr::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

bool CSdtPr::HasUnknownChild(ENamespace ns, std::wstring_view local) const
{
    for (const RawChild& raw : m_arrUnknown)
        if (raw.name.Is(ns, local))
            return true;
    return false;
}

std::wstring CSdtPr::toXML() const
{
    std::wstring out = L"<w:sdtPr>";
    if (m_oRPr.IsInit())
        out += m_oRPr->toXML();
    WriteTablePropertyChild(out, L"alias", m_oAlias);
    WriteTablePropertyChild(out, L"tag", m_oTag);
    WriteTablePropertyChild(out, L"id", m_oId);
    WriteTablePropertyChild(out, L"lock", m_oLock);
    WriteTablePropertyChild(out, L"placeholder", m_oPlaceHolder);
    WriteTablePropertyChild(out, L"temporary", m_oTemporary);
    WriteTablePropertyChild(out, L"showingPlcHdr", m_oShowingPlcHdr);
    WriteTablePropertyChild(out, L"dataBinding", m_oDataBinding);
    WriteTablePropertyChild(out, L"label", m_oLabel);
    WriteTablePropertyChild(out, L"tabIndex", m_oTabIndex);
    for (const RawChild& raw : m_arrUnknown)
        if (!raw.afterKind)
            out += raw.xml;
    switch (m_eType) {
    case sdttypeBibliography: WriteEmpty(out, L"bibliography"); break;
    case sdttypeCitation: WriteEmpty(out, L"citation"); break;
    case sdttypeEquation: WriteEmpty(out, L"equation"); break;
    case sdttypeGroup: WriteEmpty(out, L"group"); break;
    case sdttypePicture: WriteEmpty(out, L"picture"); break;
    case sdttypeRichText: WriteEmpty(out, L"richText"); break;
    case sdttypeComboBox: WriteTablePropertyChild(out, L"comboBox", m_oComboBox); break;
    case sdttypeDate: WriteTablePropertyChild(out, L"date", m_oDate); break;
    case sdttypeDocPartList: WriteTablePropertyChild(out, L"docPartList", m_oDocPartList); break;
    case sdttypeDocPartObj: WriteTablePropertyChild(out, L"docPartObj", m_oDocPartObj); break;
    case sdttypeDropDownList: WriteTablePropertyChild(out, L"dropDownList", m_oDropDownList); break;
    case sdttypeText: WriteTablePropertyChild(out, L"text", m_oText); break;
    case sdttypeUnknown: break;
    }
    for (const RawChild& raw : m_arrUnknown)
        if (raw.afterKind)
            out += raw.xml;
    out += L"</w:sdtPr>";
    return out;
}

// ------------------------------------------------------------ end properties

void CSdtEndPr::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"rPr")) {
            m_oRPr = reader;
        } else {
            std::wstring xml = CaptureOuterXml(reader);
            if (!xml.empty())
                m_arrUnknown.push_back(std::move(xml));
        }
    });
}

void CSdtEndPr::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CSdtEndPr::toXML() const
{
    std::wstring out = L"<w:sdtEndPr>";
    if (m_oRPr.IsInit())
        out += m_oRPr->toXML();
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:sdtEndPr>";
    return out;
}

// ------------------------------------------------------------------- content

CSdtContent::CSdtContent(const CSdtContent& other) : WritingElementWithChilds<WritingElement>()
{
    *this = other;
}

// Deep copies go through the XML text, which holds everything the content
// holds; the text is complete before anything is replaced.
CSdtContent& CSdtContent::operator=(const CSdtContent& other)
{
    if (this != &other)
        ReplaceThroughXml(*this, other);
    return *this;
}

void CSdtContent::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadContent(reader, EContentLevel::Flow, items);
}

void CSdtContent::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CSdtContent::toXML() const
{
    std::wstring out = L"<w:sdtContent>";
    WriteContent(out, items);
    out += L"</w:sdtContent>";
    return out;
}

// ------------------------------------------------------------------- control

void CSdt::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachChild(reader, [&](const XmlName& name) {
        if (name.Is(ENamespace::W, L"sdtPr")) {
            m_oSdtPr = reader;
        } else if (name.Is(ENamespace::W, L"sdtEndPr")) {
            m_oSdtEndPr = reader;
        } else if (name.Is(ENamespace::W, L"sdtContent")) {
            m_oSdtContent = reader;
        } else {
            std::wstring xml = CaptureOuterXml(reader);
            if (!xml.empty())
                m_arrUnknown.push_back(std::move(xml));
        }
    });
}

void CSdt::fromXML(const XmlUtils::CXmlNode& node)
{
    ReadNode(node, *this);
}

std::wstring CSdt::toXML() const
{
    std::wstring out = L"<w:sdt>";
    if (m_oSdtPr.IsInit())
        out += m_oSdtPr->toXML();
    if (m_oSdtEndPr.IsInit())
        out += m_oSdtEndPr->toXML();
    if (m_oSdtContent.IsInit())
        out += m_oSdtContent->toXML();
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:sdt>";
    return out;
}

} // namespace Logic
} // namespace OOX
