#include "ooxml/drawing/ColorTransform.h"

#include "common/NumberText.h"
#include "ooxml/types/DrawingEffectTypes.h"
#include "ooxml/types/Measures.h"

#include <algorithm>
#include <cmath>

namespace OOX {
namespace Drawing {
namespace Colors {

namespace {

// The value type of a transform's "val", which decides how its text reads.
enum class ValueKind {
    None,
    Percentage,
    PositivePercentage,
    FixedPercentage,
    PositiveFixedPercentage,
    Angle,
    PositiveFixedAngle
};

struct TransformRow
{
    const wchar_t* name;
    EElementType type;
    ValueKind kind;
};

constexpr TransformRow kTransforms[] = {
    {L"tint", et_Drawing_Colors_TintTransform, ValueKind::PositiveFixedPercentage},
    {L"shade", et_Drawing_Colors_ShadeTransform, ValueKind::PositiveFixedPercentage},
    {L"comp", et_Drawing_Colors_ComplementTransform, ValueKind::None},
    {L"inv", et_Drawing_Colors_InverseTransform, ValueKind::None},
    {L"gray", et_Drawing_Colors_GrayscaleTransform, ValueKind::None},
    {L"alpha", et_Drawing_Colors_AlphaTransform, ValueKind::PositiveFixedPercentage},
    {L"alphaOff", et_Drawing_Colors_AlphaOffTransform, ValueKind::FixedPercentage},
    {L"alphaMod", et_Drawing_Colors_AlphaModTransform, ValueKind::PositivePercentage},
    {L"hue", et_Drawing_Colors_HueTransform, ValueKind::PositiveFixedAngle},
    {L"hueOff", et_Drawing_Colors_HueOffTransform, ValueKind::Angle},
    {L"hueMod", et_Drawing_Colors_HueModTransform, ValueKind::PositivePercentage},
    {L"sat", et_Drawing_Colors_SatTransform, ValueKind::Percentage},
    {L"satOff", et_Drawing_Colors_SatOffTransform, ValueKind::Percentage},
    {L"satMod", et_Drawing_Colors_SatModTransform, ValueKind::Percentage},
    {L"lum", et_Drawing_Colors_LumTransform, ValueKind::Percentage},
    {L"lumOff", et_Drawing_Colors_LumOffTransform, ValueKind::Percentage},
    {L"lumMod", et_Drawing_Colors_LumModTransform, ValueKind::Percentage},
    {L"red", et_Drawing_Colors_RedTransform, ValueKind::Percentage},
    {L"redOff", et_Drawing_Colors_RedOffTransform, ValueKind::Percentage},
    {L"redMod", et_Drawing_Colors_RedModTransform, ValueKind::Percentage},
    {L"green", et_Drawing_Colors_GreenTransform, ValueKind::Percentage},
    {L"greenOff", et_Drawing_Colors_GreenOffTransform, ValueKind::Percentage},
    {L"greenMod", et_Drawing_Colors_GreenModTransform, ValueKind::Percentage},
    {L"blue", et_Drawing_Colors_BlueTransform, ValueKind::Percentage},
    {L"blueOff", et_Drawing_Colors_BlueOffTransform, ValueKind::Percentage},
    {L"blueMod", et_Drawing_Colors_BlueModTransform, ValueKind::Percentage},
    {L"gamma", et_Drawing_Colors_GammaTransform, ValueKind::None},
    {L"invGamma", et_Drawing_Colors_InverseGammaTransform, ValueKind::None}};

const TransformRow* FindTransform(const std::wstring& name)
{
    for (const TransformRow& row : kTransforms)
        if (name == row.name)
            return &row;
    return nullptr;
}

template <class T> double ReadAs(const std::wstring& text)
{
    T value;
    value.FromString(text);
    return static_cast<double>(value.GetValue());
}

double ReadValue(ValueKind kind, const std::wstring& text)
{
    switch (kind) {
    case ValueKind::Percentage:
        return ReadAs<SimpleTypes::CPercentageDecimal>(text);
    case ValueKind::PositivePercentage:
        return ReadAs<SimpleTypes::CPositivePercentageDecimal>(text);
    case ValueKind::FixedPercentage:
        return ReadAs<SimpleTypes::CFixedPercentageDecimal>(text);
    case ValueKind::PositiveFixedPercentage:
        return ReadAs<SimpleTypes::CPositiveFixedPercentageDecimal>(text);
    case ValueKind::Angle:
        return ReadAs<SimpleTypes::CAngle>(text);
    case ValueKind::PositiveFixedAngle:
        return ReadAs<SimpleTypes::CPositiveFixedAngle>(text);
    case ValueKind::None:
        break;
    }
    return 0.0;
}

bool IsPercentKind(ValueKind kind)
{
    return kind != ValueKind::None && kind != ValueKind::Angle && kind != ValueKind::PositiveFixedAngle;
}

double Clamp1(double v)
{
    if (!(v >= 0.0))
        return 0.0; // NaN too
    return v > 1.0 ? 1.0 : v;
}

// trunc(clamp255(x)).
uint8_t ToByte(double v)
{
    if (!(v >= 0.0))
        return 0;
    return v >= 255.0 ? 255 : static_cast<uint8_t>(v);
}

double HueChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

// A degree count of 60,000ths as a fraction of a full turn.
double TurnOf(double angle)
{
    return angle / 60000.0 / 360.0;
}

} // namespace

EElementType CColorTransform::CTransform::Type() const
{
    const TransformRow* row = FindTransform(m_sName);
    return row ? row->type : et_Unknown;
}

double CColorTransform::CTransform::Value() const
{
    const TransformRow* row = FindTransform(m_sName);
    return row && m_bHasVal ? ReadValue(row->kind, m_sVal) : 0.0;
}

bool CColorTransform::IsTransformName(const std::wstring& localName)
{
    return FindTransform(localName) != nullptr;
}

void CColorTransform::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    Logic::ForEachChildElement(reader, [&](const XmlName& name) {
        const TransformRow* row = name.ns == ENamespace::A ? FindTransform(name.local) : nullptr;
        if (row == nullptr) {
            Logic::CRawElement kept(reader);
            if (!kept.m_sXml.empty())
                m_arrUnknown.push_back(std::move(kept));
            return;
        }
        CTransform transform;
        transform.m_sName = name.local;
        ForEachAttribute(reader, [&](const XmlName& attribute, const std::wstring& value) {
            if (!attribute.Is(ENamespace::None, L"val"))
                return;
            transform.m_bHasVal = true;
            transform.m_sVal = value;
            // "50%" (the Strict form) is written as the Transitional 50000.
            if (IsPercentKind(row->kind) && !value.empty() && value.back() == L'%')
                transform.m_sVal =
                    NSCommon::IntToWide(NSCommon::RoundToInt64(ReadValue(row->kind, value) * 1000.0));
        });
        m_arrTransforms.push_back(std::move(transform));
    });
}

std::wstring CColorTransform::toXML() const
{
    std::wstring out;
    for (const CTransform& transform : m_arrTransforms) {
        out += L"<a:" + transform.m_sName;
        if (transform.m_bHasVal)
            WriteAttributeAfterBlank(out, L"val", transform.m_sVal);
        out += L"/>";
    }
    for (const Logic::CRawElement& kept : m_arrUnknown)
        out += kept.m_sXml;
    return out;
}

void CColorTransform::SetBase(uint8_t red, uint8_t green, uint8_t blue)
{
    m_uchAlpha = 255;
    m_uchRed = red;
    m_uchGreen = green;
    m_uchBlue = blue;
}

bool CColorTransform::SameTransforms(const CColorTransform& other) const
{
    return m_arrTransforms == other.m_arrTransforms && toXML() == other.toXML();
}

void CColorTransform::ApplyTransforms()
{
    m_uchSavedAlpha = m_uchAlpha;
    m_uchSavedRed = m_uchRed;
    m_uchSavedGreen = m_uchGreen;
    m_uchSavedBlue = m_uchBlue;

    for (const CTransform& transform : m_arrTransforms) {
        const std::wstring& name = transform.m_sName;
        const double v = transform.Value();
        const double fraction = v / 100.0;
        uint8_t* channel = nullptr;
        if (name.compare(0, 3, L"red") == 0)
            channel = &m_uchRed;
        else if (name.compare(0, 5, L"green") == 0)
            channel = &m_uchGreen;
        else if (name.compare(0, 4, L"blue") == 0)
            channel = &m_uchBlue;
        else if (name.compare(0, 5, L"alpha") == 0)
            channel = &m_uchAlpha;

        if (channel != nullptr) {
            const bool offset = name.size() > 3 && name.compare(name.size() - 3, 3, L"Off") == 0;
            const bool modulation = name.size() > 3 && name.compare(name.size() - 3, 3, L"Mod") == 0;
            if (modulation)
                *channel = ToByte(fraction * *channel);
            else if (offset)
                *channel = ToByte(fraction * 255.0 + *channel);
            else
                *channel = ToByte(fraction * 255.0);
        } else if (name == L"inv") {
            m_uchRed = static_cast<uint8_t>(255 - m_uchRed);
            m_uchGreen = static_cast<uint8_t>(255 - m_uchGreen);
            m_uchBlue = static_cast<uint8_t>(255 - m_uchBlue);
        } else if (name == L"shade") {
            for (uint8_t* c : {&m_uchRed, &m_uchGreen, &m_uchBlue})
                *c = ToByte(fraction * *c);
        } else if (name == L"tint") {
            for (uint8_t* c : {&m_uchRed, &m_uchGreen, &m_uchBlue})
                *c = ToByte(255.0 - fraction * (255.0 - *c));
        } else if (name == L"comp" || name.compare(0, 3, L"hue") == 0 || name.compare(0, 3, L"sat") == 0 ||
                   name.compare(0, 3, L"lum") == 0) {
            // Each works in HSL and goes back through bytes, so two in a row
            // are not one computation in HSL.
            double h = 0, s = 0, l = 0;
            RgbToHsl(m_uchRed, m_uchGreen, m_uchBlue, h, s, l);
            if (name == L"comp") {
                h += 0.5;
                if (h > 1.0)
                    h -= 1.0;
            } else if (name == L"hue") {
                h = Clamp1(TurnOf(v));
            } else if (name == L"hueOff") {
                h = Clamp1(h + TurnOf(v)); // stops at 0 and 1, no wrap
            } else if (name == L"hueMod") {
                h = Clamp1(fraction * h);
            } else if (name == L"sat") {
                s = Clamp1(fraction);
            } else if (name == L"satOff") {
                s = Clamp1(s + fraction);
            } else if (name == L"satMod") {
                s = Clamp1(fraction * s);
            } else if (name == L"lum") {
                l = Clamp1(fraction);
            } else if (name == L"lumOff") {
                l = Clamp1(l + fraction);
            } else if (name == L"lumMod") {
                l = Clamp1(fraction * l);
            }
            HslToRgb(h, s, l, m_uchRed, m_uchGreen, m_uchBlue);
        }
        // gamma, gray and invGamma are kept and written back but change
        // nothing here.
    }
}

void CColorTransform::HslToRgb(double h, double s, double l, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    h = Clamp1(h);
    s = Clamp1(s);
    l = Clamp1(l);
    if (s == 0.0) {
        red = green = blue = ToByte(l * 255.0);
        return;
    }
    const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    red = ToByte(HueChannel(p, q, h + 1.0 / 3.0) * 255.0);
    green = ToByte(HueChannel(p, q, h) * 255.0);
    blue = ToByte(HueChannel(p, q, h - 1.0 / 3.0) * 255.0);
}

void CColorTransform::RgbToHsl(uint8_t red, uint8_t green, uint8_t blue, double& h, double& s, double& l)
{
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    l = (max + min) / 510.0;
    if (max == min) {
        h = s = 0.0;
        return;
    }
    const double d = (max - min) / 255.0;
    const double sum = (max + min) / 255.0;
    s = l < 0.5 ? d / sum : d / (2.0 - sum);
    const double k = 6.0 * (max - min);
    const double dR = (max - red) / k, dG = (max - green) / k, dB = (max - blue) / k;
    if (red == max)
        h = dB - dG;
    else if (green == max)
        h = 1.0 / 3.0 + dR - dB;
    else
        h = 2.0 / 3.0 + dG - dR;
    if (h < 0.0)
        h += 1.0;
    if (h > 1.0)
        h -= 1.0;
}

} // namespace Colors
} // namespace Drawing
} // namespace OOX
