#include "editor_binary/document/DocumentContentReader.h"

#include "common/NumberText.h"
#include "common/WideString.h"
#include "editor_binary/document/CommentsReader.h"
#include "editor_binary/document/DocumentReader.h"
#include "editor_binary/document/DocumentRecords.h"
#include "editor_binary/document/MathReader.h"
#include "editor_binary/document/RevisionElementWriter.h"
#include "editor_binary/document/SectionPropertiesReader.h"
#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/package/FileType.h"
#include "ooxml/word/DocxPackageWriter.h"

#include <string_view>

namespace NSEditorBinary {
namespace Document {

namespace {

std::wstring EscapedText(std::wstring_view text)
{
    return NSCommon::EscapeXmlText(text, NSCommon::XmlEscapeContext::Text);
}

std::wstring EscapedAttribute(std::wstring_view text)
{
    return NSCommon::EscapeXmlText(text, NSCommon::XmlEscapeContext::Attribute);
}

} // namespace

CDocumentContentReader::CDocumentContentReader(CRecordReader& reader, OOX::Word::CDocxPackageWriter& package,
                                               std::wstring& output)
    : m_oReader(reader), m_oPackage(package), m_sOutput(output), m_oProperties(reader), m_oTable(reader)
{
    m_oProperties.m_pUsedFonts = &package.m_fontTable.m_fonts;
    m_oProperties.m_pHeadersFooters = &package.m_headersFooters;
}

int CDocumentContentReader::ReadParagraphPropertiesAt(std::size_t position, int32_t length)
{
    if (position == std::wstring::npos || position > Current().size())
        return kRecordSkip;
    m_nParagraphPropertiesAt = std::wstring::npos;
    std::wstring children;
    const int result = m_oProperties.ReadParagraphProperties(length, children);
    if (!children.empty())
        Current().insert(position, L"<w:pPr>" + children + L"</w:pPr>");
    return result;
}

int CDocumentContentReader::ReadRunPropertiesAt(std::size_t position, int32_t length)
{
    if (position == std::wstring::npos || position > Current().size())
        return kRecordSkip;
    m_nRunPropertiesAt = std::wstring::npos;
    CRunPropertiesRecord record;
    const int result = m_oProperties.ReadRunProperties(length, record);
    m_sRunProperties.clear();
    if (record.HasProperties())
        record.Write(m_sRunProperties, m_oProperties.m_pUsedFonts);
    Current().insert(position, m_sRunProperties);
    return result;
}

std::wstring CDocumentContentReader::ReadEscapedString(int32_t length)
{
    return EscapedText(m_oReader.Stream().GetStringBytes(length));
}

int CDocumentContentReader::ReadDocumentContent(uint8_t type, int32_t length)
{
    switch (static_cast<BlockType>(type)) {
    case BlockType::Paragraph: {
        m_eLastBlock = LastBlock::Paragraph;
        m_sOutput += L"<w:p>";
        m_nParagraphPropertiesAt = m_sOutput.size();
        const int result =
            m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadParagraph(t, l); });
        m_sOutput += L"</w:p>";
        return result;
    }
    case BlockType::Table:
        m_eLastBlock = LastBlock::Table;
        return ReadTable(length);
    case BlockType::SectPr:
        if (m_pFinalSection == nullptr)
            return kRecordSkip;
        *m_pFinalSection = CSectionPropertiesRecord();
        return CSectionPropertiesReader(m_oReader, &m_oPackage.m_headersFooters)
            .Read(length, *m_pFinalSection);
    default:
        return kRecordSkip;
    }
}

int CDocumentContentReader::ReadParagraph(uint8_t type, int32_t length)
{
    switch (static_cast<ParagraphType>(type)) {
    case ParagraphType::Properties:
        return ReadParagraphPropertiesAt(m_nParagraphPropertiesAt, length);
    case ParagraphType::Content:
        return m_oReader.ReadRecordsLoop(length,
                                         [this](uint8_t t, int32_t l) { return ReadParagraphContent(t, l); });
    default:
        return kRecordSkip;
    }
}

int CDocumentContentReader::ReadContentInto(std::wstring& buffer, int32_t length)
{
    std::wstring* const outer = m_pNested;
    m_pNested = &buffer;
    const int result = m_oReader.ReadRecordsLoop(
        length, [this](uint8_t t, int32_t l) { return ReadParagraphContent(t, l); });
    m_pNested = outer;
    return result;
}

