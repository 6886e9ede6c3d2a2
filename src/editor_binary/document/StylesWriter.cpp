#include "editor_binary/document/StylesWriter.h"

#include "editor_binary/document/StylesRecords.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/Styles.h"

namespace NSEditorBinary {
namespace Document {

namespace {

template <class T> constexpr uint8_t Type(T type)
{
    return static_cast<uint8_t>(type);
}

void WriteByteItem(CBinaryItemWriter& writer, uint8_t type, uint8_t value)
{
    const int32_t at = writer.WriteItemStart(type);
    writer.Stream().WriteBYTE(value);
    writer.WriteItemEnd(at);
}

// A flag is on only when the model says exactly true.
void WriteFlagItem(CBinaryItemWriter& writer, StyleType type,
                   const NSCommon::nullable<ComplexTypes::Word::COnOff2>& flag)
{
    if (flag.IsInit())
        WriteByteItem(writer, Type(type), flag->m_oVal.ToBool() ? 1 : 0);
}

void WriteStringItem(CBinaryItemWriter& writer, StyleType type,
                     const NSCommon::nullable<ComplexTypes::Word::CString_>& value)
{
    if (value.IsInit() && value->m_oVal.IsInit())
        WriteTextItem(writer.Stream(), Type(type), *value->m_oVal);
}

// An item whose body is what body writes; nothing when it writes nothing,
// which reads back the same, so a converted document converts to the same
// binary.
template <class Body> void WriteItemIfAny(CBinaryItemWriter& writer, uint8_t type, Body&& body)
{
    const int32_t start = writer.Stream().GetPosition();
    const int32_t at = writer.WriteItemStart(type);
    const int32_t content = writer.Stream().GetPosition();
    body();
    if (writer.Stream().GetPosition() == content)
        writer.Stream().SetPosition(start);
    else
        writer.WriteItemEnd(at);
}

uint8_t KindCode(const NSCommon::nullable<SimpleTypes::CStyleType>& type)
{
    switch (type->GetValue()) {
    case SimpleTypes::styletypeCharacter:
        return Type(StyleKind::Character);
    case SimpleTypes::styletypeNumbering:
        return Type(StyleKind::Numbering);
    case SimpleTypes::styletypeTable:
        return Type(StyleKind::Table);
    default:
        return Type(StyleKind::Paragraph);
    }
}

} // namespace

void CStylesWriter::WriteTableSets(const NSCommon::nullable<OOX::Logic::CTableProperty>& table,
                                   const NSCommon::nullable<OOX::Logic::CTableRowProperties>& row,
                                   const NSCommon::nullable<OOX::Logic::CTableCellProperties>& cell,
                                   uint8_t tableType, uint8_t rowType, uint8_t cellType)
{
    if (table.IsInit())
        WriteItemIfAny(*this, tableType, [&] { m_oTableWriter.WriteTblPr(*table); });
    if (row.IsInit())
        WriteItemIfAny(*this, rowType, [&] { m_oTableWriter.WriteTrPr(*row); });
    if (cell.IsInit())
        WriteItemIfAny(*this, cellType, [&] { m_oTableWriter.WriteTcPr(*cell); });
}

void CStylesWriter::Write(const OOX::Word::CStyles& styles)
{
    m_arrNames.clear();
    m_lGeneratedNames = 0;
    for (const auto& style : styles.m_arrStyle)
        if (style->m_oName.IsInit() && style->m_oName->m_oVal.IsInit())
            m_arrNames.insert(*style->m_oName->m_oVal);

    if (styles.m_oDocDefaults.IsInit())
        WriteDefaults(styles);
    const int32_t list = WriteItemStart(Type(StyleTableType::Styles));
    for (const auto& style : styles.m_arrStyle)
        if (style->m_sStyleId.IsInit())
            WriteStyle(*style);
    WriteItemEnd(list);
}

void CStylesWriter::WriteDefaults(const OOX::Word::CStyles& styles)
{
    const OOX::CDocDefaults& defaults = *styles.m_oDocDefaults;
    // What the format assumes for a document without defaults: no space
    // around paragraphs, single lines, 10-point Times New Roman.
    OOX::Logic::CParagraphProperty paragraph;
    paragraph.m_oSpacing.Init();
    paragraph.m_oSpacing->m_oAfter = L"0";
    paragraph.m_oSpacing->m_oBefore = L"0";
    paragraph.m_oSpacing->m_oLine = L"240";
    paragraph.m_oSpacing->m_oLineRule = L"auto";
    if (defaults.m_oPPrDefault.IsInit() && defaults.m_oPPrDefault->m_oParPr.IsInit())
        paragraph = OOX::Logic::CParagraphProperty::Merge(paragraph, *defaults.m_oPPrDefault->m_oParPr);
    int32_t at = WriteItemStart(Type(StyleTableType::ParagraphDefaults));
    m_oParagraphWriter.Write(paragraph);
    WriteItemEnd(at);

    OOX::Logic::CRunProperty run;
    run.m_oRFonts.Init();
    run.m_oRFonts->m_sAscii = L"Times New Roman";
    run.m_oSz.Init();
    run.m_oSz->m_oVal = L"20";
    if (defaults.m_oRPrDefault.IsInit() && defaults.m_oRPrDefault->m_oRunPr.IsInit())
        run = OOX::Logic::CRunProperty::Merge(run, *defaults.m_oRPrDefault->m_oRunPr);
    at = WriteItemStart(Type(StyleTableType::RunDefaults));
    m_oParagraphWriter.RunWriter().Write(run);
    WriteItemEnd(at);
}

std::wstring CStylesWriter::GeneratedName()
{
    // The counter moves past names the part already uses.
    for (;;) {
        std::wstring name = L"StGen" + std::to_wstring(m_lGeneratedNames);
        if (m_lGeneratedNames < INT32_MAX)
            ++m_lGeneratedNames;
        if (m_arrNames.insert(name).second)
            return name;
    }
}

void CStylesWriter::WriteStyle(const OOX::CStyle& style)
{
    const int32_t at = WriteItemStart(kStyleItem);
    WriteTextItem(m_oStream, Type(StyleType::Id), *style.m_sStyleId);
    if (style.m_oName.IsInit() && style.m_oName->m_oVal.IsInit())
        WriteTextItem(m_oStream, Type(StyleType::Name), *style.m_oName->m_oVal);
    else
        WriteTextItem(m_oStream, Type(StyleType::Name), GeneratedName());
    if (style.m_oType.IsInit())
        WriteByteItem(*this, Type(StyleType::Kind), KindCode(style.m_oType));
    if (style.m_oDefault.IsInit())
        WriteByteItem(*this, Type(StyleType::Default), style.m_oDefault->ToBool() ? 1 : 0);
    WriteStringItem(*this, StyleType::BasedOn, style.m_oBasedOn);
    WriteStringItem(*this, StyleType::Next, style.m_oNext);
    WriteFlagItem(*this, StyleType::QFormat, style.m_oQFormat);
    if (style.m_oUiPriority.IsInit() && style.m_oUiPriority->m_oVal.IsInit())
        WriteLongItem(m_oStream, Type(StyleType::UiPriority), style.m_oUiPriority->m_oVal->GetValue());
    WriteFlagItem(*this, StyleType::Hidden, style.m_oHidden);
    WriteFlagItem(*this, StyleType::SemiHidden, style.m_oSemiHidden);
    WriteFlagItem(*this, StyleType::UnhideWhenUsed, style.m_oUnhideWhenUsed);
    if (style.m_oRunPr.IsInit())
        WriteItemIfAny(*this, Type(StyleType::RunProperties),
                       [&] { m_oParagraphWriter.RunWriter().Write(*style.m_oRunPr); });
    if (style.m_oParPr.IsInit())
        WriteItemIfAny(*this, Type(StyleType::ParagraphProperties),
                       [&] { m_oParagraphWriter.Write(*style.m_oParPr); });
    WriteTableSets(style.m_oTblPr, style.m_oTrPr, style.m_oTcPr, Type(StyleType::TableProperties),
                   Type(StyleType::RowProperties), Type(StyleType::CellProperties));
    WriteItemIfAny(*this, Type(StyleType::Conditions), [&] {
        for (const auto& condition : style.m_arrTblStylePr)
            if (condition.m_oType.IsInit())
                WriteCondition(condition);
    });
    WriteItemEnd(at);
}

void CStylesWriter::WriteCondition(const OOX::Logic::CTableStyleProperties& condition)
{
    const int32_t start = m_oStream.GetPosition();
    const int32_t at = WriteItemStart(kConditionItem);
    WriteByteItem(*this, Type(ConditionType::Kind), static_cast<uint8_t>(condition.m_oType->GetValue()));
    const int32_t content = m_oStream.GetPosition();
    if (condition.m_oRunProperties.IsInit())
        WriteItemIfAny(*this, Type(ConditionType::RunProperties),
                       [&] { m_oParagraphWriter.RunWriter().Write(*condition.m_oRunProperties); });
    if (condition.m_oParagraphProperties.IsInit())
        WriteItemIfAny(*this, Type(ConditionType::ParagraphProperties),
                       [&] { m_oParagraphWriter.Write(*condition.m_oParagraphProperties); });
    WriteTableSets(condition.m_oTableProperties, condition.m_oTableRowProperties,
                   condition.m_oTableCellProperties, Type(ConditionType::TableProperties),
                   Type(ConditionType::RowProperties), Type(ConditionType::CellProperties));
    // A condition that says nothing reads back as none.
    if (m_oStream.GetPosition() == content)
        m_oStream.SetPosition(start);
    else
        WriteItemEnd(at);
}

} // namespace Document
} // namespace NSEditorBinary
