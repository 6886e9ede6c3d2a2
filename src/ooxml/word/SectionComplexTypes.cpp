#include "ooxml/word/SectionComplexTypes.h"

namespace ComplexTypes {
namespace Word {

namespace {

// Page borders write their on/off attributes as "1" and "0".
void WriteOnOffDigit(std::wstring& out, const wchar_t* name,
                     const NSCommon::nullable<SimpleTypes::COnOff<>>& member)
{
    if (member.IsInit())
        OOX::WriteAttribute(out, name, member->ToStringMode(3));
}

// Columns are always written in whole twips, whatever unit they were read in.
void WriteTwips(std::wstring& out, const wchar_t* name,
                const NSCommon::nullable<SimpleTypes::CTwipsMeasure>& member)
{
    if (member.IsInit())
        OOX::WriteAttribute(out, name, NSCommon::IntToWide(member->ToTwips()));
}

} // namespace

std::wstring CPageSz::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:code", m_oCode);
    WriteValue(out, L"w:h", m_oH);
    WriteValue(out, L"w:orient", m_oOrient);
    WriteValue(out, L"w:w", m_oW);
    return out;
}

std::wstring CPageMar::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:bottom", m_oBottom);
    WriteValue(out, L"w:footer", m_oFooter);
    WriteValue(out, L"w:gutter", m_oGutter);
    WriteValue(out, L"w:header", m_oHeader);
    WriteValue(out, L"w:left", m_oLeft);
    WriteValue(out, L"w:right", m_oRight);
    WriteValue(out, L"w:top", m_oTop);
    return out;
}

void CPageBorder::WriteCommon(std::wstring& out) const
{
    WriteColor(out, L"w:color", m_oColor);
    WriteOnOffDigit(out, L"w:frame", m_oFrame);
    WriteValue(out, L"r:id", m_oId);
    WriteOnOffDigit(out, L"w:shadow", m_oShadow);
    WriteValue(out, L"w:space", m_oSpace);
    WriteValue(out, L"w:sz", m_oSz);
    WriteValue(out, L"w:themeColor", m_oThemeColor);
    WriteValue(out, L"w:themeShade", m_oThemeShade);
    WriteValue(out, L"w:themeTint", m_oThemeTint);
}

std::wstring CPageBorder::ToString() const
{
    std::wstring out;
    WriteCommon(out);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CTopPageBorder::ToString() const
{
    std::wstring out;
    WriteCommon(out);
    WriteValue(out, L"r:topLeft", m_oTopLeft);
    WriteValue(out, L"r:topRight", m_oTopRight);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CBottomPageBorder::ToString() const
{
    std::wstring out;
    WriteValue(out, L"r:bottomLeft", m_oBottomLeft);
    WriteValue(out, L"r:bottomRight", m_oBottomRight);
    WriteCommon(out);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CColumn::ToString() const
{
    std::wstring out;
    WriteTwips(out, L"w:w", m_oW);
    WriteTwips(out, L"w:space", m_oSpace);
    return out;
}

std::wstring CPaperSource::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:first", m_oFirst);
    WriteValue(out, L"w:other", m_oOther);
    return out;
}

std::wstring CDocGrid::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:charSpace", m_oCharSpace);
    WriteValue(out, L"w:linePitch", m_oLinePitch);
    WriteValue(out, L"w:type", m_oType);
    return out;
}

std::wstring CLineNumber::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:countBy", m_oCountBy);
    WriteValue(out, L"w:distance", m_oDistance);
    WriteValue(out, L"w:restart", m_oRestart);
    WriteValue(out, L"w:start", m_oStart);
    return out;
}

std::wstring CPageNumber::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:chapSep", m_oChapSep);
    WriteValue(out, L"w:chapStyle", m_oChapStyle);
    WriteValue(out, L"w:fmt", m_oFmt);
    WriteValue(out, L"w:start", m_oStart);
    return out;
}

std::wstring CNumFmt::ToString() const
{
    std::wstring out;
    WriteValue(out, L"w:format", m_sFormat);
    WriteValue(out, L"w:val", m_oVal);
    return out;
}

std::wstring CHdrFtrRef::ToString() const
{
    std::wstring out;
    WriteValue(out, L"r:id", m_oId);
    WriteValue(out, L"w:type", m_oType);
    return out;
}

} // namespace Word
} // namespace ComplexTypes
