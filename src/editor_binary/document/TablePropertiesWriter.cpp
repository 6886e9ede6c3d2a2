#include "editor_binary/document/TablePropertiesWriter.h"

#include "common/NumberText.h"
#include "editor_binary/document/TableRecords.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/Table.h"

namespace NSEditorBinary {
namespace Document {

using namespace OOX::Logic;
using ComplexTypes::Word::CTblWidth;

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

double TwipsToMm(double twips)
{
    return PointsToMm(twips / 20.0);
}

// The alignment of a table or a row: center 2, end and right 0, others 1.
uint8_t JcCode(const ComplexTypes::Word::CJcTable& jc)
{
    switch (jc.m_oVal->GetValue()) {
    case SimpleTypes::jctableCenter:
        return 2;
    case SimpleTypes::jctableEnd:
    case SimpleTypes::jctableRight:
        return 0;
    default:
        return 1;
    }
}

// A length given in twips (not a percentage, not another type).
bool TwipsOf(const CTblWidth& width, double& twips)
{
    if (!width.m_oType.IsInit() || width.m_oType->GetValue() != SimpleTypes::tblwidthDxa ||
        !width.m_oW.IsInit() || width.m_oW->IsPercent())
        return false;
    twips = width.m_oW->GetValue();
    return true;
}

template <class Edges> void WriteMargins(CTablePropertiesWriter& writer, const Edges& edges)
{
    const std::pair<TableSide, const NSCommon::nullable<CTblWidth>*> sides[] = {
        {TableSide::Left, &edges.m_oStart},
        {TableSide::Top, &edges.m_oTop},
        {TableSide::Right, &edges.m_oEnd},
        {TableSide::Bottom, &edges.m_oBottom}};
    for (const auto& side : sides)
        if (side.second->IsInit())
            writer.WriteWidthItem(Type(side.first), **side.second);
}

template <class Edges> void WriteBorders(CPropertyWriter& writer, const Edges& edges)
{
    writer.WriteOptionalBorder(Type(TableSide::Left), edges.m_oStart);
    writer.WriteOptionalBorder(Type(TableSide::Top), edges.m_oTop);
    writer.WriteOptionalBorder(Type(TableSide::Right), edges.m_oEnd);
    writer.WriteOptionalBorder(Type(TableSide::Bottom), edges.m_oBottom);
    writer.WriteOptionalBorder(Type(TableSide::InsideV), edges.m_oInsideV);
    writer.WriteOptionalBorder(Type(TableSide::InsideH), edges.m_oInsideH);
}

template <class Change> void WriteChangeItems(CPropertyWriter& writer, const Change& change)
{
    WriteRevisionItems(writer.Stream(), change.m_sAuthor, change.m_oDate, change.m_oId, change.m_sUserId);
}

// A tracked insertion or deletion of a row or cell: its revision items.
void WriteMark(CPropertyWriter& writer, uint8_t type,
               const NSCommon::nullable<ComplexTypes::Word::CTrackChange>& change)
{
    if (!change.IsInit())
        return;
    const int32_t at = writer.WriteVariableStart(type);
    WriteRevisionItems(writer.Stream(), *change);
    writer.WriteItemEnd(at);
}

// A property change: its revision items, then the former properties as the
// item former, written by writeFormer.
template <class Change, class WriteFormer>
void WriteChangeBody(CPropertyWriter& writer, const Change& change, uint8_t former, WriteFormer&& writeFormer)
{
    WriteChangeItems(writer, change);
    if (!change.m_pProperties.IsInit())
        return;
    const int32_t at = writer.WriteItemStart(former);
    writeFormer(*change.m_pProperties);
    writer.WriteItemEnd(at);
}

template <class Member> bool OnOff(const Member& member)
{
    return member->m_oVal.ToBool();
}

} // namespace

void CTablePropertiesWriter::WriteWidthMembers(const CTblWidth& width)
{
    m_oWriter.WriteByteProperty(Type(WidthType::Type), static_cast<uint8_t>(width.m_oType->GetValue()));
    // A percentage given with its sign is stored in fiftieths of a percent.
    const double value = width.m_oW->IsPercent() ? width.m_oW->GetValue() * 50 : width.m_oW->GetValue();
    m_oWriter.WriteLongProperty(Type(WidthType::Value), NSCommon::ClampToInt32(value));
}

void CTablePropertiesWriter::WriteWidthItem(uint8_t type, const CTblWidth& width)
{
    if (!width.m_oType.IsInit() || !width.m_oW.IsInit())
        return;
    const int32_t at = m_oWriter.WriteItemStart(type);
    WriteWidthMembers(width);
    m_oWriter.WriteItemEnd(at);
}

void CTablePropertiesWriter::WriteWidthProperty(uint8_t type, const CTblWidth& width)
{
    if (!width.m_oType.IsInit() || !width.m_oW.IsInit())
        return;
    const int32_t at = m_oWriter.WriteVariableStart(type);
    WriteWidthMembers(width);
    m_oWriter.WriteItemEnd(at);
}

void CTablePropertiesWriter::WriteTblPr(const CTableProperty& p)
{
    CPropertyWriter& w = m_oWriter;
    CBinaryStreamWriter& stream = w.Stream();
    const auto item = [&w](TblPrType type) { return w.WriteItemStart(Type(type)); };
    if (p.m_oTblStyleRowBandSize.IsInit() && p.m_oTblStyleRowBandSize->m_oVal.IsInit()) {
        const int32_t at = item(TblPrType::RowBandSize);
        stream.WriteLONG(p.m_oTblStyleRowBandSize->m_oVal->GetValue());
        w.WriteItemEnd(at);
    }
    if (p.m_oTblStyleColBandSize.IsInit() && p.m_oTblStyleColBandSize->m_oVal.IsInit()) {
        const int32_t at = item(TblPrType::ColBandSize);
        stream.WriteLONG(p.m_oTblStyleColBandSize->m_oVal->GetValue());
        w.WriteItemEnd(at);
    }
    if (p.m_oJc.IsInit() && p.m_oJc->m_oVal.IsInit()) {
        const int32_t at = item(TblPrType::Jc);
        stream.WriteBYTE(JcCode(*p.m_oJc));
        w.WriteItemEnd(at);
    }
    double twips = 0;
    if (p.m_oTblInd.IsInit() && TwipsOf(*p.m_oTblInd, twips)) {
        const int32_t at = item(TblPrType::Ind);
        stream.WriteDouble(TwipsToMm(twips));
        w.WriteItemEnd(at);
    }
    if (p.m_oTblW.IsInit())
        WriteWidthItem(Type(TblPrType::Width), *p.m_oTblW);
    if (p.m_oTblCellMar.IsInit()) {
        const int32_t at = item(TblPrType::CellMargins);
        WriteMargins(*this, *p.m_oTblCellMar);
        w.WriteItemEnd(at);
    }
    if (p.m_oTblBorders.IsInit()) {
        const int32_t at = item(TblPrType::Borders);
        WriteBorders(w, *p.m_oTblBorders);
        w.WriteItemEnd(at);
    }
    if (p.m_oShade.IsInit()) {
        const int32_t at = item(TblPrType::Shd);
        w.WriteShadingMembers(*p.m_oShade);
        w.WriteItemEnd(at);
    }
    if (p.m_oTblStyle.IsInit() && p.m_oTblStyle->m_oVal.IsInit())
        WriteTextItem(stream, Type(TblPrType::Style), *p.m_oTblStyle->m_oVal);
    if (p.m_oTblLook.IsInit()) {
        const int32_t at = item(TblPrType::Look);
        stream.WriteLONG(p.m_oTblLook->GetValue());
        w.WriteItemEnd(at);
    }
    if (p.m_oTblLayout.IsInit() && p.m_oTblLayout->m_oType.IsInit()) {
        const int32_t at = item(TblPrType::Layout);
        stream.WriteBYTE(static_cast<uint8_t>(p.m_oTblLayout->m_oType->GetValue()));
        w.WriteItemEnd(at);
    }
    if (p.m_oTblpPr.IsInit()) {
        const auto& f = *p.m_oTblpPr;
        const int32_t at = item(TblPrType::FloatingPosition);
        const auto code = [&w](FloatingPositionType type, const auto& member) {
            if (member.IsInit())
                w.WriteByteProperty(Type(type), static_cast<uint8_t>(member->GetValue()));
        };
        const auto length = [&w](uint8_t type, const auto& member) {
            if (member.IsInit())
                w.WriteMmProperty(type, PointsToMm(member->ToPoints()));
        };
        code(FloatingPositionType::HorzAnchor, f.m_oHorzAnchor);
        length(Type(FloatingPositionType::X), f.m_oTblpX);
        code(FloatingPositionType::XSpec, f.m_oTblpXSpec);
        code(FloatingPositionType::VertAnchor, f.m_oVertAnchor);
        length(Type(FloatingPositionType::Y), f.m_oTblpY);
        code(FloatingPositionType::YSpec, f.m_oTblpYSpec);
        if (f.m_oLeftFromText.IsInit() || f.m_oTopFromText.IsInit() || f.m_oRightFromText.IsInit() ||
            f.m_oBottomFromText.IsInit()) {
            const int32_t distances = w.WriteVariableStart(Type(FloatingPositionType::Distances));
            length(Type(TableSide::Left), f.m_oLeftFromText);
            length(Type(TableSide::Top), f.m_oTopFromText);
            length(Type(TableSide::Right), f.m_oRightFromText);
            length(Type(TableSide::Bottom), f.m_oBottomFromText);
            w.WriteItemEnd(distances);
        }
        w.WriteItemEnd(at);
    }
    if (p.m_oTblPrChange.IsInit()) {
        const int32_t at = item(TblPrType::Change);
        WriteChangeBody(w, *p.m_oTblPrChange, kTableChangeProperties,
                        [this](const CTableProperty& former) { WriteTblPr(former); });
        w.WriteItemEnd(at);
    }
    if (p.m_oTblCellSpacing.IsInit() && TwipsOf(*p.m_oTblCellSpacing, twips)) {
        const int32_t at = item(TblPrType::CellSpacing);
        stream.WriteDouble(TwipsToMm(twips) * 2);
        w.WriteItemEnd(at);
    }
}

void CTablePropertiesWriter::WriteTrPr(const CTableRowProperties& p)
{
    CPropertyWriter& w = m_oWriter;
    if (p.m_oCantSplit.IsInit())
        w.WriteBoolProperty(Type(TrPrType::CantSplit), OnOff(p.m_oCantSplit));
    const auto gridBeforeAfter = [&](TrPrType type, GridBeforeAfterType countType,
                                     GridBeforeAfterType widthType,
                                     const NSCommon::nullable<ComplexTypes::Word::CDecimalNumber>& count,
                                     const NSCommon::nullable<CTblWidth>& width) {
        if (!count.IsInit() && !width.IsInit())
            return;
        const int32_t at = w.WriteVariableStart(Type(type));
        if (count.IsInit() && count->m_oVal.IsInit())
            w.WriteLongProperty(Type(countType), count->m_oVal->GetValue());
        if (width.IsInit())
            WriteWidthProperty(Type(widthType), *width);
        w.WriteItemEnd(at);
    };
    gridBeforeAfter(TrPrType::GridAfter, GridBeforeAfterType::AfterCount, GridBeforeAfterType::AfterWidth,
                    p.m_oGridAfter, p.m_oWAfter);
    gridBeforeAfter(TrPrType::GridBefore, GridBeforeAfterType::BeforeCount, GridBeforeAfterType::BeforeWidth,
                    p.m_oGridBefore, p.m_oWBefore);
    if (p.m_oJc.IsInit() && p.m_oJc->m_oVal.IsInit())
        w.WriteByteProperty(Type(TrPrType::Jc), JcCode(*p.m_oJc));
    double twips = 0;
    if (p.m_oTblCellSpacing.IsInit() && TwipsOf(*p.m_oTblCellSpacing, twips))
        w.WriteMmProperty(Type(TrPrType::CellSpacing), TwipsToMm(twips) * 2);
    if (p.m_oTblHeight.IsInit() && p.m_oTblHeight->m_oVal.IsInit()) {
        const auto& height = *p.m_oTblHeight;
        const int32_t at = w.WriteVariableStart(Type(TrPrType::Height));
        const bool automatic =
            height.m_oHRule.IsInit() && height.m_oHRule->GetValue() == SimpleTypes::heightruleAuto;
        w.WriteByteProperty(Type(RowHeightType::Rule), automatic ? 1 : 0);
        w.WriteMmProperty(Type(RowHeightType::Value), PointsToMm(height.m_oVal->ToPoints()));
        w.WriteItemEnd(at);
    }
    if (p.m_oTblHeader.IsInit())
        w.WriteBoolProperty(Type(TrPrType::TblHeader), OnOff(p.m_oTblHeader));
    WriteMark(w, Type(TrPrType::Del), p.m_oDel);
    WriteMark(w, Type(TrPrType::Ins), p.m_oIns);
    if (p.m_oTrPrChange.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(TrPrType::Change));
        WriteChangeBody(w, *p.m_oTrPrChange, kRowChangeProperties,
                        [this](const CTableRowProperties& former) { WriteTrPr(former); });
        w.WriteItemEnd(at);
    }
}

