#pragma once
// The one drawing interface of the system: a stateful 2-D target that takes
// page sizes, pen, brush and font settings, path commands, fills and strokes,
// text, pictures, a transform and a clip, acting on each call as it arrives.
// The raster renderer, the metafile players and every geometry writer speak
// it, so the order of the operations and the meaning of every constant below
// are fixed for all of them.
//
// Units: coordinates, page sizes, pen widths, dash offsets and character
// spacing in millimetres with y pointing down; font sizes in points; angles in
// degrees; resolutions in dots per inch. Colours are 0x00BBGGRR (red in the low
// byte, top byte ignored) with a separate alpha 0..255; gradient stops are
// 0xAABBGGRR. Texts are UTF-16 code units.
//
// Every operation returns 0 when done and 1 when it did not act (no target
// yet, a null out pointer). Bad values are not reported: they fall back to the
// defaults of the records below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reference-counted base of renderers and of raster pictures. The count is a
// plain integer: an object is used by one thread at a time.
class IGrObject
{
public:
    IGrObject() = default;
    IGrObject(const IGrObject&) = delete;
    IGrObject& operator=(const IGrObject&) = delete;
    virtual ~IGrObject() = default;

    // Adds one reference and returns the new count.
    virtual int32_t AddRef() { return ++m_refCount; }
    // Drops one reference and returns the new count; the last one deletes the
    // object, so the caller must not touch it after a result of 0.
    virtual int32_t Release()
    {
        const int32_t count = --m_refCount;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    int32_t m_refCount = 0;
};

// The smallest path sink, for callers that want geometry only (glyph outlines
// among them). Every implementation answers true.
class ISimpleGraphicsPath
{
public:
    virtual bool MoveTo(double x, double y) = 0;
    virtual bool LineTo(double x, double y) = 0;
    // First control point, second control point, end point.
    virtual bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
    virtual bool Close() = 0;

protected:
    ~ISimpleGraphicsPath() = default;
};

namespace NSStructures {

// Pen state kept by a renderer.
class CPen
{
public:
    int32_t Color = 0; // 0x00BBGGRR
    int32_t Alpha = 255;
    double Size = 1.0; // mm
    unsigned char DashStyle = 0;
    unsigned char LineStartCap = 0;
    unsigned char LineEndCap = 0;
    unsigned char LineJoin = 0;
    // Custom dash pattern: alternately dash and gap lengths. Its size is the
    // pattern count.
    std::vector<double> DashPattern;
    double DashOffset = 0.0; // mm
    int32_t Align = 0;
    double MiterLimit = 0.5;

    void SetDashPattern(const double* pattern, int32_t count)
    {
        if (pattern && count > 0)
            DashPattern.assign(pattern, pattern + count);
        else
            DashPattern.clear();
    }
};

// One gradient stop: colour 0xAABBGGRR and position in 16.16 fixed point.
struct CGradientStop
{
    uint32_t Color = 0;
    int32_t Position = 0;
};

// Brush state kept by a renderer.
class CBrush
{
public:
    int32_t Type = 1000;
    int32_t Color1 = 0; // 0x00BBGGRR
    int32_t Color2 = 0;
    int32_t Alpha1 = 255;
    int32_t Alpha2 = 255;
    std::wstring TexturePath;
    int32_t TextureAlpha = 255;
    int32_t TextureMode = 0;
    int32_t RectSet = 0; // the use flag of BrushRect
    float RectX = 0.0f;
    float RectY = 0.0f;
    float RectWidth = 0.0f;
    float RectHeight = 0.0f;
    double BoundsLeft = 0.0;
    double BoundsTop = 0.0;
    double BoundsRight = 0.0;
    double BoundsBottom = 0.0;
    double LinearAngle = 0.0; // degrees
    std::vector<CGradientStop> GradientStops;

    // Replaces the stops; positions from 0 to 1 become 16.16 fixed point,
    // clamped to that range so a wild value cannot overflow.
    void SetGradientColors(const int32_t* colors, const double* positions, int32_t count)
    {
        GradientStops.clear();
        if (!colors || !positions || count <= 0)
            return;
        GradientStops.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            double position = positions[i];
            if (!(position >= 0.0))
                position = 0.0;
            else if (position > 1.0)
                position = 1.0;
            GradientStops.push_back(
                {static_cast<uint32_t>(colors[i]), static_cast<int32_t>(position * 65536.0)});
        }
    }
};

// Font state kept by a renderer.
class CFont
{
public:
    std::wstring Path;
    std::wstring Name = L"Arial";
    double Size = 0.0; // points
    int32_t Bold = 0;
    int32_t Italic = 0;
    unsigned char Underline = 0; // 0..31
    unsigned char Strikeout = 0; // 0 or 1
    int32_t StringGID = 0;       // 1: codes are glyph indices, 0: characters
    double CharSpace = 0.0;      // mm
    int32_t FaceIndex = 0;

