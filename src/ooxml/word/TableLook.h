#pragma once
// The conditional-format flags of tables: w:tblLook says which of the table
// style's conditional formats a table uses, w:cnfStyle records which ones were
// applied to a paragraph, row or cell. Both carry named on/off attributes and
// a packed w:val; the two forms are kept as read and never derived from each
// other (except the look mask that the binary writer asks for).
#include "ooxml/types/ComplexTypes.h"

#include <cstdint>
#include <string>

namespace SimpleTypes {

// Twelve binary digits, the first character being bit 0. Reading stops at
// the first character that is neither "0" nor "1" (the bits read so far
// stay); only the first twelve characters count.
class CCnf : public CSimpleType<uint16_t, 0>
{
public:
    CCnf() = default;
    explicit CCnf(const std::wstring& text) { FromString(text); }

    uint16_t FromString(const std::wstring& text) override;
    std::wstring ToString() const override;
};

} // namespace SimpleTypes

namespace ComplexTypes {
namespace Word {

// w:tblLook
class CTblLook : public CAttributeSet<CTblLook>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CTblLook)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"firstColumn", m_oFirstColumn);
        f(OOX::ENamespace::W, L"firstRow", m_oFirstRow);
        f(OOX::ENamespace::W, L"lastColumn", m_oLastColumn);
        f(OOX::ENamespace::W, L"lastRow", m_oLastRow);
        f(OOX::ENamespace::W, L"noHBand", m_oNoHBand);
        f(OOX::ENamespace::W, L"noVBand", m_oNoVBand);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    // The look mask: w:val when present, otherwise the named flags that are
    // on (first row 0x0020, last row 0x0040, first column 0x0080, last column
    // 0x0100, no horizontal bands 0x0200, no vertical bands 0x0400).
    int GetValue() const;

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstRow;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastRow;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oNoHBand;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oNoVBand;
    NSCommon::nullable<SimpleTypes::CShortHexNumber> m_oVal;
};

// w:cnfStyle
class CCnf : public CAttributeSet<CCnf>
{
public:
    DORVEX_COMPLEX_TYPE_CONSTRUCTORS(CCnf)
    template <class F> void ForEachMember(F&& f)
    {
        f(OOX::ENamespace::W, L"evenHBand", m_oEvenHBand);
        f(OOX::ENamespace::W, L"evenVBand", m_oEvenVBand);
        f(OOX::ENamespace::W, L"firstColumn", m_oFirstColumn);
        f(OOX::ENamespace::W, L"firstRow", m_oFirstRow);
        f(OOX::ENamespace::W, L"firstRowFirstColumn", m_oFirstRowFirstColumn);
        f(OOX::ENamespace::W, L"firstRowLastColumn", m_oFirstRowLastColumn);
        f(OOX::ENamespace::W, L"lastColumn", m_oLastColumn);
        f(OOX::ENamespace::W, L"lastRow", m_oLastRow);
        f(OOX::ENamespace::W, L"lastRowFirstColumn", m_oLastRowFirstColumn);
        f(OOX::ENamespace::W, L"lastRowLastColumn", m_oLastRowLastColumn);
        f(OOX::ENamespace::W, L"oddHBand", m_oOddHBand);
        f(OOX::ENamespace::W, L"oddVBand", m_oOddVBand);
        f(OOX::ENamespace::W, L"val", m_oVal);
    }

    NSCommon::nullable<SimpleTypes::COnOff<>> m_oEvenHBand;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oEvenVBand;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstRow;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstRowFirstColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oFirstRowLastColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastRow;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastRowFirstColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oLastRowLastColumn;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oOddHBand;
    NSCommon::nullable<SimpleTypes::COnOff<>> m_oOddVBand;
    NSCommon::nullable<SimpleTypes::CCnf> m_oVal;
};

} // namespace Word
} // namespace ComplexTypes
