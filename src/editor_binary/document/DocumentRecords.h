#pragma once
// The record catalogue of document content, shared by the writer and the
// reader: blocks, the records of a paragraph, paragraph content, runs and run
// content, and the items of hyperlinks, simple fields, tracked changes and
// comment markers. Every record is an item (type byte, LONG length, body),
// except the string records of run content (text, deleted text, field
// instruction), whose LONG length is the byte length of their UTF-16LE text.
#include <cstdint>

namespace NSEditorBinary {
namespace Document {

enum class BlockType : uint8_t {
    Paragraph = 0,
    Table = 3,
    SectPr = 4,
};

enum class ParagraphType : uint8_t {
    Properties = 1,
    Content = 2,
};

enum class ParagraphContentType : uint8_t {
    Run = 5,
    CommentStart = 6,
    CommentEnd = 7,
    MathPara = 8,
    Math = 9,
    Hyperlink = 10,
    FldSimple = 11,
    Del = 12,
    Ins = 13,
};

enum class RunType : uint8_t {
    Properties = 1,
    Content = 8,
};

enum class RunContentType : uint8_t {
    Text = 0,
    Tab = 2,
    PageNumber = 3,
    PageBreak = 4,
    LineBreak = 5,
    Image = 6,
    TableInRun = 7,
    FieldBegin = 9,
    FieldEnd = 10,
    CommentReference = 11,
    Drawing = 12,
    Object = 14,
    DelText = 15,
    ColumnBreak = 18,
    CarriageReturn = 19,
    NoBreakHyphen = 20,
    SoftHyphen = 21,
    Separator = 22,
    ContinuationSeparator = 23,
};

enum class HyperlinkType : uint8_t {
    Content = 0,
    Link = 1,
    Anchor = 2,
    Tooltip = 3,
    History = 4,
    DocLocation = 5,
    TgtFrame = 6,
};

enum class FldSimpleType : uint8_t {
    Content = 0,
    Instr = 1,
};

// After the revision items (author, date, identifier, user identifier) of a
// tracked insertion or deletion: the item holding its content.
constexpr uint8_t kRevisionContent = 4;
// The one item of a comment marker: the comment's identifier as a LONG.
constexpr uint8_t kCommentId = 1;

} // namespace Document
} // namespace NSEditorBinary
