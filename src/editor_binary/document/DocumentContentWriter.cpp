#include "editor_binary/document/DocumentContentWriter.h"

#include "common/WideString.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/MathWriter.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/drawing/ThemePart.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/PackageFile.h"
#include "ooxml/package/Rels.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Table.h"

namespace NSEditorBinary {
namespace Document {

using namespace OOX;
using namespace OOX::Logic;

namespace {

template <class T> constexpr uint8_t Type(T value)
{
    return static_cast<uint8_t>(value);
}

// Raw elements whose content needs a writer this build lacks, or that the
// format cannot carry; every other raw element is a mark without text.
bool IsRefusedRaw(const CRawElement& raw)
{
    for (const wchar_t* name :
         {L"drawing", L"pict", L"object", L"ruby", L"contentPart", L"tbl", L"oMath", L"oMathPara"})
        if (raw.m_oName.local == name)
            return true;
    return false;
}

// Marks that carry no text; the format has no records for them.
bool IsTextlessMark(EElementType type)
{
    switch (type) {
    case et_Logic_BookmarkStart:
    case et_Logic_BookmarkEnd:
    case et_Logic_ProofErr:
    case et_Logic_PermStart:
    case et_Logic_PermEnd:
    case et_Logic_MoveFromRangeStart:
    case et_Logic_MoveFromRangeEnd:
    case et_Logic_MoveToRangeStart:
    case et_Logic_MoveToRangeEnd:
    case et_Logic_CustomXmlDelRangeStart:
    case et_Logic_CustomXmlDelRangeEnd:
    case et_Logic_CustomXmlInsRangeStart:
    case et_Logic_CustomXmlInsRangeEnd:
    case et_Logic_CustomXmlMoveFromRangeStart:
    case et_Logic_CustomXmlMoveFromRangeEnd:
    case et_Logic_CustomXmlMoveToRangeStart:
    case et_Logic_CustomXmlMoveToRangeEnd:
        return true;
    default:
        return false;
    }
}

// Run content that shows nothing the format keeps: annotation and note marks
// inside notes, layout hints, positional tabs and the date parts of headers.
// The format has no notes, so a note reference in the body is left out like
// the notes themselves; refusing would turn away every document with one.
bool IsDroppedRunContent(EElementType type)
{
    switch (type) {
    case et_Logic_FootnoteReference:
    case et_Logic_EndnoteReference:
    case et_Logic_AnnotationRef:
    case et_Logic_FootnoteRef:
    case et_Logic_EndnoteRef:
    case et_Logic_LastRenderedPageBreak:
    case et_Logic_PTab:
    case et_Logic_DayLong:
    case et_Logic_DayShort:
    case et_Logic_MonthLong:
    case et_Logic_MonthShort:
    case et_Logic_YearLong:
    case et_Logic_YearShort:
        return true;
    default:
        return false;
    }
}

std::wstring NameOf(const WritingElement& element)
{
    if (element.getType() == et_Logic_RawElement) {
        const auto& raw = static_cast<const CRawElement&>(element);
        return raw.m_oName.local;
    }
    // The start of the element's own text: its qualified name.
    const std::wstring xml = element.toXML();
    const std::size_t end = xml.find_first_of(L" />", 1);
    return xml.substr(xml.empty() ? 0 : 1, end == std::wstring::npos ? 64 : end - 1);
}

} // namespace

const ElementList* WrappedContent(const WritingElement& element)
{
    switch (element.getType()) {
    case et_Logic_SmartTag:
        return &static_cast<const CSmartTag&>(element).items;
    case et_Logic_CustomXml:
        return &static_cast<const CCustomXml&>(element).items;
    case et_Logic_Dir:
        return &static_cast<const CDir&>(element).items;
    case et_Logic_Bdo:
        return &static_cast<const CBdo&>(element).items;
    case et_Logic_Sdt: {
        const auto& sdt = static_cast<const CSdt&>(element);
        return sdt.m_oSdtContent.IsInit() ? &sdt.m_oSdtContent->items : nullptr;
    }
    case et_Logic_AlternateContent:
        return static_cast<const CAlternateContent&>(element).SelectedContent();
    default:
        return nullptr;
    }
}

namespace {

bool IsWrapper(EElementType type)
{
    return type == et_Logic_SmartTag || type == et_Logic_CustomXml || type == et_Logic_Dir ||
           type == et_Logic_Bdo || type == et_Logic_Sdt || type == et_Logic_AlternateContent;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x00A0 || c == 0x3000;
}

std::wstring TrimmedUpper(const std::wstring& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    std::wstring upper = text.substr(first, last - first);
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    return upper;
}

template <class Revision>
void WriteRevision(CDocumentContentWriter& writer, ParagraphContentType type, const Revision& revision)
{
    const int32_t at = writer.WriteItemStart(Type(type));
    WriteRevisionItems(writer.Stream(), revision.m_sAuthor, revision.m_oDate, revision.m_oId,
                       revision.m_sUserId);
    const int32_t content = writer.WriteItemStart(kRevisionContent);
    writer.WriteParagraphContent(revision.items);
    writer.WriteItemEnd(content);
    writer.WriteItemEnd(at);
}

template <class Marker>
void WriteCommentMarker(CDocumentContentWriter& writer, uint8_t type, const Marker& marker)
{
    if (!marker.m_oId.IsInit() || writer.SkipsComment(marker.m_oId->GetValue()))
        return;
    const int32_t at = writer.WriteItemStart(type);
    WriteLongItem(writer.Stream(), kCommentId, marker.m_oId->GetValue());
    writer.WriteItemEnd(at);
}

} // namespace

CDocumentContentWriter::CDocumentContentWriter(CBinaryStreamWriter& stream, const IFileContainer* part)
    : CBinaryItemWriter(stream), m_pPart(part), m_oParagraphProperties(stream)
{
    if (const auto fonts = FindThemeFonts(part))
        m_oParagraphProperties.RunWriter().SetThemeFonts(*fonts);
}

std::optional<CThemeFonts> FindThemeFonts(const IFileContainer* part)
{
    if (part == nullptr)
        return std::nullopt;
    const auto theme = part->Find(FileTypes::Theme).smart_dynamic_cast<CTheme>();
    const Drawing::CFontScheme* scheme = theme.IsInit() ? theme->FontScheme() : nullptr;
    if (scheme == nullptr)
        return std::nullopt;
    CThemeFonts fonts;
    if (scheme->m_oMajorFont.IsInit() && scheme->m_oMajorFont->m_oLatin.IsInit())
        fonts.major = scheme->m_oMajorFont->m_oLatin->m_sTypeface.get_value_or(std::wstring());
    if (scheme->m_oMinorFont.IsInit() && scheme->m_oMinorFont->m_oLatin.IsInit())
        fonts.minor = scheme->m_oMinorFont->m_oLatin->m_sTypeface.get_value_or(std::wstring());
    return fonts;
}

FieldKind FieldKindOf(const std::wstring& instruction)
{
    const std::wstring upper = TrimmedUpper(instruction);
    if (upper.find(L"TOC") != std::wstring::npos)
        return FieldKind::TableOfContents;
    if (upper.find(L"HYPERLINK") != std::wstring::npos)
        return FieldKind::Hyperlink;
    return FieldKind::Other;
}

void CDocumentContentWriter::Refuse(const std::wstring& element)
{
    if (m_oStatus.ok())
        m_oStatus = NSCommon::Status(NSCommon::StatusCode::Unsupported, std::string(),
                                     "content this build does not write to the document binary: " +
                                         NSCommon::WideToUtf8(element));
}

void CDocumentContentWriter::WriteDocumentContent(const ElementList& blocks)
{
    for (const auto& block : blocks) {
        if (!block)
            continue;
        const EElementType type = block->getType();
        if (type == et_Logic_Paragraph) {
            const int32_t at = WriteItemStart(Type(BlockType::Paragraph));
            WriteParagraph(static_cast<const CParagraph&>(*block));
            WriteItemEnd(at);
        } else if (type == et_Logic_Tbl) {
            const int32_t at = WriteItemStart(Type(BlockType::Table));
            WriteTable(static_cast<const CTbl&>(*block));
            WriteItemEnd(at);
        } else if (IsWrapper(type)) {
            if (const ElementList* content = WrappedContent(*block))
                WriteDocumentContent(*content);
        } else if (IsTextlessMark(type) || type == et_Logic_TableCellProperties ||
                   (type == et_Logic_RawElement && !IsRefusedRaw(static_cast<const CRawElement&>(*block)))) {
            continue;
        } else {
            Refuse(NameOf(*block));
        }
    }
}

void CDocumentContentWriter::WriteParagraph(const CParagraph& paragraph)
{
    if (paragraph.m_oParagraphProperty.IsInit()) {
        const CParagraphProperty& properties = *paragraph.m_oParagraphProperty;
        const int32_t at = WriteItemStart(Type(ParagraphType::Properties));
        m_oParagraphProperties.Write(properties);
        WriteItemEnd(at);
    }
    const int32_t at = WriteItemStart(Type(ParagraphType::Content));
    WriteParagraphContent(paragraph.items);
    WriteItemEnd(at);
}

void CDocumentContentWriter::WriteParagraphContent(const ElementList& items)
{
    for (const auto& item : items) {
        if (!item)
            continue;
        const EElementType type = item->getType();
        switch (type) {
        case et_Logic_Run:
            WriteRun(static_cast<const CRun&>(*item));
            break;
        case et_Logic_Hyperlink:
            WriteHyperlink(static_cast<const CHyperlink&>(*item));
            break;
        case et_Logic_CommentRangeStart:
            WriteCommentMarker(*this, Type(ParagraphContentType::CommentStart),
                               static_cast<const CCommentRangeStart&>(*item));
            break;
        case et_Logic_CommentRangeEnd:
            WriteCommentMarker(*this, Type(ParagraphContentType::CommentEnd),
                               static_cast<const CCommentRangeEnd&>(*item));
            break;
        case et_Logic_Ins:
            WriteRevision(*this, ParagraphContentType::Ins, static_cast<const CIns&>(*item));
            break;
        case et_Logic_Del:
            WriteRevision(*this, ParagraphContentType::Del, static_cast<const CDel&>(*item));
            break;
        // The format has no moves: the text moved away reads as deleted and
        // the text moved in as inserted, so neither is lost.
        case et_Logic_MoveTo:
            WriteRevision(*this, ParagraphContentType::Ins, static_cast<const CMoveTo&>(*item));
            break;
        case et_Logic_MoveFrom:
            WriteRevision(*this, ParagraphContentType::Del, static_cast<const CMoveFrom&>(*item));
            break;
        case et_m_oMath:
        case et_Logic_OMathPara: {
            CMathWriter math(m_oStream, [this](uint8_t t, const CRun& run) { WriteRunAs(t, run); });
            math.SetThemeFonts(m_oParagraphProperties.RunWriter().ThemeFonts());
            math.WriteParagraphMath(*item);
            if (!math.Refused().empty())
                Refuse(math.Refused());
            break;
        }
        case et_Logic_FldSimple: {
            const auto& field = static_cast<const CFldSimple&>(*item);
            if (!field.m_sInstr.IsInit() || field.m_sInstr->empty()) {
                WriteParagraphContent(field.items);
                break;
            }
            const int32_t at = WriteItemStart(Type(ParagraphContentType::FldSimple));
            WriteTextItem(m_oStream, Type(FldSimpleType::Instr), *field.m_sInstr);
            const int32_t content = WriteItemStart(Type(FldSimpleType::Content));
            WriteParagraphContent(field.items);
            WriteItemEnd(content);
            WriteItemEnd(at);
            break;
        }
        default:
            if (IsWrapper(type)) {
                if (const ElementList* content = WrappedContent(*item))
                    WriteParagraphContent(*content);
            } else if (!IsTextlessMark(type) && !(type == et_Logic_RawElement &&
                                                  !IsRefusedRaw(static_cast<const CRawElement&>(*item)))) {
                Refuse(NameOf(*item));
            }
            break;
        }
    }
}

void CDocumentContentWriter::WriteHyperlink(const CHyperlink& hyperlink)
{
    std::wstring link;
    if (m_pPart != nullptr && hyperlink.m_oId.IsInit()) {
        const auto target = m_pPart->hyperlink(RId(hyperlink.m_oId->GetValue()));
        if (target.IsInit())
            link = target->Uri().GetPath();
    }
    // A link inside the document (an anchor alone) has no record: its runs
    // stand in the paragraph.
    if (link.empty()) {
        WriteParagraphContent(hyperlink.items);
        return;
    }
    const int32_t at = WriteItemStart(Type(ParagraphContentType::Hyperlink));
    WriteTextItem(m_oStream, Type(HyperlinkType::Link), link);
    if (hyperlink.m_sAnchor.IsInit())
        WriteTextItem(m_oStream, Type(HyperlinkType::Anchor), *hyperlink.m_sAnchor);
    if (hyperlink.m_sTooltip.IsInit())
        WriteTextItem(m_oStream, Type(HyperlinkType::Tooltip), *hyperlink.m_sTooltip);
    if (hyperlink.m_oHistory.IsInit()) {
        const int32_t history = WriteItemStart(Type(HyperlinkType::History));
        m_oStream.WriteBOOL(hyperlink.m_oHistory->GetValue() == SimpleTypes::onoffTrue);
        WriteItemEnd(history);
    }
    if (hyperlink.m_sDocLocation.IsInit())
        WriteTextItem(m_oStream, Type(HyperlinkType::DocLocation), *hyperlink.m_sDocLocation);
    if (hyperlink.m_sTgtFrame.IsInit())
        WriteTextItem(m_oStream, Type(HyperlinkType::TgtFrame), *hyperlink.m_sTgtFrame);
    // The content comes last, so a reader knows the link when it meets it.
    const int32_t content = WriteItemStart(Type(HyperlinkType::Content));
    WriteParagraphContent(hyperlink.items);
    WriteItemEnd(content);
    WriteItemEnd(at);
}

void CDocumentContentWriter::WriteRun(const CRun& run)
{
    const ElementList& items = run.items;
    if (items.empty()) {
        // A run of properties alone keeps them in an empty run.
        if (run.m_oRunProperty.IsInit())
            WriteRunPiece(run, 0, 0);
        return;
    }
    // Each symbol is a run of its own, as it takes the symbol's font.
    std::size_t start = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || items[i]->getType() != et_Logic_Sym)
            continue;
        if (i > start)
            WriteRunPiece(run, start, i);
        WriteRunPiece(run, i, i + 1);
        start = i + 1;
    }
    if (start < items.size())
        WriteRunPiece(run, start, items.size());
}

