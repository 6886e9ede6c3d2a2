#include "ooxml/types/Measures.h"

#include "common/NumberText.h"
#include "ooxml/types/ValueText.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace SimpleTypes {
namespace {

std::wstring PointsText(double points)
{
    return NSCommon::DoubleToWideFixed(points) + L"pt";
}

// One optional sign followed by at least one digit and nothing else; with
// allowEmpty the empty text counts too.
bool IsSignedInteger(const std::wstring& text, bool allowEmpty)
{
    if (text.empty())
        return allowEmpty;
    std::size_t i = (text[0] == L'-' || text[0] == L'+') ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!ValueText::IsDigit(text[i]))
            return false;
    return true;
}

} // namespace

double CUniversalMeasure::Store(double points)
{
    m_dValue = std::isfinite(points) ? points : 0.0;
    return m_dValue;
}

double CUniversalMeasure::FromPoints(double points)
{
    return Store(points);
}
double CUniversalMeasure::FromTwips(double twips)
{
    return Store(twips / 20.0);
}
double CUniversalMeasure::FromMm(double mm)
{
    return Store(mm * 72.0 / 10.0 / 2.54);
}
double CUniversalMeasure::FromInches(double inches)
{
    return Store(inches * 72.0);
}
double CUniversalMeasure::FromEmu(double emu)
{
    return Store(emu / 12700.0);
}

double CUniversalMeasure::Parse(const std::wstring& text, double divisor, double multiplier)
{
    m_bUnit = false;
    if (text.empty())
        return Store(0.0);
    auto unitless = [divisor, multiplier](double number) { return number * multiplier / divisor; };
    if (text.size() <= 2)
        return Store(unitless(NSCommon::ParseDouble(text)));

    const std::wstring_view unit = std::wstring_view(text).substr(text.size() - 2);
    const double number = NSCommon::ParseDouble(std::wstring_view(text).substr(0, text.size() - 2));
    m_bUnit = true;
    if (unit == L"cm")
        return Store(number * 72.0 / 2.54);
    if (unit == L"mm")
        return Store(number * 72.0 / 10.0 / 2.54);
    if (unit == L"in")
        return Store(number * 72.0);
    if (unit == L"pt")
        return Store(number);
    if (unit == L"pc" || unit == L"pi")
        return Store(number * 12.0);
    m_bUnit = false;
    return Store(unitless(NSCommon::ParseDouble(text)));
}

double CPoint::FromString(const std::wstring& text)
{
    return Parse(text, 1.0);
}
std::wstring CPoint::ToString() const
{
    return PointsText(m_dValue);
}

double CSignedTwipsMeasure::FromString(const std::wstring& text)
{
    return Parse(text, 20.0);
}
std::wstring CSignedTwipsMeasure::ToString() const
{
    return m_bUnit ? PointsText(m_dValue) : NSCommon::IntToWide(ToTwips());
}
int32_t CSignedTwipsMeasure::ToTwips() const
{
    return NSCommon::ClampToInt32(m_dValue * 20.0);
}

double CTwipsMeasure::Store(double points)
{
    return CUniversalMeasure::Store(std::fabs(points));
}

double CSignedHpsMeasure::FromString(const std::wstring& text)
{
    return Parse(text, 2.0);
}
// Whole half-points unless a unit was read: consumers of the first edition of
// the schema read "-3.000000pt" as -3 half-points, half the intended shift.
std::wstring CSignedHpsMeasure::ToString() const
{
    return m_bUnit ? PointsText(m_dValue) : NSCommon::IntToWide(ToHps());
}
int32_t CSignedHpsMeasure::ToHps() const
{
    return NSCommon::ClampToInt32(m_dValue * 2.0);
}

