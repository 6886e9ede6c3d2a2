#include "txt/DocxToText.h"

#include "common/FilePath.h"
#include "common/NumberText.h"
#include "common/WideString.h"
#include "common/XmlLiteReader.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/RangeMarkers.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Styles.h"
#include "ooxml/word/Table.h"

#include <type_traits>

namespace TxtXml {
namespace {

using OOX::ENamespace;
using OOX::WritingElement;
namespace Logic = OOX::Logic;

// Blocks inside blocks (tables in cells, content controls in content
// controls) are followed this deep; libxml2 stops deeper documents anyway.
constexpr int kMaxBlockNesting = 256;
// Notes inside notes are numbered but not expanded.
constexpr int kMaxNoteNesting = 1;
// w:basedOn chains are followed this far (they may loop).
constexpr int kMaxStyleHops = 32;

const wchar_t kNotesSeparator[] = L"---------------------------";

// The name of a file of the unpacked package in folder, as failures name
// parts ("word/document.xml").
std::string PartNameIn(const std::wstring& folder, const std::wstring& file)
{
    std::wstring name = file;
    if (!folder.empty() && name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0) {
        name.erase(0, folder.size());
        name.erase(0, name.find_first_not_of(L'/'));
    }
    return NSCommon::WideToUtf8(name);
}

bool ReaderIsW(const XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    return OOX::ReaderName(reader).Is(ENamespace::W, local);
}

template <class F> void ForEachChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild();
}

using Container = OOX::WritingElementWithChilds<WritingElement>;

// The element as the class its type code stands for (each code is one class
// of the model); the switches below use it in place of a chain of casts.
template <class T> const T& As(const WritingElement& element)
{
    static_assert(std::is_base_of_v<WritingElement, T>);
    return static_cast<const T&>(element);
}

// Children of a container element, for the codes of classes built on one.
template <class T> const Logic::ElementList& ChildrenOf(const WritingElement& element)
{
    static_assert(std::is_base_of_v<Container, T>);
    return As<T>(element).items;
}

std::optional<int> DecimalValue(const NSCommon::nullable<ComplexTypes::Word::CDecimalNumber>& value)
{
    if (!value.IsInit() || !value->m_oVal.IsInit())
        return std::nullopt;
    return value->m_oVal->GetValue();
}

} // namespace

// The text of one paragraph's content, walked in document order.
class CDocxTextReader::CInline
{
public:
    CInline(CDocxTextReader& owner, const LineSink& sink, std::wstring label)
        : m_owner(owner), m_sink(sink), m_line(std::move(label))
    {
    }

    void Items(const Logic::ElementList& items)
    {
        for (const auto& item : items)
            if (item)
                Item(*item);
    }

    void Finish() { EndLine(); }

private:
    bool Skipping() const
    {
        for (bool showingResult : m_fields)
            if (!showingResult)
                return true;
        return false;
    }

    void EndLine()
    {
        if (!m_owner.m_stopped && !m_sink(m_line))
            m_owner.m_stopped = true;
        m_line.clear();
    }

