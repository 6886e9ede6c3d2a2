#include "ooxml/word/RunObjects.h"

namespace OOX {
namespace Logic {

namespace {

// The children of w:pict and w:object: controls, and every VML element the
// model knows.
std::unique_ptr<WritingElement> CreateChild(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    if (name.Is(ENamespace::W, L"control"))
        return NSCommon::MakeFrom<CControl>(reader);
    return Vml::CreateVmlElement(reader, name);
}

} // namespace

void CPicture::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadVml<CPicture>(reader, &CreateChild);
}

void CPicture::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteVml<CPicture>(out);
}

void CObject::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadVml<CObject>(reader, &CreateChild);
}

void CObject::WriteXml(XmlUtils::CXmlSink& out) const
{
    WriteVml<CObject>(out);
}

} // namespace Logic
} // namespace OOX
