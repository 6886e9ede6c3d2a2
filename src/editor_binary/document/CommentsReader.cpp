#include "editor_binary/document/CommentsReader.h"

#include "common/WideString.h"
#include "editor_binary/document/CommentsWriter.h"
#include "editor_binary/document/DocumentRecords.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace NSEditorBinary {
namespace Document {

namespace {

using NSCommon::EscapeXmlText;
constexpr auto kInText = NSCommon::XmlEscapeContext::Text;
constexpr auto kInAttribute = NSCommon::XmlEscapeContext::Attribute;

// The first character of every blank-separated word, the word trimmed of
// white space first.
std::wstring InitialsOf(const std::wstring& author)
{
    std::wstring initials;
    std::size_t start = 0;
    while (start <= author.size()) {
        std::size_t end = author.find(L' ', start);
        if (end == std::wstring::npos)
            end = author.size();
        for (std::size_t at = start; at < end; ++at)
            if (!std::iswspace(static_cast<wint_t>(author[at]))) {
                initials += author[at];
                break;
            }
        start = end + 1;
    }
    return initials;
}

std::wstring ParagraphId(int32_t number)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%08X", static_cast<unsigned>(number));
    return text;
}

// One paragraph of comment text, with the look the comment paragraphs of
// this format have.
void WriteCommentParagraph(std::wstring_view line, const std::wstring& paraId, std::wstring& out)
{
    out += L"<w:p w14:paraId=\"" + paraId + L"\" w14:textId=\"" + paraId +
           L"\"><w:pPr><w:spacing w:line=\"240\" w:after=\"0\" w:lineRule=\"auto\" w:before=\"0\"/>"
           L"<w:ind w:firstLine=\"0\" w:left=\"0\" w:right=\"0\"/><w:jc w:val=\"left\"/></w:pPr><w:r><w:rPr>"
           L"<w:rFonts w:eastAsia=\"Arial\" w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"
           L"<w:sz w:val=\"22\"/></w:rPr><w:t xml:space=\"preserve\">";
    out += EscapeXmlText(line, kInText);
    out += L"</w:t></w:r></w:p>";
}

constexpr const wchar_t* kMarkNames[] = {L"w:commentRangeStart", L"w:commentRangeEnd", L"w:commentReference"};

// A LONG item body, or nothing when the item is too short for one.
std::optional<int32_t> ReadLong(CRecordReader& reader, int32_t length)
{
    if (length < 4)
        return std::nullopt;
    return reader.Stream().GetLong();
}

} // namespace

int CCommentRecord::ReadItem(CRecordReader& reader, uint8_t type, int32_t length)
{
    CBinaryStreamReader& stream = reader.Stream();
    switch (static_cast<CommentItemType>(type)) {
    case CommentItemType::Id:
        if (const std::optional<int32_t> id = ReadLong(reader, length))
            m_oId = *id;
        return kRecordRead;
    case CommentItemType::Author:
        m_sAuthor = stream.GetStringBytes(length);
        return kRecordRead;
    case CommentItemType::UserId:
        m_sUserId = stream.GetStringBytes(length);
        return kRecordRead;
    case CommentItemType::Date:
        m_sDate = stream.GetStringBytes(length);
        return kRecordRead;
    case CommentItemType::Text:
        m_sText = stream.GetStringBytes(length);
        return kRecordRead;
    case CommentItemType::Done:
        if (length >= 1)
            m_oDone = stream.GetUChar() == 1;
        return kRecordRead;
    case CommentItemType::Replies:
        return reader.ReadRecordsLoop(
            length, [this, &reader](uint8_t t, int32_t l) { return ReadReply(reader, t, l); });
    default:
        return kRecordSkip; // the initials are made from the author again
    }
}

int CCommentRecord::ReadReply(CRecordReader& reader, uint8_t type, int32_t length)
{
    if (type != kCommentRecord)
        return kRecordSkip;
    m_arrReplies.push_back(std::make_unique<CCommentRecord>());
    CCommentRecord& reply = *m_arrReplies.back();
    return reader.ReadRecordsLoop(
        length, [&reply, &reader](uint8_t t, int32_t l) { return reply.ReadItem(reader, t, l); });
}

int CBinaryCommentsTableReader::ReadItem(uint8_t type, int32_t length)
{
    if (type != kCommentRecord)
        return kRecordSkip;
    auto comment = std::make_unique<CCommentRecord>();
    const int result = m_oReader.ReadRecordsLoop(
        length, [this, &comment](uint8_t t, int32_t l) { return comment->ReadItem(m_oReader, t, l); });
    if (comment->m_oId && m_oStore.m_mapById.count(*comment->m_oId) == 0) {
        m_oStore.m_mapById[*comment->m_oId] = comment.get();
        m_oStore.m_arrComments.push_back(std::move(comment));
    }
    return result;
}

