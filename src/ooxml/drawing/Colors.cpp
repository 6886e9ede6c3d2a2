#include "ooxml/drawing/Colors.h"

#include <cmath>

namespace OOX {
namespace Drawing {

namespace {

template <class T> void ComponentsOf(const NSCommon::nullable<T>& value, uint8_t& r, uint8_t& g, uint8_t& b)
{
    r = g = b = 0;
    if (!value.IsInit())
        return;
    r = value->Get_R();
    g = value->Get_G();
    b = value->Get_B();
}

// trunc(clamp(p / 100 * 255, 0, 255)) of a percentage.
uint8_t ChannelOf(const NSCommon::nullable<SimpleTypes::CPercentageDecimal>& percent)
{
    const double v = percent.IsInit() ? percent->GetValue() / 100.0 * 255.0 : 0.0;
    if (!(v > 0.0))
        return 0;
    return v >= 255.0 ? 255 : static_cast<uint8_t>(v);
}

} // namespace

void CSRgbColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    ComponentsOf(m_oVal, r, g, b);
}

void CScRgbColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    r = ChannelOf(m_oR);
    g = ChannelOf(m_oG);
    b = ChannelOf(m_oB);
}

void CHslColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    const double hue = m_oHue.IsInit() ? m_oHue->GetValue() / 60000.0 / 360.0 : 0.0;
    const double sat = m_oSat.IsInit() ? m_oSat->GetValue() / 100.0 : 0.0;
    const double lum = m_oLum.IsInit() ? m_oLum->GetValue() / 100.0 : 0.0;
    HslToRgb(hue, sat, lum, r, g, b);
}

void CSystemColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    ComponentsOf(m_oVal, r, g, b);
}

void CSchemeColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    r = g = b = 0; // resolved by the consumer that knows the theme
}

void CPresetColor::BaseColor(uint8_t& r, uint8_t& g, uint8_t& b) const
{
    ComponentsOf(m_oVal, r, g, b);
}

const Colors::CColorTransform* CColor::GetColor() const
{
    return const_cast<CColor*>(this)->GetColor();
}

Colors::CColorTransform* CColor::GetColor()
{
    if (m_oScrgbClr.IsInit())
        return m_oScrgbClr.GetPointer();
    if (m_oSrgbClr.IsInit())
        return m_oSrgbClr.GetPointer();
    if (m_oHslClr.IsInit())
        return m_oHslClr.GetPointer();
    if (m_oSysClr.IsInit())
        return m_oSysClr.GetPointer();
    if (m_oSchemeClr.IsInit())
        return m_oSchemeClr.GetPointer();
    if (m_oPrstClr.IsInit())
        return m_oPrstClr.GetPointer();
    return nullptr;
}

} // namespace Drawing
} // namespace OOX
