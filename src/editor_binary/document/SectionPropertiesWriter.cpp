#include "editor_binary/document/SectionPropertiesWriter.h"

#include "editor_binary/document/DocumentContentWriter.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/FileType.h"
#include "ooxml/package/Rels.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/SectPr.h"

namespace NSEditorBinary {
namespace Document {

using OOX::Logic::CSectionProperty;

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

// An A4 portrait page with the margins a new document has, in millimetres.
constexpr double kPageWidth = 210, kPageHeight = 297;
constexpr double kMarginLeft = 30, kMarginTop = 20, kMarginRight = 15, kMarginBottom = 20;
constexpr double kHeaderDistance = 12.5, kFooterDistance = 12.5;

template <class Measure> double MmOr(const NSCommon::nullable<Measure>& measure, double fallback)
{
    return measure.IsInit() ? PointsToMm(measure->ToPoints()) : fallback;
}

void WriteByteItem(CBinaryItemWriter& w, uint8_t type, uint8_t value)
{
    const int32_t at = w.WriteItemStart(type);
    w.Stream().WriteBYTE(value);
    w.WriteItemEnd(at);
}

template <class Side> void WritePageBorder(CPropertyWriter& w, PageBordersType type, const Side& side)
{
    const int32_t at = w.WriteItemStart(Type(type));
    w.WriteColor(Type(PageBorderType::Color), side.m_oColor);
    w.WriteThemeColor(Type(PageBorderType::ColorTheme), side.m_oThemeColor, side.m_oThemeTint,
                      side.m_oThemeShade, side.m_oColor);
    if (side.m_oSpace.IsInit())
        w.WriteLongProperty(Type(PageBorderType::Space), static_cast<int32_t>(side.m_oSpace->GetValue()));
    if (side.m_oSz.IsInit())
        w.WriteLongProperty(Type(PageBorderType::Size), static_cast<int32_t>(side.m_oSz->GetValue()));
    if (side.m_oVal.IsInit())
        w.WriteLongProperty(Type(PageBorderType::Value), static_cast<int32_t>(side.m_oVal->GetValue()));
    if (side.m_oFrame.IsInit())
        w.WriteBoolProperty(Type(PageBorderType::Frame), side.m_oFrame->ToBool());
    if (side.m_oShadow.IsInit())
        w.WriteBoolProperty(Type(PageBorderType::Shadow), side.m_oShadow->ToBool());
    w.WriteItemEnd(at);
}

template <class Side>
void WriteOptionalPageBorder(CPropertyWriter& w, PageBordersType type, const NSCommon::nullable<Side>& side)
{
    if (side.IsInit())
        WritePageBorder(w, type, *side);
}

} // namespace

void CSectionPropertiesWriter::Write(const CSectionProperty& s)
{
    CPropertyWriter& w = m_oWriter;

    int32_t at = w.WriteItemStart(Type(SectionItemType::PageSize));
    const auto* size = s.m_oPgSz.IsInit() ? &*s.m_oPgSz : nullptr;
    w.WriteMmProperty(Type(PageSizeType::Width), size ? MmOr(size->m_oW, kPageWidth) : kPageWidth);
    w.WriteMmProperty(Type(PageSizeType::Height), size ? MmOr(size->m_oH, kPageHeight) : kPageHeight);
    w.WriteBoolProperty(Type(PageSizeType::Orientation),
                        size && size->m_oOrient.IsInit() &&
                            size->m_oOrient->GetValue() == SimpleTypes::pageorientationLandscape);
    w.WriteItemEnd(at);

    // The margins count whether or not the page has a size: a section that
    // only sets margins keeps them.
    at = w.WriteItemStart(Type(SectionItemType::PageMargins));
    const auto margin = [&](PageMarginType type, const auto& member, double fallback) {
        w.WriteMmProperty(Type(type), MmOr(member, fallback));
    };
    const ComplexTypes::Word::CPageMar none;
    const ComplexTypes::Word::CPageMar& m = s.m_oPgMar.IsInit() ? *s.m_oPgMar : none;
    margin(PageMarginType::Left, m.m_oLeft, kMarginLeft);
    margin(PageMarginType::Top, m.m_oTop, kMarginTop);
    margin(PageMarginType::Right, m.m_oRight, kMarginRight);
    margin(PageMarginType::Bottom, m.m_oBottom, kMarginBottom);
    margin(PageMarginType::Header, m.m_oHeader, kHeaderDistance);
    margin(PageMarginType::Footer, m.m_oFooter, kFooterDistance);
    w.WriteItemEnd(at);

    at = w.WriteItemStart(Type(SectionItemType::Settings));
    w.WriteBoolProperty(Type(SectionSettingType::TitlePage),
                        s.m_oTitlePg.IsInit() && s.m_oTitlePg->m_oVal.ToBool());
    w.WriteBoolProperty(Type(SectionSettingType::EvenAndOddHeaders), m_bEvenAndOddHeaders);
    if (s.m_oType.IsInit() && s.m_oType->m_oVal.IsInit())
        w.WriteByteProperty(Type(SectionSettingType::Type),
                            static_cast<uint8_t>(s.m_oType->m_oVal->GetValue()));
    w.WriteItemEnd(at);

    if (m_pHeadersFooters != nullptr) {
        for (const bool headers : {true, false}) {
            const auto& references = headers ? s.m_oHeaderReferences : s.m_oFooterReferences;
            if (references.empty())
                continue;
            at = w.WriteItemStart(
                Type(headers ? SectionItemType::HeaderReferences : SectionItemType::FooterReferences));
            m_pHeadersFooters->AddReferences(references, headers);
            w.WriteItemEnd(at);
        }
    }

    if (s.m_oPgNumType.IsInit()) {
        at = w.WriteItemStart(Type(SectionItemType::PageNumbering));
        if (s.m_oPgNumType->m_oStart.IsInit())
            WriteLongItem(w.Stream(), 0, s.m_oPgNumType->m_oStart->GetValue());
        w.WriteItemEnd(at);
    }

    if (s.m_oSectPrChange.IsInit()) {
        const auto& change = *s.m_oSectPrChange;
        at = w.WriteItemStart(Type(SectionItemType::Revision));
        WriteRevisionItems(w.Stream(), change.m_sAuthor, change.m_oDate, change.m_oId, change.m_sUserId);
        if (change.m_pProperties.IsInit()) {
            const int32_t inner = w.WriteItemStart(kSectionChangeProperties);
            Write(*change.m_pProperties);
            w.WriteItemEnd(inner);
        }
        w.WriteItemEnd(at);
    }

    if (s.m_oCols.IsInit()) {
        const auto& cols = *s.m_oCols;
        at = w.WriteItemStart(Type(SectionItemType::Columns));
        if (cols.m_oEqualWidth.IsInit())
            WriteByteItem(w, Type(ColumnsType::EqualWidth), cols.m_oEqualWidth->ToBool());
        if (cols.m_oNum.IsInit())
            WriteLongItem(w.Stream(), Type(ColumnsType::Num), cols.m_oNum->GetValue());
        if (cols.m_oSep.IsInit())
            WriteByteItem(w, Type(ColumnsType::Sep), cols.m_oSep->ToBool());
        if (cols.m_oSpace.IsInit())
            WriteLongItem(w.Stream(), Type(ColumnsType::Space), cols.m_oSpace->ToTwips());
        for (const auto& col : cols.m_oColumns) {
            const int32_t column = w.WriteItemStart(Type(ColumnsType::Column));
            if (col.m_oSpace.IsInit())
                WriteLongItem(w.Stream(), Type(ColumnsType::ColumnSpace), col.m_oSpace->ToTwips());
            if (col.m_oW.IsInit())
                WriteLongItem(w.Stream(), Type(ColumnsType::ColumnWidth), col.m_oW->ToTwips());
            w.WriteItemEnd(column);
        }
        w.WriteItemEnd(at);
    }

    if (s.m_oPgBorders.IsInit()) {
        const auto& borders = *s.m_oPgBorders;
        at = w.WriteItemStart(Type(SectionItemType::PageBorders));
        if (borders.m_oDisplay.IsInit())
            WriteByteItem(w, Type(PageBordersType::Display),
                          static_cast<uint8_t>(borders.m_oDisplay->GetValue()));
        if (borders.m_oOffsetFrom.IsInit())
            WriteByteItem(w, Type(PageBordersType::OffsetFrom),
                          static_cast<uint8_t>(borders.m_oOffsetFrom->GetValue()));
        if (borders.m_oZOrder.IsInit())
            WriteByteItem(w, Type(PageBordersType::ZOrder),
                          static_cast<uint8_t>(borders.m_oZOrder->GetValue()));
        WriteOptionalPageBorder(w, PageBordersType::Bottom, borders.m_oBottom);
        WriteOptionalPageBorder(w, PageBordersType::Left, borders.m_oLeft);
        WriteOptionalPageBorder(w, PageBordersType::Right, borders.m_oRight);
        WriteOptionalPageBorder(w, PageBordersType::Top, borders.m_oTop);
        w.WriteItemEnd(at);
    }
}

void CHeaderFooterWriter::AddReferences(const std::vector<ComplexTypes::Word::CHdrFtrRef>& references,
                                        bool headers)
{
    for (const auto& reference : references) {
        if (!reference.m_oType.IsInit() || !reference.m_oId.IsInit() || m_pDocument == nullptr)
            continue;
        const auto found = m_pDocument->Find(OOX::RId(reference.m_oId->GetValue()));
        const auto* part = dynamic_cast<const OOX::Word::CHdrFtr*>(found.GetPointer());
        if (part == nullptr)
            continue;
        std::vector<Entry>& list = headers ? m_arrHeaders : m_arrFooters;
        const auto index = static_cast<int32_t>(list.size());
        list.push_back({part, static_cast<int>(reference.m_oType->GetValue())});
        WriteLongItem(m_oStream, Type(SectionItemType::ReferenceIndex), index);
    }
}

void CHeaderFooterWriter::WriteList(const std::vector<Entry>& entries, const std::set<int32_t>* skipped)
{
    for (const Entry& entry : entries) {
        const HdrFtrType kind = entry.kind == SimpleTypes::hdrftrFirst  ? HdrFtrType::First
                                : entry.kind == SimpleTypes::hdrftrEven ? HdrFtrType::Even
                                                                        : HdrFtrType::Default;
        const int32_t at = WriteItemStart(Type(kind));
        const int32_t content = WriteItemStart(Type(HdrFtrType::Content));
        // A story of its own: its hyperlinks resolve in the part, and section
        // properties inside it are not written.
        CDocumentContentWriter writer(m_oStream, entry.part);
        writer.SetSkippedComments(skipped);
        writer.WriteDocumentContent(entry.part->m_arrItems);
        if (m_oStatus.ok() && !writer.GetStatus().ok())
            m_oStatus = writer.GetStatus();
        WriteItemEnd(content);
        WriteItemEnd(at);
    }
}

void CHeaderFooterWriter::Write(const std::set<int32_t>* skipped)
{
    if (!m_arrHeaders.empty()) {
        const int32_t at = WriteItemStart(Type(HdrFtrType::Headers));
        WriteList(m_arrHeaders, skipped);
        WriteItemEnd(at);
    }
    if (!m_arrFooters.empty()) {
        const int32_t at = WriteItemStart(Type(HdrFtrType::Footers));
        WriteList(m_arrFooters, skipped);
        WriteItemEnd(at);
    }
}

} // namespace Document
} // namespace NSEditorBinary
