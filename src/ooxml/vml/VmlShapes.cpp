#include "ooxml/vml/VmlShapes.h"

#include "ooxml/vml/VmlOffice.h"

namespace OOX {
namespace Vml {
namespace {

template <class T> std::unique_ptr<WritingElement> Make(XmlUtils::CXmlLiteReader& reader)
{
    auto element = std::make_unique<T>();
    element->fromXML(reader);
    return element;
}

using Factory = std::unique_ptr<WritingElement> (*)(XmlUtils::CXmlLiteReader&);

struct ChildRow
{
    const wchar_t* local;
    Factory make;
};

// The v: sub-elements a shape or a group holds as objects.
constexpr ChildRow kSubElements[] = {
    {L"fill", &Make<CFill>},           {L"formulas", &Make<CFormulas>}, {L"handles", &Make<CHandles>},
    {L"imagedata", &Make<CImageData>}, {L"path", &Make<CPath>},         {L"shadow", &Make<CShadow>},
    {L"stroke", &Make<CStroke>},       {L"textbox", &Make<CTextbox>},   {L"textpath", &Make<CTextPath>},
};

// The elements a group holds besides those.
constexpr ChildRow kShapes[] = {
    {L"shape", &Make<CShape>},       {L"shapetype", &Make<CShapeType>},
    {L"rect", &Make<CRect>},         {L"roundrect", &Make<CRoundRect>},
    {L"oval", &Make<COval>},         {L"line", &Make<CLine>},
    {L"polyline", &Make<CPolyLine>}, {L"arc", &Make<CArc>},
    {L"curve", &Make<CCurve>},       {L"image", &Make<CImage>},
    {L"group", &Make<CGroup>},
};

template <std::size_t N>
std::unique_ptr<WritingElement> Create(const ChildRow (&rows)[N], XmlUtils::CXmlLiteReader& reader,
                                       const XmlName& name)
{
    if (name.ns != ENamespace::V)
        return nullptr;
    for (const ChildRow& row : rows)
        if (name.local == row.local)
            return row.make(reader);
    return nullptr;
}

std::unique_ptr<WritingElement> CreateGroupChild(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    if (auto child = Create(kSubElements, reader, name))
        return child;
    if (auto child = Create(kShapes, reader, name))
        return child;
    return VmlOffice::CreateOfficeElement(reader, name);
}

} // namespace

std::unique_ptr<WritingElement> CVmlCommonElements::CreateChild(XmlUtils::CXmlLiteReader& reader,
                                                                const XmlName& name)
{
    if (auto child = Create(kSubElements, reader, name))
        return child;
    return VmlOffice::CreateOfficeElement(reader, name);
}

SimpleTypes::Vml::CVml_Vector2D_Units CLine::GetFrom() const
{
    return m_oFrom.IsInit() ? m_oFrom->Get() : SimpleTypes::Vml::CVml_Vector2D_Units();
}

SimpleTypes::Vml::CVml_Vector2D_Units CLine::GetTo() const
{
    if (m_oTo.IsInit())
        return m_oTo->Get();
    SimpleTypes::Vml::CVml_Vector2D_Units to;
    to.SetValue(10.0, 0.0);
    return to;
}

void CGroup::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ReadVml<CGroup>(reader, &CreateGroupChild);
}

std::unique_ptr<WritingElement> CreateVmlShape(XmlUtils::CXmlLiteReader& reader)
{
    return Create(kShapes, reader, ReaderName(reader));
}

std::unique_ptr<WritingElement> CreateVmlElement(XmlUtils::CXmlLiteReader& reader, const XmlName& name)
{
    if (auto child = CreateGroupChild(reader, name))
        return child;
    return name.Is(ENamespace::V, L"background") ? Make<CBackground>(reader) : nullptr;
}

} // namespace Vml
} // namespace OOX