    void Item(const WritingElement& item)
    {
        switch (item.getType()) {
        case OOX::et_Logic_Run:
            Items(ChildrenOf<Logic::CRun>(item));
            return;
        case OOX::et_Logic_Text:
            if (!Skipping())
                m_line += As<Logic::CText>(item).m_sText;
            return;
        case OOX::et_Logic_FldChar:
            FieldChar(As<Logic::CFldChar>(item));
            return;
        case OOX::et_Logic_Tab:
        case OOX::et_Logic_PTab:
            if (!Skipping())
                m_line += L'\t';
            return;
        case OOX::et_Logic_Br:
        case OOX::et_Logic_Cr:
            if (!Skipping())
                EndLine();
            return;
        case OOX::et_Logic_NoBreakHyphen:
            if (!Skipping())
                m_line += L'-';
            return;
        case OOX::et_Logic_Sym:
            if (const auto& symbol = As<Logic::CSym>(item); !Skipping() && symbol.m_oChar.IsInit()) {
                const wchar_t c = static_cast<wchar_t>(symbol.m_oChar->GetValue() & 0xFFFF);
                if (IsXmlCharacter(c) && !(c >= 0xD800 && c <= 0xDFFF))
                    m_line += c;
            }
            return;
        case OOX::et_Logic_FootnoteReference:
            if (const auto& note = As<Logic::CFootnoteReference>(item); !Skipping())
                NoteReference(true, note.m_oId.IsInit() ? note.m_oId->GetValue() : 0);
            return;
        case OOX::et_Logic_EndnoteReference:
            if (const auto& note = As<Logic::CEndnoteReference>(item); !Skipping())
                NoteReference(false, note.m_oId.IsInit() ? note.m_oId->GetValue() : 0);
            return;
        case OOX::et_Logic_Del:
        case OOX::et_Logic_MoveFrom:
            // Deleted and moved-away content is not part of the text.
            return;
        case OOX::et_Logic_AlternateContent:
            // One object in several forms: only the chosen one is text.
            if (const Logic::ElementList* content = As<Logic::CAlternateContent>(item).SelectedContent())
                Items(*content);
            return;
        case OOX::et_Logic_RawElement:
            if (const auto& raw = As<Logic::CRawElement>(item); raw.Is(ENamespace::W, L"sdt"))
                KeptElementContent(raw.m_sXml, L"sdt", L"sdtContent");
            else if (raw.Is(ENamespace::W, L"ruby"))
                KeptElementContent(raw.m_sXml, L"ruby", L"rubyBase");
            return;
        case OOX::et_Logic_Sdt:
            // A content control holds its content in a member of its own;
            // its XML says the same whatever class models it.
            static_assert(!std::is_base_of_v<Container, Logic::CSdt>);
            KeptElementContent(item.toXML(), L"sdt", L"sdtContent");
            return;
        // Hyperlinks, simple fields (their runs are the result), smart tags,
        // custom XML, insertions, moves to and direction wrappers.
        case OOX::et_Logic_Hyperlink:
            Items(ChildrenOf<Logic::CHyperlink>(item));
            return;
        case OOX::et_Logic_FldSimple:
            Items(ChildrenOf<Logic::CFldSimple>(item));
            return;
        case OOX::et_Logic_SmartTag:
            Items(ChildrenOf<Logic::CSmartTag>(item));
            return;
        case OOX::et_Logic_CustomXml:
            Items(ChildrenOf<Logic::CCustomXml>(item));
            return;
        case OOX::et_Logic_Ins:
            Items(ChildrenOf<Logic::CIns>(item));
            return;
        case OOX::et_Logic_MoveTo:
            Items(ChildrenOf<Logic::CMoveTo>(item));
            return;
        case OOX::et_Logic_Dir:
            Items(ChildrenOf<Logic::CDir>(item));
            return;
        case OOX::et_Logic_Bdo:
            Items(ChildrenOf<Logic::CBdo>(item));
            return;
        // The commonest elements that are no text.
        case OOX::et_Logic_InstrText:
        case OOX::et_Logic_BookmarkStart:
        case OOX::et_Logic_BookmarkEnd:
        case OOX::et_Logic_ProofErr:
        case OOX::et_Logic_CommentRangeStart:
        case OOX::et_Logic_CommentRangeEnd:
        case OOX::et_Logic_CommentReference:
        case OOX::et_Logic_FootnoteRef:
        case OOX::et_Logic_EndnoteRef:
        case OOX::et_Logic_LastRenderedPageBreak:
            static_assert(!std::is_base_of_v<Container, Logic::CInstrText> &&
                          !std::is_base_of_v<Container, Logic::CBookmarkStart> &&
                          !std::is_base_of_v<Container, Logic::CBookmarkEnd> &&
                          !std::is_base_of_v<Container, Logic::CProofErr> &&
                          !std::is_base_of_v<Container, Logic::CCommentRangeStart> &&
                          !std::is_base_of_v<Container, Logic::CCommentRangeEnd> &&
                          !std::is_base_of_v<Container, Logic::CCommentReference> &&
                          !std::is_base_of_v<Container, Logic::CFootnoteRef> &&
                          !std::is_base_of_v<Container, Logic::CEndnoteRef> &&
                          !std::is_base_of_v<Container, Logic::CLastRenderedPageBreak>);
            return;
        default:
            // Any other container's runs count too; other elements (drawings,
            // ...) are no text.
            if (const auto* container = dynamic_cast<const Container*>(&item))
                Items(container->items);
            return;
        }
    }

