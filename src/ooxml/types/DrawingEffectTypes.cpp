#include "ooxml/types/DrawingEffectTypes.h"

namespace SimpleTypes {

namespace {
constexpr int32_t kQuarterTurn = 5400000;
} // namespace

int32_t CFixedAngle::SetValue(int32_t value)
{
    m_eValue = value < -kQuarterTurn ? -kQuarterTurn : (value > kQuarterTurn ? kQuarterTurn : value);
    return m_eValue;
}

int32_t CFixedAngle::FromString(const std::wstring& text)
{
    return SetValue(static_cast<int32_t>(NSCommon::ParseInteger(text, -kQuarterTurn, kQuarterTurn)));
}

std::wstring CFixedAngle::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

} // namespace SimpleTypes
