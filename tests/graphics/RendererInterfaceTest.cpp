#include "RecordingRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using graphics_test::RecordingRenderer;

struct DrawPathCase
{
    int32_t type;
    std::vector<std::string> calls;
};

TEST(RendererInterface, DrawPathTypeDecodes)
{
    const DrawPathCase cases[] = {
        {0, {}},
        {0x01, {"stroke"}},
        {0x100, {"fill winding"}},
        {0x200, {"fill even-odd"}},
        {0x201, {"fill even-odd", "stroke"}},
        {0x101, {"fill winding", "stroke"}},
        // The second byte is neither 0x100 nor 0x200: stroke only.
        {0x301, {"stroke"}},
        {0x400, {}},
    };
    for (const auto& c : cases) {
        RecordingRenderer renderer;
        EXPECT_EQ(renderer.DrawPath(c.type), 0);
        EXPECT_EQ(renderer.calls, c.calls) << std::hex << c.type;
    }
}

TEST(RendererInterface, ClipModeDecodes)
{
    struct Case
    {
        int32_t mode;
        bool evenOdd;
        IRenderer::ClipCombine combine;
    };
    const Case cases[] = {
        {0x000, false, IRenderer::ClipCombine::Intersect}, {0x001, true, IRenderer::ClipCombine::Intersect},
        {0x100, false, IRenderer::ClipCombine::Union},     {0x201, true, IRenderer::ClipCombine::Xor},
        {0x400, false, IRenderer::ClipCombine::Exclude},
    };
    for (const auto& c : cases) {
        const IRenderer::ClipModeKind kind = IRenderer::DecodeClipMode(c.mode);
        EXPECT_EQ(kind.evenOdd, c.evenOdd) << std::hex << c.mode;
        EXPECT_EQ(kind.combine, c.combine) << std::hex << c.mode;
    }
    // The mode is stored as given; a renderer that knows only bit 0 and bit 8
    // sees 0x201 as an even-odd intersection because bit 8 is clear.
    RecordingRenderer renderer;
    EXPECT_EQ(renderer.put_ClipMode(0x201), 0);
    int32_t mode = 0;
    EXPECT_EQ(renderer.get_ClipMode(&mode), 0);
    EXPECT_EQ(mode, 0x201);
    EXPECT_EQ(mode & 0x100, 0);
}

TEST(RendererInterface, SetRotateFlipTransform)
{
    struct Case
    {
        double angle, x, y, w, h;
        uint32_t flags;
        double expected[6];
    };
    const Case cases[] = {
        // Width not above 1: the flip falls away and the angle is 0.
        {0, 3, 4, 0.5, 10, 1, {1, 0, 0, 1, 0, 0}},
        {0, 0, 0, 10, 20, 0, {1, 0, 0, 1, 0, 0}},
        // A quarter turn about the centre (5, 10).
        {90, 0, 0, 10, 20, 0, {0, 1, -1, 0, 15, 5}},
        // Horizontal flip about x = 5, vertical flip about y = 10.
        {0, 0, 0, 10, 20, 1, {-1, 0, 0, 1, 10, 0}},
        {0, 0, 0, 10, 20, 2, {1, 0, 0, -1, 0, 20}},
        // Height not above 1 drops the flags but not the rotation.
        {90, 0, 0, 10, 1, 3, {0, 1, -1, 0, 5.5, -4.5}},
    };
    for (const auto& c : cases) {
        RecordingRenderer renderer;
        EXPECT_EQ(renderer.SetRotateFlipTransform(c.angle, c.x, c.y, c.w, c.h, c.flags), 0);
        ASSERT_EQ(renderer.calls, std::vector<std::string>{"SetTransform"});
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(renderer.transform[i], c.expected[i], 1e-12) << "angle " << c.angle << " value " << i;
    }
}