void CTablePropertiesWriter::WriteTcPr(const CTableCellProperties& p)
{
    CPropertyWriter& w = m_oWriter;
    if (p.m_oGridSpan.IsInit() && p.m_oGridSpan->m_oVal.IsInit())
        w.WriteLongProperty(Type(TcPrType::GridSpan), p.m_oGridSpan->m_oVal->GetValue());
    if (p.m_oShd.IsInit())
        w.WriteShading(Type(TcPrType::Shd), *p.m_oShd);
    if (p.m_oTcBorders.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(TcPrType::Borders));
        WriteBorders(w, *p.m_oTcBorders);
        w.WriteItemEnd(at);
    }
    if (p.m_oTcMar.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(TcPrType::Margins));
        WriteMargins(*this, *p.m_oTcMar);
        w.WriteItemEnd(at);
    }
    if (p.m_oTcW.IsInit())
        WriteWidthProperty(Type(TcPrType::Width), *p.m_oTcW);
    if (p.m_oVAlign.IsInit() && p.m_oVAlign->m_oVal.IsInit()) {
        const SimpleTypes::EVerticalJc align = p.m_oVAlign->m_oVal->GetValue();
        w.WriteByteProperty(Type(TcPrType::VAlign), align == SimpleTypes::verticaljcCenter   ? 1
                                                    : align == SimpleTypes::verticaljcBottom ? 2
                                                                                             : 0);
    }
    if (p.m_oVMerge.IsInit()) {
        const bool restart =
            p.m_oVMerge->m_oVal.IsInit() && p.m_oVMerge->m_oVal->GetValue() == SimpleTypes::mergeRestart;
        w.WriteByteProperty(Type(TcPrType::VMerge), restart ? 1 : 2);
    }
    WriteMark(w, Type(TcPrType::CellDel), p.m_oCellDel);
    WriteMark(w, Type(TcPrType::CellIns), p.m_oCellIns);
    if (p.m_oCellMerge.IsInit()) {
        const auto& merge = *p.m_oCellMerge;
        const int32_t at = w.WriteVariableStart(Type(TcPrType::CellMerge));
        WriteChangeItems(w, merge);
        if (merge.m_oVMerge.IsInit())
            WriteLongItem(w.Stream(), RevisionItemType::VMerge, merge.m_oVMerge->GetValue());
        if (merge.m_oVMergeOrig.IsInit())
            WriteLongItem(w.Stream(), RevisionItemType::VMergeOrig, merge.m_oVMergeOrig->GetValue());
        w.WriteItemEnd(at);
    }
    if (p.m_oTcPrChange.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(TcPrType::Change));
        WriteChangeBody(w, *p.m_oTcPrChange, kCellChangeProperties,
                        [this](const CTableCellProperties& former) { WriteTcPr(former); });
        w.WriteItemEnd(at);
    }
    if (p.m_oTextDirection.IsInit() && p.m_oTextDirection->m_oVal.IsInit())
        w.WriteByteProperty(Type(TcPrType::TextDirection),
                            static_cast<uint8_t>(p.m_oTextDirection->m_oVal->GetValue()));
    if (p.m_oHideMark.IsInit())
        w.WriteBoolProperty(Type(TcPrType::HideMark), OnOff(p.m_oHideMark));
    if (p.m_oNoWrap.IsInit())
        w.WriteBoolProperty(Type(TcPrType::NoWrap), OnOff(p.m_oNoWrap));
    if (p.m_oTcFitText.IsInit())
        w.WriteBoolProperty(Type(TcPrType::FitText), OnOff(p.m_oTcFitText));
}

void CTablePropertiesWriter::WriteGrid(const CTblGrid& grid)
{
    CPropertyWriter& w = m_oWriter;
    for (const auto& column : grid.m_arrGridCol)
        w.WriteMmProperty(Type(GridType::Column),
                          column.m_oW.IsInit() ? PointsToMm(column.m_oW->ToPoints()) : 0);
    if (grid.m_oTblGridChange.IsInit()) {
        const auto& change = *grid.m_oTblGridChange;
        const int32_t at = w.WriteVariableStart(Type(GridType::Change));
        if (change.m_oId.IsInit())
            WriteLongItem(w.Stream(), RevisionItemType::Id, change.m_oId->GetValue());
        if (change.m_oTblGrid.IsInit()) {
            const int32_t former = w.WriteItemStart(kGridChangeFormer);
            WriteGrid(*change.m_oTblGrid);
            w.WriteItemEnd(former);
        }
        w.WriteItemEnd(at);
    }
}

} // namespace Document
} // namespace NSEditorBinary
