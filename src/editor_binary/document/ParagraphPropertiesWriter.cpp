#include "editor_binary/document/ParagraphPropertiesWriter.h"

#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/SectionPropertiesWriter.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/ParagraphProperty.h"

#include <cmath>

namespace NSEditorBinary {
namespace Document {

using OOX::Logic::CParagraphProperty;

namespace {

template <class T> constexpr uint8_t Type(T type)
{
    return static_cast<uint8_t>(type);
}

// Height of a single line: 240 twips in millimetres.
constexpr double kSingleLineMm = 4.2333333333333325;

} // namespace

uint8_t JcCode(SimpleTypes::EJc jc)
{
    switch (jc) {
    case SimpleTypes::jcBoth:
    case SimpleTypes::jcDistribute:
    case SimpleTypes::jcThaiDistribute:
        return 3;
    case SimpleTypes::jcCenter:
        return 2;
    case SimpleTypes::jcEnd:
    case SimpleTypes::jcRight:
        return 0;
    default:
        return 1;
    }
}

namespace {

uint8_t TabCode(SimpleTypes::ETabJc jc)
{
    switch (jc) {
    case SimpleTypes::tabjcCenter:
        return 2;
    case SimpleTypes::tabjcClear:
        return 3;
    case SimpleTypes::tabjcEnd:
    case SimpleTypes::tabjcRight:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void CParagraphPropertiesWriter::WriteSpacing(const ComplexTypes::Word::CSpacing& spacing)
{
    CPropertyWriter& w = m_oWriter;
    if (spacing.m_oLine.IsInit()) {
        double line = PointsToMm(spacing.m_oLine->ToPoints());
        SimpleTypes::ELineSpacingRule rule =
            spacing.m_oLineRule.IsInit() ? spacing.m_oLineRule->GetValue() : SimpleTypes::linespacingruleAuto;
        // A negative line is an exact height.
        if (line < 0) {
            line = -line;
            rule = SimpleTypes::linespacingruleExact;
        }
        w.WriteMmProperty(Type(ParagraphPropertyType::SpacingLine),
                          rule == SimpleTypes::linespacingruleAuto ? line / kSingleLineMm : line);
        w.WriteByteProperty(Type(ParagraphPropertyType::SpacingLineRule), static_cast<uint8_t>(rule));
    }
    if (spacing.m_oBeforeAutospacing.IsInit())
        w.WriteBoolProperty(Type(ParagraphPropertyType::SpacingBeforeAuto),
                            spacing.m_oBeforeAutospacing->ToBool());
    if (spacing.m_oBefore.IsInit())
        w.WriteMmProperty(Type(ParagraphPropertyType::SpacingBefore),
                          PointsToMm(spacing.m_oBefore->ToPoints()));
    if (spacing.m_oAfterAutospacing.IsInit())
        w.WriteBoolProperty(Type(ParagraphPropertyType::SpacingAfterAuto),
                            spacing.m_oAfterAutospacing->ToBool());
    if (spacing.m_oAfter.IsInit())
        w.WriteMmProperty(Type(ParagraphPropertyType::SpacingAfter),
                          PointsToMm(spacing.m_oAfter->ToPoints()));
}

void CParagraphPropertiesWriter::WriteFrame(const ComplexTypes::Word::CFramePr& f)
{
    CPropertyWriter& w = m_oWriter;
    const auto code = [&w](FramePrType type, const auto& member) {
        if (member.IsInit())
            w.WriteByteProperty(Type(type), static_cast<uint8_t>(member->GetValue()));
    };
    const auto twips = [&w](FramePrType type, const auto& member) {
        if (member.IsInit())
            w.WriteLongProperty(Type(type), static_cast<int32_t>(member->ToPoints() * 20));
    };
    code(FramePrType::DropCap, f.m_oDropCap);
    twips(FramePrType::H, f.m_oH);
    code(FramePrType::HAnchor, f.m_oHAnchor);
    code(FramePrType::HRule, f.m_oHRule);
    twips(FramePrType::HSpace, f.m_oHSpace);
    if (f.m_oLines.IsInit())
        w.WriteLongProperty(Type(FramePrType::Lines), f.m_oLines->GetValue());
    code(FramePrType::VAnchor, f.m_oVAnchor);
    twips(FramePrType::VSpace, f.m_oVSpace);
    twips(FramePrType::W, f.m_oW);
    code(FramePrType::Wrap, f.m_oWrap);
    twips(FramePrType::X, f.m_oX);
    code(FramePrType::XAlign, f.m_oXAlign);
    twips(FramePrType::Y, f.m_oY);
    code(FramePrType::YAlign, f.m_oYAlign);
}

void CParagraphPropertiesWriter::Write(const CParagraphProperty& p)
{
    CPropertyWriter& w = m_oWriter;
    const auto onOff = [&w](ParagraphPropertyType type, const auto& member) {
        if (member.IsInit())
            w.WriteBoolProperty(Type(type), member->m_oVal.ToBool());
    };
    if (p.m_oPStyle.IsInit() && p.m_oPStyle->m_oVal.IsInit())
        w.WriteStringProperty(Type(ParagraphPropertyType::PStyle), *p.m_oPStyle->m_oVal);
    if (p.m_oNumPr.IsInit() &&
        (p.m_oNumPr->m_oIlvl.IsInit() || p.m_oNumPr->m_oNumID.IsInit() || p.m_oNumPr->m_oIns.IsInit())) {
        const auto& numPr = *p.m_oNumPr;
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::NumPr));
        if (numPr.m_oNumID.IsInit() && numPr.m_oNumID->m_oVal.IsInit())
            w.WriteLongProperty(Type(ParagraphPropertyType::NumId), numPr.m_oNumID->m_oVal->GetValue());
        if (numPr.m_oIlvl.IsInit() && numPr.m_oIlvl->m_oVal.IsInit())
            w.WriteLongProperty(Type(ParagraphPropertyType::NumLvl), numPr.m_oIlvl->m_oVal->GetValue());
        if (numPr.m_oIns.IsInit()) {
            const int32_t ins = w.WriteVariableStart(Type(ParagraphPropertyType::NumPrIns));
            WriteRevisionItems(w.Stream(), *numPr.m_oIns);
            w.WriteItemEnd(ins);
        }
        w.WriteItemEnd(at);
    }
    onOff(ParagraphPropertyType::ContextualSpacing, p.m_oContextualSpacing);
    if (p.m_oInd.IsInit()) {
        const auto& ind = *p.m_oInd;
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::Ind));
        if (ind.m_oStart.IsInit())
            w.WriteMmProperty(Type(ParagraphPropertyType::IndLeft), PointsToMm(ind.m_oStart->ToPoints()));
        if (ind.m_oEnd.IsInit())
            w.WriteMmProperty(Type(ParagraphPropertyType::IndRight), PointsToMm(ind.m_oEnd->ToPoints()));
        if (ind.m_oFirstLine.IsInit())
            w.WriteMmProperty(Type(ParagraphPropertyType::IndFirstLine),
                              PointsToMm(ind.m_oFirstLine->ToPoints()));
        else if (ind.m_oHanging.IsInit())
            w.WriteMmProperty(Type(ParagraphPropertyType::IndFirstLine),
                              -PointsToMm(ind.m_oHanging->ToPoints()));
        w.WriteItemEnd(at);
    }
    if (p.m_oJc.IsInit() && p.m_oJc->m_oVal.IsInit())
        w.WriteByteProperty(Type(ParagraphPropertyType::Jc), JcCode(p.m_oJc->m_oVal->GetValue()));
    onOff(ParagraphPropertyType::KeepLines, p.m_oKeepLines);
    onOff(ParagraphPropertyType::KeepNext, p.m_oKeepNext);
    onOff(ParagraphPropertyType::PageBreakBefore, p.m_oPageBreakBefore);
    if (p.m_oSpacing.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::Spacing));
        WriteSpacing(*p.m_oSpacing);
        w.WriteItemEnd(at);
    }
    if (p.m_oShd.IsInit())
        w.WriteShading(Type(ParagraphPropertyType::Shd), *p.m_oShd);
    onOff(ParagraphPropertyType::WidowControl, p.m_oWidowControl);
    if (p.m_oTabs.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::Tabs));
        for (const auto& tab : p.m_oTabs->m_arrTabs) {
            const int32_t stop = w.WriteVariableStart(Type(ParagraphPropertyType::Tab));
            if (tab.m_oVal.IsInit())
                w.WriteByteProperty(Type(ParagraphPropertyType::TabVal), TabCode(tab.m_oVal->GetValue()));
            if (tab.m_oPos.IsInit())
                w.WriteMmProperty(Type(ParagraphPropertyType::TabPos), PointsToMm(tab.m_oPos->ToPoints()));
            w.WriteItemEnd(stop);
        }
        w.WriteItemEnd(at);
    }
    if (p.m_oPBdr.IsInit()) {
        const auto& borders = *p.m_oPBdr;
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::PBdr));
        w.WriteOptionalBorder(Type(ParagraphBorderSide::Left), borders.m_oLeft);
        w.WriteOptionalBorder(Type(ParagraphBorderSide::Top), borders.m_oTop);
        w.WriteOptionalBorder(Type(ParagraphBorderSide::Right), borders.m_oRight);
        w.WriteOptionalBorder(Type(ParagraphBorderSide::Bottom), borders.m_oBottom);
        w.WriteOptionalBorder(Type(ParagraphBorderSide::Between), borders.m_oBetween);
        w.WriteItemEnd(at);
    }
    if (p.m_oRPr.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::RPr));
        m_oRunWriter.Write(*p.m_oRPr);
        w.WriteItemEnd(at);
    }
    if (p.m_oFramePr.IsInit()) {
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::FramePr));
        WriteFrame(*p.m_oFramePr);
        w.WriteItemEnd(at);
    }
    if (p.m_oSectPr.IsInit() && m_pSections != nullptr) {
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::SectPr));
        m_pSections->Write(*p.m_oSectPr);
        w.WriteItemEnd(at);
    }
    if (p.m_oPPrChange.IsInit()) {
        const auto& change = *p.m_oPPrChange;
        const int32_t at = w.WriteVariableStart(Type(ParagraphPropertyType::PPrChange));
        WriteRevisionItems(w.Stream(), change.m_sAuthor, change.m_oDate, change.m_oId, change.m_sUserId);
        if (change.m_pProperties.IsInit()) {
            const int32_t inner = w.WriteItemStart(kParagraphChangeProperties);
            Write(*change.m_pProperties);
            w.WriteItemEnd(inner);
        }
        w.WriteItemEnd(at);
    }
}

} // namespace Document
} // namespace NSEditorBinary
