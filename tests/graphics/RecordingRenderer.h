#pragma once
// A renderer that keeps the interface's state in the shared pen, brush and
// font records and writes each drawing call into a log, so tests can check
// what a producer sent and how the interface's constants decode.
#include "graphics/renderer/IRenderer.h"

#include <string>
#include <vector>

namespace graphics_test {

class RecordingRenderer : public IRenderer
{
public:
    std::vector<std::string> calls;
    NSStructures::CPen pen;
    NSStructures::CBrush brush;
    NSStructures::CFont font;
    double width = 0.0;
    double height = 0.0;
    double transform[6] = {1, 0, 0, 1, 0, 0};
    int32_t clipMode = 0;
    uint32_t openCommand = 0;
    double lastX = 0.0;
    double lastY = 0.0;

    int32_t get_Type(int32_t* type) override { return Get(type, 0); }
    int32_t NewPage() override { return Log("NewPage"); }
    int32_t get_Height(double* value) override { return Get(value, height); }
    int32_t put_Height(const double& value) override { return Put(height, value); }
    int32_t get_Width(double* value) override { return Get(value, width); }
    int32_t put_Width(const double& value) override { return Put(width, value); }
    int32_t get_DpiX(double* value) override { return Get(value, 25.4); }
    int32_t get_DpiY(double* value) override { return Get(value, 25.4); }

    int32_t get_PenColor(int32_t* value) override { return Get(value, pen.Color); }
    int32_t put_PenColor(const int32_t& value) override { return Put(pen.Color, value); }
    int32_t get_PenAlpha(int32_t* value) override { return Get(value, pen.Alpha); }
    int32_t put_PenAlpha(const int32_t& value) override { return Put(pen.Alpha, value); }
    int32_t get_PenSize(double* value) override { return Get(value, pen.Size); }
    int32_t put_PenSize(const double& value) override { return Put(pen.Size, value); }
    int32_t get_PenDashStyle(unsigned char* value) override { return Get(value, pen.DashStyle); }
    int32_t put_PenDashStyle(const unsigned char& value) override { return Put(pen.DashStyle, value); }
    int32_t get_PenLineStartCap(unsigned char* value) override { return Get(value, pen.LineStartCap); }
    int32_t put_PenLineStartCap(const unsigned char& value) override { return Put(pen.LineStartCap, value); }
    int32_t get_PenLineEndCap(unsigned char* value) override { return Get(value, pen.LineEndCap); }
    int32_t put_PenLineEndCap(const unsigned char& value) override { return Put(pen.LineEndCap, value); }
    int32_t get_PenLineJoin(unsigned char* value) override { return Get(value, pen.LineJoin); }
    int32_t put_PenLineJoin(const unsigned char& value) override { return Put(pen.LineJoin, value); }
    int32_t get_PenDashOffset(double* value) override { return Get(value, pen.DashOffset); }
    int32_t put_PenDashOffset(const double& value) override { return Put(pen.DashOffset, value); }
    int32_t get_PenAlign(int32_t* value) override { return Get(value, pen.Align); }
    int32_t put_PenAlign(const int32_t& value) override { return Put(pen.Align, value); }
    int32_t get_PenMiterLimit(double* value) override { return Get(value, pen.MiterLimit); }
    int32_t put_PenMiterLimit(const double& value) override { return Put(pen.MiterLimit, value); }
    int32_t PenDashPattern(double* pattern, int32_t count) override
    {
        pen.SetDashPattern(pattern, count);
        return 0;
    }

