#pragma once
// a:hslClr: a DrawingML colour given by hue, saturation and luminance,
// followed by colour transforms. Reading resolves it to an ARGB value with
// the transforms applied, so users of the colour read one value.
#include "ooxml/drawing/ColorTransform.h"
#include "ooxml/types/Measures.h"

#include <string>

namespace OOX {
namespace Drawing {

class CHslColor : public Colors::CColorTransform
{
public:
    static constexpr int TypeCode = 111;

    CHslColor();
    explicit CHslColor(XmlUtils::CXmlLiteReader& reader);
    explicit CHslColor(const XmlUtils::CXmlNode& node);
    CHslColor(const CHslColor&) = default;
    CHslColor& operator=(const CHslColor&) = default;
    ~CHslColor() override = default;

    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    // hue, sat and lum are always written, in that order.
    std::wstring toXML() const override;
    EElementType getType() const override { return ElementTypeCode(TypeCode); }

    SimpleTypes::CPositiveFixedAngle m_oHue; // 60,000ths of a degree
    SimpleTypes::CPercentage m_oLum;         // percent
    SimpleTypes::CPercentage m_oSat;         // percent

private:
    void Resolve();
};

} // namespace Drawing
} // namespace OOX
