#include "editor_binary/document/CommentsWriter.h"

#include "editor_binary/stream/RevisionItems.h"
#include "ooxml/word/Comments.h"
#include "ooxml/word/Paragraph.h"

#include <map>

namespace NSEditorBinary {
namespace Document {

namespace {

uint8_t Type(CommentItemType type)
{
    return static_cast<uint8_t>(type);
}

std::map<std::wstring, std::wstring> PeopleOf(const OOX::Word::CPeople* people)
{
    std::map<std::wstring, std::wstring> userIds;
    if (people == nullptr)
        return userIds;
    for (const auto& person : people->m_arrPeoples) {
        if (!person || !person->m_oAuthor.IsInit() || !person->m_oPresenceInfo.IsInit())
            continue;
        const OOX::CPresenceInfo& presence = *person->m_oPresenceInfo;
        if (presence.m_oProviderId.IsInit() && *presence.m_oProviderId == kPresenceProvider &&
            presence.m_oUserId.IsInit())
            userIds[*person->m_oAuthor] = *presence.m_oUserId;
    }
    return userIds;
}

} // namespace

void CCommentsWriter::Write(const OOX::Word::CComments& comments, const OOX::Word::CCommentsExt* extended,
                            const OOX::Word::CPeople* people, std::set<int32_t>& replyIds)
{
    m_arrData.clear();
    const std::map<std::wstring, std::wstring> userIds = PeopleOf(people);
    std::map<uint32_t, std::size_t> paragraphs;
    for (const auto& comment : comments.m_arrComments) {
        if (!comment)
            continue;
        CCommentData data;
        data.comment = comment.get();
        if (comment->m_oAuthor.IsInit()) {
            const auto found = userIds.find(*comment->m_oAuthor);
            if (found != userIds.end())
                data.userId = found->second;
        }
        for (const auto& item : comment->items) {
            if (!item || item->getType() != OOX::et_Logic_Paragraph)
                continue;
            const auto& paragraph = static_cast<const OOX::Logic::CParagraph&>(*item);
            if (paragraph.m_oParaId.IsInit())
                paragraphs[paragraph.m_oParaId->GetValue()] = m_arrData.size();
        }
        m_arrData.push_back(std::move(data));
    }

    const auto find = [&](const auto& paraId) -> std::optional<std::size_t> {
        if (!paraId.IsInit())
            return std::nullopt;
        const auto found = paragraphs.find(paraId->GetValue());
        return found == paragraphs.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    };
    // The top of each comment's thread, shortened as it is followed, so
    // that a long chain of answers costs no more than a short one.
    std::vector<std::size_t> top(m_arrData.size());
    for (std::size_t index = 0; index < top.size(); ++index)
        top[index] = index;
    const auto topOf = [&top](std::size_t index) {
        while (top[index] != index)
            index = top[index] = top[top[index]];
        return index;
    };
    if (extended != nullptr) {
        for (const auto& entry : extended->m_arrComments) {
            if (!entry)
                continue;
            const std::optional<std::size_t> index = find(entry->m_oParaId);
            if (!index)
                continue;
            CCommentData& data = m_arrData[*index];
            if (entry->m_oDone.IsInit())
                data.done = entry->m_oDone->ToBool();
            const std::optional<std::size_t> parent = find(entry->m_oParaIdParent);
            // A comment answers one comment, never itself or its own answers,
            // and only one that is written: the parent needs an identifier.
            // A comment without a parent tops its thread, so the parent is in
            // that thread exactly when the thread's top is the comment.
            if (!parent || data.parent || topOf(*parent) == *index ||
                !m_arrData[*parent].comment->m_oId.IsInit())
                continue;
            data.parent = parent;
            top[*index] = topOf(*parent);
            m_arrData[*parent].replies.push_back(*index);
            if (data.comment->m_oId.IsInit())
                replyIds.insert(data.comment->m_oId->GetValue());
        }
    }

    for (std::size_t index = 0; index < m_arrData.size(); ++index) {
        const OOX::CComment& comment = *m_arrData[index].comment;
        if (m_arrData[index].parent || !comment.m_oId.IsInit() ||
            replyIds.count(comment.m_oId->GetValue()) != 0)
            continue;
        const int32_t at = WriteItemStart(kCommentRecord);
        WriteComment(index, 0);
        WriteItemEnd(at);
    }
}

void CCommentsWriter::WriteComment(std::size_t index, int depth)
{
    const CCommentData& data = m_arrData[index];
    const OOX::CComment& comment = *data.comment;
    if (comment.m_oAuthor.IsInit())
        WriteTextItem(m_oStream, Type(CommentItemType::Author), *comment.m_oAuthor);
    if (comment.m_oDate.IsInit())
        WriteTextItem(m_oStream, Type(CommentItemType::Date), comment.m_oDate->ToString());
    if (comment.m_oId.IsInit())
        WriteLongItem(m_oStream, Type(CommentItemType::Id), comment.m_oId->GetValue());
    if (comment.m_oInitials.IsInit())
        WriteTextItem(m_oStream, Type(CommentItemType::Initials), *comment.m_oInitials);
    WriteTextItem(m_oStream, Type(CommentItemType::Text), comment.GetPlainText());
    if (data.userId)
        WriteTextItem(m_oStream, Type(CommentItemType::UserId), *data.userId);
    if (data.done) {
        const int32_t at = WriteItemStart(Type(CommentItemType::Done));
        m_oStream.WriteBOOL(*data.done);
        WriteItemEnd(at);
    }
    if (data.replies.empty())
        return;
    if (depth + 1 < kMaxReplyDepth) {
        WriteReplyList(data.replies, depth + 1);
        return;
    }
    std::vector<std::size_t> all;
    CollectReplies(index, all);
    for (std::size_t reply : all)
        m_arrData[reply].replies.clear();
    WriteReplyList(all, depth + 1);
}

void CCommentsWriter::WriteReplyList(const std::vector<std::size_t>& replies, int depth)
{
    const int32_t list = WriteItemStart(Type(CommentItemType::Replies));
    for (std::size_t reply : replies) {
        const int32_t at = WriteItemStart(kCommentRecord);
        WriteComment(reply, depth);
        WriteItemEnd(at);
    }
    WriteItemEnd(list);
}

void CCommentsWriter::CollectReplies(std::size_t index, std::vector<std::size_t>& all) const
{
    // Depth first without recursion: a chain of answers may be long.
    std::vector<std::size_t> pending(m_arrData[index].replies.rbegin(), m_arrData[index].replies.rend());
    while (!pending.empty()) {
        const std::size_t reply = pending.back();
        pending.pop_back();
        all.push_back(reply);
        const std::vector<std::size_t>& below = m_arrData[reply].replies;
        pending.insert(pending.end(), below.rbegin(), below.rend());
    }
}

} // namespace Document
} // namespace NSEditorBinary
