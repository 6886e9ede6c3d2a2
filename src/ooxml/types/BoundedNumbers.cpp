#include "ooxml/types/BoundedNumbers.h"

#include "ooxml/types/ValueText.h"

#include <algorithm>

namespace SimpleTypes {

int32_t CFOVAngle::SetValue(int32_t value)
{
    m_eValue = std::clamp(value, 0, MaxValue);
    return m_eValue;
}

int32_t CFOVAngle::FromString(const std::wstring& text)
{
    m_eValue = static_cast<int32_t>(NSCommon::ParseInteger(text, 0, MaxValue));
    return m_eValue;
}

std::wstring CFOVAngle::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

int32_t CTextScale::SetValue(int32_t value)
{
    m_eValue = std::clamp(value, 0, MaxValue);
    return m_eValue;
}

int32_t CTextScale::FromString(const std::wstring& text)
{
    NSCommon::NumberScan scan;
    const int64_t value = NSCommon::ParseInteger(text, 0, MaxValue, &scan);
    m_eValue = scan.hasDigits ? static_cast<int32_t>(value) : DefaultValue;
    return m_eValue;
}

std::wstring CTextScale::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

uint8_t CTextColumnCount::SetValue(uint8_t value)
{
    m_eValue = std::clamp<uint8_t>(value, 1, 16);
    return m_eValue;
}

uint8_t CTextColumnCount::FromString(const std::wstring& text)
{
    m_eValue = static_cast<uint8_t>(NSCommon::ParseInteger(text, 1, 16));
    return m_eValue;
}

std::wstring CTextColumnCount::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

int32_t CShortHexNumber::FromString(const std::wstring& text)
{
    const std::wstring_view view(text);
    uint64_t value = 0;
    const std::wstring_view last4 = view.size() > 4 ? view.substr(view.size() - 4) : view;
    m_eValue = !last4.empty() && ValueText::ReadHex(last4, value) ? static_cast<int32_t>(value) : 0;
    return m_eValue;
}

std::wstring CShortHexNumber::ToString() const
{
    return ValueText::Hex(static_cast<uint32_t>(m_eValue), 4);
}

} // namespace SimpleTypes
