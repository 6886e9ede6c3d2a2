#pragma once
// One literal table per enumeration drives both parsing and printing, so the
// two directions cannot drift apart. Specialise EnumTable<E> with
//     static constexpr EnumRow<E> rows[] = {{E::Left, L"left"}, ...};
// and add static_assert(NSCommon::EnumLiteralsUnique<E>()). A value may have
// several spellings (aliases); the first row of a value is the one printed.
#include <optional>
#include <string>
#include <string_view>

namespace NSCommon {

template <class E> struct EnumRow
{
    E value;
    std::wstring_view text;
};

template <class E> struct EnumTable; // no primary definition: every enum brings its own rows

// Exact, case-sensitive match of the whole text.
template <class E> std::optional<E> ParseEnum(std::wstring_view text)
{
    for (const auto& row : EnumTable<E>::rows)
        if (row.text == text)
            return row.value;
    return std::nullopt;
}

template <class E> E ParseEnum(std::wstring_view text, E fallback)
{
    auto v = ParseEnum<E>(text);
    return v ? *v : fallback;
}

// Empty view when the value has no row.
template <class E> constexpr std::wstring_view PrintEnum(E value)
{
    for (const auto& row : EnumTable<E>::rows)
        if (row.value == value)
            return row.text;
    return {};
}

template <class E> std::wstring PrintEnum(E value, E fallback)
{
    auto t = PrintEnum<E>(value);
    if (t.empty())
        t = PrintEnum<E>(fallback);
    return std::wstring(t);
}

// Compile-time check that no literal appears twice in a table.
template <class E> constexpr bool EnumLiteralsUnique()
{
    const auto& rows = EnumTable<E>::rows;
    const std::size_t n = sizeof(rows) / sizeof(rows[0]);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (rows[i].text == rows[j].text)
                return false;
    return true;
}

// Compile-time check for tables whose rows must be listed in value order
// 0, 1, 2, ... (the stored numbers bind other subsystems).
template <class E> constexpr bool EnumRowsInValueOrder()
{
    const auto& rows = EnumTable<E>::rows;
    const std::size_t n = sizeof(rows) / sizeof(rows[0]);
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<long long>(rows[i].value) != static_cast<long long>(i))
            return false;
    return true;
}

} // namespace NSCommon
