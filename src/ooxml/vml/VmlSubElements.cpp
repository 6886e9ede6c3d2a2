#include "ooxml/vml/VmlSubElements.h"

namespace OOX {
namespace Vml {

double CShadow::GetOffsetX() const
{
    return m_oOffset.IsInit() ? m_oOffset->Get().GetX() : 2.0;
}

double CShadow::GetOffset2X() const
{
    return m_oOffset2.IsInit() ? m_oOffset2->Get().GetX() : -2.0;
}

SimpleTypes::Vml::CVml_TextBoxInset CTextbox::GetInset() const
{
    if (m_oInset.IsInit())
        return m_oInset->Get();
    SimpleTypes::Vml::CVml_TextBoxInset inset;
    inset.m_dLeft = inset.m_dRight = 7.2;
    inset.m_dTop = inset.m_dBottom = 3.6;
    return inset;
}

void CTextPath::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadSchemaAttributes(reader, *this);
    WordPart::KeepUnknownAttributes<CTextPath>(reader, m_arrUnknownAttributes);
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    m_sText = reader.GetElementText();
    if (reader.GetDepth() > depth) // the text ended at a nested element
        reader.SkipToElementEnd(depth);
}

void CTextPath::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<v:textpath";
    WriteSchemaAttributes(out, *this);
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    if (m_sText.empty()) {
        out += L"/>";
        return;
    }
    out += L'>';
    out.WriteEscaped(m_sText, NSCommon::XmlEscapeContext::Text);
    out += L"</v:textpath>";
}

} // namespace Vml
} // namespace OOX