void CDocumentContentWriter::WriteRunAs(uint8_t type, const CRun& run)
{
    m_nRunType = type;
    WriteRun(run);
    m_nRunType = Type(ParagraphContentType::Run);
}

void CDocumentContentWriter::WriteRunPiece(const CRun& run, std::size_t start, std::size_t end)
{
    const int32_t at = WriteItemStart(m_nRunType);
    if (run.m_oRunProperty.IsInit()) {
        const int32_t properties = WriteItemStart(Type(RunType::Properties));
        m_oParagraphProperties.RunWriter().Write(*run.m_oRunProperty);
        WriteItemEnd(properties);
    }
    const int32_t content = WriteItemStart(Type(RunType::Content));
    WriteRunContent(run.items, start, end);
    WriteItemEnd(content);
    WriteItemEnd(at);
}

void CDocumentContentWriter::WriteRunContent(const ElementList& items, std::size_t start, std::size_t end)
{
    for (std::size_t i = start; i < end && i < items.size(); ++i)
        if (items[i])
            WriteRunElement(*items[i]);
}

void CDocumentContentWriter::WriteStringRecord(uint8_t type, const std::wstring& text)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteStringWithByteLength(text);
}

void CDocumentContentWriter::WriteEmptyRecord(uint8_t type)
{
    m_oStream.WriteBYTE(type);
    m_oStream.WriteLONG(0);
}