    void FieldChar(const Logic::CFldChar& fieldChar)
    {
        if (!fieldChar.m_oFldCharType.IsInit())
            return;
        switch (fieldChar.m_oFldCharType->GetValue()) {
        case SimpleTypes::fldchartypeBegin:
            m_fields.push_back(false);
            break;
        case SimpleTypes::fldchartypeSeparate:
            if (!m_fields.empty())
                m_fields.back() = true;
            break;
        case SimpleTypes::fldchartypeEnd:
            if (!m_fields.empty())
                m_fields.pop_back();
            break;
        }
    }

    void NoteReference(bool footnote, int id)
    {
        const int number = ++m_owner.m_noteCounter;
        m_line += L"[" + NSCommon::IntToWide(number) + L"]";
        m_owner.m_noteLines.push_back(L"[" + NSCommon::IntToWide(number) + L"]");
        m_owner.ConvertNote(footnote, id);
    }

    // An element the flow model keeps as XML whose text is the content of
    // one of its children: the w:sdtContent of an inline w:sdt, the
    // w:rubyBase of a w:ruby (the annotation above the base, w:rt, is not
    // text).
    void KeptElementContent(const std::wstring& xml, std::wstring_view element, std::wstring_view content)
    {
        Logic::ReadXmlThroughReader(xml, [&](XmlUtils::CXmlLiteReader& reader) {
            if (!ReaderIsW(reader, element))
                return;
            ForEachChild(reader, [&] {
                if (!ReaderIsW(reader, content)) {
                    Logic::SkipElement(reader);
                    return;
                }
                ForEachChild(reader, [&] {
                    const std::unique_ptr<WritingElement> child = Logic::CreateFlowContent(reader);
                    if (child)
                        Item(*child);
                });
            });
        });
    }

    CDocxTextReader& m_owner;
    const LineSink& m_sink;
    std::wstring m_line;
    // One entry per open field: false while its instruction is read, true
    // once its result begins.
    std::vector<bool> m_fields;
};

CDocxTextReader::CDocxTextReader() = default;
CDocxTextReader::~CDocxTextReader() = default;

NSCommon::Status CDocxTextReader::ReadDocx(const std::wstring& folder)
{
    m_docx.reset();
    m_mainPartName.clear();
    m_failure = NSCommon::Status();
    m_hasNumbering = false;
    m_numbering = CTxtNumbering();
    m_styles.clear();
    m_footnotes.clear();
    m_endnotes.clear();

    // A package that did not load whole would lose its numbering, styles or
    // notes without a word: it is a failure, named after the part.
    // The body stays in its file until ConvertDocument takes it block by
    // block.
    auto docx = std::make_unique<OOX::CDocx>();
    if (!docx->Read(OOX::CFilePath(folder), OOX::CLoadLimits(), OOX::EMainBody::Later))
        return docx->ReadStatus();
    m_docx = std::move(docx);
    m_mainPartName =
        PartNameIn(folder, m_docx->m_pDocument != nullptr ? m_docx->m_pDocument->BodyFile() : L"");
    if (m_docx->m_pNumbering != nullptr) {
        m_hasNumbering = true;
        m_numbering.Read(*m_docx->m_pNumbering);
    }
    TakeStyles();
    TakeNotes();
    return NSCommon::Status();
}

