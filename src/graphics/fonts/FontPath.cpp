#include "graphics/fonts/FontPath.h"

#include "graphics/renderer/IRenderer.h"

void CGlyphOutline::MoveTo(double x, double y)
{
    if (m_open && m_contours.back().segments.empty())
        return;
    Close();
    Contour contour;
    contour.startX = x;
    contour.startY = y;
    m_contours.push_back(std::move(contour));
    m_open = true;
}

void CGlyphOutline::LineTo(double x, double y)
{
    if (!m_open)
        return;
    Segment segment;
    segment.x3 = x;
    segment.y3 = y;
    m_contours.back().segments.push_back(segment);
}

void CGlyphOutline::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!m_open)
        return;
    m_contours.back().segments.push_back(Segment{true, x1, y1, x2, y2, x3, y3});
}

void CGlyphOutline::Close()
{
    if (!m_open)
        return;
    Contour& contour = m_contours.back();
    const bool endsAtStart = !contour.segments.empty() && contour.segments.back().x3 == contour.startX &&
                             contour.segments.back().y3 == contour.startY;
    if (!endsAtStart)
        LineTo(contour.startX, contour.startY);
    contour.closed = true;
    m_open = false;
}

void CGlyphOutline::Append(const CGlyphOutline& other)
{
    Close();
    m_contours.insert(m_contours.end(), other.m_contours.begin(), other.m_contours.end());
    m_open = other.m_open;
}

template <class Function> void CGlyphOutline::ForEachPoint(Function function)
{
    for (auto& contour : m_contours) {
        function(contour.startX, contour.startY);
        for (auto& s : contour.segments) {
            function(s.x1, s.y1);
            function(s.x2, s.y2);
            function(s.x3, s.y3);
        }
    }
}

void CGlyphOutline::Scale(double dpiX, double dpiY)
{
    const double sx = dpiX > 0 ? 25.4 / dpiX : 0;
    const double sy = dpiY > 0 ? 25.4 / dpiY : 0;
    ForEachPoint([sx, sy](double& x, double& y) {
        x *= sx;
        y *= sy;
    });
}

void CGlyphOutline::Offset(double dx, double dy)
{
    ForEachPoint([dx, dy](double& x, double& y) {
        x += dx;
        y += dy;
    });
}

void CGlyphOutline::NegateY()
{
    ForEachPoint([](double&, double& y) { y = -y; });
}

void CGlyphOutline::SendTo(ISimpleGraphicsPath& path) const
{
    for (const auto& contour : m_contours) {
        path.MoveTo(contour.startX, contour.startY);
        for (const auto& s : contour.segments) {
            if (s.cubic)
                path.CurveTo(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3);
            else
                path.LineTo(s.x3, s.y3);
        }
        if (contour.closed)
            path.Close();
    }
}
