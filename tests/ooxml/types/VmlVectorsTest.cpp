#include "ooxml/types/VmlVectors.h"

#include <gtest/gtest.h>

using namespace SimpleTypes::Vml;

namespace {

TEST(VmlFraction, ReadsSixtyFourKthsAndNumbers)
{
    struct Case
    {
        const wchar_t* text;
        double value;
        double orPercentage;
    };
    const Case cases[] = {
        {L"32768f", 0.5, 0.5}, {L"70000f", 1.0, 1.0}, {L"-5f", 0.0, 0.0},          {L"0.25", 0.25, 0.25},
        {L"2", 1.0, 1.0},      {L"f", 0.0, 0.0},      {L"50%", 1.0, 0.5},          {L"150%", 1.0, 1.0},
        {L"-20%", 0.0, 0.0},   {L"1e999", 1.0, 1.0},  {L"99999999999f", 1.0, 1.0},
    };
    for (const auto& c : cases) {
        CVml_1_65536 f;
        CVml_1_65536_Or_Percentage p;
        EXPECT_DOUBLE_EQ(f.FromString(c.text), c.value) << c.text;
        EXPECT_DOUBLE_EQ(p.FromString(c.text), c.orPercentage) << c.text;
    }
    CVml_1_65536 f(L"0.75");
    EXPECT_DOUBLE_EQ(f.FromString(L""), 0.75);
    EXPECT_EQ(f.ToString(), L"0.750000");
}

TEST(VmlVector, IntegerPairsKeepFormulaReferences)
{
    struct Case
    {
        const wchar_t* text;
        int32_t x, y;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"@2,@3", 2, 3, L"@2,@3"}, {L"21600,21600", 21600, 21600, L"21600,21600"},
        {L"5", 0, 0, L"0,0"},       {L"-5,@1", -5, 1, L"-5,@1"},
        {L",", 0, 0, L"0,0"},       {L"99999999999,1", 2147483647, 1, L"2147483647,1"},
    };
    for (const auto& c : cases) {
        CVml_Vector2D v(c.text);
        EXPECT_EQ(v.GetX(), c.x) << c.text;
        EXPECT_EQ(v.GetY(), c.y) << c.text;
        EXPECT_EQ(v.ToString(), c.written) << c.text;
    }
    CVml_Vector2D v;
    v.SetValue(2, 3);
    EXPECT_EQ(v.ToString(), L"2,3");
}

TEST(VmlVector, DoublePairsReadEachPartByItsKind)
{
    CVml_Vector2D_F f(L"1.5,-2");
    EXPECT_EQ(f.ToString(), L"1.500000,-2.000000");
    CVml_Vector2D_1_65536 q(L"32768f,0.25");
    EXPECT_EQ(q.ToString(), L"0.500000,0.250000");
    CVml_Vector2D_Percentage p(L"50%,50000");
    EXPECT_EQ(p.ToString(), L"50.000000%,50.000000%");
    CVml_Vector2D_Units u(L"1in,72");
    EXPECT_DOUBLE_EQ(u.GetX(), 72.0);
    EXPECT_EQ(u.ToString(), L"72.000000,72.000000");
    CVml_Vector2D_Units none(L"1in");
    EXPECT_EQ(none.ToString(), L"0.000000,0.000000");

    struct Case
    {
        const wchar_t* text;
        bool xPoints, yPoints;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"50%,10pt", false, true, L"50.000000%,10.000000pt"},
        {L"1in,25%", true, false, L"72.000000pt,25.000000%"},
        {L"nothing", true, true, L"0.000000pt,0.000000pt"},
    };
    for (const auto& c : cases) {
        CVml_Vector2D_Units_Or_Percentage v(c.text);
        EXPECT_EQ(v.IsXinPoints(), c.xPoints) << c.text;
        EXPECT_EQ(v.IsYinPoints(), c.yPoints) << c.text;
        EXPECT_EQ(v.ToString(), c.written) << c.text;
    }
}

TEST(VmlVector, TriplesReadEachPartIndependently)
{
    struct Case
    {
        const wchar_t* text;
        int32_t x, y, z;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"1,2", 1, 2, 0, L"1,2,0"},  {L"1,2,3", 1, 2, 3, L"1,2,3"},     {L"1", 0, 0, 0, L"0,0,0"},
        {L"1,,3", 1, 0, 3, L"1,0,3"}, {L"@1,2,@3", 1, 2, 3, L"@1,2,@3"}, {L"1,2,3,4", 1, 2, 3, L"1,2,3"},
    };
    for (const auto& c : cases) {
        CVml_Vector3D v(c.text);
        CVml_Vector3D_65536 w(c.text);
        EXPECT_EQ(v.GetX(), c.x) << c.text;
        EXPECT_EQ(v.GetY(), c.y) << c.text;
        EXPECT_EQ(v.GetZ(), c.z) << c.text;
        EXPECT_EQ(v.ToString(), c.written) << c.text;
        EXPECT_EQ(w.ToString(), c.written) << c.text;
    }
}

