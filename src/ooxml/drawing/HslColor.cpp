#include "ooxml/drawing/HslColor.h"

namespace OOX {
namespace Drawing {

CHslColor::CHslColor()
{
    ApplyTransforms();
}

CHslColor::CHslColor(XmlUtils::CXmlLiteReader& reader)
{
    ApplyTransforms();
    fromXML(reader);
}

CHslColor::CHslColor(const XmlUtils::CXmlNode& node)
{
    ApplyTransforms();
    fromXML(node);
}

void CHslColor::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    ForEachAttribute(reader, [this](const XmlName& name, const std::wstring& value) {
        if (name.Is(ENamespace::None, L"hue"))
            m_oHue.FromString(value);
        else if (name.Is(ENamespace::None, L"lum"))
            m_oLum.FromString(value);
        else if (name.Is(ENamespace::None, L"sat"))
            m_oSat.FromString(value);
    });
    CColorTransform::fromXML(reader);
    Resolve();
}

// Read like the pull-reader form, so a colour read through the node tree is
// the same colour.
void CHslColor::fromXML(const XmlUtils::CXmlNode& node)
{
    std::wstring value;
    if (GetNodeAttribute(node, ENamespace::None, L"hue", value))
        m_oHue.FromString(value);
    if (GetNodeAttribute(node, ENamespace::None, L"lum", value))
        m_oLum.FromString(value);
    if (GetNodeAttribute(node, ENamespace::None, L"sat", value))
        m_oSat.FromString(value);
    CColorTransform::fromXML(node);
    Resolve();
}

void CHslColor::Resolve()
{
    HslToRgb(m_oHue.GetValue() / 60000.0 / 360.0, m_oSat.GetValue() / 100.0, m_oLum.GetValue() / 100.0,
             m_uchRed, m_uchGreen, m_uchBlue);
    ApplyTransforms();
}

std::wstring CHslColor::toXML() const
{
    std::wstring out = L"<a:hslClr";
    WriteAttributeAfterBlank(out, L"hue", m_oHue.ToString());
    WriteAttributeAfterBlank(out, L"sat", m_oSat.ToString());
    WriteAttributeAfterBlank(out, L"lum", m_oLum.ToString());
    out += L'>';
    out += CColorTransform::toXML();
    out += L"</a:hslClr>";
    return out;
}

} // namespace Drawing
} // namespace OOX