    int32_t get_BrushType(int32_t* value) override { return Get(value, brush.Type); }
    int32_t put_BrushType(const int32_t& value) override { return Put(brush.Type, value); }
    int32_t get_BrushColor1(int32_t* value) override { return Get(value, brush.Color1); }
    int32_t put_BrushColor1(const int32_t& value) override { return Put(brush.Color1, value); }
    int32_t get_BrushAlpha1(int32_t* value) override { return Get(value, brush.Alpha1); }
    int32_t put_BrushAlpha1(const int32_t& value) override { return Put(brush.Alpha1, value); }
    int32_t get_BrushColor2(int32_t* value) override { return Get(value, brush.Color2); }
    int32_t put_BrushColor2(const int32_t& value) override { return Put(brush.Color2, value); }
    int32_t get_BrushAlpha2(int32_t* value) override { return Get(value, brush.Alpha2); }
    int32_t put_BrushAlpha2(const int32_t& value) override { return Put(brush.Alpha2, value); }
    int32_t get_BrushTexturePath(std::wstring* value) override { return Get(value, brush.TexturePath); }
    int32_t put_BrushTexturePath(const std::wstring& value) override { return Put(brush.TexturePath, value); }
    int32_t get_BrushTextureMode(int32_t* value) override { return Get(value, brush.TextureMode); }
    int32_t put_BrushTextureMode(const int32_t& value) override { return Put(brush.TextureMode, value); }
    int32_t get_BrushTextureAlpha(int32_t* value) override { return Get(value, brush.TextureAlpha); }
    int32_t put_BrushTextureAlpha(const int32_t& value) override { return Put(brush.TextureAlpha, value); }
    int32_t get_BrushLinearAngle(double* value) override { return Get(value, brush.LinearAngle); }
    int32_t put_BrushLinearAngle(const double& value) override { return Put(brush.LinearAngle, value); }
    int32_t BrushRect(const int& use, const double& x, const double& y, const double& w,
                      const double& h) override
    {
        brush.RectSet = use;
        brush.RectX = static_cast<float>(x);
        brush.RectY = static_cast<float>(y);
        brush.RectWidth = static_cast<float>(w);
        brush.RectHeight = static_cast<float>(h);
        return 0;
    }
    int32_t BrushBounds(const double& left, const double& top, const double& w, const double& h) override
    {
        brush.BoundsLeft = left;
        brush.BoundsTop = top;
        brush.BoundsRight = left + w;
        brush.BoundsBottom = top + h;
        return 0;
    }
    int32_t put_BrushGradientColors(int32_t* colors, double* positions, int32_t count) override
    {
        brush.SetGradientColors(colors, positions, count);
        return 0;
    }

    int32_t get_FontName(std::wstring* value) override { return Get(value, font.Name); }
    int32_t put_FontName(const std::wstring& value) override { return Put(font.Name, value); }
    int32_t get_FontPath(std::wstring* value) override { return Get(value, font.Path); }
    int32_t put_FontPath(const std::wstring& value) override { return Put(font.Path, value); }
    int32_t get_FontSize(double* value) override { return Get(value, font.Size); }
    int32_t put_FontSize(const double& value) override { return Put(font.Size, value); }
    int32_t get_FontStyle(int32_t* value) override { return Get(value, font.GetStyle()); }
    int32_t put_FontStyle(const int32_t& value) override
    {
        font.SetStyle(value);
        return 0;
    }
    int32_t get_FontStringGID(int* value) override { return Get(value, font.StringGID); }
    int32_t put_FontStringGID(const int& value) override { return Put(font.StringGID, value); }
    int32_t get_FontCharSpace(double* value) override { return Get(value, font.CharSpace); }
    int32_t put_FontCharSpace(const double& value) override { return Put(font.CharSpace, value); }
    int32_t get_FontFaceIndex(int* value) override { return Get(value, font.FaceIndex); }
    int32_t put_FontFaceIndex(const int& value) override { return Put(font.FaceIndex, value); }

    int32_t CommandDrawTextCHAR(const int32_t&, const double&, const double&, const double&,
                                const double&) override
    {
        return DrawText("char");
    }
    int32_t CommandDrawText(const std::wstring&, const double&, const double&, const double&,
                            const double&) override
    {
        return DrawText("text");
    }
    int32_t CommandDrawTextExCHAR(const int32_t&, const int32_t& glyph, const double&, const double&,
                                  const double&, const double&) override
    {
        font.StringGID = glyph >= 0 ? 1 : 0;
        return DrawText(glyph >= 0 ? "glyph" : "char");
    }
    int32_t CommandDrawTextEx(const std::wstring&, const unsigned int* glyphs, unsigned int, const double&,
                              const double&, const double&, const double&) override
    {
        font.StringGID = glyphs ? 1 : 0;
        return DrawText(glyphs ? "glyphs" : "text");
    }

    int32_t BeginCommand(const uint32_t& type) override
    {
        openCommand = type;
        return Log("Begin " + std::to_string(type));
    }
    int32_t EndCommand(const uint32_t& type) override
    {
        openCommand = 0;
        return Log("End " + std::to_string(type));
    }

