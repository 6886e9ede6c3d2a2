#include "graphics/path/PathStorage.h"

#include <algorithm>
#include <cmath>

namespace Aggplus {

void CPathStorage::ClosePolygon()
{
    if (IsPathVertex(LastCommand()))
        Add(0, 0, kPathClose);
}

void CPathStorage::StartNewPath()
{
    if (!m_vertices.empty() && LastCommand() != kPathStop)
        Add(0, 0, kPathStop);
}

bool CPathStorage::LastPoint(double* x, double* y) const
{
    if (m_vertices.empty())
        return false;
    if (x)
        *x = m_vertices.back().x;
    if (y)
        *y = m_vertices.back().y;
    return true;
}

void CPathStorage::GetBounds(double* left, double* top, double* width, double* height) const
{
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const CPathVertex& v : m_vertices) {
        if (!IsPathVertex(v.command))
            continue;
        if (!any) {
            minX = maxX = v.x;
            minY = maxY = v.y;
            any = true;
            continue;
        }
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    if (left)
        *left = minX;
    if (top)
        *top = minY;
    if (width)
        *width = maxX - minX;
    if (height)
        *height = maxY - minY;
}

uint8_t CPathStorage::Vertex(double* x, double* y)
{
    if (m_readPosition >= m_vertices.size())
        return kPathStop;
    const CPathVertex& v = m_vertices[m_readPosition++];
    if (x)
        *x = v.x;
    if (y)
        *y = v.y;
    return v.command;
}

namespace {

// π as the arc code has always taken it; the first move uses the full value.
constexpr double kArcPi = 3.141592;

struct CEllipse
{
    double cx, cy, rx, ry;

