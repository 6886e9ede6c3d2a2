#include "ooxml/types/VmlLength.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace SimpleTypes::Vml;

TEST(VmlLength, UnitsGivePoints)
{
    struct Case
    {
        const wchar_t* text;
        std::optional<double> points;
    };
    const Case cases[] = {
        {L"9pt", 9.0},         {L"1.5", 1.5},
        {L"0.125in", 9.0},     {L"2.54cm", 72.0},
        {L"25.4mm", 72.0},     {L"2pc", 24.0},
        {L"4px", 3.0},         {L"12700emu", 1.0},
        {L" 3 PT ", 3.0},      {L"-6pt", -6.0},
        {L"1e999in", 0.0},     {L"", std::nullopt},
        {L"pt", std::nullopt}, {L"5furlong", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto points = ParseVmlLengthInPoints(c.text);
        ASSERT_EQ(points.has_value(), c.points.has_value()) << c.text;
        if (points) {
            EXPECT_NEAR(*points, *c.points, 1e-9) << c.text;
        }
    }
}

TEST(VmlLength, FormatDoubleHasSixDecimals)
{
    EXPECT_EQ(FormatDouble(0.5), L"0.500000");
    EXPECT_EQ(FormatDouble(-2.0), L"-2.000000");
}

} // namespace
