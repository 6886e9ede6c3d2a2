#include "txt/DocxToText.h"

#include "common/File.h"
#include "common/FilePath.h"
#include "common/NumberText.h"
#include "common/XmlLiteReader.h"
#include "ooxml/package/Docx.h"
#include "ooxml/word/AlternateContent.h"
#include "ooxml/word/Field.h"
#include "ooxml/word/Paragraph.h"
#include "ooxml/word/ParagraphProperty.h"
#include "ooxml/word/Revision.h"
#include "ooxml/word/Run.h"
#include "ooxml/word/RunContent.h"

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

// The file of a part: its name joined to the package folder.
std::wstring PartFilePath(const std::wstring& folder, const OOX::File* part)
{
    if (part == nullptr || part->GetPartName().empty())
        return std::wstring();
    std::wstring name = part->GetPartName();
    while (!name.empty() && (name[0] == L'/' || name[0] == L'\\'))
        name.erase(0, 1);
    std::wstring root = folder;
    while (!root.empty() && (root.back() == L'/' || root.back() == L'\\'))
        root.pop_back();
    return root + L"/" + name;
}

bool ReadPartBytes(const std::wstring& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    return !path.empty() && NSCommon::ReadAllBytes(path, bytes);
}

bool ReaderIsW(const XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    return OOX::ReaderName(reader).Is(ENamespace::W, local);
}

std::optional<std::wstring> WAttribute(XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    std::optional<std::wstring> value;
    OOX::ForEachAttribute(reader, [&](const OOX::XmlName& name, const std::wstring& text) {
        if (name.Is(ENamespace::W, local))
            value = text;
    });
    return value;
}

std::optional<int> WIntAttribute(XmlUtils::CXmlLiteReader& reader, std::wstring_view local)
{
    const auto text = WAttribute(reader, local);
    if (!text)
        return std::nullopt;
    NSCommon::NumberScan scan;
    const int value = NSCommon::ParseInt32(*text, &scan);
    if (!scan.hasDigits)
        return std::nullopt;
    return value;
}

template <class F> void ForEachChild(XmlUtils::CXmlLiteReader& reader, F&& onChild)
{
    if (reader.IsEmptyElement())
        return;
    const int depth = reader.GetDepth();
    while (reader.ReadNextChildAtDepth(depth))
        onChild();
}

void ReadNumPr(XmlUtils::CXmlLiteReader& reader, std::optional<int>& numId, std::optional<int>& level)
{
    ForEachChild(reader, [&] {
        if (ReaderIsW(reader, L"numId"))
            numId = WIntAttribute(reader, L"val");
        else if (ReaderIsW(reader, L"ilvl"))
            level = WIntAttribute(reader, L"val");
    });
}