const CCommentRecord* CCommentsStore::Find(int32_t id) const
{
    const auto found = m_mapById.find(id);
    return found == m_mapById.end() ? nullptr : found->second;
}

std::wstring CCommentsStore::RangeMarkersToXml(int32_t id, const wchar_t* name)
{
    const auto found = m_mapById.find(id);
    std::wstring marks;
    if (found == m_mapById.end())
        return marks;
    // Each kind of mark once per comment: a stream repeating a mark cannot
    // make the body grow with the square of its size.
    uint8_t kind = 8;
    for (uint8_t bit = 0; bit < 3; ++bit)
        if (std::wcscmp(name, kMarkNames[bit]) == 0)
            kind = uint8_t(1u << bit);
    if ((found->second->m_nMarksWritten & kind) != 0)
        return marks;
    found->second->m_nMarksWritten |= kind;
    found->second->ForThread([&](CCommentRecord& record) {
        if (!record.m_oOutputId)
            record.m_oOutputId = NextOutputId();
        marks += L"<" + std::wstring(name) + L" w:id=\"" + std::to_wstring(*record.m_oOutputId) + L"\"/>";
    });
    return marks;
}

std::wstring CCommentsStore::WriteComments()
{
    std::wstring out;
    for (const auto& comment : m_arrComments) {
        comment->ForThread([&](CCommentRecord& record) {
            if (!record.m_oOutputId)
                record.m_oOutputId = NextOutputId();
            out += L"<w:comment w:id=\"" + std::to_wstring(*record.m_oOutputId) + L"\"";
            if (!record.m_sAuthor.empty())
                out += L" w:author=\"" + EscapeXmlText(record.m_sAuthor, kInAttribute) + L"\"";
            if (!record.m_sDate.empty())
                out += L" w:date=\"" + EscapeXmlText(record.m_sDate, kInAttribute) + L"\"";
            const std::wstring initials = InitialsOf(record.m_sAuthor);
            if (!initials.empty())
                out += L" w:initials=\"" + EscapeXmlText(initials, kInAttribute) + L"\"";
            out += L">";
            std::wstring text;
            for (wchar_t c : record.m_sText)
                if (c != L'\r')
                    text += c;
            // A comment without text still gets a paragraph when it has
            // replies: they name their parent by its paragraph.
            if (!text.empty() || !record.m_arrReplies.empty()) {
                std::size_t start = 0;
                for (;;) {
                    const std::size_t end = std::min(text.find(L'\n', start), text.size());
                    const std::wstring paraId = ParagraphId(m_lNextParaId++);
                    if (start == 0)
                        record.m_sParaId = paraId;
                    WriteCommentParagraph(std::wstring_view(text).substr(start, end - start), paraId, out);
                    if (end == text.size())
                        break;
                    start = end + 1;
                }
            }
            out += L"</w:comment>";
        });
    }
    return out;
}

std::wstring CCommentsStore::WriteCommentsExtended()
{
    std::wstring out;
    for (const auto& comment : m_arrComments) {
        comment->ForThread([&](CCommentRecord& record) {
            if (record.m_sParaId.empty())
                return;
            out += L"<w15:commentEx w15:paraId=\"" + record.m_sParaId + L"\"";
            if (!record.m_sParentParaId.empty())
                out += L" w15:paraIdParent=\"" + record.m_sParentParaId + L"\"";
            out += L" w15:done=\"";
            out += record.m_oDone.value_or(false) ? L"1" : L"0";
            out += L"\"/>";
            for (const auto& reply : record.m_arrReplies)
                reply->m_sParentParaId = record.m_sParaId;
        });
    }
    return out;
}

std::wstring CCommentsStore::WritePeople()
{
    std::map<std::wstring, std::wstring> people; // author to user identifier
    for (const auto& comment : m_arrComments)
        comment->ForThread([&](CCommentRecord& record) {
            if (!record.m_sAuthor.empty() && !record.m_sUserId.empty())
                people[record.m_sAuthor] = record.m_sUserId;
        });
    std::wstring out;
    for (const auto& [author, userId] : people)
        out += L"<w15:person w15:author=\"" + EscapeXmlText(author, kInAttribute) +
               L"\"><w15:presenceInfo w15:providerId=\"" + kPresenceProvider + L"\" w15:userId=\"" +
               EscapeXmlText(userId, kInAttribute) + L"\"/></w15:person>";
    return out;
}

int ReadCommentMarker(CRecordReader& reader, CCommentsStore* store, const wchar_t* name, int32_t length,
                      std::wstring& output)
{
    std::optional<int32_t> id;
    const int result = reader.ReadRecordsLoop(length, [&](uint8_t type, int32_t size) {
        if (type == kCommentId)
            if (const std::optional<int32_t> value = ReadLong(reader, size))
                id = value;
        return kRecordRead;
    });
    if (result == kRecordRead && id && store != nullptr)
        output += store->RangeMarkersToXml(*id, name);
    return result;
}

} // namespace Document
} // namespace NSEditorBinary
