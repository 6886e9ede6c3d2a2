#include "ooxml/word/TableLook.h"

namespace SimpleTypes {

uint16_t CCnf::FromString(const std::wstring& text)
{
    uint16_t bits = 0;
    const std::size_t count = text.size() < 12 ? text.size() : 12;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] == L'1')
            bits = static_cast<uint16_t>(bits | (1u << i));
        else if (text[i] != L'0')
            break;
    }
    m_eValue = bits;
    return m_eValue;
}

std::wstring CCnf::ToString() const
{
    std::wstring out(12, L'0');
    for (std::size_t i = 0; i < 12; ++i)
        if (m_eValue & (1u << i))
            out[i] = L'1';
    return out;
}

} // namespace SimpleTypes

namespace ComplexTypes {
namespace Word {

int CTblLook::GetValue() const
{
    if (m_oVal.IsInit())
        return m_oVal->GetValue();
    const auto on = [](const NSCommon::nullable<SimpleTypes::COnOff<>>& flag) {
        return flag.IsInit() && flag->ToBool();
    };
    int mask = 0;
    if (on(m_oNoVBand))
        mask |= 0x0400;
    if (on(m_oNoHBand))
        mask |= 0x0200;
    if (on(m_oLastColumn))
        mask |= 0x0100;
    if (on(m_oFirstColumn))
        mask |= 0x0080;
    if (on(m_oLastRow))
        mask |= 0x0040;
    if (on(m_oFirstRow))
        mask |= 0x0020;
    return mask;
}

} // namespace Word
} // namespace ComplexTypes
