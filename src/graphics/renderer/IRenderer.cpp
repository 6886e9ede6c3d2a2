#include "graphics/renderer/IRenderer.h"

#include "graphics/renderer/TransformMatrix.h"

int32_t IRenderer::SetRotateFlipTransform(const double& angle, const double& x, const double& y,
                                          const double& w, const double& h, const uint32_t& flags)
{
    // A rectangle this thin has no centre worth flipping about.
    const uint32_t usedFlags = (w <= 1.0 || h <= 1.0) ? 0 : flags;
    Aggplus::CTransformMatrix matrix;
    if (angle != 0.0 || usedFlags != 0) {
        const double cx = x + w / 2.0;
        const double cy = y + h / 2.0;
        matrix.Translate(-cx, -cy, Aggplus::CTransformMatrix::kAppend);
        matrix.Rotate(angle, Aggplus::CTransformMatrix::kAppend);
        matrix.Scale((usedFlags & 0x01) ? -1.0 : 1.0, (usedFlags & 0x02) ? -1.0 : 1.0,
                     Aggplus::CTransformMatrix::kAppend);
        matrix.Translate(cx, cy, Aggplus::CTransformMatrix::kAppend);
    }
    double m[6];
    matrix.GetValues(m);
    SetTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    return 0;
}