// Block containers whose children are blocks again.
bool IsBlockContainer(const OOX::XmlName& name)
{
    static const wchar_t* const kContainers[] = {L"tbl",       L"tr",       L"tc",  L"sdt",   L"sdtContent",
                                                 L"customXml", L"smartTag", L"ins", L"moveTo"};
    if (name.ns != ENamespace::W)
        return false;
    for (const wchar_t* container : kContainers)
        if (name.local == container)
            return true;
    return false;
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

bool CDocxTextReader::ReadDocx(const std::wstring& folder)
{
    m_folder = folder;
    m_documentPath.clear();
    m_hasNumbering = false;
    m_numbering = CTxtNumbering();
    m_styles.clear();
    m_footnotes.clear();
    m_endnotes.clear();

    // The package object finds the parts through the relationships (with
    // the checks on targets that stay inside the package); it is released
    // before the main document is read, so its copy of the bytes never
    // stands beside the reader's.
    std::wstring numberingPath, stylesPath, footnotesPath, endnotesPath;
    {
        // A package whose relationships could not all be read would lose
        // its numbering, styles or notes without a word: it is a failure.
        OOX::CDocx docx;
        if (!docx.Read(OOX::CFilePath(folder)) || docx.m_pDocument == nullptr)
            return false;
        m_documentPath = PartFilePath(folder, docx.m_pDocument);
        numberingPath = PartFilePath(folder, docx.m_pNumbering);
        stylesPath = PartFilePath(folder, docx.m_pStyles);
        footnotesPath = PartFilePath(folder, docx.m_pFootnotes);
        endnotesPath = PartFilePath(folder, docx.m_pEndnotes);
    }
    std::vector<unsigned char> bytes;
    if (ReadPartBytes(numberingPath, bytes)) {
        m_hasNumbering = true;
        m_numbering.ReadXml(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (ReadPartBytes(stylesPath, bytes))
        ReadStyles(bytes);
    if (ReadPartBytes(footnotesPath, bytes))
        ReadNotes(bytes, true);
    if (ReadPartBytes(endnotesPath, bytes))
        ReadNotes(bytes, false);
    return !m_documentPath.empty();
}

void CDocxTextReader::ReadStyles(const std::vector<unsigned char>& bytes)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ||
        !reader.ReadNextElement() || !ReaderIsW(reader, L"styles"))
        return;
    ForEachChild(reader, [&] {
        if (!ReaderIsW(reader, L"style"))
            return;
        const std::wstring id = WAttribute(reader, L"styleId").value_or(L"");
        CStyle style;
        ForEachChild(reader, [&] {
            if (ReaderIsW(reader, L"basedOn")) {
                style.basedOn = WAttribute(reader, L"val").value_or(L"");
            } else if (ReaderIsW(reader, L"pPr")) {
                ForEachChild(reader, [&] {
                    if (ReaderIsW(reader, L"numPr"))
                        ReadNumPr(reader, style.numId, style.level);
                });
            }
        });
        m_styles.emplace(id, std::move(style));
    });
}

void CDocxTextReader::ReadNotes(const std::vector<unsigned char>& bytes, bool footnotes)
{
    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ||
        !reader.ReadNextElement() || !ReaderIsW(reader, footnotes ? L"footnotes" : L"endnotes"))
        return;
    auto& notes = footnotes ? m_footnotes : m_endnotes;
    ForEachChild(reader, [&] {
        if (!ReaderIsW(reader, footnotes ? L"footnote" : L"endnote")) {
            Logic::SkipElement(reader);
            return;
        }
        const auto id = WIntAttribute(reader, L"id");
        std::wstring xml = Logic::CaptureOuterXml(reader);
        if (id)
            notes.emplace(*id, CNote{std::move(xml)});
    });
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
        const auto& numPr = *properties.m_oNumPr;
        if (numPr.m_oNumID.IsInit() && numPr.m_oNumID->m_oVal.IsInit())
            numId = numPr.m_oNumID->m_oVal->GetValue();
        if (numPr.m_oIlvl.IsInit() && numPr.m_oIlvl->m_oVal.IsInit())
            level = numPr.m_oIlvl->m_oVal->GetValue();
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

void CDocxTextReader::ConvertBlocks(XmlUtils::CXmlLiteReader& reader, std::vector<std::wstring>& lines,
                                    int nesting)
{
    ForEachChild(reader, [&] {
        const OOX::XmlName name = OOX::ReaderName(reader);
        if (name.Is(ENamespace::W, L"p")) {
            const Logic::CParagraph paragraph(reader);
            ParagraphToText(paragraph, lines);
        } else if (IsBlockContainer(name) && nesting < kMaxBlockNesting) {
            ConvertBlocks(reader, lines, nesting + 1);
        } else if (name.Is(ENamespace::MC, L"AlternateContent") && nesting < kMaxBlockNesting) {
            ConvertAlternateBlocks(reader, lines, nesting + 1);
        } else {
            Logic::SkipElement(reader);
        }
    });
}

void CDocxTextReader::ConvertAlternateBlocks(XmlUtils::CXmlLiteReader& reader,
                                             std::vector<std::wstring>& lines, int nesting)
{
    // The first mc:Choice whose requirements the model understands, else the
    // mc:Fallback, as the element model selects.
    bool converted = false;
    ForEachChild(reader, [&] {
        const OOX::XmlName name = OOX::ReaderName(reader);
        bool take = false;
        if (!converted && name.Is(ENamespace::MC, L"Choice")) {
            std::optional<std::wstring> requirements;
            OOX::ForEachAttribute(reader, [&](const OOX::XmlName& attribute, const std::wstring& text) {
                if (attribute.Is(ENamespace::None, L"Requires"))
                    requirements = text;
            });
            take = requirements && Logic::CAlternateContent::RequirementsUnderstood(*requirements);
        } else if (!converted && name.Is(ENamespace::MC, L"Fallback")) {
            take = true;
        }
        if (!take) {
            Logic::SkipElement(reader);
            return;
        }
        converted = true;
        ConvertBlocks(reader, lines, nesting);
    });
}

void CDocxTextReader::ConvertNote(bool footnote, int id)
{
    const auto& notes = footnote ? m_footnotes : m_endnotes;
    const auto found = notes.find(id);
    if (found == notes.end() || m_noteNesting >= kMaxNoteNesting)
        return;
    ++m_noteNesting;
    XmlUtils::CXmlLiteReader reader;
    if (reader.FromString(found->second.xml) && reader.ReadNextElement()) {
        std::vector<std::wstring> noteLines;
        ConvertBlocks(reader, noteLines, 0);
        for (std::wstring& line : noteLines)
            m_noteLines.push_back(std::move(line));
    }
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
    if (m_documentPath.empty())
        return false;

    XmlUtils::CXmlLiteReader reader;
    if (!reader.FromFile(m_documentPath) || !reader.ReadNextElement())
        return false;
    const OOX::XmlName root = OOX::ReaderName(reader);
    if (!root.Is(ENamespace::W, L"document"))
        return false;
    // Every w:body counts: the round trip through the model keeps them all.
    ForEachChild(reader, [&] {
        if (!ReaderIsW(reader, L"body")) {
            Logic::SkipElement(reader);
            return;
        }
        ConvertBlocks(reader, lines, 0);
    });
    if (reader.HasError())
        return false;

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
