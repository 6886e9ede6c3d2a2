#include "ooxml/types/VmlVectors.h"

#include "common/NumberText.h"
#include "ooxml/types/Measures.h"
#include "ooxml/types/ValueText.h"

#include <cmath>

namespace SimpleTypes {
namespace Vml {
namespace {

using NSCommon::DoubleToWideFixed;

double Clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// A fraction "n f" in 65,536ths or a plain number, clamped to 0..1.
double ReadFraction(const std::wstring& text)
{
    if (!text.empty() && text.back() == L'f') {
        const int64_t n =
            NSCommon::ParseInteger(std::wstring_view(text).substr(0, text.size() - 1), 0, 65536);
        return static_cast<double>(n) / 65536.0;
    }
    return Clamp(NSCommon::ParseDouble(text), 0.0, 1.0);
}

double ReadPoints(const std::wstring& text)
{
    CPoint p;
    return p.FromString(text);
}

double ReadPercent(const std::wstring& text)
{
    CPercentage p;
    return p.FromString(text);
}

} // namespace

// ---- fractions

double CVml_1_65536::SetValue(double value)
{
    m_dValue = std::isfinite(value) ? Clamp(value, 0.0, 1.0) : 0.0;
    return m_dValue;
}

double CVml_1_65536::FromString(const std::wstring& text)
{
    if (text.empty())
        return m_dValue;
    return SetValue(ReadFraction(text));
}

std::wstring CVml_1_65536::ToString() const
{
    return DoubleToWideFixed(m_dValue);
}

double CVml_1_65536_Or_Percentage::FromString(const std::wstring& text)
{
    if (text.empty())
        return m_dValue;
    if (text.back() == L'%') {
        const double percent = NSCommon::ParseDouble(std::wstring_view(text).substr(0, text.size() - 1));
        return SetValue(Clamp(percent, 0.0, 100.0) / 100.0);
    }
    return SetValue(ReadFraction(text));
}

// ---- integer components

void CVml_IntComponent::Read(const std::wstring& text)
{
    formula = text.find(L'@') != std::wstring::npos;
    value = NSCommon::ParseInt32(ValueText::Without(text, L'@'));
}

std::wstring CVml_IntComponent::Write() const
{
    return formula ? L"@" + NSCommon::IntToWide(value) : NSCommon::IntToWide(value);
}

void CVml_Vector2D::FromString(const std::wstring& text)
{
    m_oX = CVml_IntComponent();
    m_oY = CVml_IntComponent();
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos)
        return;
    m_oX.Read(text.substr(0, comma));
    m_oY.Read(text.substr(comma + 1));
}

std::wstring CVml_Vector2D::ToString() const
{
    return m_oX.Write() + L"," + m_oY.Write();
}

void CVml_Vector2D::SetValue(int32_t x, int32_t y)
{
    m_oX = {x, false};
    m_oY = {y, false};
}

// ---- pairs of doubles

bool CVml_Vector2D_F::Split(const std::wstring& text, std::wstring& x, std::wstring& y)
{
    m_dX = m_dY = 0.0;
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos)
        return false;
    x = text.substr(0, comma);
    y = text.substr(comma + 1);
    return true;
}

void CVml_Vector2D_F::FromString(const std::wstring& text)
{
    std::wstring x, y;
    if (!Split(text, x, y))
        return;
    m_dX = NSCommon::ParseDouble(x);
    m_dY = NSCommon::ParseDouble(y);
}

std::wstring CVml_Vector2D_F::ToString() const
{
    return DoubleToWideFixed(m_dX) + L"," + DoubleToWideFixed(m_dY);
}

void CVml_Vector2D_F::SetValue(double x, double y)
{
    m_dX = std::isfinite(x) ? x : 0.0;
    m_dY = std::isfinite(y) ? y : 0.0;
}

void CVml_Vector2D_1_65536::FromString(const std::wstring& text)
{
    std::wstring x, y;
    if (!Split(text, x, y))
        return;
    if (!x.empty())
        m_dX = ReadFraction(x);
    if (!y.empty())
        m_dY = ReadFraction(y);
}

void CVml_Vector2D_Percentage::FromString(const std::wstring& text)
{
    std::wstring x, y;
    if (!Split(text, x, y))
        return;
    m_dX = ReadPercent(x);
    m_dY = ReadPercent(y);
}

std::wstring CVml_Vector2D_Percentage::ToString() const
{
    return DoubleToWideFixed(m_dX) + L"%," + DoubleToWideFixed(m_dY) + L"%";
}

