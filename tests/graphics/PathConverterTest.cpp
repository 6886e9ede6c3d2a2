// The graphics path and the path converter: the edge cases of arcs, curve
// and point arrays, close and stop vertices, bounds, the converter's bracket
// traces with and without a renderer, and text outlines.
#include "RecordingRenderer.h"
#include "common/WideString.h"
#include "graphics/fonts/ApplicationFonts.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/path/GraphicsPath.h"
#include "graphics/path/GraphicsPathSimpleConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using Aggplus::CGraphicsPath;
using Aggplus::CGraphicsPathSimpleConverter;
using Aggplus::CPathStorage;

namespace {

// "M 10 10", "L 10 10", "C 5 0" (curve vertices), "Z", "S": one per vertex,
// coordinates rounded to 1e-3.
std::string Describe(uint8_t command, double x, double y)
{
    std::ostringstream out;
    auto round = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
    switch (command) {
    case Aggplus::kPathMoveTo:
        out << "M " << round(x) << ' ' << round(y);
        break;
    case Aggplus::kPathLineTo:
        out << "L " << round(x) << ' ' << round(y);
        break;
    case Aggplus::kPathCurve4:
        out << "C " << round(x) << ' ' << round(y);
        break;
    case Aggplus::kPathClose:
        out << "Z";
        break;
    case Aggplus::kPathStop:
        out << "S";
        break;
    default:
        out << "? " << int(command);
    }
    return out.str();
}

std::vector<std::string> Vertices(const CPathStorage& storage)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < storage.Size(); ++i)
        result.push_back(Describe(storage.At(i).command, storage.At(i).x, storage.At(i).y));
    return result;
}

std::vector<std::string> Ellipse00To10(bool withFirstMove)
{
    std::vector<std::string> v;
    if (withFirstMove)
        v.push_back("M 10 5");
    v.push_back("M 0 5");
    const char* ends[] = {"5 10", "10 5", "5 0", "0 5"};
    const char* controls[][2] = {
        {"0 7.76", "2.24 10"}, {"7.76 10", "10 7.76"}, {"10 2.24", "7.76 0"}, {"2.24 0", "0 2.24"}};
    for (int i = 0; i < 4; ++i) {
        v.push_back(std::string("C ") + controls[i][0]);
        v.push_back(std::string("C ") + controls[i][1]);
        v.push_back(std::string("C ") + ends[i]);
    }
    return v;
}

