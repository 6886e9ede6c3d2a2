#include "ooxml/drawing/TextRun.h"

namespace OOX {
namespace Drawing {

void CText::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_sSpace.reset();
    ForEachAttribute(reader, [this](const XmlName& name, const std::wstring& value) {
        if (name.ns == ENamespace::Other && name.local == L"space")
            m_sSpace = value;
    });
    m_sText = reader.IsEmptyElement() ? std::wstring() : reader.GetElementText();
}

void CText::WriteXml(XmlUtils::CXmlSink& out) const
{
    out += L"<a:t";
    if (m_sSpace.IsInit())
        WriteAttributeAfterBlank(out, L"xml:space", *m_sSpace);
    out += L'>';
    out.WriteEscaped(m_sText, NSCommon::XmlEscapeContext::Text);
    out += L"</a:t>";
}

} // namespace Drawing
} // namespace OOX
