#include "ooxml/types/Numbers.h"

#include "common/NumberText.h"
#include "ooxml/types/ValueText.h"

#include <cmath>

namespace SimpleTypes {

int32_t CUnsignedDecimalNumber::SetValue(int32_t value)
{
    m_eValue = value < 0 ? 0 : value;
    return m_eValue;
}

int32_t CUnsignedDecimalNumber::FromString(const std::wstring& text)
{
    return SetValue(NSCommon::ParseInt32(text));
}

std::wstring CUnsignedDecimalNumber::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

int32_t CEighthPointMeasure::FromString(const std::wstring& text)
{
    if (text != L"auto")
        m_eValue = NSCommon::ParseInt32(text);
    return m_eValue;
}

std::wstring CEighthPointMeasure::ToString() const
{
    return NSCommon::IntToWide(m_eValue);
}

uint32_t CLongHexNumber::FromString(const std::wstring& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && digits < 8 && ValueText::HexDigit(text[digits]) >= 0)
        ++digits;
    uint64_t v = 0;
    m_eValue = 0;
    if (digits > 0 && ValueText::ReadHex(std::wstring_view(text).substr(0, digits), v))
        m_eValue = static_cast<uint32_t>(v);
    return m_eValue;
}

std::wstring CLongHexNumber::ToString() const
{
    return ValueText::Hex(m_eValue, 8);
}

uint8_t CUcharHexNumber::FromString(const std::wstring& text)
{
    uint64_t v = 0;
    m_eValue = 0;
    if (text.size() >= 2 && ValueText::ReadHex(std::wstring_view(text).substr(0, 2), v))
        m_eValue = static_cast<uint8_t>(v);
    return m_eValue;
}

std::wstring CUcharHexNumber::ToString() const
{
    return ValueText::Hex(m_eValue, 2);
}

double CDouble::FromString(const std::wstring& text)
{
    return SetValue(NSCommon::ParseDouble(text));
}

std::wstring CDouble::ToString() const
{
    return NSCommon::DoubleToWideFixed(m_dValue);
}

double CDouble::SetValue(double value)
{
    m_dValue = std::isfinite(value) ? value : 0.0;
    return m_dValue;
}

std::wstring CPanose::FromString(const std::wstring& text)
{
    m_sValue = ValueText::Prefix(text, 20);
    m_sValue.resize(20, L'0');
    return m_sValue;
}

bool CGuid::FromString(const std::wstring& text)
{
    *this = CGuid();
    if (text.size() != 38)
        return false;
    const std::wstring_view t(text);
    uint64_t v = 0;
    if (!ValueText::ReadHex(t.substr(1, 8), v))
        return false;
    m_unData1 = static_cast<uint32_t>(v);
    if (!ValueText::ReadHex(t.substr(10, 4), v))
        return false;
    m_usData2 = static_cast<uint16_t>(v);
    if (!ValueText::ReadHex(t.substr(15, 4), v))
        return false;
    m_usData3 = static_cast<uint16_t>(v);
    static const std::size_t kBytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ValueText::ReadHex(t.substr(kBytePos[i], 2), v))
            return false;
        m_arrData4[i] = static_cast<uint8_t>(v);
    }
    return true;
}

std::wstring CGuid::ToString() const
{
    std::wstring s = L"{";
    s += ValueText::Hex(m_unData1, 8);
    s += L'-';
    s += ValueText::Hex(m_usData2, 4);
    s += L'-';
    s += ValueText::Hex(m_usData3, 4);
    s += L'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            s += L'-';
        s += ValueText::Hex(m_arrData4[i], 2);
    }
    s += L'}';
    return s;
}

} // namespace SimpleTypes
