#pragma once
// The 2-D affine transform of the graphics library and of every drawing
// writer. A point (x, y) maps to (m11·x + m21·y + dx, m12·x + m22·y + dy): the
// same six values, in the same order, as IRenderer::SetTransform and the EMF
// world transform, so they are copied between them one to one.
//
// Composition follows the row-vector convention: A·B applies A first, then B.
// An order of 0 prepends (the new transform acts first: this := N·this); any
// other value appends (it acts last: this := this·N).

namespace Aggplus {

class CTransformMatrix
{
public:
    static constexpr int kPrepend = 0;
    static constexpr int kAppend = 1;

    // EMF world-transform modes taken by Modify; any other mode replaces.
    static constexpr int kModifyIdentity = 1;
    static constexpr int kModifyLeftMultiply = 2;
    static constexpr int kModifyRightMultiply = 3;

    CTransformMatrix() = default;
    CTransformMatrix(double m11, double m12, double m21, double m22, double dx, double dy)
        : m_m11(m11), m_m12(m12), m_m21(m21), m_m22(m22), m_dx(dx), m_dy(dy)
    {
    }

    void Reset() { *this = CTransformMatrix(); }

    void Translate(double tx, double ty, int order);
    void Scale(double sx, double sy, int order);
    // Angles in degrees; with y pointing down the page a positive angle turns
    // the x axis towards +y (clockwise as seen on the page).
    void Rotate(double angle, int order);
    // Rotation about (cx, cy): Translate(-c), Rotate, Translate(c), composed as
    // one matrix on the side the order names.
    void RotateAt(double angle, double cx, double cy, int order);
    void Multiply(const CTransformMatrix& other, int order);
    // Combines by an EMF world-transform mode: 1 identity (other unread),
    // 2 this := other·this, 3 this := this·other, anything else this := other.
    void Modify(const CTransformMatrix& other, int mode);

    void TransformPoint(double& x, double& y) const;
    // Angle in degrees of the image of the x axis: atan2 of where (1, 0) goes
    // relative to where (0, 0) goes.
    double GetRotation() const;
    // Copies m11, m12, m21, m22, dx, dy; returns 0.
    int GetValues(double values[6]) const;

private:
    // this := a·b, written on the six values.
    void SetProduct(const CTransformMatrix& a, const CTransformMatrix& b);

    double m_m11 = 1.0;
    double m_m12 = 0.0;
    double m_m21 = 0.0;
    double m_m22 = 1.0;
    double m_dx = 0.0;
    double m_dy = 0.0;
};

} // namespace Aggplus
