#pragma once
// The comments section of the document binary from the comments part and the
// two parts beside it: the extended comments (which comment answers which,
// which are done) and the people (the authors' user identifiers). Replies
// travel inside the comment they answer, replies of replies inside theirs,
// so the identifiers of replies are collected for the content writer, which
// writes no range marks or references for them.
#include "editor_binary/document/DocumentFraming.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace OOX {
class CComment;
namespace Word {
class CComments;
class CCommentsExt;
class CPeople;
} // namespace Word
} // namespace OOX

namespace NSEditorBinary {
namespace Document {

// The items of one comment record, in the order they are written.
enum class CommentItemType : uint8_t {
    Id = 1,
    Initials = 2,
    Author = 3,
    UserId = 4,
    Date = 5,
    Text = 6,
    Done = 8,
    Replies = 9,
};
// The presence provider whose user identifiers the format carries; persons
// of other providers say nothing it keeps.
constexpr const wchar_t* kPresenceProvider = L"Corvane";

// The item type of a comment in the section and of a reply in a reply list.
constexpr uint8_t kCommentRecord = 0;

// Replies nest this deep at most; the replies of a reply at this depth (and
// theirs) are written as its own replies, so a hostile chain of answers
// cannot make a stream its reader refuses as too deep.
constexpr int kMaxReplyDepth = 16;

// One comment while the section is written.
struct CCommentData
{
    const OOX::CComment* comment = nullptr;
    std::optional<bool> done;
    std::optional<std::wstring> userId;
    std::vector<std::size_t> replies; // indices of the answers, in the order found
    std::optional<std::size_t> parent;
};

class CCommentsWriter : public CBinaryItemWriter
{
public:
    explicit CCommentsWriter(CBinaryStreamWriter& stream) : CBinaryItemWriter(stream) {}

    // The body of the comments section; extended and people may be null.
    // Adds the identifiers of the comments written as replies to replyIds.
    void Write(const OOX::Word::CComments& comments, const OOX::Word::CCommentsExt* extended,
               const OOX::Word::CPeople* people, std::set<int32_t>& replyIds);

private:
    void WriteComment(std::size_t index, int depth);
    void WriteReplyList(const std::vector<std::size_t>& replies, int depth);
    // Every reply below index, depth first (for a thread at the depth bound).
    void CollectReplies(std::size_t index, std::vector<std::size_t>& all) const;

    std::vector<CCommentData> m_arrData;
};

} // namespace Document
} // namespace NSEditorBinary
