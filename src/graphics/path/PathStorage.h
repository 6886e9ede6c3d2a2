#pragma once
// Vertex storage shared by the graphics path and the path converter: points
// with Anti-Grain Geometry's command bytes, read back as a vertex source
// (rewind, then vertex until stop), and the arc and ellipse geometry both of
// them emit through the four-operation path sink.
#include "graphics/renderer/IRenderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Aggplus {

enum PathCommand : uint8_t {
    kPathStop = 0,
    kPathMoveTo = 1,
    kPathLineTo = 2,
    kPathCurve4 = 4, // each control point and the end point is its own vertex
    kPathEndPoly = 0x0F,
    kPathFlagClose = 0x40,
    kPathClose = kPathEndPoly | kPathFlagClose,
};

// Moves, lines and curve vertices.
constexpr bool IsPathVertex(uint8_t command)
{
    return command >= kPathMoveTo && command < kPathEndPoly;
}

struct CPathVertex
{
    double x;
    double y;
    uint8_t command;
};

class CPathStorage
{
public:
    void Add(double x, double y, uint8_t command) { m_vertices.push_back({x, y, command}); }
    // No vertices and the read position at the start; the memory stays.
    void Clear()
    {
        m_vertices.clear();
        m_readPosition = 0;
    }
    bool Empty() const { return m_vertices.empty(); }
    std::size_t Size() const { return m_vertices.size(); }
    const CPathVertex& At(std::size_t index) const { return m_vertices[index]; }
    // The command of the last vertex; kPathStop when empty.
    uint8_t LastCommand() const
    {
        return m_vertices.empty() ? static_cast<uint8_t>(kPathStop) : m_vertices.back().command;
    }

    // Stores the close vertex (0, 0, kPathClose) after a move, line or curve.
    void ClosePolygon();
    // Stores a stop vertex unless empty or already ending with one.
    void StartNewPath();
    // The last vertex's coordinates whatever its command; false when empty.
    bool LastPoint(double* x, double* y) const;
    // Box of the moves, lines and curve vertices; all 0 when there are none.
    void GetBounds(double* left, double* top, double* width, double* height) const;

    // Vertex source: Rewind(index) starts reading at a vertex; Vertex gives
    // the next command (kPathStop after the last).
    void Rewind(std::size_t index = 0) { m_readPosition = index; }
    uint8_t Vertex(double* x, double* y);

private:
    std::vector<CPathVertex> m_vertices;
    std::size_t m_readPosition = 0;
};

// The arc of the ellipse inscribed in (x, y, w, h) from start through sweep
// degrees (counter-clockwise on a page whose y axis points down), emitted as
// moves, lines and cubics. needsMove: the path is empty or its figure is
// closed, so the arc's start point begins a figure. Nothing is emitted for a
// non-positive width or height; returns false then.
bool EmitArc(ISimpleGraphicsPath& sink, bool needsMove, double x, double y, double w, double h, double start,
             double sweep);

// Flattening steps of one cubic are capped: a curve with coordinates far
// out (a millimetre value of 1e9 gives billions of steps) stays bounded.
constexpr unsigned kMaxCurveSteps = 4096;

// The points of a cubic flattened by forward differencing at approximation
// scale 25: the start point first, then one point per step, ending at the
// end point. Steps: a quarter of the control polygon's length times the
// scale, at least 4 and at most kMaxCurveSteps.
std::vector<CPathVertex> FlattenCubic(const double* points);

} // namespace Aggplus