int CDocumentContentReader::ReadParagraphContent(uint8_t type, int32_t length)
{
    switch (static_cast<ParagraphContentType>(type)) {
    case ParagraphContentType::Run: {
        m_sRunProperties.clear();
        Current() += L"<w:r>";
        m_nRunPropertiesAt = Current().size();
        const int result =
            m_oReader.ReadRecordsLoop(length, [this](uint8_t t, int32_t l) { return ReadRun(t, l); });
        Current() += L"</w:r>";
        return result;
    }
    case ParagraphContentType::CommentStart:
        return ReadCommentMarker(m_oReader, m_pComments, L"w:commentRangeStart", length, Current());
    case ParagraphContentType::CommentEnd:
        return ReadCommentMarker(m_oReader, m_pComments, L"w:commentRangeEnd", length, Current());
    case ParagraphContentType::Hyperlink:
        return ReadHyperlink(length);
    case ParagraphContentType::FldSimple:
        return ReadFldSimple(length);
    case ParagraphContentType::Del:
        return ReadRevision(L"w:del", length);
    case ParagraphContentType::Ins:
        return ReadRevision(L"w:ins", length);
    case ParagraphContentType::MathPara:
    case ParagraphContentType::Math:
        // The runs between the equations of a math paragraph are runs of
        // paragraph content.
        return ReadParagraphMath(
            m_oReader, type == static_cast<uint8_t>(ParagraphContentType::MathPara), length, Current(),
            [this](int32_t size, std::wstring& out) {
                std::wstring* const outer = m_pNested;
                m_pNested = &out;
                const int result =
                    ReadParagraphContent(static_cast<uint8_t>(ParagraphContentType::Run), size);
                m_pNested = outer;
                return result;
            },
            m_oProperties.m_pUsedFonts);
    default:
        return kRecordSkip;
    }
}

int CDocumentContentReader::ReadRun(uint8_t type, int32_t length)
{
    switch (static_cast<RunType>(type)) {
    case RunType::Properties:
        return ReadRunPropertiesAt(m_nRunPropertiesAt, length);
    case RunType::Content:
        return m_oReader.ReadRecordsLoop(length,
                                         [this](uint8_t t, int32_t l) { return ReadRunContent(t, l); });
    default:
        return kRecordSkip;
    }
}

void CDocumentContentReader::WriteFieldRun(const wchar_t* fieldCharType)
{
    std::wstring& out = Current();
    out += L"</w:r><w:r>";
    out += m_sRunProperties;
    out += L"<w:fldChar w:fldCharType=\"";
    out += fieldCharType;
    out += L"\"/>";
}

int CDocumentContentReader::ReadRunContent(uint8_t type, int32_t length)
{
    const wchar_t* empty = nullptr;
    switch (static_cast<RunContentType>(type)) {
    case RunContentType::Text:
        Current() += L"<w:t xml:space=\"preserve\">" + ReadEscapedString(length) + L"</w:t>";
        return kRecordRead;
    case RunContentType::DelText:
        Current() += L"<w:delText xml:space=\"preserve\">" + ReadEscapedString(length) + L"</w:delText>";
        return kRecordRead;
    case RunContentType::FieldBegin: {
        // Begin, instruction and separator in runs of the current
        // formatting; the result follows as ordinary runs.
        const std::wstring instruction = ReadEscapedString(length);
        std::wstring& out = Current();
        out += L"<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>";
        out += m_sRunProperties;
        out += L"<w:instrText xml:space=\"preserve\">" + instruction + L"</w:instrText>";
        WriteFieldRun(L"separate");
        return kRecordRead;
    }
    case RunContentType::PageNumber: {
        // A whole PAGE field without a result, in four runs of one formatting.
        std::wstring& out = Current();
        out += L"<w:fldChar w:fldCharType=\"begin\"/></w:r><w:r>";
        out += m_sRunProperties;
        out += L"<w:instrText xml:space=\"preserve\">PAGE \\* MERGEFORMAT</w:instrText>";
        WriteFieldRun(L"separate");
        WriteFieldRun(L"end");
        return kRecordRead;
    }
    case RunContentType::FieldEnd:
        empty = L"<w:fldChar w:fldCharType=\"end\"/>";
        break;
    case RunContentType::Tab:
        empty = L"<w:tab/>";
        break;
    case RunContentType::PageBreak:
        empty = L"<w:br w:type=\"page\"/>";
        break;
    case RunContentType::LineBreak:
        empty = L"<w:br/>";
        break;
    case RunContentType::ColumnBreak:
        empty = L"<w:br w:type=\"column\"/>";
        break;
    case RunContentType::CarriageReturn:
        empty = L"<w:cr/>";
        break;
    case RunContentType::NoBreakHyphen:
        empty = L"<w:noBreakHyphen/>";
        break;
    case RunContentType::SoftHyphen:
        empty = L"<w:softHyphen/>";
        break;
    case RunContentType::Separator:
        empty = L"<w:separator/>";
        break;
    case RunContentType::ContinuationSeparator:
        empty = L"<w:continuationSeparator/>";
        break;
    case RunContentType::CommentReference:
        return ReadCommentMarker(m_oReader, m_pComments, L"w:commentReference", length, Current());
    case RunContentType::Image:
    case RunContentType::TableInRun:
    case RunContentType::Drawing:
    case RunContentType::Object:
        return kReadUnsupported;
    default:
        return kRecordSkip;
    }
    // These records carry nothing; a body is passed over.
    Current() += empty;
    return kRecordRead;
}

