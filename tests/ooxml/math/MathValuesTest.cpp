// Math value types: what a text reads as and is printed back as, the
// fallbacks of unknown enumeration texts, the clamping of bounded numbers and
// the characters kept whole.
#include "ooxml/math/MathValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace SimpleTypes;

template <class T> std::wstring Reprint(const std::wstring& text)
{
    T value;
    value.FromString(text);
    return value.ToString();
}

template <class T> std::wstring Unread(const std::wstring&)
{
    return T().ToString();
}

struct ValueCase
{
    const char* what;
    std::wstring (*reprint)(const std::wstring&);
    std::wstring text;
    std::wstring expected;
};

const ValueCase kCases[] = {
    {"fraction type", Reprint<CFType>, L"noBar", L"noBar"},
    {"fraction type: capital B is unknown", Reprint<CFType>, L"Bar", L"skw"},
    {"fraction type before reading", Unread<CFType>, L"", L"bar"},
    {"limit location", Reprint<CLimLoc>, L"subSup", L"subSup"},
    {"limit location: unknown", Reprint<CLimLoc>, L"under", L"undOvr"},
    {"script", Reprint<CScript>, L"double-struck", L"double-struck"},
    {"script: empty", Reprint<CScript>, L"", L"script"},
    {"script before reading", Unread<CScript>, L"", L"roman"},
    {"shape: unknown", Reprint<CShp>, L"Centered", L"match"},
    {"style", Reprint<CStyle>, L"b", L"b"},
    {"style: unknown", Reprint<CStyle>, L"bold", L"p"},
    {"style before reading", Unread<CStyle>, L"", L"bi"},
    {"top or bottom: long spelling", Reprint<CTopBot>, L"bottom", L"bot"},
    {"top or bottom: unknown", Reprint<CTopBot>, L"up", L"top"},
    {"operator break", Reprint<CBreakBin>, L"before", L"before"},
    {"operator break: capital B", Reprint<CBreakBin>, L"Before", L"repeat"},
    {"subtraction break", Reprint<CBreakBinSub>, L"+-", L"+-"},
    {"subtraction break: unknown", Reprint<CBreakBinSub>, L"+", L"--"},
    {"count 0", Reprint<CInteger255>, L"0", L"1"},
    {"count -4", Reprint<CInteger255>, L"-4", L"1"},
    {"count empty", Reprint<CInteger255>, L"", L"1"},
    {"count letters", Reprint<CInteger255>, L"abc", L"1"},
    {"count 300", Reprint<CInteger255>, L"300", L"255"},
    {"count with a leading blank", Reprint<CInteger255>, L" 7", L"7"},
    {"count with a trailing letter", Reprint<CInteger255>, L"7a", L"7"},
    {"count far beyond any integer", Reprint<CInteger255>, L"99999999999999999999999", L"255"},
    {"argument size 5", Reprint<CInteger2>, L"5", L"2"},
    {"argument size -9", Reprint<CInteger2>, L"-9", L"-2"},
    {"spacing rule 9", Reprint<CSpacingRule>, L"9", L"4"},
    {"row spacing -3 kept", Reprint<CUnSignedInteger>, L"-3", L"-3"},
    {"row spacing 240", Reprint<CUnSignedInteger>, L"240", L"240"},
    {"character: empty", Reprint<CMChar>, L"", L""},
    {"character: two of them", Reprint<CMChar>, L"\u2211x", L"\u2211x"},
    {"character: surrogate pair", Reprint<CMChar>, L"\xD835\xDC00", L"\xD835\xDC00"},
};

TEST(MathValues, ReadAndPrint)
{
    for (const ValueCase& c : kCases)
        EXPECT_EQ(c.reprint(c.text), c.expected) << c.what;
}

TEST(MathValues, ValueWithoutLiteralPrintsTheTypesChoice)
{
    CStyle style;
    style.SetValue(static_cast<EStyle>(9));
    EXPECT_EQ(style.ToString(), L"i");
    CFType type;
    type.SetValue(static_cast<EFType>(9));
    EXPECT_EQ(type.ToString(), L"bar");
}

} // namespace
