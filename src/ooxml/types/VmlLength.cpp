#include "ooxml/types/VmlLength.h"

#include "common/NumberText.h"
#include "ooxml/types/ValueText.h"

#include <cmath>

namespace SimpleTypes {
namespace Vml {
namespace {

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i], y = b[i];
        if (x >= L'A' && x <= L'Z')
            x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z')
            y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::optional<double> ParseVmlLengthInPoints(std::wstring_view text)
{
    struct Unit
    {
        std::wstring_view name;
        double points;
    };
    static constexpr Unit kUnits[] = {
        {L"", 1.0},           {L"pt", 1.0},  {L"in", 72.0}, {L"cm", 72.0 / 2.54},
        {L"mm", 72.0 / 25.4}, {L"pc", 12.0}, {L"px", 0.75}, {L"emu", 1.0 / 12700.0},
    };
    text = ValueText::Trim(text);
    NSCommon::NumberScan scan;
    const double number = NSCommon::ParseDouble(text, &scan);
    if (!scan.hasDigits)
        return std::nullopt;
    const std::wstring_view unit = ValueText::Trim(text.substr(scan.consumed));
    for (const auto& row : kUnits) {
        if (EqualNoCase(unit, row.name)) {
            const double points = number * row.points;
            return std::isfinite(points) ? points : 0.0;
        }
    }
    return std::nullopt;
}

std::wstring FormatDouble(double value)
{
    return NSCommon::DoubleToWideFixed(value, 6);
}

} // namespace Vml
} // namespace SimpleTypes
