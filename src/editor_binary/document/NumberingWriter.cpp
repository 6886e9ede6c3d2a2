#include "editor_binary/document/NumberingWriter.h"

#include "editor_binary/document/StylesRecords.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/Numbering.h"

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T type)
{
    return static_cast<uint8_t>(type);
}

int32_t FormatCode(SimpleTypes::ENumberFormat format)
{
    NumberFormatCode code = NumberFormatCode::Decimal;
    switch (format) {
    case SimpleTypes::numberformatBullet:
        code = NumberFormatCode::Bullet;
        break;
    case SimpleTypes::numberformatLowerRoman:
        code = NumberFormatCode::LowerRoman;
        break;
    case SimpleTypes::numberformatUpperRoman:
        code = NumberFormatCode::UpperRoman;
        break;
    case SimpleTypes::numberformatLowerLetter:
        code = NumberFormatCode::LowerLetter;
        break;
    case SimpleTypes::numberformatUpperLetter:
        code = NumberFormatCode::UpperLetter;
        break;
    case SimpleTypes::numberformatDecimalZero:
        code = NumberFormatCode::DecimalZero;
        break;
    case SimpleTypes::numberformatNone:
        code = NumberFormatCode::None;
        break;
    default:
        break;
    }
    return static_cast<int32_t>(code);
}

SuffixCode SuffixOf(SimpleTypes::ELevelSuffix suffix)
{
    switch (suffix) {
    case SimpleTypes::levelsuffixSpace:
        return SuffixCode::Space;
    case SimpleTypes::levelsuffixNothing:
        return SuffixCode::Nothing;
    default:
        return SuffixCode::Tab;
    }
}

} // namespace

void CNumberingWriter::Write(const OOX::Word::CNumbering& numbering)
{
    int32_t list = WriteItemStart(Type(NumberingType::AbstractNums));
    for (const auto& abstract : numbering.m_arrAbstractNum) {
        if (!abstract->m_oAbstractNumId.IsInit())
            continue;
        const int32_t at = WriteItemStart(Type(NumberingType::AbstractNum));
        WriteLongItem(m_oStream, Type(NumberingType::AbstractNumId), abstract->m_oAbstractNumId->GetValue());
        if (abstract->m_oNumStyleLink.IsInit() && abstract->m_oNumStyleLink->m_oVal.IsInit())
            WriteTextItem(m_oStream, Type(NumberingType::NumStyleLink), *abstract->m_oNumStyleLink->m_oVal);
        if (abstract->m_oStyleLink.IsInit() && abstract->m_oStyleLink->m_oVal.IsInit())
            WriteTextItem(m_oStream, Type(NumberingType::StyleLink), *abstract->m_oStyleLink->m_oVal);
        const int32_t levels = WriteItemStart(Type(NumberingType::Levels));
        for (const auto& level : abstract->m_arrLvl) {
            const int32_t one = WriteItemStart(Type(NumberingType::Level));
            WriteLevel(*level);
            WriteItemEnd(one);
        }
        WriteItemEnd(levels);
        WriteItemEnd(at);
    }
    WriteItemEnd(list);

    list = WriteItemStart(Type(NumberingType::Nums));
    for (const auto& num : numbering.m_arrNum) {
        if (!num->m_oNumId.IsInit() || !num->m_oAbstractNumId.IsInit() ||
            !num->m_oAbstractNumId->m_oVal.IsInit())
            continue;
        const int32_t at = WriteItemStart(Type(NumberingType::Num));
        m_oProperties.WriteLongProperty(Type(NumberingType::NumAbstractNumId),
                                        num->m_oAbstractNumId->m_oVal->GetValue());
        m_oProperties.WriteLongProperty(Type(NumberingType::NumId), num->m_oNumId->GetValue());
        WriteItemEnd(at);
    }
    WriteItemEnd(list);
}

void CNumberingWriter::WriteLevel(const OOX::Numbering::CLvl& level)
{
    CPropertyWriter& w = m_oProperties;
    if (level.m_oNumFmt.IsInit() && level.m_oNumFmt->m_oVal.IsInit())
        w.WriteLongProperty(Type(NumberingType::Format), FormatCode(level.m_oNumFmt->m_oVal->GetValue()));
    if (level.m_oLvlJc.IsInit() && level.m_oLvlJc->m_oVal.IsInit())
        w.WriteByteProperty(Type(NumberingType::Jc), JcCode(level.m_oLvlJc->m_oVal->GetValue()));
    if (level.m_oText.IsInit() && level.m_oText->m_sVal.IsInit())
        WriteLevelText(*level.m_oText->m_sVal);
    // The format only knows whether a level restarts at all.
    if (level.m_oLvlRestart.IsInit() && level.m_oLvlRestart->m_oVal.IsInit())
        w.WriteLongProperty(Type(NumberingType::Restart),
                            level.m_oLvlRestart->m_oVal->GetValue() == 0 ? 0 : -1);
    if (level.m_oStart.IsInit() && level.m_oStart->m_oVal.IsInit())
        w.WriteLongProperty(Type(NumberingType::Start), level.m_oStart->m_oVal->GetValue());
    if (level.m_oSuffix.IsInit() && level.m_oSuffix->m_oVal.IsInit())
        w.WriteByteProperty(Type(NumberingType::Suffix), Type(SuffixOf(level.m_oSuffix->m_oVal->GetValue())));
    if (level.m_oPStyle.IsInit() && level.m_oPStyle->m_oVal.IsInit())
        w.WriteStringProperty(Type(NumberingType::PStyle), *level.m_oPStyle->m_oVal);
    if (level.m_oPPr.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(NumberingType::ParagraphProperties));
        m_oParagraphWriter.Write(*level.m_oPPr);
        w.WriteItemEnd(at);
    }
    if (level.m_oRPr.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(NumberingType::RunProperties));
        m_oParagraphWriter.RunWriter().Write(*level.m_oRPr);
        w.WriteItemEnd(at);
    }
}

void CNumberingWriter::WriteLevelText(std::wstring_view text)
{
    const int32_t at = m_oProperties.WriteVariableStart(Type(NumberingType::Text));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int32_t piece = WriteItemStart(Type(NumberingType::TextPiece));
        if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] >= L'0' && text[i + 1] <= L'9') {
            const int digit = text[i + 1] - L'0';
            const int32_t number = WriteItemStart(Type(NumberingType::TextLevel));
            m_oStream.WriteBYTE(static_cast<uint8_t>(digit == 0 ? 0 : digit - 1));
            WriteItemEnd(number);
            ++i;
        } else {
            WriteTextItem(m_oStream, Type(NumberingType::TextLiteral), text.substr(i, 1));
        }
        WriteItemEnd(piece);
    }
    m_oProperties.WriteItemEnd(at);
}

} // namespace Document
} // namespace NSEditorBinary
