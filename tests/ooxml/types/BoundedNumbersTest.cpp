#include "ooxml/types/BoundedNumbers.h"

#include "EnumProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace SimpleTypes;

namespace {

// Rows of {text read, value expected, text written}.
struct Case
{
    const wchar_t* text;
    int64_t value;
    const wchar_t* written;
};

template <class C> void ExpectNumbers(std::initializer_list<Case> cases)
{
    for (const auto& c : cases) {
        C number;
        EXPECT_EQ(static_cast<int64_t>(number.FromString(c.text)), c.value)
            << typeid(C).name() << " " << c.text;
        EXPECT_EQ(number.ToString(), c.written) << typeid(C).name() << " " << c.text;
    }
}

} // namespace

TEST(BoundedNumbers, ReadingClampsIntoTheRange)
{
    ExpectNumbers<CFOVAngle>({{L"10800001", 10800000, L"10800000"},
                              {L"-5", 0, L"0"},
                              {L"5400000abc", 5400000, L"5400000"},
                              {L" +7", 7, L"7"},
                              {L"99999999999999999999", 10800000, L"10800000"}});
    // Text without a number keeps the normal width instead of making the text vanish.
    ExpectNumbers<CTextScale>({{L"", 100, L"100"},
                               {L"wide", 100, L"100"},
                               {L"0", 0, L"0"},
                               {L"601", 600, L"600"},
                               {L"-1", 0, L"0"},
                               {L"150%", 150, L"150"}});
    // The whole number is clamped: 257 is the most columns, not 1.
    ExpectNumbers<CTextColumnCount>({{L"0", 1, L"1"},
                                     {L"17", 16, L"16"},
                                     {L"256", 16, L"16"},
                                     {L"257", 16, L"16"},
                                     {L"-1", 1, L"1"},
                                     {L"x", 1, L"1"},
                                     {L"3", 3, L"3"}});
    ExpectNumbers<CTextIndent>(
        {{L"-60000000", -51206400, L"-51206400"}, {L"60000000", 51206400, L"51206400"}});
    ExpectNumbers<CTextMargin>({{L"-1", 0, L"0"}, {L"51206401", 51206400, L"51206400"}});
    ExpectNumbers<CLineWidth>({{L"12700", 12700, L"12700"}, {L"20116801", 20116800, L"20116800"}});
    ExpectNumbers<CTextSpacingPoint>({{L"158401", 158400, L"158400"}, {L"-3", 0, L"0"}});
    ExpectNumbers<CPositiveCoordinate<>>(
        {{L"30000000000000", 27273042316900, L"27273042316900"}, {L"-1", 0, L"0"}});
    ExpectNumbers<CPositionOffset>({{L"-9223372036854775809", INT64_MIN, L"-9223372036854775808"},
                                    {L"-12", -12, L"-12"},
                                    {L"99999999999999999999", INT64_MAX, L"9223372036854775807"}});
    // Negative distances are 0, not 4,294,967,295 EMU.
    ExpectNumbers<CWrapDistance>({{L"4294967295", 4294967295LL, L"4294967295"},
                                  {L"4294967296", 4294967295LL, L"4294967295"},
                                  {L"99999999999999999999", 4294967295LL, L"4294967295"},
                                  {L"-1", 0, L"0"},
                                  {L"114300", 114300, L"114300"}});
    EXPECT_EQ(CPositiveCoordinate<76200>().GetValue(), 76200);
    EXPECT_EQ(CTextScale().GetValue(), 100);
    EXPECT_EQ(CTextColumnCount().GetValue(), 1);
}

TEST(BoundedNumbers, SetValueClampsWhereTheRangeIsAContract)
{
    CFOVAngle angle;
    EXPECT_EQ(angle.SetValue(-1), 0);
    EXPECT_EQ(angle.SetValue(20000000), 10800000);
    CTextScale scale;
    EXPECT_EQ(scale.SetValue(601), 600);
    CTextColumnCount columns;
    EXPECT_EQ(columns.SetValue(0), 1);
    EXPECT_EQ(columns.SetValue(200), 16);
    CLineWidth width;
    EXPECT_EQ(width.SetValue(-5), -5);
    EXPECT_EQ(width.ToString(), L"-5");
}

TEST(BoundedNumbers, ShortHexNumberReadsTheLastFourDigits)
{
    ExpectNumbers<CShortHexNumber>({{L"1A2B", 0x1A2B, L"1A2B"},
                                    {L"12345", 0x2345, L"2345"},
                                    {L"0x1F", 0, L"0000"},
                                    {L"ff", 0xFF, L"00FF"},
                                    {L"", 0, L"0000"},
                                    {L"zz0001", 0x0001, L"0001"}});
    CShortHexNumber number;
    number.SetValue(-1);
    EXPECT_EQ(number.ToString(), L"FFFFFFFF");
}

// Every bounded class stays inside its range whatever the text, and what it
// writes reads back as the same number.
TEST(HostileInput, BoundedNumbers)
{
    for (const auto& text : EnumProbe::HostileTexts()) {
        const auto check = [&](auto number, int64_t lo, int64_t hi) {
            const int64_t value = static_cast<int64_t>(number.FromString(text));
            EXPECT_GE(value, lo) << text.size();
            EXPECT_LE(value, hi) << text.size();
            decltype(number) again;
            EXPECT_EQ(static_cast<int64_t>(again.FromString(number.ToString())), value) << text.size();
        };
        check(CFOVAngle(), 0, 10800000);
        check(CTextScale(), 0, 600);
        check(CTextColumnCount(), 1, 16);
        check(CShortHexNumber(), 0, 0xFFFF);
        check(CLineWidth(), 0, 20116800);
        check(CTextIndent(), -51206400, 51206400);
        check(CTextMargin(), 0, 51206400);
        check(CTextSpacingPoint(), 0, 158400);
        check(CPositiveCoordinate<76200>(), 0, 27273042316900);
        check(CPositionOffset(), INT64_MIN, INT64_MAX);
        check(CWrapDistance(), 0, 4294967295LL);
    }
}