void CVml_Vector2D_Units::FromString(const std::wstring& text)
{
    std::wstring x, y;
    if (!Split(text, x, y))
        return;
    m_dX = ReadPoints(x);
    m_dY = ReadPoints(y);
}

void CVml_Vector2D_Units_Or_Percentage::FromString(const std::wstring& text)
{
    m_bUnitsX = m_bUnitsY = true;
    std::wstring x, y;
    if (!Split(text, x, y))
        return;
    auto read = [](const std::wstring& part, double& value, bool& inPoints) {
        inPoints = part.find(L'%') == std::wstring::npos;
        value = inPoints ? ReadPoints(part) : ReadPercent(part);
    };
    read(x, m_dX, m_bUnitsX);
    read(y, m_dY, m_bUnitsY);
}

std::wstring CVml_Vector2D_Units_Or_Percentage::ToString() const
{
    return DoubleToWideFixed(m_dX) + (m_bUnitsX ? L"pt," : L"%,") + DoubleToWideFixed(m_dY) +
           (m_bUnitsY ? L"pt" : L"%");
}

// ---- triples

void CVml_Vector3D::FromString(const std::wstring& text)
{
    m_oX = m_oY = m_oZ = CVml_IntComponent();
    const std::size_t first = text.find(L',');
    if (first == std::wstring::npos)
        return;
    m_oX.Read(text.substr(0, first));
    const std::size_t second = text.find(L',', first + 1);
    if (second == std::wstring::npos) {
        m_oY.Read(text.substr(first + 1));
        return;
    }
    m_oY.Read(text.substr(first + 1, second - first - 1));
    m_oZ.Read(text.substr(second + 1));
}

std::wstring CVml_Vector3D::ToString() const
{
    return m_oX.Write() + L"," + m_oY.Write() + L"," + m_oZ.Write();
}

void CVml_Vector3D::SetValue(int32_t x, int32_t y, int32_t z)
{
    m_oX = {x, false};
    m_oY = {y, false};
    m_oZ = {z, false};
}

// ---- matrix

void CVml_Matrix::FromString(const std::wstring& text)
{
    double* const fields[6] = {&m_dSxx, &m_dSxy, &m_dSyx, &m_dSyy, &m_dPx, &m_dPy};
    const double identity[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    for (int i = 0; i < 6; ++i)
        *fields[i] = identity[i];
    if (text.empty())
        return;
    std::size_t start = 0;
    for (int i = 0; i < 6; ++i) {
        std::size_t comma = text.find(L',', start);
        std::wstring_view segment = std::wstring_view(text).substr(
            start, comma == std::wstring::npos ? std::wstring::npos : comma - start);
        if (!segment.empty())
            *fields[i] = NSCommon::ParseDouble(segment);
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
}

std::wstring CVml_Matrix::ToString() const
{
    const double fields[6] = {m_dSxx, m_dSxy, m_dSyx, m_dSyy, m_dPx, m_dPy};
    std::wstring s;
    for (int i = 0; i < 6; ++i) {
        if (i)
            s += L',';
        s += DoubleToWideFixed(fields[i]);
    }
    return s;
}

// ---- polygons

void CVml_Polygon2D::FromString(const std::wstring& text)
{
    m_arrPoints.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos)
            break;
        const std::size_t next = text.find(L',', comma + 1);
        TVml_IntPoint p;
        p.x.Read(text.substr(start, comma - start));
        p.y.Read(text.substr(comma + 1, next == std::wstring::npos ? std::wstring::npos : next - comma - 1));
        m_arrPoints.push_back(p);
        if (next == std::wstring::npos)
            break;
        start = next + 1;
    }
}

std::wstring CVml_Polygon2D::ToString() const
{
    std::wstring s;
    for (std::size_t i = 0; i < m_arrPoints.size(); ++i) {
        if (i)
            s += L',';
        s += m_arrPoints[i].x.Write() + L"," + m_arrPoints[i].y.Write();
    }
    return s;
}