void CDocumentContentWriter::WriteRunElement(const WritingElement& element)
{
    const EElementType type = element.getType();
    switch (type) {
    case et_Logic_Text: {
        const auto& text = static_cast<const CText&>(element).m_sText;
        if (!text.empty())
            WriteStringRecord(Type(RunContentType::Text), text);
        break;
    }
    case et_Logic_DelText: {
        const auto& text = static_cast<const CDelText&>(element).m_sText;
        if (!text.empty())
            WriteStringRecord(Type(RunContentType::DelText), text);
        break;
    }
    case et_Logic_InstrText: {
        const auto& text = static_cast<const CInstrText&>(element).m_sText;
        if (m_eFieldState == FieldState::Begin)
            m_sInstruction += text;
        else if (!text.empty())
            WriteStringRecord(Type(RunContentType::Text), text);
        break;
    }
    case et_Logic_DelInstrText:
        // The instruction of a deleted field; outside a field it shows nothing.
        if (m_eFieldState == FieldState::Begin)
            m_sInstruction += static_cast<const CDelInstrText&>(element).m_sText;
        break;
    case et_Logic_Sym: {
        const auto& symbol = static_cast<const CSym&>(element);
        // The character's place in its symbol font (F0B7 shows as U+00B7).
        if (symbol.m_oChar.IsInit())
            WriteStringRecord(Type(RunContentType::Text),
                              std::wstring(1, static_cast<wchar_t>(symbol.m_oChar->GetValue() & 0xFFF)));
        break;
    }
    case et_Logic_Tab:
        WriteEmptyRecord(Type(RunContentType::Tab));
        break;
    case et_Logic_Br:
        switch (static_cast<const CBr&>(element).GetBreakType()) {
        case SimpleTypes::brtypePage:
            WriteEmptyRecord(Type(RunContentType::PageBreak));
            break;
        case SimpleTypes::brtypeColumn:
            WriteEmptyRecord(Type(RunContentType::ColumnBreak));
            break;
        default:
            WriteEmptyRecord(Type(RunContentType::LineBreak));
            break;
        }
        break;
    case et_Logic_Cr:
        WriteEmptyRecord(Type(RunContentType::CarriageReturn));
        break;
    case et_Logic_PgNum:
        WriteEmptyRecord(Type(RunContentType::PageNumber));
        break;
    case et_Logic_NoBreakHyphen:
        WriteEmptyRecord(Type(RunContentType::NoBreakHyphen));
        break;
    case et_Logic_SoftHyphen:
        WriteEmptyRecord(Type(RunContentType::SoftHyphen));
        break;
    case et_Logic_Separator:
        WriteEmptyRecord(Type(RunContentType::Separator));
        break;
    case et_Logic_ContinuationSeparator:
        WriteEmptyRecord(Type(RunContentType::ContinuationSeparator));
        break;
    case et_Logic_CommentReference:
        WriteCommentMarker(*this, Type(RunContentType::CommentReference),
                           static_cast<const CCommentReference&>(element));
        break;
    case et_Logic_FldChar:
        WriteFieldChar(static_cast<const CFldChar&>(element));
        break;
    case et_Logic_AlternateContent:
        if (const ElementList* content = WrappedContent(element))
            WriteRunContent(*content, 0, content->size());
        break;
    default:
        if (IsDroppedRunContent(type))
            break;
        if (type == et_Logic_RawElement && !IsRefusedRaw(static_cast<const CRawElement&>(element)))
            break;
        Refuse(NameOf(element));
        break;
    }
}

void CDocumentContentWriter::WriteFieldBegin()
{
    m_arrFields.push_back(FieldKindOf(m_sInstruction));
    WriteStringRecord(Type(RunContentType::FieldBegin), m_sInstruction);
}

void CDocumentContentWriter::WriteFieldChar(const CFldChar& fieldChar)
{
    if (!fieldChar.m_oFldCharType.IsInit())
        return;
    switch (fieldChar.m_oFldCharType->GetValue()) {
    case SimpleTypes::fldchartypeBegin:
        m_eFieldState = FieldState::Begin;
        m_sInstruction.clear();
        break;
    case SimpleTypes::fldchartypeSeparate:
        m_eFieldState = FieldState::Separate;
        WriteFieldBegin();
        break;
    case SimpleTypes::fldchartypeEnd:
        // A field without a separator has no result, but its instruction
        // is kept: it is written as a field with an empty result.
        if (m_eFieldState == FieldState::Begin)
            WriteFieldBegin();
        m_eFieldState = FieldState::End;
        if (!m_arrFields.empty()) {
            m_arrFields.pop_back();
            WriteEmptyRecord(Type(RunContentType::FieldEnd));
        }
        break;
    }
}

} // namespace Document
} // namespace NSEditorBinary
