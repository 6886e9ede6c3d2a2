#pragma once
// The six DrawingML colour elements and the colour choice that holds one of
// them. Each colour reads its attributes (only those it was given are
// written back), its transform children, and resolves to an ARGB value:
// its base colour with the transforms applied. A scheme colour's base is
// black until a consumer that knows the theme sets it and applies the
// transforms again.
#include "ooxml/drawing/ColorTransform.h"
#include "ooxml/types/ColorTypes.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/ElementSchema.h"
#include "ooxml/types/Measures.h"

#include <string>

namespace OOX {
namespace Drawing {

// What every colour element shares: attributes by its schema, then the
// transform children, then the base colour and the transforms.
template <class Derived> class CColorElement : public Colors::CColorTransform
{
public:
    static constexpr ENamespace kNamespace = ENamespace::A;

    using WritingElement::fromXML;
    void fromXML(XmlUtils::CXmlLiteReader& reader) override
    {
        Derived& self = static_cast<Derived&>(*this);
        ReadSchemaAttributes(reader, self);
        Colors::CColorTransform::fromXML(reader);
        uint8_t red = 0, green = 0, blue = 0;
        self.BaseColor(red, green, blue);
        SetBase(red, green, blue);
        ApplyTransforms();
    }
    std::wstring toXML() const override
    {
        const std::wstring name = Logic::QualifiedName(ENamespace::A, Derived::kLocalName);
        std::wstring out = L"<" + name;
        WriteSchemaAttributes(out, static_cast<const Derived&>(*this));
        const std::wstring children = Colors::CColorTransform::toXML();
        if (children.empty())
            return out + L"/>";
        return out + L">" + children + L"</" + name + L">";
    }
    EElementType getType() const override { return Derived::kType; }

    friend bool operator==(const Derived& a, const Derived& b) { return a.toXML() == b.toXML(); }
    friend bool operator!=(const Derived& a, const Derived& b) { return !(a == b); }
};

// a:srgbClr: six hexadecimal digits.
class CSRgbColor : public CColorElement<CSRgbColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"srgbClr";
    static constexpr EElementType kType = et_Drawing_SRgbColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CSRgbColor::m_oVal);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CHexColorDigits> m_oVal;
};

// a:scrgbClr: red, green and blue as percentages.
class CScRgbColor : public CColorElement<CScRgbColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"scrgbClr";
    static constexpr EElementType kType = et_Drawing_ScRgbColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"r", &CScRgbColor::m_oR);
        v.Attribute(ENamespace::None, L"g", &CScRgbColor::m_oG);
        v.Attribute(ENamespace::None, L"b", &CScRgbColor::m_oB);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oR;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oG;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oB;
};

// a:hslClr: hue in 60,000ths of a degree, saturation and luminance in
// percent.
class CHslColor : public CColorElement<CHslColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"hslClr";
    static constexpr EElementType kType = et_Drawing_HslColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"hue", &CHslColor::m_oHue);
        v.Attribute(ENamespace::None, L"sat", &CHslColor::m_oSat);
        v.Attribute(ENamespace::None, L"lum", &CHslColor::m_oLum);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CPositiveFixedAngle> m_oHue;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oSat;
    NSCommon::nullable<SimpleTypes::CPercentageDecimal> m_oLum;
};

// a:sysClr: a system colour by name; lastClr, the colour it had when the
// file was saved, is kept and written back.
class CSystemColor : public CColorElement<CSystemColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"sysClr";
    static constexpr EElementType kType = et_Drawing_SystemColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CSystemColor::m_oVal);
        v.Attribute(ENamespace::None, L"lastClr", &CSystemColor::m_oLastClr);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CSystemColorVal> m_oVal;
    NSCommon::nullable<SimpleTypes::CHexColorDigits> m_oLastClr;
};

// a:schemeClr: a colour slot of the theme.
class CSchemeColor : public CColorElement<CSchemeColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"schemeClr";
    static constexpr EElementType kType = et_Drawing_SchemeColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CSchemeColor::m_oVal);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CShemeColorVal> m_oVal;
};

// a:prstClr: a named colour.
class CPresetColor : public CColorElement<CPresetColor>
{
public:
    static constexpr const wchar_t* kLocalName = L"prstClr";
    static constexpr EElementType kType = et_Drawing_PresetColor;
    template <class V> static void Schema(V& v)
    {
        v.Attribute(ENamespace::None, L"val", &CPresetColor::m_oVal);
    }
    void BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const;

    NSCommon::nullable<SimpleTypes::CPresetColorVal> m_oVal;
};

// The colour choice of every element that holds one colour (fills, stops,
// shadows, glows, 3-D colours). A valid element holds one; all that were
// read are kept and written.
class CColor
{
public:
    // The colour of the element: the first one held in schema order, or
    // null when none was read.
    const Colors::CColorTransform* GetColor() const;
    Colors::CColorTransform* GetColor();

    NSCommon::nullable<CScRgbColor> m_oScrgbClr;
    NSCommon::nullable<CSRgbColor> m_oSrgbClr;
    NSCommon::nullable<CHslColor> m_oHslClr;
    NSCommon::nullable<CSystemColor> m_oSysClr;
    NSCommon::nullable<CSchemeColor> m_oSchemeClr;
    NSCommon::nullable<CPresetColor> m_oPrstClr;
};

// The rows of the colour choice, for the schema of a class C derived from
// CColor.
template <class C, class V> void ColorChoiceRows(V& v)
{
    using NSCommon::nullable;
    v.Child(ENamespace::A, L"scrgbClr", static_cast<nullable<CScRgbColor> C::*>(&CColor::m_oScrgbClr));
    v.Child(ENamespace::A, L"srgbClr", static_cast<nullable<CSRgbColor> C::*>(&CColor::m_oSrgbClr));
    v.Child(ENamespace::A, L"hslClr", static_cast<nullable<CHslColor> C::*>(&CColor::m_oHslClr));
    v.Child(ENamespace::A, L"sysClr", static_cast<nullable<CSystemColor> C::*>(&CColor::m_oSysClr));
    v.Child(ENamespace::A, L"schemeClr", static_cast<nullable<CSchemeColor> C::*>(&CColor::m_oSchemeClr));
    v.Child(ENamespace::A, L"prstClr", static_cast<nullable<CPresetColor> C::*>(&CColor::m_oPrstClr));
}

} // namespace Drawing
} // namespace OOX
