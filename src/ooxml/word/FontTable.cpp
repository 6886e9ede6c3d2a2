#include "ooxml/word/FontTable.h"

namespace OOX {

void CFont::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    Reset();
    ReadSchemaElement(reader, *this);
    if (m_oSig.IsInit() && !m_oSig->IsComplete())
        m_oSig.reset();
}

bool CFontTable::IsRootElement(const XmlUtils::CXmlLiteReader& reader) const
{
    return ReaderIs(reader, ENamespace::W, L"fonts");
}

void CFontTable::ReadRoot(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaChildren(reader, *this);
}

const CFont* CFontTable::Find(const std::wstring& name) const
{
    for (const CFont& font : m_arrFonts)
        if (font.m_oName.m_sValue == name)
            return &font;
    return nullptr;
}

void CFontTable::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += kXmlDeclaration;
    out += L"<w:fonts";
    m_oRootNamespaces.Write(out, {L"r", L"w"});
    out += L">";
    WriteSchemaChildren(out, *this);
    out += L"</w:fonts>";
}

} // namespace OOX
