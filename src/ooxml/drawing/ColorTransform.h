#pragma once
// The base of the DrawingML colours: the resolved ARGB value and the colour
// transforms (a:alpha, a:lumMod, a:tint, ...) that follow a colour element's
// own attributes. Every transform child is kept, in document order, and
// written back as read; ApplyTransforms applies the alpha, hue, saturation
// and luminance transforms (set, offset and modulation) to the ARGB value.
#include "ooxml/types/WritingElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OOX {
namespace Drawing {
namespace Colors {

class CColorTransform : public WritingElement
{
public:
    // One transform child: its local name and its "val" text as read.
    struct CTransform
    {
        std::wstring m_sName;
        std::wstring m_sVal;
        bool m_bHasVal = false;
    };

    CColorTransform() = default;
    CColorTransform(const CColorTransform&) = default;
    CColorTransform& operator=(const CColorTransform&) = default;
    ~CColorTransform() override = default;

    // Reads the transform children of the element the reader stands on.
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    void fromXML(const XmlUtils::CXmlNode& node) override;
    // The transform children, in list order (empty text when there are none).
    std::wstring toXML() const override;

    // Saves the current value, then applies every transform in list order.
    void ApplyTransforms();

    // h is a fraction of a full turn, s and l fractions from 0 to 1; values
    // outside their range are brought into it first.
    static void HslToRgb(double h, double s, double l, uint8_t& red, uint8_t& green, uint8_t& blue);
    static void RgbToHsl(uint8_t red, uint8_t green, uint8_t blue, double& h, double& s, double& l);

    // True for the local names of the DrawingML colour transforms.
    static bool IsTransformName(const std::wstring& localName);

    uint8_t m_uchAlpha = 255, m_uchRed = 0, m_uchGreen = 0, m_uchBlue = 0;
    uint8_t m_uchSavedAlpha = 255, m_uchSavedRed = 0, m_uchSavedGreen = 0, m_uchSavedBlue = 0;
    std::vector<CTransform> m_arrTransforms;
};

} // namespace Colors
} // namespace Drawing
} // namespace OOX
