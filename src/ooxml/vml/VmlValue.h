#pragma once
// How the VML elements hold their attributes: every attribute is optional
// and, when read, keeps the text it was read from. The value type parses
// that text for the code that computes with it, but the writer gives back
// the text itself, so lengths keep their units ("1pt" stays "1pt", not
// "12700"), "t" stays "t" and colours keep their names. An attribute that
// was not read is not written; the defaults VML gives absent attributes are
// used only when computing (ValueOr).
#include "common/Nullable.h"

#include <string>

namespace OOX {
namespace Vml {

template <class T> class CVmlValue
{
public:
    CVmlValue() = default;
    explicit CVmlValue(const std::wstring& text) { FromString(text); }
    // A value set by a converter: written as its type prints it.
    explicit CVmlValue(const T& value) : m_oValue(value), m_sText(value.ToString()) {}

    std::wstring FromString(const std::wstring& text)
    {
        m_sText = text;
        m_oValue.FromString(text);
        return m_sText;
    }
    std::wstring ToString() const { return m_sText; }

    const T& Get() const { return m_oValue; }

private:
    T m_oValue;
    std::wstring m_sText;
};

template <class T> using Kept = NSCommon::nullable<CVmlValue<T>>;

// What an attribute means: its value when read, else the default it has
// when absent.
template <class T, class D> auto ValueOr(const Kept<T>& member, D fallback)
{
    return member.IsInit() ? member->Get().GetValue()
                           : static_cast<decltype(member->Get().GetValue())>(fallback);
}

// A row's member pointer seen from the class the schema is for, for rows
// that a base class shares with several classes.
template <class D, class B, class M> constexpr M D::*Row(M B::*member)
{
    return member;
}

} // namespace Vml
} // namespace OOX
