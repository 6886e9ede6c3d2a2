#pragma once
// The record catalogues of the styles and numbering sections, shared by their
// writers and readers. Both sections are item lists; a numbering level and a
// numbering instance are property lists.
#include <cstdint>

namespace NSEditorBinary {
namespace Document {

// Items of the styles section.
enum class StyleTableType : uint8_t {
    ParagraphDefaults = 0,
    RunDefaults = 1,
    Styles = 2,
};
// The one item type of the style list.
constexpr uint8_t kStyleItem = 0;

// Items of one style.
enum class StyleType : uint8_t {
    Id = 1,
    Name = 2,
    BasedOn = 3,
    Next = 4,
    RunProperties = 5,
    ParagraphProperties = 6,
    TableProperties = 7,
    Default = 8,
    Kind = 9,
    QFormat = 10,
    UiPriority = 11,
    Hidden = 12,
    SemiHidden = 13,
    UnhideWhenUsed = 14,
    RowProperties = 15,
    CellProperties = 16,
    Conditions = 17,
};

// The style kinds of StyleType::Kind; any other value is a paragraph style.
enum class StyleKind : uint8_t { Character = 1, Numbering = 2, Paragraph = 3, Table = 4 };

// The one item type of the conditional-format list, and the items of one.
constexpr uint8_t kConditionItem = 0;
enum class ConditionType : uint8_t {
    Kind = 1,
    RunProperties = 2,
    ParagraphProperties = 3,
    TableProperties = 4,
    RowProperties = 5,
    CellProperties = 6,
};

// Items of the numbering section, of an abstract numbering, of its level
// list; properties of a level and of an instance; items of a level text.
enum class NumberingType : uint8_t {
    AbstractNums = 0,
    AbstractNum = 1,
    AbstractNumId = 2,
    Levels = 4,
    Level = 5,
    Format = 6,
    Jc = 7,
    Text = 8,
    TextPiece = 9,
    TextLiteral = 10,
    TextLevel = 11,
    Restart = 12,
    Start = 13,
    Suffix = 14,
    ParagraphProperties = 15,
    RunProperties = 16,
    Nums = 17,
    Num = 18,
    NumAbstractNumId = 19,
    NumId = 20,
    PStyle = 21,
    NumStyleLink = 22,
    StyleLink = 23,
};

// Number formats of NumberingType::Format.
enum class NumberFormatCode : int32_t {
    None = 0,
    Bullet = 0x1001,
    Decimal = 0x2002,
    LowerRoman = 0x2003,
    UpperRoman = 0x2004,
    LowerLetter = 0x2005,
    UpperLetter = 0x2006,
    DecimalZero = 0x2007,
};

// Level-number suffixes of NumberingType::Suffix.
enum class SuffixCode : uint8_t { Tab = 1, Space = 2, Nothing = 3 };

} // namespace Document
} // namespace NSEditorBinary