TEST(VmlMatrix, EmptySegmentsKeepTheIdentity)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"0.5,,,2", L"0.500000,0.000000,0.000000,2.000000,0.000000,0.000000"},
        {L"", L"1.000000,0.000000,0.000000,1.000000,0.000000,0.000000"},
        {L",0.5", L"1.000000,0.500000,0.000000,1.000000,0.000000,0.000000"},
        {L"1,2,3,4,5,6,7,8", L"1.000000,2.000000,3.000000,4.000000,5.000000,6.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVml_Matrix(c.text).ToString(), c.written) << c.text;
}

TEST(VmlPolygon, IntegerPointsRoundTrip)
{
    struct Case
    {
        const wchar_t* text;
        std::size_t points;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"0,0,100,0,100,100", 3, L"0,0,100,0,100,100"},
        {L"1,2,3", 1, L"1,2"},
        {L"", 0, L""},
        {L"@1,@2,3,4", 2, L"@1,@2,3,4"},
        {L",,,", 2, L"0,0,0,0"},
    };
    for (const auto& c : cases) {
        CVml_Polygon2D p(c.text);
        EXPECT_EQ(p.m_arrPoints.size(), c.points) << c.text;
        EXPECT_EQ(p.ToString(), c.written) << c.text;
    }
}

TEST(VmlPolygon, LengthPointsUseUnitsAndTheSeparator)
{
    struct Case
    {
        wchar_t separator;
        const wchar_t* text;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L' ', L"10,20 30,40", L"10.000000,20.000000 30.000000,40.000000"},
        {L' ', L"1in,1in", L"72.000000,72.000000"},
        {L' ', L"10.5,20.5", L"10.500000,20.500000"},
        {L' ', L"10, 20  30,40", L"10.000000,20.000000 30.000000,40.000000"},
        {L',', L"1,2,3,4,5", L"1.000000,2.000000,3.000000,4.000000"},
        {L' ', L"", L""},
    };
    for (const auto& c : cases) {
        CVml_Polygon2D_Units p;
        p.SetDelimiter(c.separator);
        p.FromString(c.text);
        EXPECT_EQ(p.ToString(), c.written) << c.text;
    }
}

TEST(VmlTextBoxInset, RunsOfSeparatorsCountAsOne)
{
    struct Case
    {
        const wchar_t* text;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        {L"0.1in,0.05in,0.1in,0.05in", 7.2, 3.6, 7.2, 3.6},
        {L"0.1in,,0.1in,0.05in", 7.2, 7.2, 3.6, 0.0},
        {L"0.1in, 0.05in,0.1in,,0.05in", 7.2, 3.6, 7.2, 3.6},
        {L" 1pt , 2pt", 1.0, 2.0, 0.0, 0.0},
        {L"1pt 2pt  3pt 4pt", 1.0, 2.0, 3.0, 4.0},
        {L"5", 5.0, 0.0, 0.0, 0.0},
        {L"", 0.0, 0.0, 0.0, 0.0},
        {L",,,", 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        CVml_TextBoxInset t(c.text);
        EXPECT_NEAR(t.m_dLeft, c.left, 1e-9) << c.text;
        EXPECT_NEAR(t.m_dTop, c.top, 1e-9) << c.text;
        EXPECT_NEAR(t.m_dRight, c.right, 1e-9) << c.text;
        EXPECT_NEAR(t.m_dBottom, c.bottom, 1e-9) << c.text;
    }
    EXPECT_EQ(CVml_TextBoxInset(L"1pt,2pt,3pt,4pt").ToString(),
              L"1.000000pt,2.000000pt,3.000000pt,4.000000pt");
}

TEST(VmlHandlePosition, ClassifiesEachPart)
{
    struct Case
    {
        const wchar_t* text;
        EVml_HandlePositionKind xKind;
        double xNumber;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"#0,center", vmlhandleAdjust, 0.0, L"#0,center"},
        {L"@3,topleft", vmlhandleFormula, 0.0, L"@3,topleft"},
        {L"-5,10", vmlhandleNumber, -5.0, L"-5.000000,10.000000"},
        {L"-.5,bottomright", vmlhandleNumber, -0.5, L"-0.500000,bottomright"},
        {L"- x,1", vmlhandleNumber, 0.0, L"0.000000,1.000000"},
        {L" 1 0 ,#1", vmlhandleNumber, 10.0, L"10.000000,#1"},
        {L"Center,", vmlhandleNumber, 0.0, L"0.000000,0.000000"},
    };
    for (const auto& c : cases) {
        CVml_HandlePosition h(c.text);
        EXPECT_EQ(h.m_oX.kind, c.xKind) << c.text;
        EXPECT_DOUBLE_EQ(h.m_oX.number, c.xNumber) << c.text;
        EXPECT_EQ(h.ToString(), c.written) << c.text;
    }
    CVml_HandlePosition h(L"#1,#2");
    h.FromString(L"no comma");
    EXPECT_EQ(h.ToString(), L"#1,#2");
}

} // namespace
