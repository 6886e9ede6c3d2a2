#pragma once
// Tracked changes read from the document binary back to their elements:
// insertions and deletions, cell merges and the property changes of
// paragraphs, runs, sections, tables, grids, rows and cells. Every kind
// carries the same attributes; the body is whichever parts are set, always
// in one order. A change nobody made (no author, date or identifier) writes
// no element: its body is left to the caller.
#include "editor_binary/stream/RevisionItems.h"

#include <cstdint>
#include <optional>
#include <string>

namespace NSEditorBinary {
namespace Document {

struct CRevisionRecord
{
    std::wstring author;
    std::wstring date;
    std::optional<int32_t> id;
    std::wstring userId;
    std::optional<int32_t> vMerge;
    std::optional<int32_t> vMergeOrig;
    // Body parts, XML already. The run and table properties are whole
    // elements; the others are the children of their element.
    std::optional<std::wstring> runProperties;
    std::optional<std::wstring> paragraphProperties;
    std::optional<std::wstring> sectionProperties;
    std::optional<std::wstring> tableProperties;
    std::optional<std::wstring> tableGrid;
    std::optional<std::wstring> rowProperties;
    std::optional<std::wstring> cellProperties;
    std::optional<std::wstring> paragraphContent;
    std::optional<std::wstring> runContent;

    CRevisionRecord() = default;
    explicit CRevisionRecord(const CRevisionAttributes& attributes)
        : author(attributes.author), date(attributes.date), id(attributes.id), userId(attributes.userId),
          vMerge(attributes.vMerge), vMergeOrig(attributes.vMergeOrig)
    {
    }

    bool HasAttributes() const { return !author.empty() || !date.empty() || id.has_value(); }
    // Appends the element named name ("w:ins", "w:pPrChange", ...); the
    // author, date and user identifier are escaped here, once.
    void Write(std::wstring& out, const wchar_t* name) const;
    std::wstring ToXml(const wchar_t* name) const;
};

} // namespace Document
} // namespace NSEditorBinary
