#include "txt/DocxToText.h"

#include "common/FilePath.h"
#include "common/NumberText.h"
#include "common/XmlLiteReader.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Document.h"
#include "ooxml/word/Docx.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Notes.h"
#include "ooxml/word/Numbering.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunContent.h"
#include "ooxml/word/Sdt.h"
#include "ooxml/word/Styles.h"
#include "ooxml/word/Table.h"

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

// Blocks whose children are blocks again: tables, rows and cells, the
// content of block content controls, custom XML, smart tags, insertions and
// moves to; null for any other block. Deleted and moved-away blocks are not
// text.
const OOX::WritingElementWithChilds<WritingElement>* BlockContainer(const WritingElement& block)
{
    const bool container = dynamic_cast<const Logic::CTbl*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CTr*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CTc*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CSdtContent*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CCustomXml*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CSmartTag*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CIns*>(&block) != nullptr ||
                           dynamic_cast<const Logic::CMoveTo*>(&block) != nullptr;
    return container ? dynamic_cast<const OOX::WritingElementWithChilds<WritingElement>*>(&block) : nullptr;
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
    CInline(CDocxTextReader& owner, std::vector<std::wstring>& lines, std::wstring label)
        : m_owner(owner), m_lines(lines), m_line(std::move(label))
    {
    }

    void Items(const Logic::ElementList& items)
    {
        for (const auto& item : items)
            if (item)
                Item(*item);
    }

    void Finish() { m_lines.push_back(std::move(m_line)); }

private:
    bool Skipping() const
    {
        for (bool showingResult : m_fields)
            if (!showingResult)
                return true;
        return false;
    }

    void Item(const WritingElement& item)
    {
        // The commonest items by their type code (each code is one class):
        // the casts below compare type names across the chain.
        switch (item.getType()) {
        case OOX::et_Logic_Run:
            Items(static_cast<const Logic::CRun&>(item).items);
            return;
        case OOX::et_Logic_Text:
            if (!Skipping())
                m_line += static_cast<const Logic::CText&>(item).m_sText;
            return;
        case OOX::et_Logic_FldChar:
            FieldChar(static_cast<const Logic::CFldChar&>(item));
            return;
        default:
            break;
        }
        if (const auto* run = dynamic_cast<const Logic::CRun*>(&item)) {
            Items(run->items);
        } else if (const auto* text = dynamic_cast<const Logic::CText*>(&item)) {
            if (!Skipping())
                m_line += text->m_sText;
        } else if (dynamic_cast<const Logic::CTab*>(&item) != nullptr ||
                   dynamic_cast<const Logic::CPTab*>(&item) != nullptr) {
            if (!Skipping())
                m_line += L'\t';
        } else if (dynamic_cast<const Logic::CBr*>(&item) != nullptr ||
                   dynamic_cast<const Logic::CCr*>(&item) != nullptr) {
            if (!Skipping()) {
                m_lines.push_back(std::move(m_line));
                m_line.clear();
            }
        } else if (dynamic_cast<const Logic::CNoBreakHyphen*>(&item) != nullptr) {
            if (!Skipping())
                m_line += L'-';
        } else if (const auto* symbol = dynamic_cast<const Logic::CSym*>(&item)) {
            if (!Skipping() && symbol->m_oChar.IsInit()) {
                const wchar_t c = static_cast<wchar_t>(symbol->m_oChar->GetValue() & 0xFFFF);
                if (IsXmlCharacter(c) && !(c >= 0xD800 && c <= 0xDFFF))
                    m_line += c;
            }
        } else if (const auto* fieldChar = dynamic_cast<const Logic::CFldChar*>(&item)) {
            FieldChar(*fieldChar);
        } else if (const auto* footnote = dynamic_cast<const Logic::CFootnoteReference*>(&item)) {
            if (!Skipping())
                NoteReference(true, footnote->m_oId.IsInit() ? footnote->m_oId->GetValue() : 0);
        } else if (const auto* endnote = dynamic_cast<const Logic::CEndnoteReference*>(&item)) {
            if (!Skipping())
                NoteReference(false, endnote->m_oId.IsInit() ? endnote->m_oId->GetValue() : 0);
        } else if (dynamic_cast<const Logic::CDel*>(&item) != nullptr ||
                   dynamic_cast<const Logic::CMoveFrom*>(&item) != nullptr) {
            // Deleted and moved-away content is not part of the text.
        } else if (const auto* alternate = dynamic_cast<const Logic::CAlternateContent*>(&item)) {
            // One object in several forms: only the chosen one is text.
            if (const Logic::ElementList* content = alternate->SelectedContent())
                Items(*content);
        } else if (const auto* raw = dynamic_cast<const Logic::CRawElement*>(&item)) {
            if (raw->Is(ENamespace::W, L"sdt"))
                KeptElementContent(raw->m_sXml, L"sdt", L"sdtContent");
            else if (raw->Is(ENamespace::W, L"ruby"))
                KeptElementContent(raw->m_sXml, L"ruby", L"rubyBase");
        } else if (const auto* container =
                       dynamic_cast<const OOX::WritingElementWithChilds<WritingElement>*>(&item)) {
            // Hyperlinks, simple fields (their runs are the result), smart
            // tags, custom XML, insertions, moves to, direction wrappers.
            Items(container->items);
        } else if (item.getType() == OOX::et_Logic_Sdt) {
            // A content control holds its content in a member of its own;
            // its XML says the same whatever class models it.
            KeptElementContent(item.toXML(), L"sdt", L"sdtContent");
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
    std::vector<std::wstring>& m_lines;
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
    m_hasNumbering = false;
    m_numbering = CTxtNumbering();
    m_styles.clear();
    m_footnotes.clear();
    m_endnotes.clear();

    // A package that did not load whole would lose its numbering, styles or
    // notes without a word: it is a failure, named after the part.
    auto docx = std::make_unique<OOX::CDocx>();
    if (!docx->Read(OOX::CFilePath(folder)))
        return docx->ReadStatus();
    m_docx = std::move(docx);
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
    std::wstring id = styleId;
    for (int hop = 0; hop < kMaxStyleHops && !id.empty(); ++hop) {
        const auto found = m_styles.find(id);
        if (found == m_styles.end())
            return;
        if (!numId && found->second.numId)
            numId = found->second.numId;
        if (!level && found->second.level)
            level = found->second.level;
        if (numId && level)
            return;
        id = found->second.basedOn;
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

void CDocxTextReader::ParagraphToText(const Logic::CParagraph& paragraph, std::vector<std::wstring>& lines)
{
    CInline walker(*this, lines, LabelOf(paragraph));
    walker.Items(paragraph.items);
    walker.Finish();
}

void CDocxTextReader::ConvertBlocks(const Logic::ElementList& blocks, std::vector<std::wstring>& lines,
                                    int nesting)
{
    for (const auto& block : blocks) {
        if (!block)
            continue;
        if (block->getType() == OOX::et_Logic_Paragraph) {
            ParagraphToText(static_cast<const Logic::CParagraph&>(*block), lines);
        } else if (const auto* paragraph = dynamic_cast<const Logic::CParagraph*>(block.get())) {
            ParagraphToText(*paragraph, lines);
        } else if (nesting >= kMaxBlockNesting) {
            continue;
        } else if (const auto* control = dynamic_cast<const Logic::CSdt*>(block.get())) {
            if (control->m_oSdtContent.IsInit())
                ConvertBlocks(control->m_oSdtContent->items, lines, nesting + 1);
        } else if (const auto* alternate = dynamic_cast<const Logic::CAlternateContent*>(block.get())) {
            // One object in several forms: only the chosen one is text.
            if (const Logic::ElementList* content = alternate->SelectedContent())
                ConvertBlocks(*content, lines, nesting + 1);
        } else if (const auto* container = BlockContainer(*block)) {
            ConvertBlocks(container->items, lines, nesting + 1);
        }
    }
}

void CDocxTextReader::ConvertNote(bool footnote, int id)
{
    const auto& notes = footnote ? m_footnotes : m_endnotes;
    const auto found = notes.find(id);
    if (found == notes.end() || m_noteNesting >= kMaxNoteNesting)
        return;
    ++m_noteNesting;
    std::vector<std::wstring> noteLines;
    ConvertBlocks(found->second->items, noteLines, 0);
    for (std::wstring& line : noteLines)
        m_noteLines.push_back(std::move(line));
    --m_noteNesting;
}

bool CDocxTextReader::ConvertDocument(std::vector<std::wstring>& lines, ITxtXmlEvent* event)
{
    lines.clear();
    m_noteCounter = 0;
    m_noteLines.clear();
    m_numbering.ResetCounters();
    if (event != nullptr && event->OnProgress(0, 100000))
        return false;
    if (!m_docx || m_docx->m_pDocument == nullptr)
        return false;

    ConvertBlocks(m_docx->m_pDocument->m_arrItems, lines, 0);
    if (m_noteCounter != 0) {
        lines.emplace_back(kNotesSeparator);
        for (std::wstring& line : m_noteLines)
            lines.push_back(std::move(line));
        m_noteLines.clear();
    }
    if (event != nullptr)
        event->OnProgress(0, 900000);
    return true;
}

} // namespace TxtXml
