#include "ooxml/types/WordEnums.h"

#include "ooxml/types/ValueText.h"

// Checked once here rather than in every unit that includes the tables.
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBrClear>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EBrClear>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EBrType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EBrType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ECalendarType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ECalendarType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ECombineBrackets>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ECombineBrackets>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EDisplacedByCustomXml>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EDisplacedByCustomXml>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EEdGrp>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EEdGrp>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EEm>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EEm>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFFTextType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EFFTextType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFldCharType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EFldCharType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EHint>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EHint>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EInfoTextType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EInfoTextType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ELock>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ELock>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPTabAlignment>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPTabAlignment>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPTabLeader>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPTabLeader>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPTabRelativeTo>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EPTabRelativeTo>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EProofErr>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EProofErr>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ESdtDateMappingType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ESdtDateMappingType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EShd>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EShd>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETextEffect>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETextEffect>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::ETheme>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::ETheme>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EUnderline>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EUnderline>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EVerticalAlignRun>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EVerticalAlignRun>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EXmlSpace>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EXmlSpace>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EConformanceClass>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EConformanceClass>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EAlternateMathContentType>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EAlternateMathContentType>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EMJc>());
static_assert(NSCommon::EnumRowsInValueOrder<SimpleTypes::EMJc>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EFontCharset>());
static_assert(NSCommon::EnumLiteralsUnique<SimpleTypes::EPitchFamily>());

namespace SimpleTypes {

EFontCharset ReadFontCharset(std::wstring_view text)
{
    uint64_t byte = 0;
    if (text.size() != 2 || !ValueText::ReadHex(text, byte))
        return fontcharsetANSI;
    return static_cast<EFontCharset>(byte);
}

std::wstring WriteFontCharset(EFontCharset value)
{
    if (value < 0 || value > 0xFF)
        return L"00";
    return ValueText::Hex(static_cast<uint64_t>(value), 2);
}

EPitchFamily CPitchFamily::FromString(const std::wstring& text)
{
    // Every valid byte is written with the digits 0-5 only, so the table of
    // the 18 spellings decides for either letter case.
    m_eValue = text.size() < 2 ? pitchfamilyDontCareDefault
                               : NSCommon::ParseEnum<EPitchFamily>(std::wstring_view(text).substr(0, 2),
                                                                   pitchfamilyDontCareDefault);
    return m_eValue;
}

std::wstring CPitchFamily::ToString() const
{
    return NSCommon::PrintEnum<EPitchFamily>(m_eValue, pitchfamilyDontCareDefault);
}

} // namespace SimpleTypes
