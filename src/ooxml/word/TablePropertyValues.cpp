#include "ooxml/word/TablePropertyValues.h"

#include "common/NumberText.h"
#include "ooxml/types/Measures.h"

static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETblWidth>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EJcTable>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETblLayoutType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETblOverlap>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EMerge>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EAnnotationVMerge>());

namespace SimpleTypes {

double CDecimalNumberOrPercent::FromString(const std::wstring& text)
{
    m_bPercent = !text.empty() && text.back() == L'%';
    const std::wstring_view number =
        m_bPercent ? std::wstring_view(text).substr(0, text.size() - 1) : std::wstring_view(text);
    m_dValue = NSCommon::ParseDouble(number);
    if (!m_bPercent) {
        const CSignedTwipsMeasure length(text);
        if (length.IsUnits())
            m_dValue = length.ToTwips();
    }
    return m_dValue;
}

int32_t CDecimalNumberOrPercent::GetValueIntegerPart() const
{
    return NSCommon::ClampToInt32(m_dValue);
}

std::wstring CDecimalNumberOrPercent::ToString() const
{
    if (m_bPercent)
        return NSCommon::DoubleToWideFixed(m_dValue) + L"%";
    return NSCommon::IntToWide(GetValueIntegerPart());
}

} // namespace SimpleTypes

namespace ComplexTypes {
namespace Word {

bool CTblWidth::GetPercent(double& percent) const
{
    if (!m_oType.IsInit() || m_oType->GetValue() != SimpleTypes::tblwidthPct || !m_oW.IsInit())
        return false;
    percent = m_oW->IsPercent() ? m_oW->GetValue() : m_oW->GetValueIntegerPart() / 50.0;
    return true;
}

bool CTblWidth::GetTwips(int32_t& twips) const
{
    if (m_oType.IsInit() && m_oType->GetValue() != SimpleTypes::tblwidthDxa)
        return false;
    if (!m_oW.IsInit() || m_oW->IsPercent())
        return false;
    twips = m_oW->GetValueIntegerPart();
    return true;
}

void CTblPPr::FillDefaults()
{
    if (!m_oHorzAnchor.IsInit())
        m_oHorzAnchor = SimpleTypes::CHAnchor(SimpleTypes::hanchorText);
    if (!m_oVertAnchor.IsInit())
        m_oVertAnchor = SimpleTypes::CVAnchor(SimpleTypes::vanchorMargin);
    if (!m_oTblpX.IsInit() && !m_oTblpXSpec.IsInit())
        m_oTblpXSpec = SimpleTypes::CXAlign(SimpleTypes::xalignLeft);
    if (!m_oTblpY.IsInit() && !m_oTblpYSpec.IsInit())
        m_oTblpY = SimpleTypes::CSignedTwipsMeasure(std::wstring(L"0"));
}

} // namespace Word
} // namespace ComplexTypes
