#include "graphics/path/GraphicsPathSimpleConverter.h"

#include "graphics/fonts/FontManager.h"

#include <vector>

namespace Aggplus {
namespace {

// Sends one primitive to the renderer inside its own 0x200 bracket.
template <class Call> void Forward(IRenderer* renderer, Call call)
{
    if (!renderer)
        return;
    const uint32_t type = IRenderer::kCommandSimplePath;
    renderer->BeginCommand(type);
    call(*renderer);
    renderer->EndCommand(type);
}

} // namespace

CGraphicsPathSimpleConverter::~CGraphicsPathSimpleConverter()
{
    SetRenderer(nullptr);
}

void CGraphicsPathSimpleConverter::SetRenderer(IRenderer* renderer)
{
    if (renderer)
        renderer->AddRef();
    if (m_renderer)
        m_renderer->Release();
    m_renderer = renderer;
}

bool CGraphicsPathSimpleConverter::MoveTo(double x, double y)
{
    m_storage.Add(x, y, kPathMoveTo);
    m_figureOpen = true;
    Forward(m_renderer, [&](IRenderer& r) { r.PathCommandMoveTo(x, y); });
    return true;
}

bool CGraphicsPathSimpleConverter::LineTo(double x, double y)
{
    if (!m_figureOpen)
        MoveTo(x, y);
    m_storage.Add(x, y, kPathLineTo);
    Forward(m_renderer, [&](IRenderer& r) { r.PathCommandLineTo(x, y); });
    return true;
}

bool CGraphicsPathSimpleConverter::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!m_figureOpen)
        MoveTo(x1, y1);
    m_storage.Add(x1, y1, kPathCurve4);
    m_storage.Add(x2, y2, kPathCurve4);
    m_storage.Add(x3, y3, kPathCurve4);
    Forward(m_renderer, [&](IRenderer& r) { r.PathCommandCurveTo(x1, y1, x2, y2, x3, y3); });
    return true;
}

bool CGraphicsPathSimpleConverter::Close()
{
    m_storage.ClosePolygon();
    Forward(m_renderer, [](IRenderer& r) { r.PathCommandClose(); });
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandArcTo(double x, double y, double w, double h, double startAngle,
                                                    double sweepAngle)
{
    const bool needsMove = m_storage.Empty() || (m_storage.LastCommand() & kPathFlagClose) != 0;
    return EmitArc(*this, needsMove, x, y, w, h, -startAngle, -sweepAngle);
}

bool CGraphicsPathSimpleConverter::PathCommandCurvesTo(const double* values, int32_t count)
{
    if (!values || count < 8)
        return false;
    if (m_figureOpen)
        LineTo(values[0], values[1]);
    else
        MoveTo(values[0], values[1]);
    const int32_t curves = (count - 2) / 6;
    for (int32_t i = 0; i < curves; ++i) {
        const double* p = values + 2 + 6 * i;
        CurveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandLinesTo(const double* values, int32_t count)
{
    if (!values)
        return false;
    if (count == 2)
        return LineTo(values[0], values[1]);
    if (count < 4)
        return false;
    if (!m_figureOpen)
        MoveTo(values[0], values[1]);
    for (int32_t i = 1; i < count / 2; ++i)
        LineTo(values[2 * i], values[2 * i + 1]);
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandEnd()
{
    m_storage.Clear();
    m_figureOpen = false;
    Forward(m_renderer, [](IRenderer& r) { r.PathCommandEnd(); });
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandStart()
{
    m_storage.StartNewPath();
    Forward(m_renderer, [](IRenderer& r) { r.PathCommandStart(); });
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandGetCurrentPoint(double* x, double* y) const
{
    m_storage.LastPoint(x, y);
    return true;
}

bool CGraphicsPathSimpleConverter::PathCommandGetBounds(double* left, double* top, double* width,
                                                        double* height) const
{
    m_storage.GetBounds(left, top, width, height);
    return true;
}

bool CGraphicsPathSimpleConverter::Outline(const int32_t* codes, std::size_t count, const std::wstring* text,
                                           CFontManager* manager, double x, double y)
{
    if (CFontFace* face = manager->GetFace()) {
        CGlyphString& string = manager->GetGlyphString();
        if (text)
            string.SetString(*text, static_cast<float>(x), static_cast<float>(y));
        else
            string.SetStringGID(codes, count, static_cast<float>(x), static_cast<float>(y));
        face->LayoutStringMetrics(string);
    }
    return manager->GetStringPath(this) == 1;
}

bool CGraphicsPathSimpleConverter::PathCommandText(const std::wstring& text, CFontManager* manager, double x,
                                                   double y, double, double, double baselineOffset)
{
    if (!manager)
        return false;
    return Outline(nullptr, 0, &text, manager, x, y + baselineOffset);
}

bool CGraphicsPathSimpleConverter::PathCommandText(const std::wstring& text, const unsigned int* glyphs,
                                                   unsigned int count, CFontManager* manager, double x,
                                                   double y, double, double)
{
    if (!manager)
        return false;
    manager->SetStringGID(glyphs ? 1 : 0);
    if (!glyphs)
        return Outline(nullptr, 0, &text, manager, x, y);
    const std::vector<int32_t> codes(glyphs, glyphs + count);
    return Outline(codes.data(), codes.size(), nullptr, manager, x, y);
}

bool CGraphicsPathSimpleConverter::PathCommandText(const long* codes, const unsigned int* glyphs,
                                                   unsigned int count, CFontManager* manager, double x,
                                                   double y, double, double)
{
    if (!manager)
        return false;
    manager->SetStringGID(glyphs ? 1 : 0);
    std::vector<int32_t> values;
    if (glyphs)
        values.assign(glyphs, glyphs + count);
    else if (codes)
        values.assign(codes, codes + count);
    return Outline(values.data(), values.size(), nullptr, manager, x, y);
}

} // namespace Aggplus
