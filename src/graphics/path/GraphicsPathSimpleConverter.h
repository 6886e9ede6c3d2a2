#pragma once
// Lets a writer that records only moves, lines, cubics and closes take the
// whole path vocabulary of IRenderer: arcs, point arrays and text become
// those four primitives, each kept in the converter's own storage (for the
// current point and the bounds) and sent back to the attached renderer inside
// a BeginCommand/EndCommand(0x200) bracket, where the writer records it.
#include "graphics/path/PathStorage.h"

#include <string>

class CFontManager;

namespace Aggplus {

class CGraphicsPathSimpleConverter final : public ISimpleGraphicsPath
{
public:
    CGraphicsPathSimpleConverter() = default;
    CGraphicsPathSimpleConverter(const CGraphicsPathSimpleConverter&) = delete;
    CGraphicsPathSimpleConverter& operator=(const CGraphicsPathSimpleConverter&) = delete;
    ~CGraphicsPathSimpleConverter();

    // Holds one reference to the renderer; null detaches.
    void SetRenderer(IRenderer* renderer);

    bool MoveTo(double x, double y) override;
    // A move to the point comes first when no figure is open.
    bool LineTo(double x, double y) override;
    // A move to the first control point comes first when no figure is open.
    bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
    bool Close() override;

    bool PathCommandMoveTo(double x, double y) { return MoveTo(x, y); }
    bool PathCommandLineTo(double x, double y) { return LineTo(x, y); }
    bool PathCommandCurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        return CurveTo(x1, y1, x2, y2, x3, y3);
    }
    bool PathCommandClose() { return Close(); }
    // Angles as IRenderer takes them (clockwise on the page); false when w or
    // h is not positive.
    bool PathCommandArcTo(double x, double y, double w, double h, double startAngle, double sweepAngle);
    bool PathCommandCurvesTo(const double* values, int32_t count);
    bool PathCommandLinesTo(const double* values, int32_t count);
    bool PathCommandEnd();
    bool PathCommandStart();
    bool PathCommandGetCurrentPoint(double* x, double* y) const;
    bool PathCommandGetBounds(double* left, double* top, double* width, double* height) const;

    // Outlines of the text at (x, y + baselineOffset); w and h are not used.
    bool PathCommandText(const std::wstring& text, CFontManager* manager, double x, double y, double w,
                         double h, double baselineOffset);
    // Outlines of the glyphs when given, else of the text.
    bool PathCommandText(const std::wstring& text, const unsigned int* glyphs, unsigned int count,
                         CFontManager* manager, double x, double y, double w, double h);
    // Outlines of the glyphs when given, else of the codes.
    bool PathCommandText(const long* codes, const unsigned int* glyphs, unsigned int count,
                         CFontManager* manager, double x, double y, double w, double h);

    const CPathStorage& Storage() const { return m_storage; }

private:
    bool Outline(const int32_t* codes, std::size_t count, const std::wstring* text, CFontManager* manager,
                 double x, double y);

    IRenderer* m_renderer = nullptr;
    bool m_figureOpen = false;
    CPathStorage m_storage;
};

} // namespace Aggplus
