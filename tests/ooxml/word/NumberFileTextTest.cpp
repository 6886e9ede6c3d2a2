// The number text of the element writers and the literal existence test.
#include "../package/PackageTestSupport.h"

#include "ooxml/word/NumberFileText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DoubleToString, GoldenTexts)
{
    struct Case
    {
        double value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {1, L"1"},
        {100, L"100"},
        {15, L"15"},
        {0, L"0"},
        {-0.0, L"-0"},
        {-3.75, L"-3.75"},
        {0.5, L"0.5"},
        {0.1, L"0.10000000000000001"},
        {0.3, L"0.29999999999999999"},
        {8.43, L"8.4299999999999997"},
        {123.456, L"123.456"},
        {1E16, L"10000000000000000"},
        {1E17, L"1.e+017"},
        {1E20, L"1.e+020"},
        {0.05, L"5.0000000000000003e-002"},
        {1.5E-5, L"1.5e-005"},
        {1E-300, L"1.e-300"},
        {-6.103515625E-5, L"-6.103515625e-005"}, // 2^-14, exact
        {std::numeric_limits<double>::infinity(), L"0"},
        {-std::numeric_limits<double>::infinity(), L"0"},
        {std::numeric_limits<double>::quiet_NaN(), L"0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlUtils::DoubleToString(c.value), c.text) << c.value;
}

TEST(FileExists, IsALiteralTest)
{
    PackageTest::ScratchFolder scratch;
    ASSERT_TRUE(PackageTest::PutFile(scratch.Path(), L"a.wmf", "x"));
    struct Case
    {
        std::wstring path;
        bool exists;
    };
    const Case cases[] = {
        {scratch / L"a.wmf", true},     {scratch.Path(), true},
        {scratch / L"b.wmf", false},    {scratch / L"missing/a.wmf", false},
        {scratch / L"*.wmf", false},    {scratch / L"a.?mf", false},
        {scratch.Path() + L"/", false}, {L"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OOX::FileExists(c.path.c_str()), c.exists) << PackageTest::Native(c.path);
    EXPECT_FALSE(OOX::FileExists(nullptr));
}

} // namespace