    // Style bits: 0 bold, 1 italic, 2..6 a five-bit underline value,
    // 7 strikeout; higher bits are ignored.
    void SetStyle(int32_t style)
    {
        Bold = style & 0x01;
        Italic = (style >> 1) & 0x01;
        Underline = static_cast<unsigned char>((style >> 2) & 0x1F);
        Strikeout = static_cast<unsigned char>((style >> 7) & 0x01);
    }
    int32_t GetStyle() const
    {
        return (Bold ? 0x01 : 0) | (Italic ? 0x02 : 0) | ((Underline & 0x1F) << 2) | (Strikeout ? 0x80 : 0);
    }

    // Same face and look; the character spacing does not take part. False for
    // a missing record.
    bool IsEqual(const CFont* other) const
    {
        return other && Name == other->Name && Path == other->Path && FaceIndex == other->FaceIndex &&
               StringGID == other->StringGID && Size == other->Size && Bold == other->Bold &&
               Italic == other->Italic && Underline == other->Underline && Strikeout == other->Strikeout;
    }
};

} // namespace NSStructures

class IRenderer : public IGrObject
{
public:
    // get_Type results of the system's own implementations.
    static constexpr int32_t kTypeGraphicsRenderer = 16;
    static constexpr int32_t kTypeShapeWriter = 5;
    static constexpr int32_t kTypeSvgWriter = 3;

    // BeginCommand / EndCommand types.
    static constexpr uint32_t kCommandPage = 1;
    static constexpr uint32_t kCommandMetafile = 3;
    static constexpr uint32_t kCommandDrawing = 4;
    static constexpr uint32_t kCommandNoText = 8; // the four text-drawing operations draw nothing
    static constexpr uint32_t kCommandClip = 0x20;
    static constexpr uint32_t kCommandResetClip = 0x40;
    static constexpr uint32_t kCommandSimplePath = 0x200;

    // DrawPath type: bit 0 strokes; the second byte fills.
    static constexpr int32_t kDrawPathStroke = 0x01;
    static constexpr int32_t kDrawPathFillWinding = 0x100;
    static constexpr int32_t kDrawPathFillEvenOdd = 0x200;

    // Clip mode, applied at EndCommand(kCommandClip).
    static constexpr int32_t kClipEvenOdd = 0x01;
    static constexpr int32_t kClipUnion = 0x100;
    static constexpr int32_t kClipXor = 0x200;
    static constexpr int32_t kClipExclude = 0x400;

    // Brush types.
    static constexpr int32_t kBrushSolid = 1000;
    static constexpr int32_t kBrushSolidAlternative = 0;
    static constexpr int32_t kBrushLinearFirst = 2001;
    static constexpr int32_t kBrushLinearLast = 2009;
    static constexpr int32_t kBrushRadial = 2007;
    static constexpr int32_t kBrushTexture = 3008;
    static constexpr int32_t kBrushTwoColorTexture = 3009;
    static constexpr int32_t kBrushHatch = 4009;

    enum class FillRule { None, Winding, EvenOdd };
    struct DrawPathKind
    {
        bool stroke;
        FillRule fill; // painted before the stroke
    };
    // Any second byte other than 0x100 or 0x200 does not fill: 0x301 only
    // strokes.
    static constexpr DrawPathKind DecodeDrawPathType(int32_t type)
    {
        const int32_t fill = type & 0xFF00;
        return {(type & kDrawPathStroke) != 0, fill == kDrawPathFillWinding   ? FillRule::Winding
                                               : fill == kDrawPathFillEvenOdd ? FillRule::EvenOdd
                                                                              : FillRule::None};
    }

    enum class ClipCombine { Intersect, Union, Xor, Exclude };
    struct ClipModeKind
    {
        bool evenOdd;
        ClipCombine combine;
    };
    static constexpr ClipModeKind DecodeClipMode(int32_t mode)
    {
        return {(mode & kClipEvenOdd) != 0, (mode & kClipUnion)     ? ClipCombine::Union
                                            : (mode & kClipXor)     ? ClipCombine::Xor
                                            : (mode & kClipExclude) ? ClipCombine::Exclude
                                                                    : ClipCombine::Intersect};
    }

    // A new renderer holds one reference, its creator's.
    IRenderer() { m_refCount = 1; }

