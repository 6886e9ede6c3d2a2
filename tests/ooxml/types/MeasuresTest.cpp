#include "ooxml/types/Measures.h"

#include "common/NumberText.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace SimpleTypes;

namespace {

enum class Kind { Point, Twips, SignedTwips, Hps, SignedHps, Coordinate, Emu, Inch, AdjCoordinate };

std::unique_ptr<CUniversalMeasure> Make(Kind k)
{
    switch (k) {
    case Kind::Point:
        return std::make_unique<CPoint>();
    case Kind::Twips:
        return std::make_unique<CTwipsMeasure>();
    case Kind::SignedTwips:
        return std::make_unique<CSignedTwipsMeasure>();
    case Kind::Hps:
        return std::make_unique<CHpsMeasure>();
    case Kind::SignedHps:
        return std::make_unique<CSignedHpsMeasure>();
    case Kind::Coordinate:
        return std::make_unique<CCoordinate>();
    case Kind::Emu:
        return std::make_unique<CEmu>();
    case Kind::Inch:
        return std::make_unique<CInch>();
    case Kind::AdjCoordinate:
        return std::make_unique<CAdjCoordinate>();
    }
    return nullptr;
}

TEST(Measure, ReadsUnitsAndWritesInItsOwnUnit)
{
    struct Case
    {
        Kind kind;
        const wchar_t* text;
        double points;
        bool unit;
        const wchar_t* written;
    };
    const Case cases[] = {
        {Kind::Twips, L"1440", 72.0, false, L"1440"},
        {Kind::Twips, L"2.54cm", 72.0, true, L"72.000000pt"},
        {Kind::Twips, L"-720", 36.0, false, L"720"},
        {Kind::SignedTwips, L"-720", -36.0, false, L"-720"},
        {Kind::Twips, L"12em", 0.6, false, L"12"},
        {Kind::Twips, L"1cm", 72.0 / 2.54, true, L"28.346457pt"},
        {Kind::Hps, L"24", 12.0, false, L"24"},
        {Kind::Hps, L"-24", 12.0, false, L"24"},
        {Kind::SignedHps, L"24", 12.0, false, L"24"},
        {Kind::SignedHps, L"-6", -3.0, false, L"-6"},
        {Kind::SignedHps, L"-3pt", -3.0, true, L"-3.000000pt"},
        {Kind::Coordinate, L"914400", 72.0, false, L"914400"},
        {Kind::Coordinate, L"1in", 72.0, true, L"72.000000pt"},
        {Kind::Coordinate, L"-914400", -72.0, false, L"-914400"},
        {Kind::Coordinate, L"29", 29.0 / 12700.0, false, L"29"},
        {Kind::Coordinate, L"1000002", 1000002.0 / 12700.0, false, L"1000002"},
        {Kind::Emu, L"12700", 1.0, false, L"1.000000pt"},
        {Kind::Inch, L"2", 144.0, false, L"2.000000in"},
        {Kind::Inch, L"36pt", 36.0, true, L"0.500000in"},
        {Kind::Point, L"3pc", 36.0, true, L"36.000000pt"},
        {Kind::Point, L"3pi", 36.0, true, L"36.000000pt"},
        {Kind::Point, L"10mm", 720.0 / 25.4, true, L"28.346457pt"},
        {Kind::Point, L"12", 12.0, false, L"12.000000pt"},
        {Kind::Point, L"12PT", 12.0, false, L"12.000000pt"},
        {Kind::Point, L"", 0.0, false, L"0.000000pt"},
        {Kind::Point, L"pt", 0.0, false, L"0.000000pt"},
        {Kind::Point, L"1.5e2pt", 150.0, true, L"150.000000pt"},
        {Kind::Point, L"nan", 0.0, false, L"0.000000pt"},
        {Kind::Point, L"1e999in", 0.0, true, L"0.000000pt"},
    };
    for (const auto& c : cases) {
        auto m = Make(c.kind);
        EXPECT_NEAR(m->FromString(c.text), c.points, 1e-9) << c.text;
        EXPECT_EQ(m->IsUnits(), c.unit) << c.text;
        EXPECT_EQ(m->ToString(), c.written) << c.text;
    }
}

TEST(Measure, TwipsAndHalfPointsTruncateTowardZero)
{
    CSignedTwipsMeasure t;
    t.FromPoints(0.99 / 20.0);
    EXPECT_EQ(t.ToString(), L"0");
    t.FromPoints(-0.99 / 20.0);
    EXPECT_EQ(t.ToString(), L"0");
    t.FromPoints(1e300);
    EXPECT_EQ(t.ToString(), L"2147483647");
    CHpsMeasure h;
    h.FromPoints(-5.75);
    EXPECT_EQ(h.ToString(), L"11");
}

TEST(Measure, ConversionsIntoPoints)
{
    struct Case
    {
        const char* what;
        double points;
        double expected;
    };
    CPoint p;
    const Case cases[] = {
        {"twips", p.FromTwips(1440), 72.0},  {"mm", p.FromMm(25.4), 72.0},
        {"inches", p.FromInches(0.5), 36.0}, {"emu", p.FromEmu(12700), 1.0},
        {"points", p.FromPoints(-3), -3.0},  {"twips neg", p.FromTwips(-20), -1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.points, c.expected, 1e-9) << c.what;

    CTwipsMeasure unsignedTwips;
    EXPECT_EQ(unsignedTwips.FromTwips(-40), 2.0);
    EXPECT_EQ(unsignedTwips.FromInches(-1), 72.0);

    CEmu e;
    EXPECT_DOUBLE_EQ(e.FromPx(96), 72.0);
    EXPECT_EQ(e.ToPx(), 96);
    EXPECT_EQ(e.ToEmu(), 914400);
    EXPECT_NEAR(e.ToMm(), 25.4, 1e-9);
    e.FromPoints(1e300);
    EXPECT_EQ(e.ToEmu(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(e.ToPx(), std::numeric_limits<int32_t>::max());
}

// An EMU count read without unit is written back unchanged (a truncating
// print would turn 29 into 28).
TEST(Measure, EmuCountsRoundTripExactly)
{
    for (int64_t emu = 0; emu <= 200000; ++emu) {
        CCoordinate c;
        const std::wstring text = NSCommon::IntToWide(emu);
        c.FromString(text);
        ASSERT_EQ(c.ToString(), text);
    }
    for (int64_t emu : {int64_t(1000002), int64_t(27273042316900), int64_t(-27273042316900), int64_t(-29)}) {
        CCoordinate c;
        const std::wstring text = NSCommon::IntToWide(emu);
        c.FromString(text);
        EXPECT_EQ(c.ToString(), text);
        CEmu e;
        e.FromEmu(static_cast<double>(emu));
        EXPECT_EQ(e.ToEmu(), emu);
    }
}

TEST(Measure, AdjustCoordinateTellsNumbersFromGuideNames)
{
    struct Case
    {
        const wchar_t* text;
        bool name;
        double points;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"adj1", true, 0.0, L"adj1"},     {L"12700", false, 1.0, L"12700"},
        {L"1.5pt", false, 1.5, L"1.50pt"}, {L"-12700", false, -1.0, L"-12700"},
        {L"+12700", false, 1.0, L"12700"}, {L"-", true, 0.0, L"-"},
        {L"", false, 0.0, L"0"},           {L"1e5", true, 100000.0 / 12700.0, L"1e5"},
        {L"x1pt", true, 0.0, L"x1pt"},     {L"-2.5pt", false, -2.5, L"-2.50pt"},
    };
    for (const auto& c : cases) {
        CAdjCoordinate a;
        EXPECT_NEAR(a.FromString(c.text), c.points, 1e-9) << c.text;
        EXPECT_EQ(a.IsName(), c.name) << c.text;
        EXPECT_EQ(a.ToString(), c.written) << c.text;
    }
}

TEST(Percentage, ReadsThousandthsAndPercentSigns)
{
    struct Case
    {
        const wchar_t* text;
        double value;
        const wchar_t* written;
        const wchar_t* thousandths;
    };
    const Case cases[] = {
        {L"50000", 50.0, L"50.000000%", L"50000"},
        {L"50%", 50.0, L"50.000000%", L"50000"},
        {L"0.5", 0.5, L"0.500000%", L"500"},
        {L"1", 1.0, L"1.000000%", L"1000"}, // a magnitude up to 1 is not divided
        {L"1000", 1.0, L"1.000000%", L"1000"},
        {L"-1", -1.0, L"-1.000000%", L"-1000"},
        {L"5%0", 0.0, L"0.000000%", L"0"},
        {L"%", 0.0, L"0.000000%", L"0"},
        {L"", 0.0, L"0.000000%", L"0"},
        {L"29", 0.029, L"0.029000%", L"29"},
        {L"-150.5%", -150.5, L"-150.500000%", L"-150500"},
    };
    for (const auto& c : cases) {
        CPercentage p;
        EXPECT_NEAR(p.FromString(c.text), c.value, 1e-12) << c.text;
        EXPECT_EQ(p.ToString(), c.written) << c.text;
        EXPECT_EQ(p.ToStringThousandths(), c.thousandths) << c.text;
    }
}

TEST(Percentage, BoundedFormsClamp)
{
    enum class P { Fixed, Positive, PositiveFixed, FontScale, Spacing };
    struct Case
    {
        P kind;
        const wchar_t* text;
        double value;
    };
    const Case cases[] = {
        {P::Fixed, L"250000", 100.0},
        {P::Fixed, L"-150%", -100.0},
        {P::Fixed, L"-250000", -100.0},
        {P::Fixed, L"12.5%", 12.5},
        {P::Fixed, L"abc%", 0.0},
        {P::Fixed, L"", 0.0},
        {P::Positive, L"-5000", 0.0},
        {P::Positive, L"500000", 500.0},
        {P::Positive, L"-5%", 0.0},
        {P::Positive, L"1e999%", std::numeric_limits<double>::max()},
        {P::PositiveFixed, L"150000", 100.0},
        {P::PositiveFixed, L"-1%", 0.0},
        {P::PositiveFixed, L"50%", 50.0},
        {P::FontScale, L"500", 1.0},
        {P::FontScale, L"200000", 100.0},
        {P::FontScale, L"500%", 500.0},
        {P::Spacing, L"99999999", 13200.0},
        {P::Spacing, L"-5", 0.0},
        {P::Spacing, L"-5%", -5.0},
        {P::Fixed, L"99999999999999999999", 100.0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CBoundedPercentage> p;
        switch (c.kind) {
        case P::Fixed:
            p = std::make_unique<CFixedPercentage>();
            break;
        case P::Positive:
            p = std::make_unique<CPositivePercentage>();
            break;
        case P::PositiveFixed:
            p = std::make_unique<CPositiveFixedPercentage>();
            break;
        case P::FontScale:
            p = std::make_unique<CTextFontScalePercentOrPercentString>();
            break;
        case P::Spacing:
            p = std::make_unique<CTextSpacingPercentOrPercentString>();
            break;
        }
        EXPECT_DOUBLE_EQ(p->FromString(c.text), c.value) << c.text;
    }
}

TEST(Percentage, OtherTextsGiveZeroOrKeepTheValue)
{
    struct Case
    {
        std::unique_ptr<CBoundedPercentage> p;
        double afterOther;
    };
    Case cases[] = {
        {std::make_unique<CFixedPercentage>(), 0.0},
        {std::make_unique<CPositivePercentage>(), 20.0},
        {std::make_unique<CPositiveFixedPercentage>(), 0.0},
        {std::make_unique<CTextFontScalePercentOrPercentString>(), 0.0},
        {std::make_unique<CTextSpacingPercentOrPercentString>(), 20.0},
    };
    for (auto& c : cases) {
        c.p->FromString(L"20%");
        EXPECT_EQ(c.p->FromString(L"5%0"), c.afterOther);
        c.p->FromString(L"20%");
        EXPECT_EQ(c.p->FromString(L""), c.afterOther);
        EXPECT_EQ(c.p->ToString(), c.afterOther == 0.0 ? L"0.000000%" : L"20.000000%");
    }
}

TEST(Angle, ReadsAndClamps)
{
    struct Case
    {
        const wchar_t* text;
        int32_t angle;
        int32_t positiveFixed;
    };
    const Case cases[] = {
        {L"5400000", 5400000, 5400000},
        {L"25000000", 25000000, 3400000},
        {L"-5", -5, 21599995},
        {L"", 0, 0},
        {L"99999999999", 2147483647, 13599999},
        {L"-99999999999", -2147483647 - 1, 8000001},
    };
    for (const auto& c : cases) {
        CAngle a;
        CPositiveFixedAngle f;
        EXPECT_EQ(a.FromString(c.text), c.angle) << c.text;
        EXPECT_EQ(f.FromString(c.text), c.positiveFixed) << c.text;
        EXPECT_EQ(a.ToString(), NSCommon::IntToWide(c.angle));
        EXPECT_EQ(f.ToString(), NSCommon::IntToWide(c.positiveFixed));
    }
    CPositiveFixedAngle f;
    EXPECT_EQ(f.SetValue(-1), 21599999);
    EXPECT_EQ(f.SetValue(30000000), 8400000);
}

TEST(Angle, AdjustAngleTellsNumbersFromGuideNames)
{
    struct Case
    {
        const wchar_t* text;
        bool name;
        int32_t value;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"5400000", false, 5400000, L"5400000"},
        {L"-5400000", false, -5400000, L"-5400000"},
        {L"adj", true, 0, L"adj"},
        {L"-", true, 0, L"-"},
        {L"", false, 0, L"0"},
        {L"1.5", true, 0, L"1.5"},
        {L"99999999999", false, 2147483647, L"2147483647"},
    };
    for (const auto& c : cases) {
        CAdjAngle a;
        EXPECT_EQ(a.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(a.IsName(), c.name) << c.text;
        EXPECT_EQ(a.ToString(), c.written) << c.text;
    }
}

} // namespace