    int32_t PathCommandMoveTo(const double& x, const double& y) override { return Point("MoveTo", x, y); }
    int32_t PathCommandLineTo(const double& x, const double& y) override { return Point("LineTo", x, y); }
    int32_t PathCommandLinesTo(double*, const int&) override { return Log("LinesTo"); }
    int32_t PathCommandCurveTo(const double&, const double&, const double&, const double&, const double& x,
                               const double& y) override
    {
        return Point("CurveTo", x, y);
    }
    int32_t PathCommandCurvesTo(double*, const int&) override { return Log("CurvesTo"); }
    int32_t PathCommandArcTo(const double&, const double&, const double&, const double&, const double&,
                             const double&) override
    {
        return Log("ArcTo");
    }
    int32_t PathCommandClose() override { return Log("Close"); }
    int32_t PathCommandEnd() override { return Log("PathEnd"); }
    int32_t DrawPath(const int32_t& type) override
    {
        // Fill first, then stroke, as the interface orders them.
        const DrawPathKind kind = DecodeDrawPathType(type);
        if (kind.fill == FillRule::Winding)
            Log("fill winding");
        else if (kind.fill == FillRule::EvenOdd)
            Log("fill even-odd");
        if (kind.stroke)
            Log("stroke");
        return 0;
    }
    int32_t PathCommandStart() override { return Log("PathStart"); }
    int32_t PathCommandGetCurrentPoint(double* x, double* y) override
    {
        if (!x || !y)
            return 1;
        *x = lastX;
        *y = lastY;
        return 0;
    }
    int32_t PathCommandTextCHAR(const int32_t&, const double&, const double&, const double&,
                                const double&) override
    {
        return Log("PathText");
    }
    int32_t PathCommandText(const std::wstring&, const double&, const double&, const double&,
                            const double&) override
    {
        return Log("PathText");
    }
    int32_t PathCommandTextExCHAR(const int32_t&, const int32_t&, const double&, const double&, const double&,
                                  const double&) override
    {
        return Log("PathText");
    }
    int32_t PathCommandTextEx(const std::wstring&, const unsigned int*, unsigned int, const double&,
                              const double&, const double&, const double&) override
    {
        return Log("PathText");
    }

    int32_t DrawImage(IGrObject* picture, const double&, const double&, const double&, const double&) override
    {
        return picture ? Log("DrawImage") : 1;
    }
    int32_t DrawImageFromFile(const std::wstring&, const double&, const double&, const double&, const double&,
                              const unsigned char&) override
    {
        return Log("DrawImageFromFile");
    }

    int32_t SetTransform(const double& m1, const double& m2, const double& m3, const double& m4,
                         const double& dx, const double& dy) override
    {
        const double values[6] = {m1, m2, m3, m4, dx, dy};
        for (int i = 0; i < 6; ++i)
            transform[i] = values[i];
        return Log("SetTransform");
    }
    int32_t GetTransform(double* m1, double* m2, double* m3, double* m4, double* dx, double* dy) override
    {
        double* out[6] = {m1, m2, m3, m4, dx, dy};
        for (double* p : out)
            if (!p)
                return 1;
        for (int i = 0; i < 6; ++i)
            *out[i] = transform[i];
        return 0;
    }
    int32_t ResetTransform() override { return SetTransform(1, 0, 0, 1, 0, 0); }

    int32_t get_ClipMode(int32_t* value) override { return Get(value, clipMode); }
    int32_t put_ClipMode(const int32_t& value) override { return Put(clipMode, value); }

    int32_t CommandLong(const int32_t&, const int32_t&) override { return 0; }
    int32_t CommandDouble(const int32_t&, const double&) override { return 0; }
    int32_t CommandString(const int32_t&, const std::wstring&) override { return 0; }

private:
    template <class T, class V> static int32_t Get(T* out, const V& value)
    {
        if (!out)
            return 1;
        *out = static_cast<T>(value);
        return 0;
    }
    template <class T, class V> static int32_t Put(T& field, const V& value)
    {
        field = value;
        return 0;
    }
    int32_t Log(const std::string& call)
    {
        calls.push_back(call);
        return 0;
    }
    int32_t Point(const char* call, double x, double y)
    {
        lastX = x;
        lastY = y;
        return Log(call);
    }
    int32_t DrawText(const char* kind)
    {
        if (openCommand == kCommandNoText)
            return 0;
        return Log(std::string("DrawText ") + kind);
    }
};

} // namespace graphics_test