    virtual int32_t get_Type(int32_t* type) = 0;
    virtual int32_t NewPage() = 0;
    virtual int32_t get_Height(double* height) = 0;
    virtual int32_t put_Height(const double& height) = 0;
    virtual int32_t get_Width(double* width) = 0;
    virtual int32_t put_Width(const double& width) = 0;
    virtual int32_t get_DpiX(double* dpi) = 0;
    virtual int32_t get_DpiY(double* dpi) = 0;

    // Pen.
    virtual int32_t get_PenColor(int32_t* color) = 0;
    virtual int32_t put_PenColor(const int32_t& color) = 0;
    virtual int32_t get_PenAlpha(int32_t* alpha) = 0;
    virtual int32_t put_PenAlpha(const int32_t& alpha) = 0;
    virtual int32_t get_PenSize(double* size) = 0;
    virtual int32_t put_PenSize(const double& size) = 0;
    virtual int32_t get_PenDashStyle(unsigned char* style) = 0;
    virtual int32_t put_PenDashStyle(const unsigned char& style) = 0;
    virtual int32_t get_PenLineStartCap(unsigned char* cap) = 0;
    virtual int32_t put_PenLineStartCap(const unsigned char& cap) = 0;
    virtual int32_t get_PenLineEndCap(unsigned char* cap) = 0;
    virtual int32_t put_PenLineEndCap(const unsigned char& cap) = 0;
    virtual int32_t get_PenLineJoin(unsigned char* join) = 0;
    virtual int32_t put_PenLineJoin(const unsigned char& join) = 0;
    virtual int32_t get_PenDashOffset(double* offset) = 0;
    virtual int32_t put_PenDashOffset(const double& offset) = 0;
    virtual int32_t get_PenAlign(int32_t* align) = 0;
    virtual int32_t put_PenAlign(const int32_t& align) = 0;
    virtual int32_t get_PenMiterLimit(double* limit) = 0;
    virtual int32_t put_PenMiterLimit(const double& limit) = 0;
    virtual int32_t PenDashPattern(double* pattern, int32_t count) = 0;

    // Brush.
    virtual int32_t get_BrushType(int32_t* type) = 0;
    virtual int32_t put_BrushType(const int32_t& type) = 0;
    virtual int32_t get_BrushColor1(int32_t* color) = 0;
    virtual int32_t put_BrushColor1(const int32_t& color) = 0;
    virtual int32_t get_BrushAlpha1(int32_t* alpha) = 0;
    virtual int32_t put_BrushAlpha1(const int32_t& alpha) = 0;
    virtual int32_t get_BrushColor2(int32_t* color) = 0;
    virtual int32_t put_BrushColor2(const int32_t& color) = 0;
    virtual int32_t get_BrushAlpha2(int32_t* alpha) = 0;
    virtual int32_t put_BrushAlpha2(const int32_t& alpha) = 0;
    // A texture brush's picture file; a hatch brush's pattern name.
    virtual int32_t get_BrushTexturePath(std::wstring* path) = 0;
    virtual int32_t put_BrushTexturePath(const std::wstring& path) = 0;
    virtual int32_t get_BrushTextureMode(int32_t* mode) = 0;
    virtual int32_t put_BrushTextureMode(const int32_t& mode) = 0;
    virtual int32_t get_BrushTextureAlpha(int32_t* alpha) = 0;
    virtual int32_t put_BrushTextureAlpha(const int32_t& alpha) = 0;
    virtual int32_t get_BrushLinearAngle(double* angle) = 0;
    virtual int32_t put_BrushLinearAngle(const double& angle) = 0;
    virtual int32_t BrushRect(const int& use, const double& x, const double& y, const double& width,
                              const double& height) = 0;
    virtual int32_t BrushBounds(const double& left, const double& top, const double& width,
                                const double& height) = 0;
    // Replaces the earlier stops: colours 0xAABBGGRR, positions 0..1.
    virtual int32_t put_BrushGradientColors(int32_t* colors, double* positions, int32_t count) = 0;

    // Font.
    virtual int32_t get_FontName(std::wstring* name) = 0;
    virtual int32_t put_FontName(const std::wstring& name) = 0;
    // When not empty, the font file takes the place of the name.
    virtual int32_t get_FontPath(std::wstring* path) = 0;
    virtual int32_t put_FontPath(const std::wstring& path) = 0;
    virtual int32_t get_FontSize(double* size) = 0;
    virtual int32_t put_FontSize(const double& size) = 0;
    virtual int32_t get_FontStyle(int32_t* style) = 0;
    virtual int32_t put_FontStyle(const int32_t& style) = 0;
    virtual int32_t get_FontStringGID(int* gid) = 0;
    virtual int32_t put_FontStringGID(const int& gid) = 0;
    virtual int32_t get_FontCharSpace(double* space) = 0;
    virtual int32_t put_FontCharSpace(const double& space) = 0;
    virtual int32_t get_FontFaceIndex(int* index) = 0;
    virtual int32_t put_FontFaceIndex(const int& index) = 0;

