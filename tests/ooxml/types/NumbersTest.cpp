#include "ooxml/types/Numbers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace SimpleTypes;

namespace {

TEST(OnOffValue, ReadsBySpellingAndDefault)
{
    struct Case
    {
        const wchar_t* text;
        EOnOff withDefaultTrue;
        EOnOff withDefaultFalse;
    };
    const Case cases[] = {
        {L"true", onoffTrue, onoffTrue},    {L"True", onoffTrue, onoffTrue},
        {L"1", onoffTrue, onoffTrue},       {L"t", onoffTrue, onoffTrue},
        {L"on", onoffTrue, onoffTrue},      {L"false", onoffFalse, onoffFalse},
        {L"False", onoffFalse, onoffFalse}, {L"0", onoffFalse, onoffFalse},
        {L"f", onoffFalse, onoffFalse},     {L"off", onoffFalse, onoffFalse},
        {L"yes", onoffTrue, onoffFalse},    {L"TRUE", onoffTrue, onoffFalse},
        {L"FALSE", onoffTrue, onoffFalse},  {L"", onoffTrue, onoffFalse},
        {L" true", onoffTrue, onoffFalse},  {L" false", onoffTrue, onoffFalse},
    };
    for (const auto& c : cases) {
        COnOff<onoffTrue> t;
        COnOff<onoffFalse> f;
        EXPECT_EQ(t.FromString(c.text), c.withDefaultTrue) << c.text;
        EXPECT_EQ(f.FromString(c.text), c.withDefaultFalse) << c.text;
    }
}

TEST(OnOffValue, WritesEveryMode)
{
    struct Case
    {
        int mode;
        const wchar_t* on;
        const wchar_t* off;
    };
    const Case cases[] = {{0, L"true", L"false"}, {1, L"t", L"f"},         {2, L"on", L"off"},
                          {3, L"1", L"0"},        {4, L"false", L"false"}, {-1, L"false", L"false"}};
    for (const auto& c : cases) {
        EXPECT_EQ(COnOff<>(onoffTrue).ToStringMode(c.mode), c.on) << c.mode;
        EXPECT_EQ(COnOff<>(onoffFalse).ToStringMode(c.mode), c.off) << c.mode;
    }
    EXPECT_EQ(COnOff<>(onoffTrue).ToString(), L"true");
    EXPECT_EQ(COnOff<>(static_cast<EOnOff>(7)).ToString(), L"false");
}

TEST(DecimalValue, ReadsSaturatingAndWritesBack)
{
    struct Case
    {
        const wchar_t* text;
        int32_t value;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"42", 42, L"42"},
        {L"-5", -5, L"-5"},
        {L"12pt", 12, L"12"},
        {L"  7", 7, L"7"},
        {L"", 0, L"0"},
        {L"x", 0, L"0"},
        {L"99999999999", std::numeric_limits<int32_t>::max(), L"2147483647"},
        {L"-99999999999", std::numeric_limits<int32_t>::min(), L"-2147483648"},
        {L"1e999", 1, L"1"},
        // The unsigned 32-bit form wraps around and is written back as read.
        {L"4294965247", -2049, L"4294965247"},
        {L"2147483648", std::numeric_limits<int32_t>::min(), L"2147483648"},
        {L"4294967295", -1, L"4294967295"},
        {L"4294967296", std::numeric_limits<int32_t>::max(), L"2147483647"},
    };
    for (const auto& c : cases) {
        CDecimalNumber<8> d;
        EXPECT_EQ(d.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(d.ToString(), c.written) << c.text;
    }
    EXPECT_EQ(CDecimalNumber<8>().GetValue(), 8);
    CDecimalNumber<> set(L"4294965247");
    set.SetValue(5);
    EXPECT_EQ(set.ToString(), L"5");
    EXPECT_EQ(CPointMeasure(L"15").GetValue(), 15);
}

TEST(DecimalValue, UnsignedNeverGoesNegative)
{
    struct Case
    {
        const wchar_t* text;
        int32_t value;
    };
    const Case cases[] = {{L"-5", 0}, {L"5", 5}, {L"-99999999999", 0}, {L"99999999999", 2147483647}};
    for (const auto& c : cases) {
        CUnsignedDecimalNumber u;
        EXPECT_EQ(u.FromString(c.text), c.value) << c.text;
    }
    CUnsignedDecimalNumber u;
    EXPECT_EQ(u.SetValue(-1), 0);
    EXPECT_EQ(u.ToString(), L"0");
}

TEST(DecimalValue, EighthPointKeepsValueOnAuto)
{
    CEighthPointMeasure m;
    EXPECT_EQ(m.FromString(L"auto"), 0);
    EXPECT_EQ(m.FromString(L"12pt"), 12);
    EXPECT_EQ(m.FromString(L"auto"), 12);
    EXPECT_EQ(m.FromString(L""), 0);
    EXPECT_EQ(m.FromString(L"Auto"), 0);
}

TEST(HexValue, LongHexReadsUpToEightLeadingDigits)
{
    struct Case
    {
        const wchar_t* text;
        uint32_t value;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"00ff00ff", 0x00FF00FF, L"00FF00FF"},
        {L"FFFFFFFF", 0xFFFFFFFF, L"FFFFFFFF"},
        // Short forms, as comments-extended parts and some producers write them.
        {L"ABCDEF", 0xABCDEF, L"00ABCDEF"},
        {L"3C01", 0x3C01, L"00003C01"},
        {L"7", 7, L"00000007"},
        {L"12x", 0x12, L"00000012"},
        {L"0000000G", 0, L"00000000"},
        {L"12345678ABCD", 0x12345678, L"12345678"},
        {L"", 0, L"00000000"},
        {L"-1234567", 0, L"00000000"},
        {L"#1234567", 0, L"00000000"},
    };
    for (const auto& c : cases) {
        CLongHexNumber h;
        EXPECT_EQ(h.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(h.ToString(), c.written) << c.text;
    }
}

TEST(HexValue, ByteHexReadsFirstTwoDigits)
{
    struct Case
    {
        const wchar_t* text;
        uint8_t value;
        const wchar_t* written;
    };
    const Case cases[] = {{L"BF", 191, L"BF"}, {L"bf", 191, L"BF"}, {L"0a9", 10, L"0A"},
                          {L"F", 0, L"00"},    {L"", 0, L"00"},     {L"G0", 0, L"00"}};
    for (const auto& c : cases) {
        CUcharHexNumber h;
        EXPECT_EQ(h.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(h.ToString(), c.written) << c.text;
    }
}

TEST(DoubleValue, ReadsLocaleFreeAndWritesSixDecimals)
{
    struct Case
    {
        const wchar_t* text;
        double value;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"1e3", 1000.0, L"1000.000000"}, {L"12.5", 12.5, L"12.500000"}, {L"-0.25x", -0.25, L"-0.250000"},
        {L"", 0.0, L"0.000000"},          {L"nan", 0.0, L"0.000000"},    {L"inf", 0.0, L"0.000000"},
        {L"1,5", 1.0, L"1.000000"},
    };
    for (const auto& c : cases) {
        CDouble d;
        EXPECT_DOUBLE_EQ(d.FromString(c.text), c.value) << c.text;
        EXPECT_EQ(d.ToString(), c.written) << c.text;
    }
    CDouble d;
    d.FromString(L"1e999");
    EXPECT_EQ(d.GetValue(), std::numeric_limits<double>::max());
}

TEST(TextValue, BoundedTextsKeepTheirPrefix)
{
    const std::wstring longText(300, L'a');
    EXPECT_EQ(CFFName(longText).ToString().size(), 65u);
    EXPECT_EQ(CFFHelpTextVal(longText).ToString().size(), 256u);
    EXPECT_EQ(CFFStatusTextVal(longText).ToString().size(), 140u);
    EXPECT_EQ(CMacroName(longText).ToString().size(), 33u);
    EXPECT_EQ(CLang(longText).ToString(), longText);
    EXPECT_EQ(CDateTime(L"2024-01-01T00:00:00Z").ToString(), L"2024-01-01T00:00:00Z");
    EXPECT_EQ(CFFName(L"short").ToString(), L"short");

    // A cut never leaves half of a surrogate pair behind.
    std::wstring paired(64, L'a');
    paired += L"\xD83D\xDE00tail";
    EXPECT_EQ(CFFName(paired).ToString(), std::wstring(64, L'a'));
}

TEST(TextValue, PanoseIsAlwaysTwentyCharacters)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {L"0204", L"02040000000000000000"},
        {L"020B0604020202020204", L"020B0604020202020204"},
        {L"020B0604020202020204FFFF", L"020B0604020202020204"},
        {L"", L"00000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPanose(c.text).ToString(), c.stored) << c.text;
}

TEST(GuidValue, ReadsByPositionAndWritesUpperCase)
{
    struct Case
    {
        const wchar_t* text;
        bool ok;
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"{12345678-9ABC-DEF0-1234-56789ABCDEF0}", true, L"{12345678-9ABC-DEF0-1234-56789ABCDEF0}"},
        {L"{12345678-9abc-def0-1234-56789abcdef0}", true, L"{12345678-9ABC-DEF0-1234-56789ABCDEF0}"},
        {L"12345678-9ABC-DEF0-1234-56789ABCDEF0", false, L"{00000000-0000-0000-0000-000000000000}"},
        {L"{12345678-9ABC-XEF0-1234-56789ABCDEF0}", false, L"{12345678-9ABC-0000-0000-000000000000}"},
        {L"", false, L"{00000000-0000-0000-0000-000000000000}"},
    };
    for (const auto& c : cases) {
        CGuid g;
        EXPECT_EQ(g.FromString(c.text), c.ok) << c.text;
        EXPECT_EQ(g.ToString(), c.written) << c.text;
    }
}

} // namespace