void CDocxTextReader::TakeStyles()
{
    if (m_docx->m_pStyles == nullptr)
        return;
    for (const auto& style : m_docx->m_pStyles->m_arrStyle) {
        if (!style)
            continue;
        CStyle entry;
        if (style->m_oBasedOn.IsInit() && style->m_oBasedOn->m_oVal.IsInit())
            entry.basedOn = *style->m_oBasedOn->m_oVal;
        if (style->m_oParPr.IsInit() && style->m_oParPr->m_oNumPr.IsInit()) {
            const auto& numPr = *style->m_oParPr->m_oNumPr;
            entry.numId = DecimalValue(numPr.m_oNumID);
            entry.level = DecimalValue(numPr.m_oIlvl);
        }
        // The first style of an identifier counts.
        m_styles.emplace(style->m_sStyleId.IsInit() ? *style->m_sStyleId : std::wstring(), std::move(entry));
    }
}

void CDocxTextReader::TakeNotes()
{
    const auto take = [](const OOX::Word::CNotesPart* part, std::map<int, const OOX::CFtnEdn*>& notes) {
        if (part == nullptr)
            return;
        // The first note of an identifier counts.
        for (const auto& note : part->m_arrNotes)
            if (note && note->m_oId.IsInit())
                notes.emplace(note->m_oId->GetValue(), note.get());
    };
    take(m_docx->m_pFootnotes, m_footnotes);
    take(m_docx->m_pEndnotes, m_endnotes);
}

void CDocxTextReader::StyleNumbering(const std::wstring& styleId, std::optional<int>& numId,
                                     std::optional<int>& level) const
{
    const std::wstring* id = &styleId;
    for (int hop = 0; hop < kMaxStyleHops && !id->empty(); ++hop) {
        const auto found = m_styles.find(*id);
        if (found == m_styles.end())
            return;
        if (!numId && found->second.numId)
            numId = found->second.numId;
        if (!level && found->second.level)
            level = found->second.level;
        if (numId && level)
            return;
        id = &found->second.basedOn;
    }
}

std::wstring CDocxTextReader::LabelOf(const Logic::CParagraph& paragraph)
{
    if (!m_hasNumbering || !paragraph.m_oParagraphProperty.IsInit())
        return std::wstring();
    const Logic::CParagraphProperty& properties = *paragraph.m_oParagraphProperty;

    std::optional<int> numId, level;
    if (properties.m_oNumPr.IsInit()) {
        numId = DecimalValue(properties.m_oNumPr->m_oNumID);
        level = DecimalValue(properties.m_oNumPr->m_oIlvl);
    }
    // What the paragraph does not say, its style (and the styles it is based
    // on) may; a paragraph's own w:numId 0 switches numbering off.
    if ((!numId || !level) && properties.m_oPStyle.IsInit() && properties.m_oPStyle->m_oVal.IsInit())
        StyleNumbering(*properties.m_oPStyle->m_oVal, numId, level);
    if (!numId || *numId <= 0)
        return std::wstring();
    const auto styleNumId = [this](const std::wstring& styleId) {
        std::optional<int> id, unused;
        StyleNumbering(styleId, id, unused);
        return id.value_or(0);
    };
    return m_numbering.NextLabel(*numId, level.value_or(0), styleNumId);
}

void CDocxTextReader::ParagraphLines(const Logic::CParagraph& paragraph, const LineSink& sink)
{
    CInline walker(*this, sink, LabelOf(paragraph));
    walker.Items(paragraph.items);
    walker.Finish();
}

void CDocxTextReader::ParagraphToText(const Logic::CParagraph& paragraph, std::vector<std::wstring>& lines)
{
    ParagraphLines(paragraph, [&lines](std::wstring_view line) {
        lines.emplace_back(line);
        return true;
    });
}

void CDocxTextReader::ConvertBlocks(const Logic::ElementList& blocks, const LineSink& sink, int nesting)
{
    for (const auto& block : blocks) {
        if (m_stopped)
            return;
        if (block)
            ConvertBlock(*block, sink, nesting);
    }
}

