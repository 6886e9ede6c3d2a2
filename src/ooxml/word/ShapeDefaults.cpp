#include "ooxml/word/ShapeDefaults.h"

namespace OOX {
namespace Settings {

void CShapeDefaults::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    m_eKind = ReaderName(reader).Is(ENamespace::W, L"hdrShapeDefaults") ? et_w_hdrShapeDefaults
                                                                        : et_w_shapeDefaults;
    WordPart::KeepUnknownAttributes<CShapeDefaults>(reader, m_arrUnknownAttributes);
    ReadSchemaChildren(reader, *this);
}

void CShapeDefaults::WriteXml(XmlUtils::CXmlSink& out) const
{
    const wchar_t* name = m_eKind == et_w_hdrShapeDefaults ? L"w:hdrShapeDefaults" : L"w:shapeDefaults";
    out += L'<';
    out += name;
    WordPart::WriteKeptAttributes(out, m_arrUnknownAttributes);
    out += L'>';
    WriteSchemaChildren(out, *this);
    out += L"</";
    out += name;
    out += L'>';
}

} // namespace Settings
} // namespace OOX
