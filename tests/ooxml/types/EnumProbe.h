#pragma once
// Table-driven checks of the enumerated value classes. Each class is seen
// through plain numbers and texts, so the checks are compiled once rather
// than once per enumeration.
#include "common/EnumTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace EnumProbe {

struct Probe
{
    std::string name;
    long long (*read)(const std::wstring&);         // FromString on a fresh value
    std::wstring (*readWrite)(const std::wstring&); // FromString, then ToString
    std::wstring (*write)(long long);               // SetValue, then ToString
    std::wstring (*spelling)(long long);            // first spelling of a value, empty if none
    std::vector<std::pair<long long, std::wstring>> rows;
    long long freshValue = 0;
};

template <class C> Probe MakeProbe()
{
    using E = typename C::ValueType;
    Probe p;
    p.name = typeid(C).name();
    p.read = [](const std::wstring& text) { return static_cast<long long>(C().FromString(text)); };
    p.readWrite = [](const std::wstring& text) {
        C value;
        value.FromString(text);
        return value.ToString();
    };
    p.write = [](long long v) {
        C value;
        value.SetValue(static_cast<E>(v));
        return value.ToString();
    };
    p.spelling = [](long long v) { return std::wstring(NSCommon::PrintEnum(static_cast<E>(v))); };
    for (const auto& row : NSCommon::EnumTable<E>::rows)
        p.rows.emplace_back(static_cast<long long>(row.value), std::wstring(row.text));
    p.freshValue = static_cast<long long>(C().GetValue());
    return p;
}

// Walks the literal table of the class's enumeration: every literal reads as
// its value, and the value writes its first spelling (aliases are read only).
// A fresh value holds what unknown text reads as, unknown and empty text read
// as that, and a value without a spelling writes `fallback`.
inline void CheckProbe(const Probe& p, long long unknownReadsAs, const wchar_t* fallback)
{
    SCOPED_TRACE(p.name);
    std::set<long long> seen;
    for (const auto& [value, text] : p.rows) {
        EXPECT_EQ(p.read(text), value) << text;
        const std::wstring written = p.readWrite(text);
        if (seen.insert(value).second)
            EXPECT_EQ(written, text);
        else
            EXPECT_EQ(written, p.spelling(value)) << text;
        EXPECT_EQ(p.read(written), value) << text;
    }
    EXPECT_EQ(p.freshValue, unknownReadsAs);
    for (const wchar_t* unknown : {L"", L"no such literal", L" none", L"\u00e9"})
        EXPECT_EQ(p.read(unknown), unknownReadsAs) << unknown;
    for (long long outside : {-1000LL, 9999LL})
        EXPECT_EQ(p.write(outside), fallback) << outside;
}

// One row of a family's table: the class, what unknown text reads as, and what
// a value without a spelling writes.
struct ClassRow
{
    Probe probe;
    long long unknownReadsAs;
    const wchar_t* fallback;
};

template <class C> ClassRow Row(typename C::ValueType unknownReadsAs, const wchar_t* fallback)
{
    return {MakeProbe<C>(), static_cast<long long>(unknownReadsAs), fallback};
}

inline void CheckRows(const std::vector<ClassRow>& rows)
{
    for (const auto& row : rows)
        CheckProbe(row.probe, row.unknownReadsAs, row.fallback);
}

// Texts that no producer should write: empty, blanks, huge and odd numbers,
// "nan", lone and reversed surrogates, embedded zeros and 10,000-character
// runs.
inline std::vector<std::wstring> HostileTexts()
{
    std::vector<std::wstring> t = {
        L"",
        L" ",
        L"-",
        L"+",
        L"#",
        L"##",
        L"nan",
        L"NaN",
        L"-nan",
        L"inf",
        L"1e999",
        L"-1e999",
        L"99999999999",
        L"-99999999999",
        L"9223372036854775808",
        L"-9223372036854775809",
        L"18446744073709551616",
        L"4294967296",
        L"-2147483648",
        L"0x1F",
        L"#FFFFFFFFFFFF",
        L"FFFFFFFFFFFF",
        L"\xD800",
        L"\xDC00",
        L"\xDBFF\xDBFF",
        L"\xD83D\xDE00",
        L"\xFFFF",
        std::wstring(1, L'\0'),
        std::wstring(L"ab\0cd", 5),
        L"\t\n\r",
        L"none ",
        L" auto",
        L"1 2 3",
        L"d",
        L"l",
        L"s",
    };
    for (wchar_t c : {L'9', L'a', L'F', L' ', L'-', L'#', L'\xD800', L'\xDC00'})
        t.push_back(std::wstring(10000, c));
    t.push_back(L"-" + std::wstring(10000, L'9'));
    t.push_back(L"#" + std::wstring(10000, L'f'));
    std::wstring numbers;
    for (int i = 0; i < 2500; ++i)
        numbers += L"1e9 ";
    t.push_back(numbers);
    return t;
}

// Whatever the text, what is written reads back as the same value and is
// written the same way again.
inline void SweepRows(const std::vector<ClassRow>& rows)
{
    const auto texts = HostileTexts();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.probe.name);
        for (const auto& text : texts) {
            const long long value = row.probe.read(text);
            const std::wstring written = row.probe.readWrite(text);
            EXPECT_FALSE(written.empty()) << text.size();
            EXPECT_EQ(row.probe.read(written), value) << text.size();
            EXPECT_EQ(row.probe.readWrite(written), written) << text.size();
        }
    }
}

// Rows of {text read, value expected, text written}.
struct Reads
{
    const wchar_t* text;
    long long value;
    const wchar_t* written;
};

inline void ExpectReadsProbe(const Probe& p, std::initializer_list<Reads> cases)
{
    for (const auto& c : cases) {
        EXPECT_EQ(p.read(c.text), c.value) << p.name << " " << c.text;
        EXPECT_EQ(p.readWrite(c.text), c.written) << p.name << " " << c.text;
    }
}

template <class C> void ExpectReads(std::initializer_list<Reads> cases)
{
    ExpectReadsProbe(MakeProbe<C>(), cases);
}

} // namespace EnumProbe
