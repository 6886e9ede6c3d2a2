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

// Paragraph properties: one property list. Its nested lists (indentation,
// spacing, tab stops, numbering reference) share the numbering of the top
// level, so no number means two things.
enum class ParagraphPropertyType : uint8_t {
    ContextualSpacing = 0,
    Ind = 1,
    IndLeft = 2,
    IndRight = 3,
    IndFirstLine = 4,
    Jc = 5,
    KeepLines = 6,
    KeepNext = 7,
    PageBreakBefore = 8,
    Spacing = 9,
    SpacingLine = 10,
    SpacingLineRule = 11,
    SpacingBefore = 12,
    SpacingAfter = 13,
    Shd = 14,
    Tabs = 17,
    Tab = 18,
    TabPos = 19,
    TabVal = 20,
    PStyle = 21,
    NumPr = 22,
    NumLvl = 23,
    NumId = 24,
    WidowControl = 25,
    RPr = 26,
    PBdr = 27,
    SpacingBeforeAuto = 28,
    SpacingAfterAuto = 29,
    FramePr = 30,
    SectPr = 31,
    NumPrIns = 32,
    PPrChange = 33,
};

// Run properties: one property list.
enum class RunPropertyType : uint8_t {
    Bold = 0,
    Italic = 1,
    Underline = 2,
    Strikeout = 3,
    FontAscii = 4,
    FontHAnsi = 5,
    FontAE = 6,
    FontCS = 7,
    FontSize = 8,
    Color = 9,
    VertAlign = 10,
    HighLight = 11,
    HighLightNone = 12,
    RStyle = 13,
    Spacing = 14,
    DStrikeout = 15,
    Caps = 16,
    SmallCaps = 17,
    Position = 18,
    FontHint = 19,
    BoldCs = 20,
    ItalicCs = 21,
    FontSizeCs = 22,
    Cs = 23,
    Rtl = 24,
    Lang = 25,
    LangBidi = 26,
    LangEA = 27,
    ColorTheme = 28,
    Shd = 29,
    Vanish = 30,
    TextOutline = 31,
    TextFill = 32,
    Del = 33,
    Ins = 34,
    RPrChange = 35,
};

// After the revision items of a property change: the former properties.
constexpr uint8_t kParagraphChangeProperties = 7;
constexpr uint8_t kRunChangeProperties = 8;

// The shared value lists: a theme colour, a shading, one border side and
// the sides of a paragraph's border set.
enum class ThemeColorType : uint8_t { Auto = 0, Color = 1, Tint = 2, Shade = 3 };
enum class ShadingType : uint8_t { Value = 0, Color = 1, ColorTheme = 2 };
enum class BorderType : uint8_t { Color = 0, Space = 1, Size = 2, Value = 3, ColorTheme = 4 };
enum class ParagraphBorderSide : uint8_t { Left = 0, Top = 1, Right = 2, Bottom = 3, Between = 11 };
// The shading value for a clear pattern with a fill; nil is no shading.
constexpr uint8_t kShadingClear = 0;
constexpr uint8_t kShadingNil = 1;

// The text frame's members, in list order.
enum class FramePrType : uint8_t {
    DropCap = 0,
    H = 1,
    HAnchor = 2,
    HRule = 3,
    HSpace = 4,
    Lines = 5,
    VAnchor = 6,
    VSpace = 7,
    W = 8,
    Wrap = 9,
    X = 10,
    XAlign = 11,
    Y = 12,
    YAlign = 13,
};

// After the revision items (author, date, identifier, user identifier) of a
// tracked insertion or deletion: the item holding its content.
constexpr uint8_t kRevisionContent = 4;
// The one item of a comment marker: the comment's identifier as a LONG.
constexpr uint8_t kCommentId = 1;

} // namespace Document
} // namespace NSEditorBinary