double CHpsMeasure::FromString(const std::wstring& text)
{
    return Parse(text, 2.0);
}
std::wstring CHpsMeasure::ToString() const
{
    return m_bUnit ? PointsText(m_dValue) : NSCommon::IntToWide(ToHps());
}
int32_t CHpsMeasure::ToHps() const
{
    return NSCommon::ClampToInt32(m_dValue * 2.0);
}
double CHpsMeasure::Store(double points)
{
    return CUniversalMeasure::Store(std::fabs(points));
}

double CCoordinate::FromString(const std::wstring& text)
{
    return Parse(text, 12700.0);
}
std::wstring CCoordinate::ToString() const
{
    return m_bUnit ? PointsText(m_dValue) : NSCommon::IntToWide(ToEmu());
}
int64_t CCoordinate::ToEmu() const
{
    return NSCommon::RoundToInt64(m_dValue * 12700.0);
}

double CEmu::FromString(const std::wstring& text)
{
    return Parse(text, 12700.0);
}
std::wstring CEmu::ToString() const
{
    return PointsText(m_dValue);
}
double CEmu::FromPx(double px)
{
    return Store(px * 3.0 / 4.0);
}
double CEmu::ToMm() const
{
    return m_dValue * 2.54 * 10.0 / 72.0;
}
int64_t CEmu::ToEmu() const
{
    return NSCommon::RoundToInt64(m_dValue * 12700.0);
}
int32_t CEmu::ToPx() const
{
    return NSCommon::ClampToInt32(m_dValue * 4.0 / 3.0);
}

double CInch::FromString(const std::wstring& text)
{
    return Parse(text, 1.0, 72.0);
}
std::wstring CInch::ToString() const
{
    return NSCommon::DoubleToWideFixed(m_dValue / 72.0) + L"in";
}

double CAdjCoordinate::FromString(const std::wstring& text)
{
    Parse(text, 12700.0);
    bool number;
    if (m_bUnit) {
        number = true;
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            wchar_t c = text[i];
            if (!ValueText::IsDigit(c) && c != L'.' && c != L'-')
                number = false;
        }
    } else {
        // A negative EMU count is a number too, not a guide name.
        number = IsSignedInteger(text, true);
    }
    m_bName = !number;
    m_sName = number ? std::wstring() : text;
    return m_dValue;
}

std::wstring CAdjCoordinate::ToString() const
{
    if (m_bName)
        return m_sName;
    if (m_bUnit)
        return NSCommon::DoubleToWideFixed(m_dValue, 2) + L"pt";
    return NSCommon::IntToWide(ToEmu());
}

int64_t CAdjCoordinate::ToEmu() const
{
    return NSCommon::RoundToInt64(m_dValue * 12700.0);
}

// ---- percentages

namespace {

enum class PercentForm { Plain, WithSign, Other };

// Finds the form of a percentage text and the part that holds the number.
PercentForm SplitPercent(const std::wstring& text, std::wstring_view& number)
{
    if (text.empty())
        return PercentForm::Other;
    const std::size_t pos = text.find(L'%');
    if (pos == std::wstring::npos) {
        number = text;
        return PercentForm::Plain;
    }
    if (pos + 1 != text.size())
        return PercentForm::Other;
    number = std::wstring_view(text).substr(0, pos);
    return PercentForm::WithSign;
}

std::wstring PercentText(double percent)
{
    return NSCommon::DoubleToWideFixed(percent) + L"%";
}

} // namespace

double CPercentage::SetValue(double value)
{
    m_dValue = std::isfinite(value) ? value : 0.0;
    return m_dValue;
}

double CPercentage::FromString(const std::wstring& text)
{
    std::wstring_view number;
    switch (SplitPercent(text, number)) {
    case PercentForm::Plain: {
        double v = NSCommon::ParseDouble(number);
        return SetValue(std::fabs(v) <= 1.0 ? v : v / 1000.0);
    }
    case PercentForm::WithSign:
        return SetValue(NSCommon::ParseDouble(number));
    case PercentForm::Other:
        break;
    }
    return SetValue(0.0);
}