    // Parametric angle of an angle in radians.
    double Eta(double radians) const { return std::atan2(std::sin(radians) / ry, std::cos(radians) / rx); }
    // Internal angles (from +x towards +y) in degrees: double π for a run's
    // ends, single-precision π for quadrant boundaries.
    double EtaOfEnd(double degrees) const { return Eta(degrees * kArcPi / 180.0); }
    double EtaOfBoundary(double degrees) const
    {
        return Eta(static_cast<double>(static_cast<float>(degrees) * 3.141592f / 180.0f));
    }
    void Point(double eta, double& x, double& y) const
    {
        x = cx + rx * std::cos(eta);
        y = cy + ry * std::sin(eta);
    }
    void Cubic(ISimpleGraphicsPath& sink, double eta1, double eta2) const
    {
        const double d = eta2 - eta1;
        const double t = std::tan(d / 2);
        const double alpha = std::sin(d) * (std::sqrt(4 + 3 * t * t) - 1) / 3;
        double x1, y1, x2, y2;
        Point(eta1, x1, y1);
        Point(eta2, x2, y2);
        sink.CurveTo(x1 - alpha * rx * std::sin(eta1), y1 + alpha * ry * std::cos(eta1),
                     x2 + alpha * rx * std::sin(eta2), y2 - alpha * ry * std::cos(eta2), x2, y2);
    }
};

int Quadrant(double degrees)
{
    return std::min(std::max(static_cast<int>(degrees) / 90 + 1, 1), 4);
}

// One run from s to e (internal degrees): a line to its start, then a cubic
// per quadrant it touches.
void EmitRun(ISimpleGraphicsPath& sink, const CEllipse& e, double from, double to, bool increasing)
{
    double x, y;
    e.Point(e.EtaOfEnd(from), x, y);
    sink.LineTo(x, y);
    const int first = Quadrant(from), last = Quadrant(to);
    const int step = increasing ? 1 : -1;
    for (int k = first; increasing ? k <= last : k >= last; k += step) {
        const double a = increasing ? 90.0 * (k - 1) : 90.0 * k;
        const double b = increasing ? 90.0 * k : 90.0 * (k - 1);
        e.Cubic(sink, k == first ? e.EtaOfEnd(from) : e.EtaOfBoundary(a),
                k == last ? e.EtaOfEnd(to) : e.EtaOfBoundary(b));
    }
}

void EmitEllipse(ISimpleGraphicsPath& sink, const CEllipse& e)
{
    constexpr double k = 0.552;
    const double cx = e.cx, cy = e.cy, rx = e.rx, ry = e.ry;
    sink.MoveTo(cx - rx, cy);
    sink.CurveTo(cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry);
    sink.CurveTo(cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy);
    sink.CurveTo(cx + rx, cy - k * ry, cx + k * rx, cy - ry, cx, cy - ry);
    sink.CurveTo(cx - k * rx, cy - ry, cx - rx, cy - k * ry, cx - rx, cy);
}

} // namespace

bool EmitArc(ISimpleGraphicsPath& sink, bool needsMove, double x, double y, double w, double h, double start,
             double sweep)
{
    if (!(w > 0) || !(h > 0))
        return false;
    const CEllipse e{x + w / 2, y + h / 2, w / 2, h / 2};
    if (sweep < 360 && needsMove) {
        const double eta = e.Eta(start * M_PI / 180.0);
        sink.MoveTo(e.cx + e.rx * std::cos(eta), e.cy - e.ry * std::sin(eta));
    }
    if (std::fabs(sweep) >= 360) {
        EmitEllipse(sink, e);
        return true;
    }
    // A sweep that is not a number draws nothing more than the move.
    if (!std::isfinite(start) || !std::isfinite(sweep))
        return true;
    // The normalisation of the arc code, without its loops: s into [0, 360],
    // end into [0, 360).
    double s = 360 - start;
    double end = 360 - (start + sweep);
    const bool increasing = !(sweep > 0);
    if (s < 0) {
        s = std::fmod(s, 360.0);
        if (s < 0)
            s += 360;
    } else if (s > 360) {
        s = std::fmod(s, 360.0);
        if (s == 0)
            s = 360;
    }
    end = std::fmod(end, 360.0);
    if (end < 0)
        end += 360;
    if (end >= 360)
        end -= 360;
    if (increasing) {
        if (end >= s) {
            EmitRun(sink, e, s, end, true);
        } else {
            EmitRun(sink, e, s, 360, true);
            EmitRun(sink, e, 0, end, true);
        }
    } else {
        if (s >= end) {
            EmitRun(sink, e, s, end, false);
        } else {
            EmitRun(sink, e, s, 0, false);
            EmitRun(sink, e, 360, end, false);
        }
    }
    return true;
}

std::vector<CPathVertex> FlattenCubic(const double* p)
{
    const double x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5], x4 = p[6], y4 = p[7];
    const double scale = 25.0;
    const double length =
        (std::hypot(x2 - x1, y2 - y1) + std::hypot(x3 - x2, y3 - y2) + std::hypot(x4 - x3, y4 - y3)) * 0.25 *
        scale;
    unsigned steps = kMaxCurveSteps;
    if (length < kMaxCurveSteps) // also false for NaN: capped
        steps = std::max(4u, static_cast<unsigned>(length + 0.5));
    const double step = 1.0 / steps, step2 = step * step, step3 = step2 * step;
    const double pre1 = 3.0 * step, pre2 = 3.0 * step2, pre4 = 6.0 * step2, pre5 = 6.0 * step3;
    const double tmp1x = x1 - x2 * 2.0 + x3, tmp1y = y1 - y2 * 2.0 + y3;
    const double tmp2x = (x2 - x3) * 3.0 - x1 + x4, tmp2y = (y2 - y3) * 3.0 - y1 + y4;
    double fx = x1, fy = y1;
    double dfx = (x2 - x1) * pre1 + tmp1x * pre2 + tmp2x * step3;
    double dfy = (y2 - y1) * pre1 + tmp1y * pre2 + tmp2y * step3;
    double ddfx = tmp1x * pre4 + tmp2x * pre5, ddfy = tmp1y * pre4 + tmp2y * pre5;
    const double dddfx = tmp2x * pre5, dddfy = tmp2y * pre5;
    std::vector<CPathVertex> points;
    points.reserve(steps + 1);
    points.push_back({x1, y1, kPathMoveTo});
    for (unsigned i = 1; i < steps; ++i) {
        fx += dfx;
        fy += dfy;
        dfx += ddfx;
        dfy += ddfy;
        ddfx += dddfx;
        ddfy += dddfy;
        points.push_back({fx, fy, kPathLineTo});
    }
    points.push_back({x4, y4, kPathLineTo});
    return points;
}

} // namespace Aggplus