void CDocxTextReader::ConvertBlock(const OOX::WritingElement& block, const LineSink& sink, int nesting)
{
    const OOX::EElementType type = block.getType();
    if (type == OOX::et_Logic_Paragraph) {
        ParagraphLines(As<Logic::CParagraph>(block), sink);
        return;
    }
    if (nesting >= kMaxBlockNesting)
        return;
    switch (type) {
    case OOX::et_Logic_Sdt:
        if (const auto& control = As<Logic::CSdt>(block); control.m_oSdtContent.IsInit())
            ConvertBlocks(control.m_oSdtContent->items, sink, nesting + 1);
        break;
    case OOX::et_Logic_AlternateContent:
        // One object in several forms: only the chosen one is text.
        if (const Logic::ElementList* content = As<Logic::CAlternateContent>(block).SelectedContent())
            ConvertBlocks(*content, sink, nesting + 1);
        break;
    // Blocks whose children are blocks again: tables, rows and cells, the
    // content of block content controls, custom XML, smart tags, insertions
    // and moves to. Deleted and moved-away blocks, and every other element,
    // are not text.
    case OOX::et_Logic_Tbl:
        ConvertBlocks(ChildrenOf<Logic::CTbl>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_Tr:
        ConvertBlocks(ChildrenOf<Logic::CTr>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_Tc:
        ConvertBlocks(ChildrenOf<Logic::CTc>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_SdtContent:
        ConvertBlocks(ChildrenOf<Logic::CSdtContent>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_CustomXml:
        ConvertBlocks(ChildrenOf<Logic::CCustomXml>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_SmartTag:
        ConvertBlocks(ChildrenOf<Logic::CSmartTag>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_Ins:
        ConvertBlocks(ChildrenOf<Logic::CIns>(block), sink, nesting + 1);
        break;
    case OOX::et_Logic_MoveTo:
        ConvertBlocks(ChildrenOf<Logic::CMoveTo>(block), sink, nesting + 1);
        break;
    default:
        break;
    }
}

void CDocxTextReader::ConvertNote(bool footnote, int id)
{
    const auto& notes = footnote ? m_footnotes : m_endnotes;
    const auto found = notes.find(id);
    if (found == notes.end() || m_noteNesting >= kMaxNoteNesting)
        return;
    ++m_noteNesting;
    ConvertBlocks(
        found->second->items,
        [this](std::wstring_view line) {
            m_noteLines.emplace_back(line);
            return true;
        },
        0);
    --m_noteNesting;
}

bool CDocxTextReader::ConvertDocument(const LineSink& sink, ITxtXmlEvent* event)
{
    m_failure = NSCommon::Status();
    m_noteCounter = 0;
    m_noteLines.clear();
    m_stopped = false;
    m_numbering.ResetCounters();
    if (event != nullptr && event->OnProgress(0, 100000))
        return false;
    if (!m_docx || m_docx->m_pDocument == nullptr)
        return false;

    // The body is read a block at a time and each block dropped once its
    // lines are out: the model never holds the whole body.
    NSCommon::Status body = m_docx->m_pDocument->ForEachBodyBlock([&](const OOX::WritingElement& block) {
        ConvertBlock(block, sink, 0);
        return !m_stopped;
    });
    if (!body.ok()) {
        m_failure = body.In(m_mainPartName);
        return false;
    }
    if (m_noteCounter != 0 && !m_stopped) {
        m_stopped = !sink(kNotesSeparator);
        for (std::size_t i = 0; i < m_noteLines.size() && !m_stopped; ++i)
            m_stopped = !sink(m_noteLines[i]);
    }
    m_noteLines.clear();
    if (m_stopped)
        return false;
    if (event != nullptr)
        event->OnProgress(0, 900000);
    return true;
}

bool CDocxTextReader::ConvertDocument(std::vector<std::wstring>& lines, ITxtXmlEvent* event)
{
    lines.clear();
    return ConvertDocument(
        [&lines](std::wstring_view line) {
            lines.emplace_back(line);
            return true;
        },
        event);
}

} // namespace TxtXml
