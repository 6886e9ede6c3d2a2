#include "ooxml/word/Styles.h"

namespace OOX {
namespace Logic {

void CTableStyleProperties::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CTableStyleProperties::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"tblStylePr", *this);
}
std::wstring CTableStyleProperties::toXML() const
{
    return WordPart::WriteElement(L"w:tblStylePr", *this);
}

} // namespace Logic

void CStyle::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CStyle::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"style", *this);
}
std::wstring CStyle::toXML() const
{
    return WordPart::WriteElement(L"w:style", *this);
}

void CDocDefaults::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    auto keep = [&reader](std::vector<std::wstring>& unknown) {
        std::wstring xml = Logic::CaptureOuterXml(reader);
        if (!xml.empty())
            unknown.push_back(std::move(xml));
    };
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        const bool paragraph = name.Is(ENamespace::W, L"pPrDefault");
        if (!paragraph && !name.Is(ENamespace::W, L"rPrDefault")) {
            keep(m_arrUnknown);
            continue;
        }
        (paragraph ? m_bPPrDefault : m_bRPrDefault) = true;
        if (reader.IsEmptyElement())
            continue;
        const int wrapperDepth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(wrapperDepth)) {
            const XmlName inner = ReaderName(reader);
            if (paragraph && inner.Is(ENamespace::W, L"pPr"))
                m_oParPr = reader;
            else if (!paragraph && inner.Is(ENamespace::W, L"rPr"))
                m_oRunPr = reader;
            else
                keep(paragraph ? m_arrPPrDefaultUnknown : m_arrRPrDefaultUnknown);
        }
    }
}
void CDocDefaults::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"docDefaults", *this);
}
std::wstring CDocDefaults::toXML() const
{
    auto wrapper = [](std::wstring& out, const wchar_t* local, bool read, const auto& properties,
                      const std::vector<std::wstring>& unknown) {
        if (!read && !properties.IsInit() && unknown.empty())
            return;
        out += L"<w:";
        out += local;
        out += L'>';
        if (properties.IsInit())
            out += properties->toXML();
        for (const std::wstring& xml : unknown)
            out += xml;
        out += L"</w:";
        out += local;
        out += L'>';
    };
    std::wstring out = L"<w:docDefaults>";
    wrapper(out, L"rPrDefault", m_bRPrDefault, m_oRunPr, m_arrRPrDefaultUnknown);
    wrapper(out, L"pPrDefault", m_bPPrDefault, m_oParPr, m_arrPPrDefaultUnknown);
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:docDefaults>";
    return out;
}

void CLatentStyles::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    WordPart::ReadElement(reader, *this);
}
void CLatentStyles::fromXML(const XmlUtils::CXmlNode& node)
{
    WordPart::ReadElementNode(node, ENamespace::W, L"latentStyles", *this);
}
std::wstring CLatentStyles::toXML() const
{
    return WordPart::WriteElement(L"w:latentStyles", *this);
}

namespace Word {

bool CStyles::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"styles");
}

void CStyles::ClearPart()
{
    m_oDocDefaults.reset();
    m_oLatentStyles.reset();
    m_arrStyle.clear();
    m_mapStyleNames.clear();
    m_arrUnknown.clear();
}

void CStyles::RebuildNameIndex()
{
    m_mapStyleNames.clear();
    for (std::size_t i = 0; i < m_arrStyle.size(); ++i) {
        const CStyle* style = m_arrStyle[i].get();
        if (style != nullptr && style->m_oName.IsInit())
            m_mapStyleNames[style->m_oName->m_oVal.get_value_or(std::wstring())] = i;
    }
}

void CStyles::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsEmptyElement()) {
        const int depth = reader.GetDepth();
        while (reader.ReadNextChildAtDepth(depth)) {
            const XmlName name = ReaderName(reader);
            if (name.Is(ENamespace::W, L"style"))
                m_arrStyle.push_back(std::make_unique<CStyle>(reader));
            else if (name.Is(ENamespace::W, L"docDefaults"))
                m_oDocDefaults = reader;
            else if (name.Is(ENamespace::W, L"latentStyles"))
                m_oLatentStyles = reader;
            else if (std::wstring xml = Logic::CaptureOuterXml(reader); !xml.empty())
                m_arrUnknown.push_back(std::move(xml));
        }
    }
    RebuildNameIndex();
}

std::wstring CStyles::toXML() const
{
    std::wstring out = kXmlDeclaration;
    out += L"<w:styles";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L'>';
    if (m_oDocDefaults.IsInit())
        out += m_oDocDefaults->toXML();
    if (m_oLatentStyles.IsInit())
        out += m_oLatentStyles->toXML();
    WordPart::WriteChild(out, L"style", m_arrStyle);
    for (const std::wstring& xml : m_arrUnknown)
        out += xml;
    out += L"</w:styles>";
    return out;
}

} // namespace Word
} // namespace OOX
