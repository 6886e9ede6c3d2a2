#include "graphics/path/GraphicsPath.h"

#include "graphics/fonts/FontManager.h"

#include <cmath>
#include <vector>

namespace Aggplus {

bool CGraphicsPath::MoveTo(double x, double y)
{
    m_storage.Add(x, y, kPathMoveTo);
    m_figureOpen = true;
    return true;
}

bool CGraphicsPath::LineTo(double x, double y)
{
    m_storage.Add(x, y, kPathLineTo);
    return true;
}

bool CGraphicsPath::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    m_storage.Add(x1, y1, kPathCurve4);
    m_storage.Add(x2, y2, kPathCurve4);
    m_storage.Add(x3, y3, kPathCurve4);
    return true;
}

bool CGraphicsPath::Close()
{
    m_storage.ClosePolygon();
    return true;
}

int32_t CGraphicsPath::ArcTo(double x, double y, double w, double h, double startAngle, double sweepAngle)
{
    const bool needsMove = m_storage.Empty() || (m_storage.LastCommand() & kPathFlagClose) != 0;
    return EmitArc(*this, needsMove, x, y, w, h, startAngle, sweepAngle) ? 0 : 2;
}

int32_t CGraphicsPath::CurvesTo(const double* values, int32_t count)
{
    if (!values || count < 8)
        return 2;
    if (!m_figureOpen)
        MoveTo(values[0], values[1]);
    const std::vector<CPathVertex> points = FlattenCubic(values);
    // Joined to the figure (the first point becomes a line, or goes when it
    // repeats the last point) unless the path ends closed or stopped.
    const uint8_t last = m_storage.LastCommand();
    std::size_t first = 0;
    if (IsPathVertex(last)) {
        double lastX = 0, lastY = 0;
        m_storage.LastPoint(&lastX, &lastY);
        if (std::hypot(points[0].x - lastX, points[0].y - lastY) > 1e-14)
            m_storage.Add(points[0].x, points[0].y, kPathLineTo);
        first = 1;
    } else if (last == kPathStop && !m_storage.Empty()) {
        m_storage.Add(points[0].x, points[0].y, kPathMoveTo);
        first = 1;
    }
    for (std::size_t i = first; i < points.size(); ++i)
        m_storage.Add(points[i].x, points[i].y, points[i].command);
    const int32_t groups = (count - 8) / 6;
    for (int32_t g = 0; g < groups; ++g) {
        const double* p = values + 8 + 6 * g;
        CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    return 0;
}

int32_t CGraphicsPath::LinesTo(const double* values, int32_t count)
{
    if (!values || count < 4)
        return 2;
    if (!m_figureOpen)
        MoveTo(values[0], values[1]);
    for (int32_t i = 1; i < count / 2; ++i)
        LineTo(values[2 * i], values[2 * i + 1]);
    return 0;
}

void CGraphicsPath::Reset()
{
    m_storage.Clear();
    m_figureOpen = false;
}

std::unique_ptr<CGraphicsPath> CGraphicsPath::Clone() const
{
    auto copy = std::make_unique<CGraphicsPath>();
    copy->m_storage = m_storage;
    copy->m_evenOdd = m_evenOdd;
    return copy;
}

int32_t CGraphicsPath::AddCodes(const int32_t* codes, std::size_t count, const std::wstring* text,
                                CFontManager* manager, double x, double y)
{
    if (!manager)
        return 2;
    if (CFontFace* face = manager->GetFace()) {
        face->SetFontMatrix(1, 0, 0, 1, 0, 0);
        CGlyphString& string = manager->GetGlyphString();
        string.m_m11 = string.m_m22 = 1;
        string.m_m12 = string.m_m21 = string.m_dx = string.m_dy = 0;
        string.m_inverseDeterminant = 1;
        if (text)
            string.SetString(*text, static_cast<float>(x), static_cast<float>(y));
        else
            string.SetStringGID(codes, count, static_cast<float>(x), static_cast<float>(y));
        face->LayoutStringMetrics(string);
    }
    return manager->GetStringPath(this) == 1 ? 0 : 2;
}

int32_t CGraphicsPath::AddString(const std::wstring& text, CFontManager* manager, double x, double y)
{
    return AddCodes(nullptr, 0, &text, manager, x, y);
}

int32_t CGraphicsPath::AddString(const unsigned int* codes, unsigned int count, CFontManager* manager,
                                 double x, double y)
{
    std::vector<int32_t> values;
    if (codes)
        values.assign(codes, codes + count);
    return AddCodes(values.data(), values.size(), nullptr, manager, x, y);
}

int32_t CGraphicsPath::AddString(unsigned int code, CFontManager* manager, double x, double y)
{
    const int32_t value = static_cast<int32_t>(code);
    return AddCodes(&value, 1, nullptr, manager, x, y);
}

} // namespace Aggplus
