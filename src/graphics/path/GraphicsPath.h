#pragma once
// The path that the raster renderer builds from the interface's path
// commands and its engine fills, strokes and clips with: figures of moves,
// lines and cubic curves (arcs and ellipses become cubics), text outlines
// from a font manager, and their bounds.
#include "graphics/path/PathStorage.h"

#include <memory>
#include <string>

class CFontManager;

namespace Aggplus {

class CGraphicsPath final : public ISimpleGraphicsPath
{
public:
    CGraphicsPath() = default;
    CGraphicsPath(const CGraphicsPath&) = delete;
    CGraphicsPath& operator=(const CGraphicsPath&) = delete;

    bool MoveTo(double x, double y) override;
    // Stores a line; no move is added when no figure is open.
    bool LineTo(double x, double y) override;
    bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
    // Stores the close vertex after a move, line or curve; otherwise nothing.
    bool Close() override;

    // Arc of the ellipse inscribed in the rectangle, angles in degrees
    // counter-clockwise on the page; 2 when w or h is not positive.
    int32_t ArcTo(double x, double y, double w, double h, double startAngle, double sweepAngle);
    // A start point and three points per cubic; the first cubic is flattened.
    // 2 when fewer than 8 values.
    int32_t CurvesTo(const double* values, int32_t count);
    // A polyline; 2 when fewer than 4 values.
    int32_t LinesTo(const double* values, int32_t count);

    // The outlines of a text or of codes (glyph indices or characters, as
    // the manager's string mode says) with the origin at (x, y), through the
    // manager's current face; 2 without a manager or outline.
    int32_t AddString(const std::wstring& text, CFontManager* manager, double x, double y);
    int32_t AddString(const unsigned int* codes, unsigned int count, CFontManager* manager, double x,
                      double y);
    int32_t AddString(unsigned int code, CFontManager* manager, double x, double y);

    // A stop vertex ends what the engine draws; later figures follow it.
    void StartNewPath() { m_storage.StartNewPath(); }
    // No vertices and no open figure; the fill rule stays.
    void Reset();
    void GetCurrentPoint(double* x, double* y) const { m_storage.LastPoint(x, y); }
    void GetBounds(double* left, double* top, double* width, double* height) const
    {
        m_storage.GetBounds(left, top, width, height);
    }
    // The same vertices, read position and fill rule; no open figure.
    std::unique_ptr<CGraphicsPath> Clone() const;

    // Vertex source for the engine.
    void Rewind(std::size_t index = 0) { m_storage.Rewind(index); }
    uint8_t Vertex(double* x, double* y) { return m_storage.Vertex(x, y); }
    const CPathStorage& Storage() const { return m_storage; }

    bool IsEvenOdd() const { return m_evenOdd; }
    void SetEvenOdd(bool evenOdd) { m_evenOdd = evenOdd; }
    bool IsFigureOpen() const { return m_figureOpen; }

private:
    int32_t AddCodes(const int32_t* codes, std::size_t count, const std::wstring* text, CFontManager* manager,
                     double x, double y);

    CPathStorage m_storage;
    bool m_evenOdd = false;
    bool m_figureOpen = false;
};

} // namespace Aggplus