TEST(GraphicsPath, ArcTable)
{
    struct Case
    {
        const char* name;
        bool afterLine;
        double x, y, w, h, start, sweep;
        int32_t result;
        std::vector<std::string> expected; // empty: checked below
    };
    const std::vector<Case> cases = {
        {"quarter on an empty path",
         false,
         0,
         0,
         10,
         20,
         0,
         90,
         0,
         {"M 10 10", "L 10 10", "C 10 4.514", "C 7.743 0", "C 5 0"}},
        {"full ellipse: no start move", false, 0, 0, 10, 10, 0, 360, 0, Ellipse00To10(false)},
        {"minus full: a start move first", false, 0, 0, 10, 10, 0, -360, 0, Ellipse00To10(true)},
        {"zero width", false, 0, 0, 0, 10, 0, 90, 2, {}},
        {"negative height", false, 0, 0, 10, -1, 0, 90, 2, {}},
        {"after a line: joined by a line",
         true,
         0,
         0,
         10,
         10,
         0,
         90,
         0,
         {"M 20 20", "L 30 30", "L 10 5", "C 10 2.257", "C 7.743 0", "C 5 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGraphicsPath path;
        if (c.afterLine) {
            path.MoveTo(20, 20);
            path.LineTo(30, 30);
        }
        EXPECT_EQ(path.ArcTo(c.x, c.y, c.w, c.h, c.start, c.sweep), c.result);
        if (c.result == 2) {
            EXPECT_TRUE(path.Storage().Empty());
            continue;
        }
        EXPECT_EQ(Vertices(path.Storage()), c.expected);
    }
}

TEST(GraphicsPath, ArcsWithWildAnglesStayBounded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double angles[][2] = {{1e300, 45}, {-1e300, -45}, {0, nan}, {nan, 30}, {720, 90}, {-90, 270}};
    for (const auto& a : angles) {
        CGraphicsPath path;
        EXPECT_EQ(path.ArcTo(0, 0, 10, 10, a[0], a[1]), 0);
        EXPECT_LT(path.Storage().Size(), 40u);
    }
    // A sweep across 0 degrees splits into two runs, each with its line.
    CGraphicsPath path;
    path.ArcTo(0, 0, 10, 10, -45, 90);
    int lines = 0;
    for (const std::string& v : Vertices(path.Storage()))
        lines += v[0] == 'L';
    EXPECT_EQ(lines, 2);
}

TEST(GraphicsPath, ArraysCloseAndBounds)
{
    const double seven[7] = {0, 0, 1, 1, 2, 2, 3};
    const double fourteen[14] = {0, 0, 10, 0, 10, 10, 0, 10, 0, 20, 5, 25, 10, 20};
    CGraphicsPath path;
    EXPECT_EQ(path.CurvesTo(seven, 7), 2);
    EXPECT_TRUE(path.Storage().Empty());
    EXPECT_EQ(path.CurvesTo(fourteen, 14), 0);
    const std::vector<std::string> v = Vertices(path.Storage());
    ASSERT_GE(v.size(), 1u + 4u + 3u);
    EXPECT_EQ(v.front(), "M 0 0");
    EXPECT_EQ(v[v.size() - 4], "L 0 10"); // the flattened first cubic ends here
    EXPECT_EQ(std::vector<std::string>(v.end() - 3, v.end()),
              (std::vector<std::string>{"C 0 20", "C 5 25", "C 10 20"}));
    for (std::size_t i = 1; i + 3 < v.size(); ++i)
        EXPECT_EQ(v[i][0], 'L');
    // Control points count for the bounds.
    double left, top, width, height;
    path.GetBounds(&left, &top, &width, &height);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 25);

    // LinesTo after Close continues the figure without a move.
    EXPECT_TRUE(path.Close());
    EXPECT_TRUE(path.Close()); // twice: stored once
    double x = -1, y = -1;
    path.GetCurrentPoint(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    const std::size_t before = path.Storage().Size();
    const double four[4] = {7, 7, 8, 9};
    EXPECT_EQ(path.LinesTo(four, 4), 0);
    EXPECT_EQ(Vertices(path.Storage()).back(), "L 8 9");
    EXPECT_EQ(path.Storage().Size(), before + 1);
    EXPECT_EQ(path.LinesTo(four, 3), 2);
}

TEST(GraphicsPath, CloseStopResetAndClone)
{
    CGraphicsPath path;
    path.Close();
    path.StartNewPath();
    EXPECT_TRUE(path.Storage().Empty());
    double left = 1, top = 1, width = 1, height = 1;
    path.GetBounds(&left, &top, &width, &height);
    EXPECT_EQ(left + top + width + height, 0);
    path.MoveTo(1, 2);
    path.StartNewPath();
    path.StartNewPath();
    EXPECT_EQ(Vertices(path.Storage()), (std::vector<std::string>{"M 1 2", "S"}));
    EXPECT_TRUE(path.IsFigureOpen());
    path.SetEvenOdd(true);
    const auto copy = path.Clone();
    EXPECT_EQ(Vertices(copy->Storage()), Vertices(path.Storage()));
    EXPECT_TRUE(copy->IsEvenOdd());
    EXPECT_FALSE(copy->IsFigureOpen());
    path.Reset();
    EXPECT_TRUE(path.Storage().Empty());
    EXPECT_FALSE(path.IsFigureOpen());
    EXPECT_TRUE(path.IsEvenOdd());
    // Without an open figure a line stores no move.
    path.LineTo(3, 3);
    EXPECT_EQ(Vertices(path.Storage()), (std::vector<std::string>{"L 3 3"}));
}

TEST(GraphicsPath, CurveFlatteningIsCapped)
{
    const double far[8] = {0, 0, 1e9, 0, 1e9, 1e9, 0, 1e9};
    CGraphicsPath path;
    EXPECT_EQ(path.CurvesTo(far, 8), 0);
    EXPECT_LE(path.Storage().Size(), Aggplus::kMaxCurveSteps + 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double broken[8] = {0, 0, nan, 0, 1, 1, 2, 2};
    CGraphicsPath other;
    EXPECT_EQ(other.CurvesTo(broken, 8), 0);
    EXPECT_LE(other.Storage().Size(), Aggplus::kMaxCurveSteps + 1);
}

// Records the four primitives with their end points and the brackets.
class TraceRenderer : public graphics_test::RecordingRenderer
{
public:
    int32_t PathCommandMoveTo(const double& x, const double& y) override { return Trace("MoveTo", x, y); }
    int32_t PathCommandLineTo(const double& x, const double& y) override { return Trace("LineTo", x, y); }
    int32_t PathCommandCurveTo(const double&, const double&, const double&, const double&, const double& x,
                               const double& y) override
    {
        return Trace("CurveTo", x, y);
    }
    int32_t Refs() const { return m_refCount; }

private:
    int32_t Trace(const char* name, double x, double y)
    {
        std::ostringstream out;
        out << name << ' ' << std::round(x * 1000) / 1000 + 0.0 << ' ' << std::round(y * 1000) / 1000 + 0.0;
        calls.push_back(out.str());
        return 0;
    }
};

// Each primitive in its own 0x200 bracket.
std::vector<std::string> Bracketed(std::initializer_list<const char*> primitives)
{
    std::vector<std::string> result;
    for (const char* p : primitives) {
        result.push_back("Begin 512");
        result.push_back(p);
        result.push_back("End 512");
    }
    return result;
}

TEST(PathConverter, BracketTraces)
{
    struct Case
    {
        const char* name;
        void (*drive)(CGraphicsPathSimpleConverter&);
        bool result;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"line on a new converter: a move first",
         [](CGraphicsPathSimpleConverter& c) { c.PathCommandLineTo(3, 4); }, true,
         Bracketed({"MoveTo 3 4", "LineTo 3 4"})},
        {"curve on a new converter: a move to the first control point",
         [](CGraphicsPathSimpleConverter& c) { c.PathCommandCurveTo(1, 2, 3, 4, 5, 6); }, true,
         Bracketed({"MoveTo 1 2", "CurveTo 5 6"})},
        {"curves with an open figure: a line to the start point",
         [](CGraphicsPathSimpleConverter& c) {
             c.PathCommandMoveTo(0, 0);
             const double values[8] = {1, 1, 2, 2, 3, 3, 4, 4};
             c.PathCommandCurvesTo(values, 8);
         },
         true, Bracketed({"MoveTo 0 0", "LineTo 1 1", "CurveTo 4 4"})},
        {"two values of lines: a single line after a move",
         [](CGraphicsPathSimpleConverter& c) {
             const double values[2] = {7, 8};
             c.PathCommandLinesTo(values, 2);
         },
         true, Bracketed({"MoveTo 7 8", "LineTo 7 8"})},
        {"three values of lines: nothing",
         [](CGraphicsPathSimpleConverter& c) {
             const double values[3] = {7, 8, 9};
             EXPECT_FALSE(c.PathCommandLinesTo(values, 3));
         },
         true,
         {}},
        {"full turn: the start move, then the ellipse",
         [](CGraphicsPathSimpleConverter& c) { EXPECT_TRUE(c.PathCommandArcTo(0, 0, 10, 10, 0, 360)); }, true,
         Bracketed(
             {"MoveTo 10 5", "MoveTo 0 5", "CurveTo 5 10", "CurveTo 10 5", "CurveTo 5 0", "CurveTo 0 5"})},
        {"minus a full turn: the ellipse alone",
         [](CGraphicsPathSimpleConverter& c) { EXPECT_TRUE(c.PathCommandArcTo(0, 0, 10, 10, 0, -360)); },
         true, Bracketed({"MoveTo 0 5", "CurveTo 5 10", "CurveTo 10 5", "CurveTo 5 0", "CurveTo 0 5"})},
        {"zero height: nothing",
         [](CGraphicsPathSimpleConverter& c) { EXPECT_FALSE(c.PathCommandArcTo(0, 0, 10, 0, 0, 90)); },
         true,
         {}},
        {"text without a manager: nothing",
         [](CGraphicsPathSimpleConverter& c) {
             EXPECT_FALSE(c.PathCommandText(L"Hi", nullptr, 0, 0, 0, 0, 0));
         },
         true,
         {}},
        {"lines after a start keep the open figure",
         [](CGraphicsPathSimpleConverter& c) {
             c.PathCommandMoveTo(0, 0);
             c.PathCommandStart();
             const double values[4] = {1, 1, 2, 2};
             c.PathCommandLinesTo(values, 4);
             EXPECT_EQ(c.Storage().Size(), 3u); // move, stop, one line
         },
         true, Bracketed({"MoveTo 0 0", "PathStart", "LineTo 2 2"})},
        {"close and end are forwarded",
         [](CGraphicsPathSimpleConverter& c) {
             c.PathCommandClose();
             c.PathCommandEnd();
         },
         true, Bracketed({"Close", "PathEnd"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* renderer = new TraceRenderer;
        {
            CGraphicsPathSimpleConverter converter;
            converter.SetRenderer(renderer);
            EXPECT_EQ(renderer->Refs(), 2);
            c.drive(converter);
            EXPECT_EQ(renderer->calls, c.expected);
            // The same operations without a renderer keep the same storage.
            CGraphicsPathSimpleConverter alone;
            c.drive(alone);
            EXPECT_EQ(Vertices(alone.Storage()), Vertices(converter.Storage()));
        }
        EXPECT_EQ(renderer->Refs(), 1);
        renderer->Release();
    }
}

TEST(PathConverter, CurrentPointAndBoundsWithoutRenderer)
{
    CGraphicsPathSimpleConverter converter;
    double left = 1, top = 1, width = 1, height = 1;
    EXPECT_TRUE(converter.PathCommandGetBounds(&left, &top, &width, &height));
    EXPECT_EQ(left + top + width + height, 0);
    converter.PathCommandCurveTo(1, 2, -3, 4, 5, 6);
    double x = 0, y = 0;
    EXPECT_TRUE(converter.PathCommandGetCurrentPoint(&x, &y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    converter.PathCommandGetBounds(&left, &top, &width, &height);
    EXPECT_EQ(left, -3);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 4);
}

// Collects primitives as text, for comparing outlines.
class OutlineRecorder final : public ISimpleGraphicsPath
{
public:
    std::vector<std::string> ops;
    bool MoveTo(double x, double y) override { return Add("M", {x, y}); }
    bool LineTo(double x, double y) override { return Add("L", {x, y}); }
    bool CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) override
    {
        return Add("C", {x1, y1, x2, y2, x3, y3});
    }
    bool Close() override { return Add("Z", {}); }

private:
    bool Add(const char* kind, std::initializer_list<double> values)
    {
        std::ostringstream out;
        out << kind;
        for (double v : values)
            out << ' ' << std::round(v * 1e6) / 1e6 + 0.0;
        ops.push_back(out.str());
        return true;
    }
};

const std::wstring kManagerFolder = NSCommon::Utf8ToWide(DORVEX_TEST_DATA "/graphics/fonts/manager");
const std::wstring kTestSans = kManagerFolder + L"/DorvexTestSans.ttf";

TEST(PathConverter, TextOutlineEqualsTheManagersStringPath)
{
    CApplicationFonts fonts;
    fonts.GetList()->LoadFromFolder(kManagerFolder);
    CFontManagerRef manager(fonts.GenerateFontManager());
    ASSERT_EQ(manager->LoadFontFromFile(kTestSans, 0, 12, 96, 96), 1);
    ASSERT_EQ(manager->LoadStringMetrics(L"Hi", 3, 4), 1);
    OutlineRecorder expected;
    ASSERT_EQ(manager->GetStringPath(&expected), 1);
    ASSERT_GT(expected.ops.size(), 4u);

    auto* renderer = new TraceRenderer;
    CGraphicsPathSimpleConverter converter;
    converter.SetRenderer(renderer);
    EXPECT_TRUE(converter.PathCommandText(L"Hi", manager.get(), 3, 2, 50, 50, 2));
    // The converter's storage holds the same primitives the manager emits.
    CGraphicsPath path;
    EXPECT_EQ(path.AddString(L"Hi", manager.get(), 3, 4), 0);
    OutlineRecorder fromPath, fromConverter;
    for (const CPathStorage* storage : {&path.Storage(), &converter.Storage()}) {
        OutlineRecorder& target = storage == &path.Storage() ? fromPath : fromConverter;
        for (std::size_t i = 0; i < storage->Size(); ++i) {
            const auto& v = storage->At(i);
            if (v.command == Aggplus::kPathMoveTo)
                target.MoveTo(v.x, v.y);
            else if (v.command == Aggplus::kPathLineTo)
                target.LineTo(v.x, v.y);
            else if (v.command == Aggplus::kPathClose)
                target.Close();
            else if (v.command == Aggplus::kPathCurve4 && i + 2 < storage->Size()) {
                target.CurveTo(v.x, v.y, storage->At(i + 1).x, storage->At(i + 1).y, storage->At(i + 2).x,
                               storage->At(i + 2).y);
                i += 2;
            }
        }
    }
    EXPECT_EQ(fromConverter.ops, expected.ops);
    EXPECT_EQ(fromPath.ops, expected.ops);
    EXPECT_FALSE(renderer->calls.empty());
    converter.SetRenderer(nullptr);
    renderer->Release();

    // Empty text, or a manager without a face: no outline, nothing stored.
    CGraphicsPathSimpleConverter empty;
    EXPECT_FALSE(empty.PathCommandText(L"", manager.get(), 0, 0, 0, 0, 0));
    EXPECT_TRUE(empty.Storage().Empty());
    CFontManagerRef faceless(new CFontManager);
    CGraphicsPath none;
    EXPECT_EQ(none.AddString(L"Hi", faceless.get(), 0, 0), 2);
    EXPECT_EQ(none.AddString(L"Hi", nullptr, 0, 0), 2);
    EXPECT_TRUE(none.Storage().Empty());
}

} // namespace
