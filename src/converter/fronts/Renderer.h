#pragma once
// The drawing interface that fixed-layout pages are drawn onto: the part of
// it that the conversion steps use.
#include <cstdint>

constexpr uint32_t c_nPageType = 1; // the command that brackets one page

class IRenderer
{
public:
    IRenderer() = default;
    virtual ~IRenderer() = default;
    IRenderer(const IRenderer&) = delete;
    IRenderer& operator=(const IRenderer&) = delete;

    virtual int NewPage() = 0;
    virtual int BeginCommand(uint32_t type) = 0;
    virtual int EndCommand(uint32_t type) = 0;
    // Page size in millimetres.
    virtual int put_Width(double width) = 0;
    virtual int put_Height(double height) = 0;
    // x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
    virtual int SetTransform(double m11, double m12, double m21, double m22, double dx, double dy) = 0;

    // Rotation by angle degrees and mirroring (flag bit 1 horizontal, bit 2
    // vertical) about the centre of the rectangle. A rectangle of width or
    // height at most 1 is never mirrored.
    virtual int SetTransformRotateFlip(double angle, double left, double top, double width, double height,
                                       uint32_t flags);
};
