#include "ooxml/word/Styles.h"

namespace OOX {
namespace Word {

bool CStyles::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"styles");
}

void CStyles::ClearPart()
{
    ClearSchema(*this);
    m_mapStyleNames.clear();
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
    ReadSchemaChildren(reader, *this);
    RebuildNameIndex();
}

void CStyles::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:styles";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L'>';
    WriteSchemaChildren(out, *this);
    out += L"</w:styles>";
}

} // namespace Word
} // namespace OOX
