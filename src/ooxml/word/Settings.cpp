#include "ooxml/word/Settings.h"

namespace OOX {

bool CSettings::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"settings");
}

void CSettings::ClearPart()
{
    ClearSchema(*this);
}

void CSettings::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

void CSettings::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:settings";
    m_oRootNamespaces.Write(out, {L"mc", L"o", L"r", L"m", L"v", L"w10", L"w", L"w14", L"sl"}, {L"w14"});
    out += L">";
    WriteSchemaChildren(out, *this);
    out += L"</w:settings>";
}

} // namespace OOX