TEST(RendererInterface, FontStylePacksFields)
{
    struct Case
    {
        int32_t put;
        int32_t get;
        int32_t bold, italic, underline, strikeout;
    };
    const Case cases[] = {
        {0x8D, 0x8D, 1, 0, 3, 1},
        // Bit 8 and above are dropped.
        {0x180, 0x80, 0, 0, 0, 1},
        {0x7E, 0x7E, 0, 1, 31, 0},
        {-1, 0xFF, 1, 1, 31, 1},
    };
    for (const auto& c : cases) {
        RecordingRenderer renderer;
        renderer.put_FontStyle(c.put);
        int32_t style = 0;
        EXPECT_EQ(renderer.get_FontStyle(&style), 0);
        EXPECT_EQ(style, c.get) << std::hex << c.put;
        EXPECT_EQ(renderer.font.Bold, c.bold);
        EXPECT_EQ(renderer.font.Italic, c.italic);
        EXPECT_EQ(renderer.font.Underline, c.underline);
        EXPECT_EQ(renderer.font.Strikeout, c.strikeout);
    }
}

TEST(RendererInterface, StateRecordDefaults)
{
    const NSStructures::CPen pen;
    EXPECT_EQ(pen.Alpha, 255);
    EXPECT_EQ(pen.Size, 1.0);
    EXPECT_EQ(pen.MiterLimit, 0.5);
    EXPECT_TRUE(pen.DashPattern.empty());
    const NSStructures::CBrush brush;
    EXPECT_EQ(brush.Type, IRenderer::kBrushSolid);
    EXPECT_EQ(brush.Alpha1, 255);
    EXPECT_EQ(brush.Alpha2, 255);
    EXPECT_EQ(brush.TextureAlpha, 255);
    const NSStructures::CFont font;
    EXPECT_EQ(font.Name, L"Arial");
    EXPECT_EQ(font.GetStyle(), 0);
}

TEST(RendererInterface, FontEqualityLeavesOutSpacing)
{
    NSStructures::CFont a;
    NSStructures::CFont b;
    b.CharSpace = 2.5;
    EXPECT_TRUE(a.IsEqual(&b));
    b.Italic = 1;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    // Assignment copies the spacing as well.
    a = b;
    EXPECT_EQ(a.CharSpace, 2.5);
}

TEST(RendererInterface, GradientStopsAndDashPattern)
{
    RecordingRenderer renderer;
    int32_t colors[] = {static_cast<int32_t>(0xFF0000FFu), static_cast<int32_t>(0x8000FF00u), 0x40FF0000};
    double positions[] = {0.0, 0.5, 7.0};
    renderer.put_BrushGradientColors(colors, positions, 3);
    ASSERT_EQ(renderer.brush.GradientStops.size(), 3u);
    EXPECT_EQ(renderer.brush.GradientStops[0].Color, 0xFF0000FFu);
    EXPECT_EQ(renderer.brush.GradientStops[1].Position, 0x8000);
    // Out of range positions are clamped instead of overflowing 16.16.
    EXPECT_EQ(renderer.brush.GradientStops[2].Position, 0x10000);
    renderer.put_BrushGradientColors(colors, positions, 0);
    EXPECT_TRUE(renderer.brush.GradientStops.empty());

    double pattern[] = {3, 1, 1, 1};
    renderer.PenDashPattern(pattern, 4);
    EXPECT_EQ(renderer.pen.DashPattern, (std::vector<double>{3, 1, 1, 1}));
    renderer.PenDashPattern(nullptr, 4);
    EXPECT_TRUE(renderer.pen.DashPattern.empty());
}

TEST(RendererInterface, ReferenceCountAndNullPointers)
{
    auto* renderer = new RecordingRenderer;
    EXPECT_EQ(renderer->AddRef(), 2);
    EXPECT_EQ(renderer->Release(), 1);
    EXPECT_EQ(renderer->get_Width(nullptr), 1);
    EXPECT_EQ(renderer->ReservedCommand(1, 2, 3, 4, 5, 6), 0);
    EXPECT_EQ(renderer->Release(), 0); // deletes; LeakSanitizer checks it
}

TEST(RendererInterface, TextIsSuppressedInsideNoTextBracket)
{
    RecordingRenderer renderer;
    renderer.BeginCommand(IRenderer::kCommandNoText);
    EXPECT_EQ(renderer.CommandDrawText(L"x", 0, 0, 0, 0), 0);
    renderer.EndCommand(IRenderer::kCommandNoText);
    renderer.CommandDrawTextExCHAR(L'a', -1, 0, 0, 0, 0);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"Begin 8", "End 8", "DrawText char"}));
    EXPECT_EQ(renderer.font.StringGID, 0);
}

} // namespace
