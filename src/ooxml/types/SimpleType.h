#pragma once
// The common shape of every attribute value class. A value is created with
// its default, set from the attribute text (never failing: unknown text gives
// the default) and printed back with its canonical spelling.
#include "common/EnumTable.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

template <class E, E DefValue = E(0)> class CSimpleType
{
public:
    using ValueType = E;
    static constexpr E DefaultValue = DefValue;

    CSimpleType() : m_eValue(DefValue) {}
    virtual ~CSimpleType() = default;

    virtual E GetValue() const { return m_eValue; }
    virtual E SetValue(E value)
    {
        m_eValue = value;
        return m_eValue;
    }
    virtual E FromString(const std::wstring& text) = 0;
    virtual std::wstring ToString() const = 0;

protected:
    E m_eValue;
};

// An enumerated value class driven by one NSCommon::EnumTable<E>. Unknown
// text reads as DefValue; a value without a spelling prints the spelling of
// Fallback (the default branch of the table).
template <class E, E DefValue, E Fallback = DefValue> class CEnumType : public CSimpleType<E, DefValue>
{
public:
    CEnumType() = default;
    explicit CEnumType(E value) { this->m_eValue = value; }
    explicit CEnumType(const std::wstring& text) { FromString(text); }

    E FromString(const std::wstring& text) override
    {
        this->m_eValue = NSCommon::ParseEnum<E>(text, DefValue);
        return this->m_eValue;
    }
    std::wstring ToString() const override { return NSCommon::PrintEnum<E>(this->m_eValue, Fallback); }
};

} // namespace SimpleTypes
