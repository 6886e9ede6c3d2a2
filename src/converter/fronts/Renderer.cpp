#include "converter/fronts/Renderer.h"

#include <cmath>

int IRenderer::SetTransformRotateFlip(double angle, double left, double top, double width, double height,
                                      uint32_t flags)
{
    if (width <= 1 || height <= 1)
        flags = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    if (angle != 0 || flags != 0) {
        // Translate the centre to the origin, rotate, mirror, translate back.
        const double cx = left + width / 2;
        const double cy = top + height / 2;
        const double radians = angle * 3.14159265358979323846 / 180.0;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        const double sx = (flags & 1) ? -1.0 : 1.0;
        const double sy = (flags & 2) ? -1.0 : 1.0;
        m11 = sx * c;
        m21 = -sx * s;
        m12 = sy * s;
        m22 = sy * c;
        dx = cx - (m11 * cx + m21 * cy);
        dy = cy - (m12 * cx + m22 * cy);
    }
    SetTransform(m11, m12, m21, m22, dx, dy);
    return 0;
}
