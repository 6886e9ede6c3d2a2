#pragma once
// Glyph outlines: contours of lines and cubic Béziers in doubles, made from
// FreeType outlines and handed to any ISimpleGraphicsPath.
#include <cstddef>
#include <vector>

class ISimpleGraphicsPath;

class CGlyphOutline
{
public:
    // Starts a contour at (x, y), closing the open one first. A move right
    // after another move, with no segment between them, is ignored.
    void MoveTo(double x, double y);
    // Segments are ignored while no contour is started.
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // Closes the open contour: marked closed when it ends where it began,
    // else a line back to its start is added first.
    void Close();

    void Append(const CGlyphOutline& other);
    // Pixels to millimetres: x times 25.4 / dpiX, y times 25.4 / dpiY.
    void Scale(double dpiX, double dpiY);
    void Offset(double dx, double dy);
    // Flips y (FreeType's y points up, the page's down).
    void NegateY();
    void SendTo(ISimpleGraphicsPath& path) const;

    bool IsEmpty() const { return m_contours.empty(); }
    std::size_t GetContourCount() const { return m_contours.size(); }

private:
    struct Segment
    {
        bool cubic = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0; // a line uses x3, y3 only
    };
    struct Contour
    {
        double startX = 0, startY = 0;
        std::vector<Segment> segments;
        bool closed = false;
    };
    template <class Function> void ForEachPoint(Function function);

    std::vector<Contour> m_contours;
    bool m_open = false; // the last contour takes segments
};
