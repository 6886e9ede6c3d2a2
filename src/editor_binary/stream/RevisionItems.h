#pragma once
// The items that open every revision record of the document binary: author
// (0), date (1), identifier (2) and user identifier (3), each a type byte, a
// LONG byte length and the value, present only when set and in that order. A
// cell-merge revision continues with vMerge (5) and vMergeOrig (6).
#include "common/Nullable.h"
#include "editor_binary/stream/BinaryStreamReader.h"
#include "editor_binary/stream/BinaryStreamWriter.h"
#include "ooxml/types/ComplexTypes.h"
#include "ooxml/types/Numbers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace NSEditorBinary {

namespace RevisionItemType {
constexpr uint8_t Author = 0;
constexpr uint8_t Date = 1;
constexpr uint8_t Id = 2;
constexpr uint8_t UserId = 3;
constexpr uint8_t VMerge = 5;
constexpr uint8_t VMergeOrig = 6;
} // namespace RevisionItemType

// An item holding a LONG (length 4) or UTF-16LE text (length 2 x units).
void WriteLongItem(CBinaryStreamWriter& writer, uint8_t type, int32_t value);
void WriteTextItem(CBinaryStreamWriter& writer, uint8_t type, std::wstring_view text);

// The four attribute items of one revision, each only when set.
void WriteRevisionItems(CBinaryStreamWriter& writer, const NSCommon::nullable_string& author,
                        const NSCommon::nullable<SimpleTypes::CDateTime>& date,
                        const NSCommon::nullable<SimpleTypes::CDecimalNumber<>>& id,
                        const NSCommon::nullable_string& userId);
void WriteRevisionItems(CBinaryStreamWriter& writer, const ComplexTypes::Word::CTrackChange& revision);

// What the reader collects from a block of revision items.
struct CRevisionAttributes
{
    std::wstring author;
    std::wstring date;
    std::optional<int32_t> id;
    std::wstring userId;
    std::optional<int32_t> vMerge; // 0 cont, 1 rest
    std::optional<int32_t> vMergeOrig;
};

// Reads the items of a block of blockLength bytes starting at the reader's
// position; unknown item types are skipped. A later item replaces an earlier
// one of the same type. False when an item's length is negative or runs past
// the block (the items before it are kept). In every case the reader ends at
// the block's end (or the end of the data when the block runs past it).
bool ReadRevisionItems(CBinaryStreamReader& reader, int32_t blockLength, CRevisionAttributes& attributes);

} // namespace NSEditorBinary