void CVml_Polygon2D_Units::FromString(const std::wstring& text)
{
    m_arrPoints.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos)
            break;
        std::size_t yStart = comma + 1;
        // With a blank separator, blanks after the comma belong to the pair.
        if (ValueText::IsBlank(m_wcSeparator))
            while (yStart < text.size() && ValueText::IsBlank(text[yStart]))
                ++yStart;
        const std::size_t sep = text.find(m_wcSeparator, yStart);
        TVml_Point p;
        p.x = ReadPoints(ValueText::Without(std::wstring_view(text).substr(start, comma - start), L'@'));
        p.y = ReadPoints(ValueText::Without(std::wstring_view(text).substr(yStart, sep == std::wstring::npos
                                                                                       ? std::wstring::npos
                                                                                       : sep - yStart),
                                            L'@'));
        m_arrPoints.push_back(p);
        if (sep == std::wstring::npos)
            break;
        start = sep + 1;
    }
}

std::wstring CVml_Polygon2D_Units::ToString() const
{
    std::wstring s;
    for (std::size_t i = 0; i < m_arrPoints.size(); ++i) {
        if (i)
            s += m_wcSeparator;
        s += DoubleToWideFixed(m_arrPoints[i].x) + L"," + DoubleToWideFixed(m_arrPoints[i].y);
    }
    return s;
}

// ---- text-box inset

void CVml_TextBoxInset::FromString(const std::wstring& text)
{
    double* const sides[4] = {&m_dLeft, &m_dTop, &m_dRight, &m_dBottom};
    for (double* side : sides)
        *side = 0.0;
    if (text.empty())
        return;

    // Commas read as blanks and a run of separators as one.
    std::vector<std::wstring_view> segments;
    const std::wstring_view all(text);
    auto separator = [](wchar_t c) { return c == L',' || ValueText::IsBlank(c); };
    std::size_t i = 0;
    while (i < all.size() && segments.size() < 4) {
        while (i < all.size() && separator(all[i]))
            ++i;
        const std::size_t begin = i;
        while (i < all.size() && !separator(all[i]))
            ++i;
        if (i > begin)
            segments.push_back(all.substr(begin, i - begin));
    }
    for (std::size_t piece = 0; piece < segments.size(); ++piece)
        *sides[piece] = ReadPoints(std::wstring(segments[piece]));
}

std::wstring CVml_TextBoxInset::ToString() const
{
    return DoubleToWideFixed(m_dLeft) + L"pt," + DoubleToWideFixed(m_dTop) + L"pt," +
           DoubleToWideFixed(m_dRight) + L"pt," + DoubleToWideFixed(m_dBottom) + L"pt";
}

// ---- handle position

namespace {

TVml_HandleComponent ReadHandleComponent(const std::wstring& raw)
{
    TVml_HandleComponent c;
    const std::wstring part = ValueText::Without(raw, L' ');
    if (part.empty())
        return c;
    const wchar_t first = part[0];
    // A sign before a digit or "." makes a (negative) number as well.
    const bool signedNumber = (first == L'-' || first == L'+') && part.size() > 1 &&
                              (ValueText::IsDigit(part[1]) || part[1] == L'.');
    if (first == L'#') {
        c.kind = vmlhandleAdjust;
        c.reference = part.substr(1);
    } else if (first == L'.' || ValueText::IsDigit(first) || signedNumber) {
        c.number = NSCommon::ParseDouble(part);
    } else if (first == L'@') {
        c.kind = vmlhandleFormula;
        c.reference = part.substr(1);
    } else if (part == L"bottomright") {
        c.kind = vmlhandleBottomRight;
    } else if (part == L"center") {
        c.kind = vmlhandleCenter;
    } else if (part == L"topleft") {
        c.kind = vmlhandleTopLeft;
    }
    return c;
}

std::wstring WriteHandleComponent(const TVml_HandleComponent& c)
{
    switch (c.kind) {
    case vmlhandleFormula:
        return L"@" + c.reference;
    case vmlhandleAdjust:
        return L"#" + c.reference;
    case vmlhandleCenter:
        return L"center";
    case vmlhandleTopLeft:
        return L"topleft";
    case vmlhandleBottomRight:
        return L"bottomright";
    case vmlhandleNumber:
        break;
    }
    return DoubleToWideFixed(c.number);
}

} // namespace

void CVml_HandlePosition::FromString(const std::wstring& text)
{
    const std::size_t comma = text.find(L',');
    if (comma == std::wstring::npos)
        return;
    m_oX = ReadHandleComponent(text.substr(0, comma));
    m_oY = ReadHandleComponent(text.substr(comma + 1));
}

std::wstring CVml_HandlePosition::ToString() const
{
    return WriteHandleComponent(m_oX) + L"," + WriteHandleComponent(m_oY);
}

} // namespace Vml
} // namespace SimpleTypes
