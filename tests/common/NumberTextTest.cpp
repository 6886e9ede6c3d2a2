#include "common/NumberText.h"
#include "common/EnumTable.h"

#include <gtest/gtest.h>
#include <limits>

using namespace NSCommon;

namespace {
enum class Side { Left, Right };
}
namespace NSCommon {
template <> struct EnumTable<Side>
{
    static constexpr EnumRow<Side> rows[] = {
        {Side::Left, L"left"}, {Side::Right, L"right"}, {Side::Left, L"start"}};
};
} // namespace NSCommon
static_assert(NSCommon::EnumLiteralsUnique<Side>());

TEST(EnumTable, ParsesAliasesAndPrintsFirstSpelling)
{
    EXPECT_EQ(ParseEnum<Side>(L"start"), Side::Left);
    EXPECT_EQ(ParseEnum<Side>(L"Right"), std::nullopt);
    EXPECT_EQ(PrintEnum(Side::Left), L"left");
}

TEST(NumberText, IntegersSaturateLikeCRuntimeReading)
{
    struct Case
    {
        const wchar_t* text;
        int32_t value;
        bool digits;
    };
    const Case cases[] = {
        {L"", 0, false},
        {L"-", 0, false},
        {L"  42x", 42, true},
        {L"-7", -7, true},
        {L"99999999999", std::numeric_limits<int32_t>::max(), true},
        {L"-99999999999999999999999", std::numeric_limits<int32_t>::min(), true},
        {L"+12pt", 12, true},
        {L"x1", 0, false},
    };
    for (const auto& c : cases) {
        NumberScan scan;
        EXPECT_EQ(ParseInt32(c.text, &scan), c.value) << c.text;
        EXPECT_EQ(scan.hasDigits, c.digits) << c.text;
    }
    EXPECT_EQ(ParseInt64(L"-9223372036854775808"), std::numeric_limits<int64_t>::min());
}

TEST(NumberText, DoublesAreLocaleFreeAndFinite)
{
    EXPECT_DOUBLE_EQ(ParseDouble(L"1.5pt"), 1.5);
    EXPECT_DOUBLE_EQ(ParseDouble(L"1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(ParseDouble(L".5"), 0.5);
    EXPECT_EQ(ParseDouble(L"1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseDouble(L"nan"), 0.0);
    EXPECT_EQ(ParseDouble(L"1e-999"), 0.0);
    EXPECT_EQ(ClampToInt32(1e30), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ClampToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(DoubleToWideFixed(12.5), L"12.500000");
    EXPECT_EQ(DoubleToWideFixed(-0.0), L"0.000000");
}