int CDocumentContentReader::ReadHyperlink(int32_t length)
{
    std::wstring link, anchor, tooltip, content;
    bool hasContent = false;
    int history = -1; // absent
    CBinaryStreamReader& stream = m_oReader.Stream();
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<HyperlinkType>(type)) {
        case HyperlinkType::Content:
            hasContent = true;
            return ReadContentInto(content, size);
        case HyperlinkType::Link:
            link = stream.GetStringBytes(size);
            return kRecordRead;
        case HyperlinkType::Anchor:
            anchor = stream.GetStringBytes(size);
            return kRecordRead;
        case HyperlinkType::Tooltip:
            tooltip = stream.GetStringBytes(size);
            return kRecordRead;
        case HyperlinkType::History:
            history = size >= 1 && stream.GetBool() ? 1 : 0;
            return kRecordRead;
        default:
            // The document location and target frame have no place in the
            // element.
            return kRecordSkip;
        }
    });
    if (!hasContent)
        return result;
    std::wstring& out = Current();
    // Without an address there is nothing to link to; the runs stay.
    if (link.empty()) {
        out += content;
        return result;
    }
    if (m_bNoRelationships)
        return kReadUnsupported;
    const std::wstring id =
        m_oPackage.m_documentRels.AddExternalRelationship(OOX::FileTypes::HyperLink.RelationType(), link);
    out += L"<w:hyperlink r:id=\"" + EscapedAttribute(id) + L"\"";
    if (!tooltip.empty())
        out += L" w:tooltip=\"" + EscapedAttribute(tooltip) + L"\"";
    if (!anchor.empty())
        out += L" w:anchor=\"" + EscapedAttribute(anchor) + L"\"";
    // History as it was given, so that converting the result again gives
    // the same records.
    if (history >= 0)
        out += history == 1 ? L" w:history=\"1\"" : L" w:history=\"0\"";
    out += L">" + content + L"</w:hyperlink>";
    return result;
}

int CDocumentContentReader::ReadFldSimple(int32_t length)
{
    std::wstring instruction, content;
    CBinaryStreamReader& stream = m_oReader.Stream();
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        switch (static_cast<FldSimpleType>(type)) {
        case FldSimpleType::Content:
            return ReadContentInto(content, size);
        case FldSimpleType::Instr:
            instruction = stream.GetStringBytes(size);
            return kRecordRead;
        default:
            return kRecordSkip;
        }
    });
    std::wstring& out = Current();
    // A field without instruction is no field, but its runs are text.
    if (instruction.empty())
        out += content;
    else
        out +=
            L"<w:fldSimple w:instr=\"" + EscapedAttribute(instruction) + L"\">" + content + L"</w:fldSimple>";
    return result;
}

int CDocumentContentReader::ReadRevision(const wchar_t* element, int32_t length)
{
    CBinaryStreamReader& stream = m_oReader.Stream();
    const int32_t start = stream.GetPosition();
    // The attribute items first (the content item is passed over), then the
    // content through the bounded loop.
    CRevisionAttributes attributes;
    ReadRevisionItems(stream, length, attributes);
    stream.Seek(start);
    std::wstring content;
    bool hasContent = false;
    const int result = m_oReader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type != kRevisionContent)
            return kRecordSkip;
        hasContent = true;
        return ReadContentInto(content, size);
    });
    CRevisionRecord revision(attributes);
    // A change nobody made is no change; its content stays as it is.
    if (!revision.HasAttributes()) {
        Current() += content;
        return result;
    }
    if (hasContent)
        revision.paragraphContent = std::move(content);
    revision.Write(Current(), element);
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
