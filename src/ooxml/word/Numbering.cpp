#include "ooxml/word/Numbering.h"

namespace OOX {
namespace Word {

bool CNumbering::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"numbering");
}

void CNumbering::ClearPart()
{
    ClearSchema(*this);
}

void CNumbering::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

void CNumbering::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:numbering";
    m_oRootNamespaces.Write(out, {L"mc", L"r", L"w", L"w14"}, {L"w14"});
    out += L'>';
    WriteSchemaChildren(out, *this);
    out += L"</w:numbering>";
}

} // namespace Word
} // namespace OOX
