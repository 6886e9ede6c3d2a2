#include "ooxml/drawing/ColorTransform.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace OOX {
namespace Drawing {
namespace Colors {

namespace {

constexpr const wchar_t* kTransformNames[] = {
    L"tint",     L"shade",    L"comp",   L"inv",     L"gray",    L"alpha",  L"alphaOff",
    L"alphaMod", L"hue",      L"hueOff", L"hueMod",  L"sat",     L"satOff", L"satMod",
    L"lum",      L"lumOff",   L"lumMod", L"red",     L"redOff",  L"redMod", L"green",
    L"greenOff", L"greenMod", L"blue",   L"blueOff", L"blueMod", L"gamma",  L"invGamma"};

double Clamp01(double v)
{
    if (!(v >= 0.0))
        return 0.0; // NaN too
    return v > 1.0 ? 1.0 : v;
}

// A percentage value as a fraction: "50%" or 50000 (thousandths of a percent).
double PercentFraction(const std::wstring& text)
{
    const double number = NSCommon::ParseDouble(text);
    const bool percentSign = !text.empty() && text.back() == L'%';
    return percentSign ? number / 100.0 : number / 100000.0;
}

uint8_t ToByte(double fraction)
{
    return static_cast<uint8_t>(Clamp01(fraction) * 255.0);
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

} // namespace

bool CColorTransform::IsTransformName(const std::wstring& localName)
{
    for (const wchar_t* name : kTransformNames)
        if (localName == name)
            return true;
    return false;
}

void CColorTransform::fromXML(XmlUtils::CXmlLiteReader& reader)
{
    if (!reader.IsOpen() || reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth)) {
        const XmlName name = ReaderName(reader);
        if (name.ns != ENamespace::A || !IsTransformName(name.local))
            continue;
        CTransform transform;
        transform.m_sName = name.local;
        ForEachAttribute(reader, [&transform](const XmlName& attribute, const std::wstring& value) {
            if (attribute.Is(ENamespace::None, L"val")) {
                transform.m_sVal = value;
                transform.m_bHasVal = true;
            }
        });
        m_arrTransforms.push_back(std::move(transform));
    }
}

void CColorTransform::fromXML(const XmlUtils::CXmlNode& node)
{
    XmlUtils::CXmlNodeList children;
    if (!node.IsValid() || !node.GetNodes(L"*", children))
        return;
    for (const XmlUtils::CXmlNode& child : children) {
        const XmlName name = NodeName(child);
        if (name.ns != ENamespace::A || !IsTransformName(name.local))
            continue;
        CTransform transform;
        transform.m_sName = name.local;
        transform.m_bHasVal = GetNodeAttribute(child, ENamespace::None, L"val", transform.m_sVal);
        m_arrTransforms.push_back(std::move(transform));
    }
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
    return out;
}

void CColorTransform::ApplyTransforms()
{
    m_uchSavedAlpha = m_uchAlpha;
    m_uchSavedRed = m_uchRed;
    m_uchSavedGreen = m_uchGreen;
    m_uchSavedBlue = m_uchBlue;

    for (const CTransform& transform : m_arrTransforms) {
        const std::wstring& name = transform.m_sName;
        const double alpha = m_uchAlpha / 255.0;
        if (name == L"alpha") {
            m_uchAlpha = ToByte(PercentFraction(transform.m_sVal));
        } else if (name == L"alphaOff") {
            m_uchAlpha = ToByte(alpha + PercentFraction(transform.m_sVal));
        } else if (name == L"alphaMod") {
            m_uchAlpha = ToByte(alpha * PercentFraction(transform.m_sVal));
        } else if (name.compare(0, 3, L"hue") == 0 || name.compare(0, 3, L"sat") == 0 ||
                   name.compare(0, 3, L"lum") == 0) {
            double h = 0, s = 0, l = 0;
            RgbToHsl(m_uchRed, m_uchGreen, m_uchBlue, h, s, l);
            // Hue values are 60,000ths of a degree; the others percentages.
            const double turn = NSCommon::ParseDouble(transform.m_sVal) / 60000.0 / 360.0;
            const double fraction = PercentFraction(transform.m_sVal);
            if (name == L"hue")
                h = turn;
            else if (name == L"hueOff")
                h += turn;
            else if (name == L"hueMod")
                h *= fraction;
            else if (name == L"sat")
                s = fraction;
            else if (name == L"satOff")
                s += fraction;
            else if (name == L"satMod")
                s *= fraction;
            else if (name == L"lum")
                l = fraction;
            else if (name == L"lumOff")
                l += fraction;
            else if (name == L"lumMod")
                l *= fraction;
            h = std::isfinite(h) ? h - std::floor(h) : 0.0;
            HslToRgb(h, s, l, m_uchRed, m_uchGreen, m_uchBlue);
        }
        // The other transforms are kept and written back but not applied here.
    }
}

void CColorTransform::HslToRgb(double h, double s, double l, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    h = Clamp01(h);
    s = Clamp01(s);
    l = Clamp01(l);
    if (s == 0.0) {
        red = green = blue = ToByte(l);
        return;
    }
    const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    red = ToByte(HueChannel(p, q, h + 1.0 / 3.0));
    green = ToByte(HueChannel(p, q, h));
    blue = ToByte(HueChannel(p, q, h - 1.0 / 3.0));
}

void CColorTransform::RgbToHsl(uint8_t red, uint8_t green, uint8_t blue, double& h, double& s, double& l)
{
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    l = (max + min) / 2.0;
    if (max == min) {
        h = s = 0.0;
        return;
    }
    const double d = max - min;
    s = l > 0.5 ? d / (2.0 - max - min) : d / (max + min);
    if (max == r)
        h = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (max == g)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h /= 6.0;
}

} // namespace Colors
} // namespace Drawing
} // namespace OOX
