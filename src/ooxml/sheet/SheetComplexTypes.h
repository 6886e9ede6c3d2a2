#pragma once
// Run and font property elements of SpreadsheetML whose whole content is one
// unprefixed "val" attribute (<b val="0"/>, <sz val="11"/>, <name val="Calibri"/>).
// They read like every complex type (ComplexTypes.h) and write the attribute
// text val="..." followed by one blank; the element name is the owner's.
#include "ooxml/types/ComplexTypes.h"

#include <string>

namespace ComplexTypes {
namespace Spreadsheet {

// Optional text; unset when "val" is absent, and then nothing is written.
class CString_ : public CAttributeSet<CString_>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CString_)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::None, L"val", m_sVal); }
    std::wstring ToString() const override;

    NSCommon::nullable_string m_sVal;
};

// Optional number; unset when "val" is absent, and then nothing is written.
// Written in its shortest exact form ("11", "10.5").
class CDouble : public CAttributeSet<CDouble>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CDouble)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::None, L"val", m_oVal); }
    std::wstring ToString() const override;

    NSCommon::nullable<SimpleTypes::CDouble> m_oVal;
};

// One optional "val" of value class V (a font's charset, family, scheme,
// underline or vertical alignment); unset when "val" is absent.
template <class V> class CVal : public CAttributeSet<CVal<V>>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CVal)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::None, L"val", m_oVal); }

    NSCommon::nullable<V> m_oVal;
};

// On/off property: an element without "val" means DefValue (true for <b/>);
// the value is always written, as "true" or "false".
template <SimpleTypes::EOnOff DefValue = SimpleTypes::onoffTrue>
class COnOff2 : public CAttributeSet<COnOff2<DefValue>>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(COnOff2)

    template <class F> void ForEachMember(F&& f) { f(OOX::ENamespace::None, L"val", m_oVal); }
    std::wstring ToString() const override
    {
        std::wstring out;
        OOX::WriteAttribute(out, L"val", m_oVal.ToString());
        return out;
    }

    SimpleTypes::COnOff<DefValue> m_oVal;
};

} // namespace Spreadsheet
} // namespace ComplexTypes