std::wstring CPercentage::ToString() const
{
    return PercentText(m_dValue);
}

// Rounded, so that thousandths read without "%" are written back unchanged.
std::wstring CPercentage::ToStringThousandths() const
{
    return NSCommon::IntToWide(NSCommon::RoundToInt64(m_dValue * 1000.0));
}

double CBoundedPercentage::SetValue(double value)
{
    m_dValue = std::isfinite(value) ? value : 0.0;
    return m_dValue;
}

double CBoundedPercentage::FromString(const std::wstring& text)
{
    std::wstring_view number;
    switch (SplitPercent(text, number)) {
    case PercentForm::Plain:
        return SetValue(static_cast<double>(NSCommon::ParseInteger(number, m_limits.minThousandths,
                                                                   m_limits.maxThousandths)) /
                        1000.0);
    case PercentForm::WithSign: {
        double v = NSCommon::ParseDouble(number);
        if (v < m_limits.minPercent)
            v = m_limits.minPercent;
        if (v > m_limits.maxPercent)
            v = m_limits.maxPercent;
        return SetValue(v);
    }
    case PercentForm::Other:
        break;
    }
    return m_limits.otherKeepsValue ? m_dValue : SetValue(0.0);
}

std::wstring CBoundedPercentage::ToString() const
{
    return PercentText(m_dValue);
}

namespace {
constexpr int64_t kMinI64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxI64 = std::numeric_limits<int64_t>::max();
} // namespace

CFixedPercentage::CFixedPercentage() : CBoundedPercentage({-100000, 100000, -100.0, 100.0, false}) {}
CPositivePercentage::CPositivePercentage() : CBoundedPercentage({0, kMaxI64, 0.0, DBL_MAX, true}) {}
CPositiveFixedPercentage::CPositiveFixedPercentage() : CBoundedPercentage({0, 100000, 0.0, 100.0, false}) {}
CTextFontScalePercentOrPercentString::CTextFontScalePercentOrPercentString()
    : CBoundedPercentage({1000, 100000, -DBL_MAX, DBL_MAX, false})
{
}
CTextSpacingPercentOrPercentString::CTextSpacingPercentOrPercentString()
    : CBoundedPercentage({0, 13200000, -DBL_MAX, DBL_MAX, true})
{
}

// ---- angles

int32_t CAngle::FromString(const std::wstring& text)
{
    m_eValue = NSCommon::ParseInt32(text);
    return m_eValue;
}
std::wstring CAngle::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

// A direction: any number of turns names the same angle, and the schema
// allows 0 up to (not including) one full turn.
namespace {
int32_t WithinOneTurn(int64_t value)
{
    constexpr int64_t kFullTurn = 21600000;
    int64_t angle = value % kFullTurn;
    if (angle < 0)
        angle += kFullTurn;
    return static_cast<int32_t>(angle);
}
} // namespace

int32_t CPositiveFixedAngle::SetValue(int32_t value)
{
    m_eValue = WithinOneTurn(value);
    return m_eValue;
}
int32_t CPositiveFixedAngle::FromString(const std::wstring& text)
{
    m_eValue = WithinOneTurn(NSCommon::ParseInt64(text));
    return m_eValue;
}
std::wstring CPositiveFixedAngle::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

int32_t CAdjAngle::FromString(const std::wstring& text)
{
    m_eValue = 0;
    m_sName.clear();
    // A negative angle such as -5400000 is a number, not a guide name.
    m_bName = !IsSignedInteger(text, true);
    if (m_bName)
        m_sName = text;
    else
        m_eValue = NSCommon::ParseInt32(text);
    return m_eValue;
}
std::wstring CAdjAngle::ToString() const
{
    return m_bName ? m_sName : NSCommon::IntToWide(m_eValue);
}

std::wstring CWholeTwipsMeasure::ToString() const
{
    return NSCommon::IntToWide(ToTwips());
}

} // namespace SimpleTypes
