#include "graphics/renderer/TransformMatrix.h"

#include <cmath>

namespace Aggplus {
namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

void CTransformMatrix::SetProduct(const CTransformMatrix& a, const CTransformMatrix& b)
{
    const CTransformMatrix r(a.m_m11 * b.m_m11 + a.m_m12 * b.m_m21, a.m_m11 * b.m_m12 + a.m_m12 * b.m_m22,
                             a.m_m21 * b.m_m11 + a.m_m22 * b.m_m21, a.m_m21 * b.m_m12 + a.m_m22 * b.m_m22,
                             a.m_dx * b.m_m11 + a.m_dy * b.m_m21 + b.m_dx,
                             a.m_dx * b.m_m12 + a.m_dy * b.m_m22 + b.m_dy);
    *this = r;
}

void CTransformMatrix::Multiply(const CTransformMatrix& other, int order)
{
    if (order == kPrepend)
        SetProduct(other, *this);
    else
        SetProduct(*this, other);
}

void CTransformMatrix::Translate(double tx, double ty, int order)
{
    Multiply(CTransformMatrix(1.0, 0.0, 0.0, 1.0, tx, ty), order);
}

void CTransformMatrix::Scale(double sx, double sy, int order)
{
    Multiply(CTransformMatrix(sx, 0.0, 0.0, sy, 0.0, 0.0), order);
}

void CTransformMatrix::Rotate(double angle, int order)
{
    const double radians = angle * kPi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    Multiply(CTransformMatrix(c, s, -s, c, 0.0, 0.0), order);
}

void CTransformMatrix::RotateAt(double angle, double cx, double cy, int order)
{
    CTransformMatrix rotation(1.0, 0.0, 0.0, 1.0, -cx, -cy);
    rotation.Rotate(angle, kAppend);
    rotation.Translate(cx, cy, kAppend);
    Multiply(rotation, order);
}

void CTransformMatrix::Modify(const CTransformMatrix& other, int mode)
{
    switch (mode) {
    case kModifyIdentity:
        Reset();
        break;
    case kModifyLeftMultiply:
        SetProduct(other, *this);
        break;
    case kModifyRightMultiply:
        SetProduct(*this, other);
        break;
    default:
        *this = other;
        break;
    }
}

void CTransformMatrix::TransformPoint(double& x, double& y) const
{
    const double nx = m_m11 * x + m_m21 * y + m_dx;
    const double ny = m_m12 * x + m_m22 * y + m_dy;
    x = nx;
    y = ny;
}

double CTransformMatrix::GetRotation() const
{
    double x0 = 0.0, y0 = 0.0, x1 = 1.0, y1 = 0.0;
    TransformPoint(x0, y0);
    TransformPoint(x1, y1);
    return std::atan2(y1 - y0, x1 - x0) * 180.0 / kPi;
}

int CTransformMatrix::GetValues(double values[6]) const
{
    values[0] = m_m11;
    values[1] = m_m12;
    values[2] = m_m21;
    values[3] = m_m22;
    values[4] = m_dx;
    values[5] = m_dy;
    return 0;
}

} // namespace Aggplus
