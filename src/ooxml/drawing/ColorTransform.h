#pragma once
// The base of the DrawingML colours: the resolved ARGB value and the colour
// transforms (a:alpha, a:lumMod, a:tint, ...) that follow a colour element's
// own attributes. Every transform child is kept, in document order, matched
// by namespace and local name, and written back with its value; children
// that are no transform are kept too and written after the transforms.
// ApplyTransforms applies the list, in order, to the current colour.
#include "ooxml/types/ElementType.h"
#include "ooxml/types/ElementXml.h"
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
    // One transform child: its local name in the DrawingML namespace and its
    // "val" text. A value read with "%" is held in thousandths of a percent,
    // the form the Transitional schema writes; any other text as read.
    struct CTransform
    {
        std::wstring m_sName;
        std::wstring m_sVal;
        bool m_bHasVal = false;

        // The element-type code of the transform (et_Unknown for a name that
        // is no transform).
        EElementType Type() const;
        // The value in percent, or in 60,000ths of a degree for the hue
        // transforms, read as the transform's value type reads it (0 when
        // absent or no number).
        double Value() const;
        bool operator==(const CTransform& other) const
        {
            return m_sName == other.m_sName && m_bHasVal == other.m_bHasVal && m_sVal == other.m_sVal;
        }
    };

    CColorTransform() = default;
    CColorTransform(const CColorTransform&) = default;
    CColorTransform& operator=(const CColorTransform&) = default;
    ~CColorTransform() override = default;

    using WritingElement::fromXML;
    // Appends the transform (and other) children of the element the reader
    // stands on.
    void fromXML(XmlUtils::CXmlLiteReader& reader) override;
    // The transforms in list order, then the other children (empty text when
    // there are none).
    std::wstring toXML() const override;

    // Saves the current value, then applies every transform in list order.
    void ApplyTransforms();

    // h is a fraction of a full turn, s and l fractions from 0 to 1; values
    // outside their range are brought into it first.
    static void HslToRgb(double h, double s, double l, uint8_t& red, uint8_t& green, uint8_t& blue);
    static void RgbToHsl(uint8_t red, uint8_t green, uint8_t blue, double& h, double& s, double& l);

    // True for the local names of the 28 DrawingML colour transforms.
    static bool IsTransformName(const std::wstring& localName);

    // The current colour: after reading, the base colour with the transforms
    // applied. Consumers that know a better base (a scheme colour's theme
    // colour) set it and call ApplyTransforms.
    uint8_t m_uchAlpha = 255, m_uchRed = 0, m_uchGreen = 0, m_uchBlue = 0;
    // The colour before ApplyTransforms last ran.
    uint8_t m_uchSavedAlpha = 255, m_uchSavedRed = 0, m_uchSavedGreen = 0, m_uchSavedBlue = 0;
    std::vector<CTransform> m_arrTransforms;
    std::vector<Logic::CRawElement> m_arrUnknown;

protected:
    // Sets the current colour to a base colour, opaque.
    void SetBase(uint8_t red, uint8_t green, uint8_t blue);
    bool SameTransforms(const CColorTransform& other) const;
};

} // namespace Colors
} // namespace Drawing
} // namespace OOX