    // Text at (x, y), the origin of the first character on the baseline; w and
    // h describe the text's box. In the Ex forms a glyph array (or a glyph
    // value >= 0) switches the font to glyph indices and its absence to
    // characters; the mode stays as set after the call.
    virtual int32_t CommandDrawTextCHAR(const int32_t& code, const double& x, const double& y,
                                        const double& w, const double& h) = 0;
    virtual int32_t CommandDrawText(const std::wstring& text, const double& x, const double& y,
                                    const double& w, const double& h) = 0;
    virtual int32_t CommandDrawTextExCHAR(const int32_t& code, const int32_t& glyph, const double& x,
                                          const double& y, const double& w, const double& h) = 0;
    virtual int32_t CommandDrawTextEx(const std::wstring& text, const unsigned int* glyphs,
                                      unsigned int count, const double& x, const double& y, const double& w,
                                      const double& h) = 0;

    virtual int32_t BeginCommand(const uint32_t& type) = 0;
    virtual int32_t EndCommand(const uint32_t& type) = 0;

    // Path.
    virtual int32_t PathCommandMoveTo(const double& x, const double& y) = 0;
    virtual int32_t PathCommandLineTo(const double& x, const double& y) = 0;
    // count values: x, y pairs.
    virtual int32_t PathCommandLinesTo(double* points, const int& count) = 0;
    virtual int32_t PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2,
                                       const double& x3, const double& y3) = 0;
    virtual int32_t PathCommandCurvesTo(double* points, const int& count) = 0;
    // Arc of the ellipse inscribed in the rectangle; angles in degrees.
    virtual int32_t PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                                     const double& startAngle, const double& sweepAngle) = 0;
    virtual int32_t PathCommandClose() = 0;
    virtual int32_t PathCommandEnd() = 0;
    virtual int32_t DrawPath(const int32_t& type) = 0;
    virtual int32_t PathCommandStart() = 0;
    virtual int32_t PathCommandGetCurrentPoint(double* x, double* y) = 0;
    virtual int32_t PathCommandTextCHAR(const int32_t& code, const double& x, const double& y,
                                        const double& w, const double& h) = 0;
    virtual int32_t PathCommandText(const std::wstring& text, const double& x, const double& y,
                                    const double& w, const double& h) = 0;
    virtual int32_t PathCommandTextExCHAR(const int32_t& code, const int32_t& glyph, const double& x,
                                          const double& y, const double& w, const double& h) = 0;
    virtual int32_t PathCommandTextEx(const std::wstring& text, const unsigned int* glyphs,
                                      unsigned int count, const double& x, const double& y, const double& w,
                                      const double& h) = 0;

    // Pictures, stretched over the rectangle.
    virtual int32_t DrawImage(IGrObject* picture, const double& x, const double& y, const double& w,
                              const double& h) = 0;
    virtual int32_t DrawImageFromFile(const std::wstring& path, const double& x, const double& y,
                                      const double& w, const double& h, const unsigned char& alpha = 255) = 0;

    // Does nothing in every implementation.
    virtual int32_t ReservedCommand(const int32_t&, const int32_t&, const int32_t&, const int32_t&,
                                    const int32_t&, const int32_t&)
    {
        return 0;
    }

    // Rotates by the angle and flips (bit 0 horizontally, bit 1 vertically)
    // about the rectangle's centre, and hands the matrix to SetTransform. A
    // rectangle of width or height up to 1 drops the flags.
    virtual int32_t SetRotateFlipTransform(const double& angle, const double& x, const double& y,
                                           const double& w, const double& h, const uint32_t& flags);

    // (x, y) maps to (m1·x + m3·y + dx, m2·x + m4·y + dy).
    virtual int32_t SetTransform(const double& m1, const double& m2, const double& m3, const double& m4,
                                 const double& dx, const double& dy) = 0;
    virtual int32_t GetTransform(double* m1, double* m2, double* m3, double* m4, double* dx, double* dy) = 0;
    virtual int32_t ResetTransform() = 0;

    virtual int32_t get_ClipMode(int32_t* mode) = 0;
    virtual int32_t put_ClipMode(const int32_t& mode) = 0;

    // Extension commands by type code; the system's own implementations
    // accept every code and do nothing.
    virtual int32_t CommandLong(const int32_t& type, const int32_t& value) = 0;
    virtual int32_t CommandDouble(const int32_t& type, const double& value) = 0;
    virtual int32_t CommandString(const int32_t& type, const std::wstring& value) = 0;
};
