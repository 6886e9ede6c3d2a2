#pragma once
// The common shape of every attribute value class. A value is created with
// its default, set from the attribute text (never failing: unknown text gives
// the default) and printed back with its canonical spelling.
#include "common/EnumTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// One object per value of a value class with few values, made once and never
// destroyed (holders may outlive static destruction). The holders of an equal
// value share it instead of each allocating a copy (see NSCommon::nullable).
template <class T> class CSharedValues
{
public:
    using E = typename T::ValueType;

    explicit CSharedValues(std::vector<E> values)
        : m_values(std::move(values)), m_objects(new T[m_values.size()])
    {
        for (std::size_t i = 0; i < m_values.size(); ++i)
            m_objects[i].SetValue(m_values[i]);
    }
    CSharedValues(const CSharedValues&) = delete;
    CSharedValues& operator=(const CSharedValues&) = delete;

    // The object of the value, or null when the value has none.
    const T* Find(E value) const
    {
        for (std::size_t i = 0; i < m_values.size(); ++i)
            if (m_values[i] == value)
                return &m_objects[i];
        return nullptr;
    }
    bool Holds(const T* p) const
    {
        const std::less<const T*> less;
        return !less(p, m_objects) && less(p, m_objects + m_values.size());
    }
    std::size_t Count() const { return m_values.size(); }
    const T& At(std::size_t i) const { return m_objects[i]; }
    // The place of a shared object in the table.
    std::size_t IndexOf(const T* p) const { return static_cast<std::size_t>(p - m_objects); }

private:
    std::vector<E> m_values;
    T* m_objects;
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

    // The value is all an object holds, so holders of one value share one
    // object (NSCommon::nullable); derived classes, which may hold more, do not.
    static const CEnumType* SharedValue(const CEnumType& value)
    {
        return SharedValues().Find(value.m_eValue);
    }
    static bool IsSharedValue(const CEnumType* p) { return SharedValues().Holds(p); }
    static const CSharedValues<CEnumType>& SharedValues()
    {
        static const CSharedValues<CEnumType>* const values = [] {
            std::vector<E> listed{DefValue};
            for (const auto& row : NSCommon::EnumTable<E>::rows)
                listed.push_back(row.value);
            return new CSharedValues<CEnumType>(std::move(listed));
        }();
        return *values;
    }
};

} // namespace SimpleTypes
