#pragma once
// The comments section of the document binary back to the three comment
// parts. The store holds the comments by their identifier in the binary;
// the content reader asks it for the range marks and references of a
// comment, and at the end it gives the texts of comments.xml,
// commentsExtended.xml and people.xml.
//
// A comment keeps the first output identifier it is given: the marks of a
// comment are numbered with its whole thread when its range starts, and
// anything still unnumbered when the parts are written is numbered then.
// Replies, however deep the binary nests them, are written one after the
// other behind their comment, each naming its own parent.
#include "editor_binary/document/DocumentFraming.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSEditorBinary {
namespace Document {

class CCommentRecord
{
public:
    // The item callback of one comment's items.
    int ReadItem(CRecordReader& reader, uint8_t type, int32_t length);
    // The item callback of a reply list: each item of type 0 is one reply.
    int ReadReply(CRecordReader& reader, uint8_t type, int32_t length);

    // The comment and then every reply below it, depth first.
    template <class Visit> void ForThread(Visit&& visit)
    {
        std::vector<CCommentRecord*> pending{this};
        while (!pending.empty()) {
            CCommentRecord* record = pending.back();
            pending.pop_back();
            visit(*record);
            for (auto it = record->m_arrReplies.rbegin(); it != record->m_arrReplies.rend(); ++it)
                pending.push_back(it->get());
        }
    }

    std::optional<int32_t> m_oId;
    std::wstring m_sAuthor;
    std::wstring m_sUserId;
    std::wstring m_sDate;
    std::wstring m_sText;
    std::optional<bool> m_oDone;
    std::vector<std::unique_ptr<CCommentRecord>> m_arrReplies;

    std::optional<int32_t> m_oOutputId;
    uint8_t m_nMarksWritten = 0; // one bit per kind of mark
    std::wstring m_sParaId;
    std::wstring m_sParentParaId;
};

class CCommentsStore
{
public:
    const CCommentRecord* Find(int32_t id) const;
    bool Empty() const { return m_arrComments.empty(); }
    // The comments kept, in the order read (their replies inside them).
    const std::vector<std::unique_ptr<CCommentRecord>>& Comments() const { return m_arrComments; }

    // The marks of the comment with binary identifier id and of its replies
    // (element name "w:commentRangeStart", "w:commentRangeEnd" or
    // "w:commentReference"); empty for an identifier the store does not hold
    // and for a kind of mark already written for that comment.
    std::wstring RangeMarkersToXml(int32_t id, const wchar_t* name);

    // The texts inside each part's root element; call them in this order
    // (the comments give the paragraphs the identifiers the extended entries
    // refer to). Empty when there is nothing to write.
    std::wstring WriteComments();
    std::wstring WriteCommentsExtended();
    std::wstring WritePeople();

private:
    friend class CBinaryCommentsTableReader;
    int32_t NextOutputId() { return m_lNextOutputId++; }

    std::vector<std::unique_ptr<CCommentRecord>> m_arrComments; // in the order read
    std::map<int32_t, CCommentRecord*> m_mapById;
    int32_t m_lNextOutputId = 0;
    int32_t m_lNextParaId = 1;
};

class CBinaryCommentsTableReader
{
public:
    CBinaryCommentsTableReader(CRecordReader& reader, CCommentsStore& store)
        : m_oReader(reader), m_oStore(store)
    {
    }

    // The record callback of the comments section. A comment without an
    // identifier, or with one the store already holds, is dropped with its
    // replies.
    int ReadItem(uint8_t type, int32_t length);

private:
    CRecordReader& m_oReader;
    CCommentsStore& m_oStore;
};

// A comment mark record of length bytes (its items name the comment) into
// the marks of that comment's thread, appended to output; the stream is left
// for the record loop to place. Without a store nothing is marked.
int ReadCommentMarker(CRecordReader& reader, CCommentsStore* store, const wchar_t* name, int32_t length,
                      std::wstring& output);

} // namespace Document
} // namespace NSEditorBinary
