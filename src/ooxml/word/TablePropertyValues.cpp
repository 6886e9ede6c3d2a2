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

std::wstring CTblWidth::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:type", m_oType);
    WriteValue(out, L"w:w", m_oW);
    return out;
}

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

std::wstring CTblPPr::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:bottomFromText", m_oBottomFromText);
    WriteValue(out, L"w:horzAnchor", m_oHorzAnchor);
    WriteValue(out, L"w:leftFromText", m_oLeftFromText);
    WriteValue(out, L"w:rightFromText", m_oRightFromText);
    WriteValue(out, L"w:tblpX", m_oTblpX);
    WriteValue(out, L"w:tblpXSpec", m_oTblpXSpec);
    WriteValue(out, L"w:tblpY", m_oTblpY);
    WriteValue(out, L"w:tblpYSpec", m_oTblpYSpec);
    WriteValue(out, L"w:topFromText", m_oTopFromText);
    WriteValue(out, L"w:vertAnchor", m_oVertAnchor);
    return out;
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

std::wstring CCellMergeTrackChange::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:author", m_sAuthor);
    WriteValue(out, L"w:date", m_oDate);
    WriteValue(out, L"w:id", m_oId);
    WriteValue(out, L"w:vMerge", m_oVMerge);
    WriteValue(out, L"w:vMergeOrig", m_oVMergeOrig);
    WriteValue(out, L"qxuserid", m_sUserId);
    return out;
}

} // namespace Word
} // namespace ComplexTypes
